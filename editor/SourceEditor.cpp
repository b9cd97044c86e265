#include "SourceEditor.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "CapsLock.h"
#include "ClipboardCommands.h"
#include "Colouring.h"
#include "KeyboardAssist.h"
#include "QuietChange.h"
#include "RichEditPane.h"

namespace {

// The window's command update detached for a scope, attached again after it.
class CommandUpdateHeld {
public:
    explicit CommandUpdateHeld(const std::function<void(bool)>& setAttached) : setAttached_(setAttached) {
        if (setAttached_) setAttached_(false);
    }
    ~CommandUpdateHeld() {
        if (setAttached_) setAttached_(true);
    }
    CommandUpdateHeld(const CommandUpdateHeld&) = delete;
    CommandUpdateHeld& operator=(const CommandUpdateHeld&) = delete;

private:
    const std::function<void(bool)>& setAttached_;
};

// Runs its action when the scope ends, however it ends.
template <typename Action>
class Finally {
public:
    explicit Finally(Action action) : action_(std::move(action)) {}
    ~Finally() { action_(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    Action action_;
};

// The leading blanks and control characters of a line.
qsizetype LeadingBlanks(const QString& line) {
    qsizetype count = 0;
    while (count < line.size() && line.at(count).unicode() <= u' ') ++count;
    return count;
}

// Shows the editor the events by which the mouse inserts text into the pane
// (a drop, a middle-button paste of the X11 selection) before the pane
// applies them.
class InsertionWatcher : public QObject {
public:
    InsertionWatcher(RichEditPane* pane, std::function<void(const QEvent&)> onInsertion)
        : pane_(pane), onInsertion_(std::move(onInsertion)) {
        pane_->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != pane_->viewport()) return false;
        const bool middleRelease = event->type() == QEvent::MouseButtonRelease &&
                                   static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        if (event->type() == QEvent::Drop || middleRelease) onInsertion_(*event);
        return false;
    }

private:
    RichEditPane* pane_;
    std::function<void(const QEvent&)> onInsertion_;
};

}  // namespace

SourceEditor::SourceEditor(RichEditPane* source, Hooks hooks)
    : source_(source), hooks_(std::move(hooks)) {
    if (!hooks_.ToggleCapsLock) hooks_.ToggleCapsLock = ToggleCapsLockOnPlatform;
    // Installed on a text, the highlighter colours it at once rather than at
    // the next turn of the event loop, where its pass would look like an edit.
    const bool modified = source_->Modified();
    highlighter_ = std::make_unique<GlossaHighlighter>(source_->document());
    highlighter_->rehighlight();
    source_->SetModified(modified);
    capsLockTimer_.setSingleShot(true);
    capsLockTimer_.setInterval(CapsLockDelayMs);
    capsLockTimer_.callOnTimeout([this] { CapsLockTimerElapsed(); });
    source_->OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        SourceKeyDown(key, modifiers);
    };
    insertionWatcher_ = std::make_unique<InsertionWatcher>(source_, [this](const QEvent& event) {
        if (source_->isReadOnly()) return;
        if (event.type() == QEvent::Drop) {
            const auto& drop = static_cast<const QDropEvent&>(event);
            const QObject* from = drop.source();
            const bool withinPane = drop.dropAction() == Qt::MoveAction && from != nullptr &&
                                    (from == source_ || from == source_->viewport());
            if (drop.mimeData() != nullptr) NoteDrop(drop.mimeData()->text(), withinPane);
        } else if (QGuiApplication::clipboard()->supportsSelection()) {
            NoteDrop(QGuiApplication::clipboard()->text(QClipboard::Selection), false);
        }
    });
    AttachHandlers();
}

SourceEditor::~SourceEditor() {
    source_->OnKeyDown = nullptr;
    DetachHandlers();
}

void SourceEditor::AttachHandlers() {
    source_->OnSelectionChange = [this] { SourceSelectionChange(); };
    source_->OnChange = [this] { SourceChange(); };
}

