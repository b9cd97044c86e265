// The Source pane: a QPlainTextEdit that offers the operations and the
// notification order of the rich-edit control the editor logic is written
// against.
//
// Positions count from 0 over the whole text with every line break counted
// as two characters (CR LF), so LineIndex(L) + k is the k-th character of
// line L. Notifications: KeyDown (before the pane applies the key; never
// consumes it), then SelectionChange, then Change, delivered once the input
// event or the program's own update batch is over. Each notification is a
// handler that can be detached (set to nullptr) and re-attached. Ending the
// outermost update batch raises one Change if a Change handler is attached
// then. The pane's own undo/redo is switched off.
#pragma once

#include <QPlainTextEdit>
#include <functional>

class RichEditPane : public QPlainTextEdit {
    Q_OBJECT
public:
    using KeyDownHandler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
    using NotifyHandler = std::function<void()>;

    explicit RichEditPane(QWidget* parent = nullptr);

    // Lines
    int LineCount() const;
    QString Line(int index) const;
    void SetLine(int index, const QString& text);  // caret ends after the new text
    void InsertLine(int index, const QString& text);  // index == count appends
    void DeleteLine(int index);  // with its line break
    void ClearLines();
    void BeginUpdate();  // nests; repainting waits for the outermost EndUpdate
    void EndUpdate();

    // Whole text, lines separated by CR LF.
    QString Text() const;
    void SetText(const QString& text);

    // Selection, in CR LF positions.
    int SelStart() const;
    void SetSelStart(int position);  // moves the caret, empties the selection
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;  // line breaks as CR LF
    void SetSelText(const QString& text);  // replaces the selection, caret after it

    int LineIndex(int line) const;
    int LineFromChar(int position) const;

    // Forward search in [start, start + length); returns the match position or -1.
    int FindText(const QString& text, int start, int length, bool matchCase,
                 bool wholeWord) const;

    void ScrollCaret();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();

    bool Modified() const;
    void SetModified(bool modified);

    KeyDownHandler OnKeyDown;
    NotifyHandler OnSelectionChange;
    NotifyHandler OnChange;
};
