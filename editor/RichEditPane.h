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
//
// Lines: LineCount() does not count a last line that is empty, as the
// rich-edit control's line list does: an empty pane has 0 lines, "abc" and
// "abc\r\n" both have 1. Line(), SetLine() and LineIndex() also accept that
// last empty line (index LineCount()), which is where the caret stands after
// a final line break.
//
// Key codes given to OnKeyDown are Qt::Key values (Enter is Key_Return or
// Key_Enter). Keys with Ctrl or Alt go to the window's command shortcuts
// first and reach the pane only when no command takes them; Alt with a
// character key types nothing in the pane.
#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <functional>

class QAction;

class RichEditPane : public QPlainTextEdit {
    Q_OBJECT
public:
    using KeyDownHandler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
    using NotifyHandler = std::function<void()>;

    explicit RichEditPane(QWidget* parent = nullptr);
    ~RichEditPane() override;

    // The monospaced font of the text panes: Courier New where it exists,
    // else a fixed-pitch font that shows Greek, 13 pixels high.
    static QFont PaneFont();

    // The right-click menu: these actions in order, a nullptr standing for
    // a separator line. With none, a right click shows no menu.
    void SetContextActions(const QList<QAction*>& actions);

    // Room left of the text for a margin (the line numbers). Positions and
    // the selection are measured in the viewport, so they do not change.
    void SetLeftMargin(int width) { setViewportMargins(width, 0, 0, 0); }

    // Lines
    int LineCount() const;
    QString Line(int index) const;
    void SetLine(int index, const QString& text);  // caret ends after the new text
    void InsertLine(int index, const QString& text);  // index == count appends
    void DeleteLine(int index);  // with its line break
    void ClearLines();
    void BeginUpdate();  // nests; repainting waits for the outermost EndUpdate
    void EndUpdate();
    bool Updating() const { return updateDepth_ > 0; }

    // Whole text, lines separated by CR LF. Setting it (CR LF, LF or CR
    // breaks) clears the modified flag, as the control's own text does.
    QString Text() const;
    void SetText(const QString& text);
    int TextLength() const;  // in CR LF positions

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

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void RunOperation(const std::function<void()>& work);
    void NoteTextChange();
    void NoteSelectionChange();
    void DeliverNotifications();
    int BlockLength(int line) const;
    int PaneToDocument(int position) const;
    int DocumentToPane(int position) const;
    void Select(int anchor, int position);  // pane positions

    int operationDepth_ = 0;  // input events and pane operations under way
    int updateDepth_ = 0;     // nested BeginUpdate calls
    bool pendingSelectionChange_ = false;
    bool pendingChange_ = false;
    bool deliveryQueued_ = false;
    bool modified_ = false;
    QList<QAction*> contextActions_;
};
