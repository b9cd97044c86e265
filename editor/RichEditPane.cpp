// The Source pane adapter. Qt reports an edit as contentsChange, then
// cursorPositionChanged/selectionChanged, then textChanged, all inside the
// key or drop handler, and setPlainText in yet another order. The pane only
// notes what happened (and only for handlers attached at that moment) and
// delivers SelectionChange, then Change, once the input event or the pane
// operation is over and no update batch is open.
#include "RichEditPane.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// A character that continues a word for the whole-word search.
bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Qt marks block boundaries in selected text with U+2029.
QString WithCrLfBreaks(QString text) {
    text.replace(QChar::ParagraphSeparator, kLineBreak);
    return text;
}

// The pane's own undo and redo keys, which do nothing here.
bool IsOwnUndoKey(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) return true;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    return (modifiers == Qt::ControlModifier && (key == Qt::Key_Z || key == Qt::Key_Y)) ||
           (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z);
}

// Alt with a character key is a command key, never typing.
bool IsAltCharacter(const QKeyEvent* event) {
    const auto modifiers = event->modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
           !event->text().isEmpty() && event->text().at(0).isPrint();
}

}  // namespace

RichEditPane::RichEditPane(QWidget* parent) : QPlainTextEdit(parent) {
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFont(PaneFont());
    setTabStopDistance(fontMetrics().horizontalAdvance(u' ') * 8);

    connect(document(), &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) {
                if (removed > 0 || added > 0) NoteTextChange();
            });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &RichEditPane::NoteSelectionChange);
    connect(this, &QPlainTextEdit::selectionChanged, this, &RichEditPane::NoteSelectionChange);
}

RichEditPane::~RichEditPane() {
    // Whatever the document reports while it is torn down reaches no one.
    disconnect(document(), nullptr, this, nullptr);
    OnKeyDown = nullptr;
    OnSelectionChange = nullptr;
    OnChange = nullptr;
}

// Courier New as on the classroom machines; elsewhere the first installed
// fixed-pitch family with Greek letters, else the system's fixed font.
QFont RichEditPane::PaneFont() {
    static const QFont font = [] {
        const QStringList families = QFontDatabase::families(QFontDatabase::Greek);
        for (const char* wanted : {"Courier New", "DejaVu Sans Mono", "Liberation Mono",
                                   "Noto Sans Mono", "FreeMono"}) {
            if (families.contains(QLatin1String(wanted), Qt::CaseInsensitive)) {
                QFont chosen{QString::fromLatin1(wanted)};
                chosen.setPixelSize(13);
                chosen.setStyleHint(QFont::Monospace);
                return chosen;
            }
        }
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPixelSize(13);
        return fixed;
    }();
    return font;
}

void RichEditPane::SetContextActions(const QList<QAction*>& actions) {
    contextActions_ = actions;
}

// --- Notifications -------------------------------------------------------

// Runs one pane operation; what it changed is delivered when it is over.
void RichEditPane::RunOperation(const std::function<void()>& work) {
    {
        ++operationDepth_;
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{operationDepth_};
        work();
    }
    DeliverNotifications();
}

// A real edit: the selection moved with it as far as the handlers are concerned.
void RichEditPane::NoteTextChange() {
    modified_ = true;
    if (OnSelectionChange) pendingSelectionChange_ = true;
    if (OnChange) pendingChange_ = true;
    if (operationDepth_ == 0 && updateDepth_ == 0 && !deliveryQueued_ &&
        (pendingSelectionChange_ || pendingChange_)) {
        // Someone changed the document behind the pane's back: deliver once
        // the caller is done, in the required order.
        deliveryQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            deliveryQueued_ = false;
            DeliverNotifications();
        }, Qt::QueuedConnection);
    }
}

void RichEditPane::NoteSelectionChange() {
    if (!OnSelectionChange) return;
    pendingSelectionChange_ = true;
    if (operationDepth_ == 0 && updateDepth_ == 0 && !deliveryQueued_) {
        deliveryQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            deliveryQueued_ = false;
            DeliverNotifications();
        }, Qt::QueuedConnection);
    }
}

