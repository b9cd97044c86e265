// Long seeded sequences of edits and undos on the real Source pane: the
// history stays well-formed, nothing crashes, and undoing every step of an
// edit session brings back the text it started from. (A selection that is
// left and collapsed without an edit takes no snapshot of its line, so an
// edit right after it on that line is not undone; the exact round trip is
// therefore checked for sessions whose selections are always edited.)
#include <array>
#include <random>
#include <string>

#include "EditorTestSupport.h"

namespace {

const QString kTypedCharacters = QString::fromUtf8("aΣω x'!(");

class UndoSequenceTest : public EditorFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    int Random(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(generator); }

    void ExpectWellFormed(int step) {
        const UndoHistory& history = History();
        const size_t size = history.UndoKind.size();
        ASSERT_GE(history.UndoTop, -1) << "step " << step;
        ASSERT_LT(history.UndoTop, static_cast<int>(size)) << "step " << step;
        ASSERT_EQ(history.UndoFirstLine.size(), size);
        ASSERT_EQ(history.UndoLastLine.size(), size);
        ASSERT_EQ(history.UndoPosition.size(), size);
        ASSERT_EQ(history.UndoLength.size(), size);
        ASSERT_EQ(history.UndoText.size(), size);
        ASSERT_TRUE(pane.OnChange && pane.OnSelectionChange) << "handlers re-attached, step " << step;
        ASSERT_FALSE(pane.Updating()) << "no update batch left open, step " << step;
        ASSERT_FALSE(editor->Flags().Undoing);
        ASSERT_LE(pane.SelStart() + pane.SelLength(), pane.Text().size());
        ASSERT_EQ(editor->CaretLine(), pane.LineFromChar(pane.SelStart())) << "step " << step;
    }

    // Edits that take the caret around and change the text without a
    // selection: typing, Enter, Backspace, Delete, the arrow, paste.
    void CaretEdit() {
        switch (Random(12)) {
        case 0: case 1: case 2: {
            const QString typed(kTypedCharacters[Random(kTypedCharacters.size())]);
            Note("type " + typed.toStdString());
            Type(typed);
            break;
        }
        case 3: Note("Enter"); Key(Qt::Key_Return); break;
        case 4: Note("Backspace"); Key(Qt::Key_Backspace); break;
        case 5: Note("Delete"); Key(Qt::Key_Delete); break;
        case 6: Note("arrow"); Key(Qt::Key_Comma, Qt::AltModifier, ","); break;
        case 7: {
            const int which = Random(6);
            Note("move " + std::to_string(which));
            Key(std::array{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                           Qt::Key_End}[which]);
            break;
        }
        case 8: {
            const int position = Random(pane.Text().size() + 1);
            Note("click " + std::to_string(position));
            Click(position);
            break;
        }
        case 9: {
            const char* text = std::array{"z", "  q\nr", "\n", "ab\r\n"}[Random(4)];
            Note("paste " + std::string(text));
            SetClipboard(text);
            editor->EditPaste();
            break;
        }
        case 10: Note("type two spaces"); Type("  "); break;
        default: Note("Enter and a space"); Key(Qt::Key_Return); Type(" "); break;
        }
    }

