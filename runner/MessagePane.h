// A message pane: the read-only list of translation messages under the
// ΓΛΩΣΣΑ pane (`SourceDebug`) or of compiler messages under the Pascal pane
// (`CodeDebug`). The pointer becomes a hand over a message line; a click on
// one selects it and asks the window to show the line that it names. In
// `CodeDebug` the Greek explanation under a compiler message leads to the
// same line as the message.
//
// Wiring in the window:
//   SourceDebug = new MessagePane(MessagePane::Kind::TranslationMessages);
//   CodeDebug   = new MessagePane(MessagePane::Kind::CompilerMessages);
//   connect(CodeDebug, &MessagePane::LineRequested, this, [this](int line) {
//       Source->SetSelLength(0);               // collapse Source's selection
//       MessagePane::SelectLine(Code, line);
//   });
//   connect(SourceDebug, &MessagePane::LineRequested, this, [this](int line) {
//       // with Source's selection-change handling suspended:
//       MessagePane::SelectLine(Source, line);
//       UpdateStatusBar();
//   });
//   Code's change handler (`CodeChange`) calls CodeDebug->ResetErrorColours();
//   every other event that ends the error colours does the same on its pane.
#pragma once

#include <QPlainTextEdit>
#include <optional>

class MessagePane : public QPlainTextEdit {
    Q_OBJECT
public:
    // Which messages the pane lists; decides how a message names its line.
    enum class Kind {
        TranslationMessages,  // "SourceDebug": Name(N) Σφάλμα: text
        CompilerMessages,     // "CodeDebug":   file.pas(L,C) Error: text
    };

    explicit MessagePane(Kind kind, QWidget* parent = nullptr);

    Kind PaneKind() const { return kind_; }

    // Error colours: red background, white text; otherwise the window colours.
    void SetErrorColours(bool on);
    bool HasErrorColours() const;

    // Makes `text` the whole text of the pane (CR LF, LF or a lone CR break
    // a line) and scrolls to the top. A line longer than 1024 characters is
    // shown in rows of 1024, so that no output can freeze the window.
    void SetMessages(const QString& text);

    // The 0-based number of the line at the top of the pane.
    int FirstVisibleLine() const;

    // True while the pointer is the hand, i.e. the mouse rests on a message line.
    bool PointerIsHand() const { return pointerIsHand_; }

    // A line of either pane is a message line when it holds one of the markers.
    static bool IsMessageLine(const QString& line);

    // The 1-based line that a message line names, or nothing when it names none.
    static std::optional<int> TargetLineNumber(Kind kind, const QString& line);

    // After a failed build: scrolls so that the first error line (and the
    // explanation under it) stands at the top, selects it and asks for its
    // line as a click would. False when the pane lists no such error.
    bool ShowFirstError();

    // Adds `text` under the pane's lines and scrolls so that its first line
    // stands at the top.
    void AppendMessages(const QString& text);

    // Gives `pane` the focus and selects the whole line `lineNumber` (1-based,
    // without its line break), scrolled into view. A number below 1 selects
    // the first line, one beyond the text the last.
    static void SelectLine(QPlainTextEdit* pane, int lineNumber);

public slots:
    // Back to the window colours if the pane shows the error colours.
    void ResetErrorColours();

signals:
    // A click on a message line that names line `lineNumber` (1-based, as
    // written in the message) of the pane above.
    void LineRequested(int lineNumber);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DebugMouseMove(const QPoint& position);
    void DebugMouseDown();
    void DebugMouseUp(const QPoint& position, Qt::MouseButton button);
    std::optional<QTextBlock> LineAt(const QPoint& position) const;
    // A message line, or (in `CodeDebug`) the explanation under one.
    bool IsMessageBlock(const QTextBlock& block) const;
    // The line that a message line, or the explanation under it, names.
    std::optional<int> TargetOf(const QTextBlock& block) const;
    void ScrollToTop(const QTextBlock& block);
    void SetPointerHand(bool hand);

    Kind kind_;
    bool pointerIsHand_ = false;
};