// Selection change first, then text change; each handler is called through a
// copy so that it may detach itself while it runs.
void RichEditPane::DeliverNotifications() {
    if (operationDepth_ > 0 || updateDepth_ > 0) return;
    const bool selectionChanged = std::exchange(pendingSelectionChange_, false);
    const bool changed = std::exchange(pendingChange_, false);
    if (selectionChanged && OnSelectionChange) {
        const NotifyHandler handler = OnSelectionChange;
        handler();
    }
    if (changed && OnChange) {
        const NotifyHandler handler = OnChange;
        handler();
    }
}

bool RichEditPane::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Ctrl and Alt combinations belong to the window's commands first
        // (Ctrl+Z is "Αναίρεση", not the pane's own undo).
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            event->ignore();
            return false;
        }
    }
    bool handled = false;
    RunOperation([&] { handled = QPlainTextEdit::event(event); });
    return handled;
}

bool RichEditPane::viewportEvent(QEvent* event) {
    bool handled = false;
    RunOperation([&] { handled = QPlainTextEdit::viewportEvent(event); });
    return handled;
}

// Key-down comes before the pane applies the key and never consumes it.
void RichEditPane::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown) {
        const KeyDownHandler handler = OnKeyDown;
        handler(event->key(), event->modifiers());
    }
    if (IsOwnUndoKey(event) || IsAltCharacter(event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        // Shift+Enter breaks the line like Enter: a line break inside a
        // line would not survive saving.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, event->modifiers() & ~Qt::ShiftModifier,
                        QStringLiteral("\r"), event->isAutoRepeat());
        QPlainTextEdit::keyPressEvent(&enter);
        event->setAccepted(enter.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Pasted or dropped text is plain text whose line separators break lines.
void RichEditPane::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText() || !source->text().contains(QChar::LineSeparator)) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData plain;
    plain.setText(source->text().replace(QChar::LineSeparator, u'\n'));
    QPlainTextEdit::insertFromMimeData(&plain);
}

// The program's own commands instead of the built-in menu (whose undo and
// redo would bypass the program's history). Non-blocking, so the chosen
// command runs outside this event.
void RichEditPane::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (contextActions_.isEmpty()) return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : contextActions_) {
        if (action) menu->addAction(action);
        else menu->addSeparator();
    }
    menu->popup(event->globalPos());
}

// --- Positions -----------------------------------------------------------

int RichEditPane::BlockLength(int line) const {
    const QTextBlock block = document()->findBlockByNumber(line);
    return block.isValid() ? block.length() - 1 : 0;
}

int RichEditPane::TextLength() const {
    const QTextDocument* doc = document();
    return doc->characterCount() - 1 + (doc->blockCount() - 1);
}

// Each earlier line break counts once in the document and twice here.
int RichEditPane::LineIndex(int line) const {
    const QTextBlock block = document()->findBlockByNumber(line);
    if (line < 0 || !block.isValid()) return -1;
    return block.position() + line;
}

int RichEditPane::LineFromChar(int position) const {
    int low = 0;
    int high = document()->blockCount() - 1;
    while (low < high) {  // the last line whose first character is at or before position
        const int middle = (low + high + 1) / 2;
        if (LineIndex(middle) <= position) low = middle;
        else high = middle - 1;
    }
    return low;
}

// A position between CR and LF, or past a line's end, means the line's end.
int RichEditPane::PaneToDocument(int position) const {
    position = std::clamp(position, 0, TextLength());
    const int line = LineFromChar(position);
    const int offset = std::min(position - LineIndex(line), BlockLength(line));
    return document()->findBlockByNumber(line).position() + offset;
}

int RichEditPane::DocumentToPane(int position) const {
    return position + document()->findBlock(position).blockNumber();
}

// --- Lines ---------------------------------------------------------------

int RichEditPane::LineCount() const {
    const int blocks = document()->blockCount();
    return BlockLength(blocks - 1) == 0 ? blocks - 1 : blocks;
}

QString RichEditPane::Line(int index) const {
    const QTextBlock block = document()->findBlockByNumber(index);
    return block.isValid() ? block.text() : QString();
}

