// The undo replay: steps back one record and restores the state it describes.
#include <algorithm>

#include "QuietChange.h"
#include "SourceEditor.h"

namespace {

// Sets a flag for the duration of a scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

int LeadingSpaces(QStringView line) {
    int count = 0;
    while (count < line.size() && line[count] == u' ') ++count;
    return count;
}

}  // namespace

// Undo goes back one record; record 0 is never undone. The replay takes no
// record, raises no notification and leaves the caret's position shown.
void SourceEditor::EditUndo() {
    if (history_.UndoTop <= 0) return;
    --history_.UndoTop;
    history_.ReplaceTopPending = false;
    {
        QuietChange quiet(source_, QuietChange::EndBatchThenReattach);
        FlagScope undoing(flags_.Undoing);
        source_->setFocus();
        const int t = history_.UndoTop;
        if (history_.IsSelectionRecord(t))
            ReplaySelectionRecord(t);
        else if (history_.Holds(t))
            ReplaySnapshotRecord(t);
    }
    UpdateStatusBar();
    if (hooks_.ResetSourceDebugColours) hooks_.ResetSourceDebugColours();
}

// A selection record: what was done to the selection is reversed, as its
// kind tells; a plain selection only brings the caret back.
void SourceEditor::ReplaySelectionRecord(int t) {
    const QString& text = history_.UndoText[t];
    SetCaret(history_.UndoPosition[t]);
    int restoreCaret = source_->SelStart();
    auto replaceAfterCaret = [&](int length) {
        SelectRange(restoreCaret, length);
        source_->SetSelText(text);
        history_.ReplaceTopPending = true;
    };
    switch (history_.UndoKind[t]) {
    case unShortDelete: replaceAfterCaret(0); break;
    case unLongDelete: replaceAfterCaret(2); break;  // the line break, CR LF
    case unDelete: replaceAfterCaret(1); break;      // the typed character
    case unSelectionPaste: replaceAfterCaret(history_.UndoLength[t]); break;
    case unDragDrop: ReplayDragDrop(t, restoreCaret); break;
    default: break;
    }
    SetCaret(restoreCaret);
}

// A drop's text leaves the place it was dropped at (where the snapshot after
// the drop stood) and returns to where it was dragged from. Only a record
// that the drop's own snapshot follows is replayed as a move: the same text
// selected twice without a move between only brings the caret back.
void SourceEditor::ReplayDragDrop(int t, int& restoreCaret) {
    if (t < 1 || !history_.Holds(t + 1) || history_.IsSelectionRecord(t + 1)) return;
    const int droppedAt = history_.UndoPosition[t + 1];
    const int length = history_.UndoLength[t];
    if (droppedAt != history_.UndoPosition[t]) return;
    if (source_->Text().mid(droppedAt, length) != history_.UndoText[t]) return;
    SelectRange(droppedAt, length);
    source_->SetSelText(QString());
    ColorLine(false);
    history_.UndoTop = t - 1;
    SetCaret(history_.UndoPosition[t - 1]);
    restoreCaret = source_->SelStart();
    source_->SetSelText(history_.UndoText[t - 1]);
}

// A snapshot record: the line's text comes back, or the change of the line
// structure that its kind names is reversed.
void SourceEditor::ReplaySnapshotRecord(int t) {
    const int line = history_.UndoFirstLine[t];
    switch (history_.UndoKind[t]) {
    case unUnknown:
        if (!IsLine(line)) break;
        source_->SetLine(line, history_.UndoText[t]);
        SetCaret(history_.UndoPosition[t]);
        ColorLine(false);
        break;
    case unBackLine: ReplayBackLine(t); break;
    case unDelLine:
        if (!IsLine(line)) break;
        SetCaret(source_->LineIndex(line));
        source_->SetSelText(QStringLiteral("\r\n"));
        history_.UndoTop = t - 1;
        SetCaret(t >= 1 ? history_.UndoPosition[t - 1] : source_->LineIndex(line));
        ColorLine(false);
        break;
    case unEnter: ReplayEnter(t); break;
    case unPaste: {
        const int end = history_.UndoPosition[t];
        const int length = history_.UndoLastLine[t];
        if (length <= 0 || end - length < 0 || end > TextLength()) break;
        SelectRange(end - length, length);
        source_->SetSelText(QString());
        history_.UndoTop = t - 1;
        ColorLine(false);
        break;
    }
    default: break;
    }
}

// A line joined to the one below it (Backspace at the lower line's start,
// Delete at the upper line's end) splits again at the joint. The text behind
// the joint is what becomes the lower line again, as the record before the
// join holds it when that record is the lower line's snapshot. The caret goes
// back where the record before the join had it when that record is a
// snapshot of one of the two lines, else to the lower line's start.
void SourceEditor::ReplayBackLine(int t) {
    const int line = history_.UndoFirstLine[t];
    if (!IsLine(line)) return;
    const int joint = history_.UndoPosition[t];
    const QString joined = source_->Line(line);
    const int offset = joint - source_->LineIndex(line);
    if (offset < 0 || offset > joined.size()) return;
    const QString lower = joined.mid(offset);
    const bool snapshotBefore = t >= 1 && !history_.IsSelectionRecord(t - 1) &&
                                (history_.UndoText[t - 1] == lower || history_.UndoFirstLine[t - 1] == line);
    SetCaret(joint);
    source_->SetSelText(QStringLiteral("\r\n"));
    history_.UndoTop = t - 1;
    SetCaret(snapshotBefore ? history_.UndoPosition[t - 1] : source_->LineIndex(line + 1));
    ColorLine(false);
}

// A line split by Enter becomes one again: the first half goes and the second
// half, without the indentation put in front of it, gets the whole line.
// The caret goes where the record before the Enter had it when that record
// is the snapshot of the whole line, else to the joint.
void SourceEditor::ReplayEnter(int t) {
    const int line = history_.UndoFirstLine[t];
    if (line < 1 || !IsLine(line)) return;
    const QString first = source_->Line(line - 1);
    const QString second = source_->Line(line);
    int indent = LeadingSpaces(first);
    if (LeadingSpaces(second) < indent) indent = 0;
    const QString whole = first + second.mid(indent);
    const bool recordBefore = t >= 1 && !history_.IsSelectionRecord(t - 1) &&
                              history_.UndoText[t - 1] == whole;
    const int joint = source_->LineIndex(line - 1) + static_cast<int>(first.size());
    SelectRange(joint, source_->LineIndex(line) + indent - joint);
    source_->SetSelText(QString());
    history_.UndoTop = t - 1;
    SetCaret(recordBefore ? history_.UndoPosition[t - 1] : joint);
    ColorLine(false);
}
