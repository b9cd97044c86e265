#include "UndoHistory.h"

// A pending replacement overwrites the newest record; otherwise the record
// goes after it, and whatever an undo left above the top is cut off.
void UndoHistory::AppendUndoRecord() {
    if (ReplaceTopPending) {
        ReplaceTopPending = false;
        if (UndoTop >= 0) --UndoTop;
    }
    ++UndoTop;
    const size_t size = static_cast<size_t>(UndoTop) + 1;
    UndoFirstLine.resize(size);
    UndoLastLine.resize(size);
    UndoPosition.resize(size);
    UndoLength.resize(size);
    UndoText.resize(size);
    UndoKind.resize(size);
}

// A paste snapshot keeps the pasted length where other snapshots keep the
// line index a second time.
void UndoHistory::RecordSnapshot(int line, int position, const QString& text, TUndoName kind,
                                 int pasteLength) {
    AppendUndoRecord();
    UndoFirstLine[UndoTop] = line;
    UndoLastLine[UndoTop] = kind == unPaste ? pasteLength : line;
    UndoPosition[UndoTop] = position;
    UndoLength[UndoTop] = 0;
    UndoText[UndoTop] = text;
    UndoKind[UndoTop] = kind;
}

// The same text selected twice in a row is text moved by drag and drop.
bool UndoHistory::RecordSelection(int firstLine, int lastLine, int position, const QString& text) {
    AppendUndoRecord();
    UndoFirstLine[UndoTop] = firstLine;
    UndoLastLine[UndoTop] = lastLine;
    UndoPosition[UndoTop] = position;
    UndoLength[UndoTop] = static_cast<int32_t>(text.size());
    UndoText[UndoTop] = text;
    UndoKind[UndoTop] = unUnknown;
    if (UndoTop >= 1 && UndoText[UndoTop] == UndoText[UndoTop - 1]) {
        UndoKind[UndoTop] = unDragDrop;
        return true;
    }
    return false;
}

void UndoHistory::MarkNewest(TUndoName kind) {
    if (UndoTop >= 0 && Holds(UndoTop)) UndoKind[UndoTop] = kind;
}

void UndoHistory::MarkNewestPaste(int pastedLength) {
    if (UndoTop < 0 || !Holds(UndoTop)) return;
    UndoKind[UndoTop] = unSelectionPaste;
    UndoLength[UndoTop] = pastedLength;
}

// EnterPressed before BackspaceAtLineStart before DeleteOnEmptyLine before
// PastePending. Delete at a line's end joins two lines as Backspace at the
// next line's start does, and is undone the same way.
TUndoName SnapshotKind(const TEditFlags& flags) {
    if (flags.EnterPressed) return unEnter;
    if (flags.BackspaceAtLineStart || flags.DeleteAtLineEnd) return unBackLine;
    if (flags.DeleteOnEmptyLine) return unDelLine;
    if (flags.PastePending) return unPaste;
    return unUnknown;
}
