// The typing aids on the real Source pane: the arrow, the indentation of the
// line Enter opens, the Caps Lock switch and the clipboard commands.
#include <QLineEdit>

#include "EditorTestSupport.h"

namespace {

using TypingAidsTest = EditorFixture;

// With the caret at 1 after "x", Alt+Comma inserts four characters, so the caret lands at 1 + 4 =
// 5 and the newest record holds the whole line "x <- ". Once text is selected, the same key
// changes neither the text nor the history top.
TEST_F(TypingAidsTest, AltCommaTypesTheArrowOnlyWithoutASelection) {
    Load("x");
    Click(1);
    Key(Qt::Key_Comma, Qt::AltModifier, ",");
    EXPECT_EQ(pane.Text(), "x <- ");
    EXPECT_EQ(pane.SelStart(), 5);
    EXPECT_EQ(History().UndoText[editor->UndoTop()], "x <- ");

    Select(0, 1);
    const int top = editor->UndoTop();
    Key(Qt::Key_Comma, Qt::AltModifier, ",");
    EXPECT_EQ(pane.Text(), "x <- ");
    EXPECT_EQ(editor->UndoTop(), top);
    EXPECT_EQ(KindAt(top), unUnknown) << "a key that types nothing marks nothing";
}

// Each row gives the line, the caret column before Enter, the two lines expected after it, and the
// caret column on the new line. The tab-led row shows that a line starting with a tab hands no
// indentation to the new line.
TEST_F(TypingAidsTest, EnterIndentsTheNewLineLikeTheLineItWasPressedOn) {
    struct {
        const char* line;
        int caret;
        const char* first;
        const char* second;
        int caretInSecond;
    } cases[] = {
        {"    ΓΡΑΨΕ x", 11, "    ΓΡΑΨΕ x", "    ", 4},
        {"    ΓΡΑΨΕ x", 2, "  ", "    ΓΡΑΨΕ x", 2},  // two in front of the two moved down
        {"    ΓΡΑΨΕ x", 0, "", "    ΓΡΑΨΕ x", 0},
        {"", 0, "", "", 0},
        {"\t  x", 4, "\t  x", "", 0},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromUtf8(c.line);
        Load(line);
        Click(c.caret);
        Key(Qt::Key_Return);
        EXPECT_EQ(pane.Line(0), QString::fromUtf8(c.first)) << c.line << " @" << c.caret;
        EXPECT_EQ(pane.Line(1), QString::fromUtf8(c.second)) << c.line << " @" << c.caret;
        EXPECT_EQ(pane.SelStart(), pane.LineIndex(1) + c.caretInSecond) << c.line << " @" << c.caret;
        EXPECT_EQ(editor->CaretColumn(), c.caretInSecond);
        // Once Enter has been handled, no prepared indentation is left over for a later key.
        EXPECT_TRUE(editor->PendingIndent().isEmpty());
        EXPECT_EQ(History().UndoText[editor->UndoTop()], pane.Line(1)) << "the indented line is recorded";

        editor->EditUndo();  // the spaces go with the line break
        // A single undo brings back the original line, so the break and its indentation form one
        // step.
        EXPECT_EQ(pane.Text(), line) << c.line << " @" << c.caret;
    }
}

// Selecting "bc" (index 5, length 2) and pressing Enter gives "    a\r\nd" with no spaces copied,
// and the selection record at index 1 is marked unLongDelete.
TEST_F(TypingAidsTest, EnterOverASelectionPreparesNoIndentation) {
    Load("    abcd");
    Select(5, 2);
    Key(Qt::Key_Return);
    EXPECT_EQ(pane.Text(), "    a\r\nd");
    EXPECT_EQ(KindAt(1), unLongDelete);
}

// The test stops the timer and calls the elapsed handler directly, so there is no real wait. A
// toggle is only counted when that handler runs.
TEST_F(TypingAidsTest, AltShiftTogglesCapsLockAfterTheWaitWhileTheSwitchIsOn) {
    Load("x");
    QTimer& timer = editor->CapsLockTimer();
    // A modifier key's own event carries the modifiers held before it; Qt
    // adds the key itself, as it does for a real keyboard.
    Key(Qt::Key_Alt);
    // Alt by itself does not qualify and starts no wait.
    EXPECT_FALSE(timer.isActive());
    Key(Qt::Key_Shift, Qt::AltModifier);
    ASSERT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 250);
    EXPECT_TRUE(timer.isSingleShot());
    EXPECT_EQ(capsLockToggles, 0) << "nothing before the wait is over";
    timer.stop();
    editor->CapsLockTimerElapsed();
    EXPECT_EQ(capsLockToggles, 1);
    EXPECT_EQ(pane.Text(), "x");

