// The record-keeping of the undo history, apart from any pane.
#include <gtest/gtest.h>

#include "UndoHistory.h"

namespace {

// The records live in six parallel vectors indexed by record number. This helper checks that all
// six have the given length.
void ExpectArraysSized(const UndoHistory& history, size_t size) {
    EXPECT_EQ(history.UndoFirstLine.size(), size);
    EXPECT_EQ(history.UndoLastLine.size(), size);
    EXPECT_EQ(history.UndoPosition.size(), size);
    EXPECT_EQ(history.UndoLength.size(), size);
    EXPECT_EQ(history.UndoText.size(), size);
    EXPECT_EQ(history.UndoKind.size(), size);
}

// Five snapshots fill indices 0 to 4. With the top moved back to 1, the next snapshot drops
// indices 2 to 4 and lands at 2, leaving three records.
TEST(UndoHistory, AppendCutsOffRecordsAboveTheTop) {
    UndoHistory history;
    for (int i = 0; i < 5; ++i) history.RecordSnapshot(0, i, QString::number(i), unUnknown, 0);
    ExpectArraysSized(history, 5);
    history.UndoTop = 1;  // two undos
    history.RecordSnapshot(0, 9, "x", unUnknown, 0);
    EXPECT_EQ(history.UndoTop, 2);
    ExpectArraysSized(history, 3);
    EXPECT_EQ(history.UndoText[2], "x");
}

// The pending flag is cleared even when there is nothing to overwrite. After a selection record at
// 1, the flag makes snapshot "b" replace index 1, and the snapshot after that appends at 2 because
// the flag is used up.
TEST(UndoHistory, PendingReplacementOverwritesTheNewestRecordOnce) {
    UndoHistory history;
    history.ReplaceTopPending = true;  // ignored while the history is empty
    history.RecordSnapshot(0, 0, "a", unUnknown, 0);
    EXPECT_EQ(history.UndoTop, 0);
    EXPECT_FALSE(history.ReplaceTopPending);

    history.RecordSelection(0, 0, 0, "a");
    history.ReplaceTopPending = true;
    history.RecordSnapshot(0, 1, "b", unUnknown, 0);
    EXPECT_EQ(history.UndoTop, 1);
    EXPECT_EQ(history.UndoText[1], "b");
    history.RecordSnapshot(0, 2, "c", unUnknown, 0);
    EXPECT_EQ(history.UndoTop, 2);
}

// A paste snapshot keeps its pasted length in UndoLastLine, while other kinds keep their line
// there. A selection record stores the selected text's length, 4 for "x\r\ny", and its kind stays
// unUnknown.
TEST(UndoHistory, SnapshotsAndSelectionsFillTheirFields) {
    UndoHistory history;
    history.RecordSnapshot(3, 17, "abc", unPaste, 5);
    EXPECT_EQ(history.UndoFirstLine[0], 3);
    EXPECT_EQ(history.UndoLastLine[0], 5);  // the pasted length
    EXPECT_EQ(history.UndoLength[0], 0);
    EXPECT_EQ(history.UndoKind[0], unPaste);
    history.RecordSnapshot(4, 20, "d", unEnter, 5);
    EXPECT_EQ(history.UndoLastLine[1], 4);

    EXPECT_FALSE(history.RecordSelection(1, 2, 7, "x\r\ny"));
    EXPECT_EQ(history.UndoFirstLine[2], 1);
    EXPECT_EQ(history.UndoLastLine[2], 2);
    EXPECT_EQ(history.UndoPosition[2], 7);
    EXPECT_EQ(history.UndoLength[2], 4);
    EXPECT_EQ(history.UndoKind[2], unUnknown);
    EXPECT_TRUE(history.IsSelectionRecord(2));
    EXPECT_FALSE(history.IsSelectionRecord(1));
}

// The second call finds the newest record holding the same text and marks it unDragDrop. "BC" does
// not match "bc", so the case must match exactly.
TEST(UndoHistory, TheSameTextSelectedTwiceInARowIsADragAndDrop) {
    UndoHistory history;
    EXPECT_FALSE(history.RecordSelection(0, 0, 1, "bc"));  // no record before it
    EXPECT_EQ(history.UndoKind[0], unUnknown);
    EXPECT_TRUE(history.RecordSelection(0, 0, 5, "bc"));
    EXPECT_EQ(history.UndoKind[1], unDragDrop);
    EXPECT_FALSE(history.RecordSelection(0, 0, 5, "BC"));  // case-sensitive
}

// Both marks do nothing on an empty history. After Reset the top is -1, so MarkNewest leaves the
// old kind at index 0 untouched.
TEST(UndoHistory, MarksNeedARecord) {
    UndoHistory history;
    history.MarkNewest(unShortDelete);
    history.MarkNewestPaste(3);
    EXPECT_TRUE(history.UndoKind.empty());
    history.RecordSelection(0, 0, 1, "bc");
    history.MarkNewestPaste(3);
    EXPECT_EQ(history.UndoKind[0], unSelectionPaste);
    EXPECT_EQ(history.UndoLength[0], 3);
    history.Reset();
    EXPECT_EQ(history.UndoTop, -1);
    history.MarkNewest(unDelete);
    EXPECT_EQ(history.UndoKind[0], unSelectionPaste);
}

// Flags are set in reverse order of precedence, so the last one set wins each time: Enter, then
// Backspace at a line start, then Delete on an empty line, then paste. Clearing the key flags also
// drops paste.
TEST(SnapshotKind, FirstSetFlagInTheFixedOrderDecides) {
    TEditFlags flags;
    EXPECT_EQ(SnapshotKind(flags), unUnknown);
    flags.PastePending = true;
    EXPECT_EQ(SnapshotKind(flags), unPaste);
    flags.DeleteOnEmptyLine = true;
    EXPECT_EQ(SnapshotKind(flags), unDelLine);
    flags.BackspaceAtLineStart = true;
    EXPECT_EQ(SnapshotKind(flags), unBackLine);
    flags.EnterPressed = true;
    EXPECT_EQ(SnapshotKind(flags), unEnter);
    flags.ClearKeyFlags();
    EXPECT_EQ(SnapshotKind(flags), unUnknown);
    EXPECT_FALSE(flags.ForcesRecording());
}

}  // namespace
