// The undo history on the real Source pane: what each edit records and what
// undoing it restores.
#include "EditorTestSupport.h"

#include <QDropEvent>
#include <QMimeData>
#include <functional>
#include <iterator>

namespace {

using UndoTest = EditorFixture;

TEST_F(UndoTest, StartsWithOneRecordAndUndoDisabled) {
    ShowEmpty();
    EXPECT_EQ(editor->UndoTop(), 0);
    EXPECT_FALSE(editor->CanUndo());
    EXPECT_EQ(statusPanel0, "      1:    1");
    EXPECT_EQ(History().UndoText[0], "");
}

// "a" and "ab" take records 1 and 2.
TEST_F(UndoTest, TypingTakesASnapshotPerKeyAndUndoStepsBack) {
    ShowEmpty();
    Type("ab");
    ASSERT_EQ(editor->UndoTop(), 2);
    EXPECT_EQ(History().UndoText[1], "a");
    EXPECT_EQ(History().UndoText[2], "ab");
    EXPECT_EQ(statusPanel0, "      1:    3");
    EXPECT_TRUE(lastModified);

    const int modifiedCalls = setModifiedCalls;
    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "a");
    EXPECT_EQ(pane.SelStart(), 1);
    EXPECT_TRUE(editor->CanUndo());
    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "");
    EXPECT_EQ(pane.SelStart(), 0);
    EXPECT_FALSE(editor->CanUndo());
    // Undo restores text and caret but never calls the modified-state hook.
    EXPECT_EQ(setModifiedCalls, modifiedCalls) << "an undo does not report the modified state";

    editor->EditUndo();  // disabled: nothing happens
    EXPECT_EQ(editor->UndoTop(), 0);
}

TEST_F(UndoTest, EnterAtTheEndOfALineIsUndoneToTheWholeLine) {
    ShowEmpty();
    Type("abc");
    Key(Qt::Key_Return);
    ASSERT_EQ(pane.Text(), "abc\r\n");
    ASSERT_EQ(editor->UndoTop(), 5);
    EXPECT_EQ(KindAt(4), unEnter);
    EXPECT_EQ(History().UndoFirstLine[4], 1);
    EXPECT_EQ(History().UndoText[4], "");
    EXPECT_EQ(KindAt(5), unUnknown);

    // One undo from top 5 lands on record 3, so both records made by Enter go back together.
    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "abc");
    EXPECT_EQ(pane.SelStart(), 3);
    EXPECT_EQ(editor->UndoTop(), 3);
}

// Shift+Enter at column 4 of "  abcd" splits the line and copies its two spaces of indentation.
TEST_F(UndoTest, ShiftEnterInsideAnIndentedLineIsUndoneLikeEnter) {
    Load("  abcd");
    Click(4);
    Key(Qt::Key_Return, Qt::ShiftModifier, "\r");
    ASSERT_EQ(pane.Text(), "  ab\r\n  cd");
    EXPECT_EQ(KindAt(editor->UndoTop() - 1), unEnter);
    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "  abcd");
    EXPECT_EQ(pane.SelStart(), 0) << "where the record before the Enter had the caret";
}

TEST_F(UndoTest, BackspaceAtALineStartIsUndoneBySplittingAgain) {
    Load("abc\r\ndef");
    Click(5);
    ASSERT_EQ(editor->UndoTop(), 1);
    EXPECT_EQ(History().UndoText[1], "def");
    Key(Qt::Key_Backspace);
    ASSERT_EQ(pane.Text(), "abcdef");
    ASSERT_EQ(editor->UndoTop(), 3);
    EXPECT_EQ(KindAt(2), unBackLine);
    EXPECT_EQ(History().UndoText[2], "abcdef");
    // The joined-line record keeps the join point, 3, which is where the undo splits the line
    // again.
    EXPECT_EQ(History().UndoPosition[2], 3);
    EXPECT_EQ(KindAt(3), unUnknown);

    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "abc\r\ndef");
    EXPECT_EQ(pane.SelStart(), 5);
    EXPECT_EQ(editor->UndoTop(), 1);
    EXPECT_EQ(statusPanel0, "      2:    1");
}

TEST_F(UndoTest, DeleteAtALineEndIsUndoneBySplittingAgain) {
    Load("abc\r\ndef");
    Key(Qt::Key_End);
    Key(Qt::Key_Delete);
    ASSERT_EQ(pane.Text(), "abcdef");
    // Delete at a line end is marked the same way as Backspace at a line start.
    EXPECT_EQ(KindAt(editor->UndoTop() - 1), unBackLine);

    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "abc\r\ndef");
    EXPECT_EQ(pane.LineFromChar(pane.SelStart()), 0);
}