void SourceEditor::DetachHandlers() {
    source_->OnSelectionChange = nullptr;
    source_->OnChange = nullptr;
}

// ---- Whole-text changes ----------------------------------------------------

void SourceEditor::LoadText(const QString& text) {
    DetachHandlers();
    if (hooks_.SetCommandUpdateAttached) hooks_.SetCommandUpdateAttached(false);
    source_->BeginUpdate();
    source_->SetText(text);
    ColorAllLines();
    ResetHistory();
    AttachHandlers();
    source_->EndUpdate();
    if (hooks_.SetCommandUpdateAttached) hooks_.SetCommandUpdateAttached(true);
}

void SourceEditor::Clear() {
    DetachHandlers();
    source_->ClearLines();
    AttachHandlers();
    ResetHistory();
    SourceChange();
}

// Torn down in reverse order: the batch ends and the source is coloured
// while the handlers are still detached, then they come back.
void SourceEditor::RunTranslation(bool reindent, const Translation& translate) {
    DetachHandlers();
    if (hooks_.SetCommandUpdateAttached) hooks_.SetCommandUpdateAttached(false);
    Finally reattach([this] {
        AttachHandlers();
        if (hooks_.SetCommandUpdateAttached) hooks_.SetCommandUpdateAttached(true);
    });
    if (reindent) source_->BeginUpdate();
    Finally endBatch([this, reindent] {
        if (!reindent) return;
        ColorAllLines();
        source_->EndUpdate();
        source_->ScrollCaret();
    });
    const std::vector<int>* lineIndent = translate();
    if (reindent && lineIndent) ReindentLines(*lineIndent);
}

void SourceEditor::ReindentLines(const std::vector<int>& lineIndent) {
    ResetHistory();
    const int count = std::min<int>(source_->LineCount(), int(lineIndent.size()));
    for (int i = 0; i < count; ++i) {
        const QString line = source_->Line(i);
        const QString indented =
            QString(2 * std::max(0, lineIndent[size_t(i)]), u' ') + line.mid(LeadingBlanks(line));
        if (indented != line) source_->SetLine(i, indented);
    }
}

// ---- Positions ---------------------------------------------------------

// Lines here are the pane's blocks, the empty line after a final line break
// included: the caret can stand there.
int SourceEditor::LineTotal() const { return source_->document()->blockCount(); }

int SourceEditor::LineOfPosition(int position) const {
    return std::clamp(source_->LineFromChar(std::max(position, 0)), 0, LineTotal() - 1);
}

int SourceEditor::TextLength() const {
    const int last = LineTotal() - 1;
    return source_->LineIndex(last) + static_cast<int>(source_->Line(last).size());
}

void SourceEditor::SetCaret(int position) {
    source_->SetSelStart(std::clamp(position, 0, TextLength()));
}

void SourceEditor::SelectRange(int start, int length) {
    const int textLength = TextLength();
    start = std::clamp(start, 0, textLength);
    source_->SetSelStart(start);
    source_->SetSelLength(std::clamp(length, 0, textLength - start));
}

bool SourceEditor::IsLine(int line) const { return line >= 0 && line < LineTotal(); }

// ---- Status bar ----------------------------------------------------------

// The caret's line and column, counted from 1 on the status bar.
void SourceEditor::UpdateStatusBar() {
    const int position = source_->SelStart();
    const int line = LineOfPosition(position);
    caretLine_ = line;
    caretColumn_ = position - source_->LineIndex(line);
    if (hooks_.ShowCaretPosition)
        hooks_.ShowCaretPosition(QString::asprintf("    %3d:  %3d", caretLine_ + 1, caretColumn_ + 1));
}

// ---- Colouring -------------------------------------------------------------