    // Two qualifying key-downs: two toggles, each after its own wait.
    Key(Qt::Key_Alt, Qt::ShiftModifier);
    Key(Qt::Key_Shift, Qt::AltModifier);
    timer.stop();
    editor->CapsLockTimerElapsed();
    // After the first wait ends, the timer is running again for the second key-down, so the count
    // goes from 1 to 2 and then to 3.
    EXPECT_TRUE(timer.isActive());
    timer.stop();
    editor->CapsLockTimerElapsed();
    EXPECT_EQ(capsLockToggles, 3);
    EXPECT_FALSE(timer.isActive());
}

// Neither the switch being off nor a selection in the pane may start the wait.
TEST_F(TypingAidsTest, AltShiftDoesNothingWithTheSwitchOffOrTextSelected) {
    Load("abc");
    editor->SetGreekCapsSwitch(false);
    Key(Qt::Key_Shift, Qt::AltModifier);
    EXPECT_FALSE(editor->CapsLockTimer().isActive());

    editor->SetGreekCapsSwitch(true);
    Select(0, 2);
    Key(Qt::Key_Shift, Qt::AltModifier);
    EXPECT_FALSE(editor->CapsLockTimer().isActive());
    EXPECT_EQ(capsLockToggles, 0);
}

// Without a hook the platform's own toggle runs; off X11 it does nothing.
TEST(CapsLockSwitch, PlatformToggleIsSilentOffX11) {
    // The editor is built outside the fixture with an empty hook argument, so no toggle counter is
    // involved.
    RichEditPane pane;
    SourceEditor editor(&pane, {});
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::AltModifier);
    QApplication::sendEvent(&pane, &press);
    ASSERT_TRUE(editor.CapsLockTimer().isActive());
    editor.CapsLockTimer().stop();
    editor.CapsLockTimerElapsed();
    // When the toggle runs, it types nothing into the pane.
    EXPECT_EQ(pane.Text(), "");
}

// A line edit holds the focus, yet every command below works on the Source pane.
TEST_F(TypingAidsTest, ClipboardCommandsActOnTheSourcePaneWhateverHasTheFocus) {
    QLineEdit other;
    other.setText("other");
    other.setFocus();
    Load("abcd");
    // With no selection, Cut and Copy are both unavailable.
    EXPECT_FALSE(editor->CanCut());
    EXPECT_FALSE(editor->CanCopy());
    Select(1, 2);
    EXPECT_TRUE(editor->CanCut());
    EXPECT_TRUE(editor->CanCopy());

    editor->EditCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "bc");
    editor->EditCut();
    EXPECT_EQ(pane.Text(), "ad");
    // Cut takes its text from the pane and leaves the focused line edit alone.
    EXPECT_EQ(other.text(), "other");
    editor->EditPaste();
    EXPECT_EQ(pane.Text(), "abcd");

    QGuiApplication::clipboard()->clear();
    // CanPaste follows what the clipboard holds: false once it is cleared, true after text is put
    // on it.
    EXPECT_FALSE(editor->CanPaste());
    SetClipboard("z");
    EXPECT_TRUE(editor->CanPaste());
}

TEST_F(TypingAidsTest, EditingReportsTheModifiedStateAndEndsTheErrorLook) {
    Load("a");
    // Loading reports the modified state exactly once, as false.
    EXPECT_EQ(setModifiedCalls, 1);
    EXPECT_FALSE(lastModified) << "a loaded text is unmodified";
    Type("b");
    EXPECT_TRUE(lastModified);
    EXPECT_EQ(debugColourResets, 2);
    // The panel shows a one-based line and column: one character typed after the load puts the
    // caret in column 2.
    EXPECT_EQ(statusPanel0, "      1:    2");
}

}  // namespace