TEST_F(UndoTest, DeleteOnAnEmptyLineIsUndoneByInsertingItAgain) {
    Load("abc\r\n\r\ndef");
    Click(5);
    Key(Qt::Key_Delete);
    ASSERT_EQ(pane.Text(), "abc\r\ndef");
    EXPECT_EQ(KindAt(editor->UndoTop() - 1), unDelLine);

    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "abc\r\n\r\ndef");
    EXPECT_EQ(pane.SelStart(), 5);
}

// Backspace at index 0 and Delete on the empty last line change nothing. No flag may stay set and
// no record may gain a kind.
TEST_F(UndoTest, KeysThatChangeNothingLeaveNoFlagBehind) {
    Load("abc\r\n");
    Key(Qt::Key_Backspace);  // at the very start of the text
    Click(5);                // the empty last line
    Key(Qt::Key_Delete);
    EXPECT_FALSE(editor->Flags().ForcesRecording());
    for (int i = 0; i <= editor->UndoTop(); ++i) EXPECT_EQ(KindAt(i), unUnknown) << i;
}

// Select records "bc" at index 1. Delete marks that record unShortDelete and appends "ad" at 2.
TEST_F(UndoTest, DeletingASelectionIsUndoneAndTheRecordIsReplacedNext) {
    Load("abcd");
    Select(1, 2);
    ASSERT_EQ(editor->UndoTop(), 1);
    EXPECT_TRUE(History().IsSelectionRecord(1));
    EXPECT_EQ(History().UndoText[1], "bc");
    Key(Qt::Key_Delete);
    EXPECT_EQ(KindAt(1), unShortDelete);
    EXPECT_EQ(History().UndoText[2], "ad");

    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "abcd");
    EXPECT_EQ(pane.SelStart(), 1);
    EXPECT_EQ(pane.SelLength(), 0);
    EXPECT_EQ(editor->UndoTop(), 1);
    // The undo returns to the selection record with the caret at 1 and no selection, and it arms
    // the replacement, so typing "x" overwrites index 1 instead of appending.
    EXPECT_TRUE(History().ReplaceTopPending);

    Type("x");
    EXPECT_EQ(editor->UndoTop(), 1) << "the next record overwrites the undone selection's";
    EXPECT_EQ(History().UndoText[1], "axbcd");
}

// Each way of replacing a selection, undone back to the selected text.
struct SelectionEdit {
    const char* name;
    // The kind that selection record 1 must carry after the edit.
    TUndoName mark;
    std::function<void(EditorFixture&)> edit;
    const char* edited;
    int undos;  // a paste that ends on another line adds that line's snapshot
};

class SelectionEdits : public EditorFixture, public ::testing::WithParamInterface<int> {};

const SelectionEdit kSelectionEdits[] = {
    {"type a letter", unDelete, [](EditorFixture& f) { f.Type("x"); }, "axd", 1},
    {"type a Greek letter", unDelete, [](EditorFixture& f) { f.Type(QString::fromUtf8("Σ")); }, "aΣd", 1},
    {"Backspace", unShortDelete, [](EditorFixture& f) { f.Key(Qt::Key_Backspace); }, "ad", 1},
    {"Enter", unLongDelete, [](EditorFixture& f) { f.Key(Qt::Key_Return); }, "a\r\nd", 1},
    {"cut command", unShortDelete, [](EditorFixture& f) { f.editor->EditCut(); }, "ad", 1},
    {"paste command", unSelectionPaste,
     [](EditorFixture& f) {
         // The "\n" in the clipboard becomes "\r\n" and the paste ends on another line, so two
         // undos are needed.
         f.SetClipboard("XY\nZ");
         f.editor->EditPaste();
     },
     "aXY\r\nZd", 2},
    {"paste key", unSelectionPaste,
     [](EditorFixture& f) {
         f.SetClipboard("XYZ");
         f.Key(Qt::Key_Insert, Qt::ShiftModifier);
     },
     "aXYZd", 1},
};

// After the case's undos the text is "abcd" with the replacement armed. One more undo removes the
// selection record without changing the text, and then nothing is left to undo.
TEST_P(SelectionEdits, IsUndoneToTheSelectedText) {
    const SelectionEdit& c = kSelectionEdits[GetParam()];
    Load("abcd");
    Select(1, 2);
    c.edit(*this);
    ASSERT_EQ(pane.Text(), QString::fromUtf8(c.edited)) << c.name;
    EXPECT_EQ(KindAt(1), c.mark) << c.name;

    for (int i = 0; i < c.undos; ++i) editor->EditUndo();
    EXPECT_EQ(pane.Text(), "abcd") << c.name;
    EXPECT_EQ(pane.SelStart(), 1) << c.name;
    EXPECT_TRUE(History().ReplaceTopPending) << c.name;
    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "abcd") << c.name;
    EXPECT_FALSE(editor->CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Edits, SelectionEdits, ::testing::Range(0, int(std::size(kSelectionEdits))));