// The highlighter keeps every line coloured as its text changes (it is never
// asked to re-colour a line: its own pass would be reported like an edit).
// What is left of colouring the caret line is the snapshot of the line, taken
// with the pane's handlers and the command update held off, and an empty
// selection at the caret afterwards.
void SourceEditor::ColorLine(bool takeSnapshot) {
    const int caret = source_->SelStart();
    std::optional<CommandUpdateHeld> commandUpdate;
    std::optional<QuietChange> quiet;
    if (takeSnapshot) {
        commandUpdate.emplace(hooks_.SetCommandUpdateAttached);
        quiet.emplace(source_, QuietChange::EndBatchThenReattach);
    }
    const int line = LineOfPosition(caret);
    if (takeSnapshot && !flags_.Undoing)
        history_.RecordSnapshot(line, caret, source_->Line(line), SnapshotKind(flags_), pasteLength_);
    SetCaret(caret);
}

// Every line is already coloured; what is left is the caret at the start.
void SourceEditor::ColorAllLines() { SetCaret(0); }

// ---- Notifications -----------------------------------------------------------

// A non-empty selection is recorded (as a drag-and-drop move when it repeats
// the text of the record before); an empty one takes a snapshot when the
// caret changed line or an edit flag asks for one.
void SourceEditor::SourceSelectionChange() {
    if (pendingDrop_) ResolveDrop();
    UpdateStatusBar();
    const int selStart = source_->SelStart();
    const int selLength = source_->SelLength();
    if (selLength > 0) {
        const int lastLine = LineOfPosition(selStart + selLength);
        if (history_.RecordSelection(caretLine_, lastLine, selStart, source_->SelText()))
            flags_.DragDropPending = true;
    } else if (!flags_.EnterOverSelection &&
               (caretLine_ != previousCaretLine_ || flags_.ForcesRecording())) {
        ColorLine(true);
    }
    previousCaretLine_ = caretLine_;
}

// After every change: the pending indentation first (its own batch raises
// the change again), then the modified state, the error look of the message
// pane, the key flags and the snapshot of the caret line.
void SourceEditor::SourceChange() {
    if (!pendingIndent_.isEmpty()) {
        InsertPendingIndent();
        return;
    }
    if (hooks_.SetModified) hooks_.SetModified(source_->Modified());
    if (hooks_.ResetSourceDebugColours) hooks_.ResetSourceDebugColours();
    flags_.ClearKeyFlags();
    if (flags_.DragDropPending) {
        flags_.DragDropPending = false;
        if (history_.UndoTop >= 1) RecolourDroppedText();
    }
    ColorLine(true);
}

void SourceEditor::NoteDrop(const QString& text, bool movedWithinPane) {
    pendingDrop_.reset();
    if (text.isEmpty()) return;
    pendingDrop_ = PendingDrop{PastedLength(text), movedWithinPane && source_->SelLength() > 0,
                               TextLength()};
}

// What the drop did, as the pane reports it: text moved within the pane is
// left with the caret after it, where the rich-edit control leaves it
// selected, which is what the history records as the move; text inserted
// from elsewhere is recorded like a paste at the caret. A drop that changed
// nothing is forgotten.
void SourceEditor::ResolveDrop() {
    const PendingDrop drop = *std::exchange(pendingDrop_, std::nullopt);
    const int end = source_->SelStart();
    if (source_->SelLength() > 0 || end < drop.length) return;
    if (drop.movedWithinPane && TextLength() == drop.textLengthBefore) {
        QuietChange quiet(source_, QuietChange::EndBatchThenReattach);
        SelectRange(end - drop.length, drop.length);
    } else if (!drop.movedWithinPane && TextLength() == drop.textLengthBefore + drop.length) {
        pasteLength_ = drop.length;
        flags_.PastePending = true;
    }
}

// After a drop: the lines it took text from and put it on are coloured
// already; what is left is the caret at the start of the dropped text, with
// no selection.
void SourceEditor::RecolourDroppedText() {
    QuietChange quiet(source_, QuietChange::EndBatchThenReattach);
    SetCaret(source_->SelStart());
}

// ---- Keyboard --------------------------------------------------------------