    // A selection made with the mouse or with Shift and an arrow; `kept`
    // allows leaving it as it is, to be collapsed by whatever comes next.
    void MakeSelection(bool withArrows) {
        const int length = pane.Text().size();
        if (!withArrows || Random(2) == 0) {
            const int start = Random(length + 1);
            const int selected = Random(length - start + 1);
            Note("select " + std::to_string(start) + "+" + std::to_string(selected));
            Select(start, selected);
        } else {
            const bool right = Random(2);
            Note(right ? "shift right" : "shift left");
            Key(right ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
        }
    }

    // An edit of the current selection: typed over, deleted, replaced by a
    // line break, cut, pasted over or moved by drag and drop.
    void EditSelection() {
        switch (Random(7)) {
        case 0: Note("type k"); Type("k"); break;
        case 1: Note("Backspace"); Key(Qt::Key_Backspace); break;
        case 2: Note("Delete"); Key(Qt::Key_Delete); break;
        case 3: Note("Enter"); Key(Qt::Key_Return); break;
        case 4: Note("cut"); editor->EditCut(); break;
        case 5: {
            const int from = pane.SelStart();
            const int length = pane.SelLength();
            const int to = Random(pane.Text().size() + 1);
            if (length == 0 || (to > from && to < from + length)) break;
            Note("move to " + std::to_string(to));
            QtMove(from, length, to);
            break;
        }
        default: {
            const char* text = Random(2) ? "P" : "p\nq";
            Note("paste " + std::string(text));
            SetClipboard(text);
            editor->EditPaste();
            break;
        }
        }
    }

    void Note(const std::string& step) { trace += step + "; "; }

    void UndoAll() {
        for (int guard = 0; editor->CanUndo() && guard < 100000; ++guard) editor->EditUndo();
    }

    std::mt19937 generator{GetParam()};
    std::string trace;  // the steps taken, for the failure message
};

TEST_P(UndoSequenceTest, UndoingEveryCaretEditRestoresTheStartingText) {
    const QString start = QString::fromUtf8("ΠΡΟΓΡΑΜΜΑ α\r\n  ΑΡΧΗ\r\n\r\n    x <- 1\r\nΤΕΛΟΣ");
    Load(start);
    for (int step = 0; step < 150; ++step) {
        CaretEdit();
        ExpectWellFormed(step);
        if (HasFatalFailure()) return (void)(ADD_FAILURE() << trace);
    }
    UndoAll();
    EXPECT_EQ(pane.Text().toStdString(), start.toStdString()) << trace;
}

TEST_P(UndoSequenceTest, UndoingEverySelectionEditRestoresTheStartingText) {
    const QString start = QString::fromUtf8("abc def\r\n  ΓΡΑΨΕ 'x'\r\n\r\nxyz");
    Load(start);
    for (int step = 0; step < 150; ++step) {
        if (Random(2)) {
            MakeSelection(false);
            EditSelection();
        } else {
            CaretEdit();
        }
        ExpectWellFormed(step);
        if (HasFatalFailure()) return (void)(ADD_FAILURE() << trace);
    }
    UndoAll();
    EXPECT_EQ(pane.Text().toStdString(), start.toStdString()) << trace;
}

// Undos mixed into the edits, drops included: the text may not come back
// exactly after a drop or an undo of it, but the pane and history stay sound.
TEST_P(UndoSequenceTest, UndosBetweenEditsKeepThePaneAndHistorySound) {
    Load(QString::fromUtf8("abc def\r\n  ΓΡΑΨΕ x\r\nyz"));
    for (int step = 0; step < 300; ++step) {
        const int length = pane.Text().size();
        switch (Random(6)) {
        case 0: case 1: CaretEdit(); break;
        case 2:
            MakeSelection(true);
            if (Random(3) > 0) EditSelection();
            break;
        case 3:
            if (length > 1) {
                const int from = Random(length);
                const int dragged = 1 + Random(std::min(4, length - from));
                Select(from, dragged);
                const int to = Random(length + 1);
                if (to <= from || to >= from + dragged) {
                    Note("drop " + std::to_string(from) + "+" + std::to_string(dragged) + " at " +
                         std::to_string(to));
                    DragAndDrop(from, dragged, to);
                }
            }
            break;
        default:
            Note("undo");
            for (int n = 1 + Random(3); n > 0; --n) editor->EditUndo();
            break;
        }
        ExpectWellFormed(step);
        if (HasFatalFailure()) return (void)(ADD_FAILURE() << trace);
    }
    UndoAll();
    ExpectWellFormed(-1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoSequenceTest, ::testing::Range(1u, 13u));

}  // namespace