// The recorded length counts the pasted text after line breaks become "\r\n": "x\ny" has 3
// characters but is recorded as 4, while "x\r\ny\r\n" stays 6.
TEST_F(UndoTest, PasteAtTheCaretIsUndoneByItsLength) {
    struct {
        const char* clipboard;
        int recordedLength;
        const char* pasted;
    } cases[] = {{"xyz", 3, "abxyz"}, {"x\ny", 4, "abx\r\ny"}, {"x\r\ny\r\n", 6, "abx\r\ny\r\n"}};
    for (const auto& c : cases) {
        Load("ab");
        Click(2);
        SetClipboard(c.clipboard);
        editor->EditPaste();
        ASSERT_EQ(pane.Text(), c.pasted) << c.clipboard;
        const int top = editor->UndoTop();
        EXPECT_EQ(KindAt(top - 1), unPaste);
        EXPECT_EQ(History().UndoLastLine[top - 1], c.recordedLength);
        // The paste flag is used up once the paste is recorded.
        EXPECT_FALSE(editor->Flags().PastePending);

        editor->EditUndo();
        EXPECT_EQ(pane.Text(), "ab") << c.clipboard;
        EXPECT_EQ(pane.SelStart(), 2);
    }
}

TEST_F(UndoTest, CaretMovesAndSelectionStepsCostOneUndoThatOnlyMovesTheCaret) {
    Load("abc\r\ndef");
    Click(6);
    ASSERT_EQ(editor->UndoTop(), 1);
    EXPECT_EQ(History().UndoText[1], "def");
    Click(7);  // same line: no record
    EXPECT_EQ(editor->UndoTop(), 1);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(editor->UndoTop(), 3) << "one record per non-empty selection";
    EXPECT_EQ(History().UndoText[2], "f");
    EXPECT_EQ(History().UndoText[3], "e");

    // Three undos only move the caret, to 7, then 6, then 0, and the text never changes.
    for (int expectedCaret : {7, 6, 0}) {
        ASSERT_TRUE(editor->CanUndo());
        editor->EditUndo();
        EXPECT_EQ(pane.Text(), "abc\r\ndef");
        EXPECT_EQ(pane.SelStart(), expectedCaret);
        EXPECT_EQ(pane.SelLength(), 0);
    }
    EXPECT_FALSE(editor->CanUndo());
}

// Selecting "bc" a second time marks record 2 unDragDrop and sets the drop flag, even though no
// text has moved.
TEST_F(UndoTest, TheSameTextSelectedTwiceIsClassedAsADrop) {
    Load("abcd");
    Select(1, 2);
    Click(3);
    Select(1, 2);
    EXPECT_EQ(KindAt(2), unDragDrop);
    EXPECT_TRUE(editor->Flags().DragDropPending);

    // No text moved: undoing the edit that follows must not move text either.
    Click(4);
    Type("x");
    editor->EditUndo();
    editor->EditUndo();
    // The first two undos leave "abcdx", so the drop mark moves no text back; only the third undo
    // removes the x.
    EXPECT_EQ(pane.Text(), "abcdx");
    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "abcd");
}

TEST_F(UndoTest, DragAndDropIsUndoneByMovingTheTextBack) {
    struct {
        const char* text;
        int from, length, to;
        const char* moved;
    } cases[] = {
        {"abc def", 0, 3, 7, " defabc"},
        {"abc def", 4, 3, 0, "defabc "},
        {"abc\r\ndef\r\nxy", 5, 3, 0, "defabc\r\n\r\nxy"},
    };
    // Each row lists the text, the dragged range, the drop index and the text expected after the
    // move. Each undo must restore the text with the caret at the range's start.
    for (const auto& c : cases) {
        Load(c.text);
        Select(c.from, c.length);
        DragAndDrop(c.from, c.length, c.to);
        ASSERT_EQ(pane.Text(), c.moved) << c.text;
        const int top = editor->UndoTop();
        EXPECT_EQ(KindAt(top - 1), unDragDrop) << c.text;
        // The drop flag is used up once the move is recorded.
        EXPECT_FALSE(editor->Flags().DragDropPending);

        editor->EditUndo();
        EXPECT_EQ(pane.Text(), c.text) << c.text;
        EXPECT_EQ(pane.SelStart(), c.from) << c.text;
    }
}