void RichEditPane::SetLine(int index, const QString& text) {
    const int start = LineIndex(index);
    if (start < 0) return;
    RunOperation([&] {
        Select(start, start + BlockLength(index));
        SetSelText(text);
    });
}

// Before line `index`, or after the last line when index is LineCount().
void RichEditPane::InsertLine(int index, const QString& text) {
    if (index < 0 || index > LineCount()) return;
    RunOperation([&] {
        const int start = LineIndex(index);
        if (start >= 0) {
            Select(start, start);
            SetSelText(text + kLineBreak);
        } else {  // after a last line that has no line break
            const int end = TextLength();
            Select(end, end);
            SetSelText(kLineBreak + text);
        }
    });
}

// The line with its line break; the last line has none to take.
void RichEditPane::DeleteLine(int index) {
    const int start = LineIndex(index);
    if (start < 0) return;
    RunOperation([&] {
        const int next = LineIndex(index + 1);
        Select(start, next >= 0 ? next : start + BlockLength(index));
        SetSelText(QString());
    });
}

void RichEditPane::ClearLines() {
    SetText(QString());
}

void RichEditPane::BeginUpdate() {
    if (updateDepth_++ == 0) viewport()->setUpdatesEnabled(false);
}

// The outermost end repaints once and raises one text change.
void RichEditPane::EndUpdate() {
    if (updateDepth_ == 0) return;
    if (--updateDepth_ > 0) return;
    viewport()->setUpdatesEnabled(true);
    viewport()->update();
    if (OnChange) pendingChange_ = true;
    DeliverNotifications();
}

// --- Text and selection --------------------------------------------------

QString RichEditPane::Text() const {
    QString text;
    text.reserve(TextLength());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin()) text += kLineBreak;
        text += block.text();
    }
    return text;
}

void RichEditPane::SetText(const QString& text) {
    RunOperation([&] {
        setPlainText(text);
        modified_ = false;
    });
}

void RichEditPane::Select(int anchor, int position) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(PaneToDocument(anchor));
    cursor.setPosition(PaneToDocument(position), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int RichEditPane::SelStart() const {
    return DocumentToPane(textCursor().selectionStart());
}

void RichEditPane::SetSelStart(int position) {
    RunOperation([&] { Select(position, position); });
}

int RichEditPane::SelLength() const {
    const QTextCursor cursor = textCursor();
    return DocumentToPane(cursor.selectionEnd()) - DocumentToPane(cursor.selectionStart());
}

void RichEditPane::SetSelLength(int length) {
    const int start = SelStart();
    RunOperation([&] { Select(start, start + length); });
}

QString RichEditPane::SelText() const {
    return WithCrLfBreaks(textCursor().selectedText());
}

void RichEditPane::SetSelText(const QString& text) {
    RunOperation([&] {
        QTextCursor cursor = textCursor();
        cursor.insertText(text);  // CR LF, LF and CR all break the line
        setTextCursor(cursor);
    });
}

int RichEditPane::FindText(const QString& text, int start, int length, bool matchCase,
                           bool wholeWord) const {
    if (text.isEmpty() || length <= 0) return -1;
    const QString all = Text();
    start = std::clamp(start, 0, int(all.size()));
    const int end = std::min(int(all.size()), start + length);
    const Qt::CaseSensitivity sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int at = all.indexOf(text, start, sensitivity); at >= 0 && at + text.size() <= end;
         at = all.indexOf(text, at + 1, sensitivity)) {
        if (!wholeWord) return at;
        const bool startsWord = at == 0 || !IsWordCharacter(all.at(at - 1));
        const qsizetype after = at + text.size();
        const bool endsWord = after >= all.size() || !IsWordCharacter(all.at(after));
        if (startsWord && endsWord) return at;
    }
    return -1;
}

void RichEditPane::ScrollCaret() {
    ensureCursorVisible();
}

void RichEditPane::CutToClipboard() {
    RunOperation([&] { cut(); });
}

void RichEditPane::CopyToClipboard() {
    copy();
}

void RichEditPane::PasteFromClipboard() {
    RunOperation([&] { paste(); });
}

bool RichEditPane::Modified() const {
    return modified_;
}

void RichEditPane::SetModified(bool modified) {
    modified_ = modified;
}