// The marks and flags for the undo history, the arrow, the indentation of the
// line Enter opens, and the Caps Lock switch, read before the pane applies
// the key.
void SourceEditor::SourceKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    pendingDrop_.reset();
    const int selStart = source_->SelStart();
    const int line = LineOfPosition(selStart);
    const int lineStart = source_->LineIndex(line);
    const QString lineText = source_->Line(line);
    KeyContext context;
    context.hasSelection = source_->SelLength() > 0;
    context.caretAtLineStart = selStart == lineStart;
    context.caretAtTextStart = selStart == 0;
    context.caretAtLineEnd = selStart == lineStart + lineText.size();
    context.lineEmpty = lineText.isEmpty();
    context.lineIsLast = line == LineTotal() - 1;
    context.greekCapsSwitch = greekCapsSwitch_;
    switch (DecideKey(key, modifiers, context)) {
    case KeyAction::None: break;
    case KeyAction::MarkDelete: history_.MarkNewest(unDelete); break;
    case KeyAction::MarkLongDelete:
        history_.MarkNewest(unLongDelete);
        flags_.EnterOverSelection = true;
        break;
    case KeyAction::MarkShortDelete: history_.MarkNewest(unShortDelete); break;
    case KeyAction::BackspaceAtLineStart: flags_.BackspaceAtLineStart = true; break;
    case KeyAction::DeleteOnEmptyLine: flags_.DeleteOnEmptyLine = true; break;
    case KeyAction::DeleteAtLineEnd: flags_.DeleteAtLineEnd = true; break;
    case KeyAction::PasteOverSelection:
    case KeyAction::PasteAtCaret: NotePaste(); break;
    case KeyAction::Enter:
        flags_.EnterPressed = true;
        pendingIndent_ = IndentForNewLine(lineText, selStart - lineStart);
        break;
    case KeyAction::InsertArrow: source_->SetSelText(AssignmentArrow.toString()); break;
    case KeyAction::ToggleCapsLock:
        ++pendingCapsTaps_;
        if (!capsLockTimer_.isActive()) capsLockTimer_.start();
        break;
    }
}

// One Caps Lock toggle per qualifying key-down, each after its own wait.
void SourceEditor::CapsLockTimerElapsed() {
    if (pendingCapsTaps_ <= 0) return;
    --pendingCapsTaps_;
    if (pendingCapsTaps_ > 0) capsLockTimer_.start();
    hooks_.ToggleCapsLock();
}

// The spaces prepared at Enter go in front of the new line. The handlers come
// back before the batch ends, so the pane raises the change once more and
// that run takes the snapshot of the indented line.
void SourceEditor::InsertPendingIndent() {
    {
        const int caret = source_->SelStart();
        QuietChange quiet(source_, QuietChange::ReattachThenEndBatch);
        const int line = LineOfPosition(caret);
        const QString indent = std::exchange(pendingIndent_, QString());
        source_->SetLine(line, indent + source_->Line(line));
        SetCaret(caret + static_cast<int>(indent.size()));
    }
    UpdateStatusBar();
}

// ---- Clipboard ---------------------------------------------------------------

bool SourceEditor::CanCut() const { return source_->SelLength() > 0; }

bool SourceEditor::CanPaste() const { return ClipboardHoldsText(); }

// A cut is undone like a deletion of the selection.
void SourceEditor::EditCut() {
    if (!CanCut()) return;
    history_.MarkNewest(unShortDelete);
    source_->CutToClipboard();
}

void SourceEditor::EditCopy() {
    if (CanCopy()) source_->CopyToClipboard();
}

// Over a selection the selection record learns the pasted length; at the
// caret the next snapshot becomes a paste record.
bool SourceEditor::NotePaste() {
    const QString text = ClipboardText();
    if (text.isEmpty()) return false;
    pasteLength_ = PastedLength(text);
    if (source_->SelLength() > 0)
        history_.MarkNewestPaste(pasteLength_);
    else
        flags_.PastePending = true;
    return true;
}

void SourceEditor::EditPaste() {
    if (NotePaste()) source_->PasteFromClipboard();
}