TEST_F(UndoTest, TextMovedByQtsOwnDropIsRecordedAsAMoveAndUndone) {
    Load("abc\r\ndef\r\nxy");
    Select(5, 3);
    // Qt's own move drop is recorded the same way as the fixture's drag and drop.
    QtMove(5, 3, 0);
    ASSERT_EQ(pane.Text(), "defabc\r\n\r\nxy");
    EXPECT_EQ(KindAt(editor->UndoTop() - 1), unDragDrop);
    EXPECT_EQ(pane.SelStart(), 0) << "the caret at the start of the dropped text";
    EXPECT_EQ(pane.SelLength(), 0);

    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "abc\r\ndef\r\nxy");
}

// A drop from elsewhere (or a copying drop) inserts text like a paste.
TEST_F(UndoTest, TextDroppedFromElsewhereIsUndoneLikeAPaste) {
    Load("abc\r\ndef");
    // The pane is shown at a fixed size so that cursorRect gives a point inside the viewport for
    // index 1.
    pane.resize(400, 200);
    pane.show();
    QTextCursor at = pane.textCursor();
    at.setPosition(1);
    QMimeData dropped;
    dropped.setText("X\nY");
    const QPointF point(pane.cursorRect(at).center());
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane.viewport(), &enter);
    // A copying drop of "X\nY" inserts it as "X\r\nY" after "a" and marks the record before the
    // top unPaste.
    QDropEvent drop(point, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane.viewport(), &drop);
    ASSERT_EQ(pane.Text(), "aX\r\nYbc\r\ndef");
    EXPECT_EQ(KindAt(editor->UndoTop() - 1), unPaste);

    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "abc\r\ndef");
}

// After one undo, typing "c" drops the "ab" record, leaving the three records "", "a" and "ac".
TEST_F(UndoTest, AnUndoneRecordIsCutOffByTheNextEdit) {
    ShowEmpty();
    Type("ab");
    editor->EditUndo();
    Type("c");
    EXPECT_EQ(pane.Text(), "ac");
    EXPECT_EQ(editor->UndoTop(), 2);
    EXPECT_EQ(History().UndoText.size(), 3u);
    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "a");
}

// An auto-indenting translation rewrites the lines with the handlers off and
// empties the history without a first record.
TEST_F(UndoTest, AfterAReIndentingTranslationTheFirstRecordCannotBeUndone) {
    // The handlers are detached and the update batch is opened before the history is reset and the
    // line is rewritten, so none of it is recorded.
    Load("a\r\nb");
    editor->DetachHandlers();
    pane.BeginUpdate();
    editor->ResetHistory();
    pane.SetLine(1, "  b");
    editor->ColorAllLines();
    pane.EndUpdate();
    editor->AttachHandlers();
    EXPECT_EQ(editor->UndoTop(), -1);

    // The first typed key only creates record 0, which cannot be undone. After the second key, one
    // undo returns to "xa\r\n  b".
    Type("x");
    EXPECT_EQ(editor->UndoTop(), 0);
    EXPECT_FALSE(editor->CanUndo());
    Type("y");
    EXPECT_TRUE(editor->CanUndo());
    editor->EditUndo();
    EXPECT_EQ(pane.Text(), "xa\r\n  b");
}

// After the load, selecting 3 + 4 adds one record, and colouring every line collapses the
// selection to index 0 without adding another.
TEST_F(UndoTest, ColouringTakesNoRecordAndLeavesAnEmptySelection) {
    ShowEmpty();
    EXPECT_EQ(editor->UndoTop(), 0) << "the empty line 0 is still recorded";
    Load(QString::fromUtf8("ΑΝ x ΤΟΤΕ\r\nΓΡΑΨΕ 'a'"));
    const int top = editor->UndoTop();
    const int modifiedCalls = setModifiedCalls;
    Select(3, 4);
    editor->DetachHandlers();  // as its callers do
    editor->ColorAllLines();
    EXPECT_EQ(pane.SelStart(), 0);
    EXPECT_EQ(pane.SelLength(), 0);
    EXPECT_EQ(editor->UndoTop(), top + 1) << "only the selection was recorded";

    editor->AttachHandlers();
    Select(2, 5);
    editor->DetachHandlers();
    // Colouring one line collapses the selection to its start, 2. Colouring does not report a
    // modified state, leaves the pane unmodified, and keeps the command-update handler attached.
    editor->ColorLine(false);
    editor->AttachHandlers();
    EXPECT_EQ(pane.SelStart(), 2);
    EXPECT_EQ(pane.SelLength(), 0);
    EXPECT_EQ(setModifiedCalls, modifiedCalls);
    EXPECT_FALSE(pane.Modified());
    EXPECT_TRUE(commandUpdateAttached);
}

}  // namespace
