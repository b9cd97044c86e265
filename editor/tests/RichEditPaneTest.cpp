// The Source pane adapter on the real widget: CR LF positions, line and
// selection operations, search, and the order in which its notifications
// reach the editor.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QSyntaxHighlighter>
#include <QTest>
#include <QTextBlock>

#include "RichEditPane.h"

namespace {

// Sends one key press and release the way the keyboard does, text included
// (QTest::keyClicks cannot type Greek).
void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void Type(QWidget* target, const QString& text) {
    for (QChar c : text) Press(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

class RichEditPaneTest : public ::testing::Test {
protected:
    // Attaches the three handlers, each writing what it saw into `log`.
    void Listen() {
        pane.OnKeyDown = [this](int key, Qt::KeyboardModifiers) {
            log << QStringLiteral("key %1 [%2]").arg(key).arg(pane.Text());
        };
        pane.OnSelectionChange = [this] {
            log << QStringLiteral("sel %1 [%2]").arg(pane.SelStart()).arg(pane.Text());
        };
        pane.OnChange = [this] { log << QStringLiteral("change [%1]").arg(pane.Text()); };
    }

    RichEditPane pane;
    QStringList log;
};

// --- Positions and lines -------------------------------------------------

TEST_F(RichEditPaneTest, LineBreaksCountAsTwoCharacters) {
    pane.SetText(QStringLiteral("ab\r\nγδε\r\n\r\nf"));
    EXPECT_EQ(pane.LineCount(), 4);
    EXPECT_EQ(pane.TextLength(), 12);
    const int starts[] = {0, 4, 9, 11};
    for (int line = 0; line < 4; ++line) EXPECT_EQ(pane.LineIndex(line), starts[line]) << line;
    EXPECT_EQ(pane.LineIndex(4), -1);

    const struct { int position, line; } cases[] = {
        {0, 0}, {2, 0}, {3, 0},  // 2 and 3 are the CR and LF of line 0
        {4, 1}, {8, 1}, {9, 2}, {10, 2}, {11, 3}, {12, 3}, {500, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(pane.LineFromChar(c.position), c.line) << c.position;

    // LineIndex(L) + k is the k-th character of line L in Text().
    EXPECT_EQ(pane.Text().mid(pane.LineIndex(1) + 2, 1), QStringLiteral("ε"));
}

TEST_F(RichEditPaneTest, LineCountLeavesOutAnEmptyLastLine) {
    const struct { const char* text; int count; } cases[] = {
        {"", 0}, {"abc", 1}, {"abc\r\n", 1}, {"abc\r\n\r\n", 2}, {"\r\n", 1}, {"a\nb\rc", 3},
    };
    for (const auto& c : cases) {
        pane.SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(pane.LineCount(), c.count) << c.text;
    }
    pane.SetText(QStringLiteral("abc\r\n"));
    EXPECT_EQ(pane.Line(1), QString());
    EXPECT_EQ(pane.LineIndex(1), 5);
    EXPECT_EQ(pane.Text(), QStringLiteral("abc\r\n"));
}

TEST_F(RichEditPaneTest, LineOperations) {
    const struct {
        const char* name;
        const char* before;
        std::function<void(RichEditPane&)> work;
        const char* after;
        int caret;
    } cases[] = {
        {"set", "ab\r\ncd\r\nef", [](RichEditPane& p) { p.SetLine(1, "ΓΡΑΨΕ"); },
         "ab\r\nΓΡΑΨΕ\r\nef", 9},
        {"set the empty last line", "ab\r\n", [](RichEditPane& p) { p.SetLine(1, "x"); },
         "ab\r\nx", 5},
        {"insert in the middle", "ab\r\ncd", [](RichEditPane& p) { p.InsertLine(1, "x"); },
         "ab\r\nx\r\ncd", 7},
        {"append after a last line break", "ab\r\n", [](RichEditPane& p) { p.InsertLine(1, "x"); },
         "ab\r\nx\r\n", 7},
        {"append after a last line without break", "ab",
         [](RichEditPane& p) { p.InsertLine(1, "x"); }, "ab\r\nx", 5},
        {"insert into the empty pane", "", [](RichEditPane& p) { p.InsertLine(0, "x"); }, "x\r\n",
         3},
        {"delete in the middle", "ab\r\ncd\r\nef", [](RichEditPane& p) { p.DeleteLine(1); },
         "ab\r\nef", 4},
        {"delete the last line", "ab\r\ncd", [](RichEditPane& p) { p.DeleteLine(1); }, "ab\r\n",
         4},
        {"clear", "ab\r\ncd", [](RichEditPane& p) { p.ClearLines(); }, "", 0},
        {"out of range does nothing", "ab", [](RichEditPane& p) {
             p.SetLine(5, "x");
             p.DeleteLine(5);
             p.InsertLine(5, "x");
         }, "ab", 0},
    };
    for (const auto& c : cases) {
        pane.SetText(QString::fromUtf8(c.before));
        c.work(pane);
        EXPECT_EQ(pane.Text(), QString::fromUtf8(c.after)) << c.name;
        EXPECT_EQ(pane.SelStart(), c.caret) << c.name;
        EXPECT_EQ(pane.SelLength(), 0) << c.name;
    }
}

TEST_F(RichEditPaneTest, SelectionInCrLfPositions) {
    pane.SetText(QStringLiteral("ab\r\nγδε\r\n\r\nf"));
    pane.SetSelStart(5);
    EXPECT_EQ(pane.SelStart(), 5);
    EXPECT_EQ(pane.SelLength(), 0);
    pane.SetSelLength(6);
    EXPECT_EQ(pane.SelStart(), 5);
    EXPECT_EQ(pane.SelLength(), 6);
    EXPECT_EQ(pane.SelText(), QStringLiteral("δε\r\n\r\n"));

    pane.SetSelText(QStringLiteral("X\r\nY"));
    EXPECT_EQ(pane.Text(), QStringLiteral("ab\r\nγX\r\nYf"));
    EXPECT_EQ(pane.SelStart(), 9);  // after the new text
    EXPECT_EQ(pane.SelLength(), 0);

    pane.SetSelStart(2);  // selecting a line break takes both of its characters
    pane.SetSelLength(2);
    EXPECT_EQ(pane.SelText(), QStringLiteral("\r\n"));
    pane.SetSelStart(1000);
    EXPECT_EQ(pane.SelStart(), pane.TextLength());
}

TEST_F(RichEditPaneTest, FindTextOptions) {
    pane.SetText(QStringLiteral("ΑΝ x ΤΟΤΕ\r\nΤΕΛΟΣ_ΑΝ αν\r\nΑΝΑ ΑΝ"));
    const struct {
        const char* what;
        int start, length;
        bool matchCase, wholeWord;
        int found;
    } cases[] = {
        {"ΑΝ", 0, 100, true, false, 0},
        {"ΑΝ", 1, 100, true, false, 17},   // inside ΤΕΛΟΣ_ΑΝ, on line 1 (CR LF counted)
        {"ΑΝ", 1, 100, true, true, 28},    // _ and letters glue words; ΑΝΑ is not ΑΝ
        {"αν", 0, 100, false, false, 0},   // Greek letters match regardless of case
        {"αν", 0, 100, true, false, 20},
        {"ΤΟΤΕ", 0, 8, true, false, -1},   // the match must end inside the range
        {"ΤΟΤΕ", 0, 9, true, false, 5},
        {"τοτε", 0, 100, false, true, 5},
        {"x ΤΟΤΕ\r\nΤΕΛ", 0, 100, true, false, 3},
        {"ΥΠΑΡΧΕΙ", 0, 100, false, false, -1},
        {"ΑΝ", 40, 10, false, false, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pane.FindText(QString::fromUtf8(c.what), c.start, c.length, c.matchCase,
                                c.wholeWord),
                  c.found)
            << c.what << " from " << c.start;
}

// --- Notifications -------------------------------------------------------

TEST_F(RichEditPaneTest, KeystrokesNotifyKeyDownThenSelectionThenChange) {
    Listen();
    Type(&pane, QStringLiteral("α"));
    EXPECT_EQ(log, QStringList({QStringLiteral("key 913 []"), QStringLiteral("sel 1 [α]"),
                                QStringLiteral("change [α]")}));

    log.clear();
    Press(&pane, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(log, QStringList({QStringLiteral("key %1 [α]").arg(Qt::Key_Return),
                                QStringLiteral("sel 3 [α\r\n]"), QStringLiteral("change [α\r\n]")}));

    log.clear();
    Press(&pane, Qt::Key_Backspace);
    EXPECT_EQ(log, QStringList({QStringLiteral("key %1 [α\r\n]").arg(Qt::Key_Backspace),
                                QStringLiteral("sel 1 [α]"), QStringLiteral("change [α]")}));

    // Delete leaves the caret where it is, yet the selection change still
    // comes first: the edit flags are read there.
    pane.SetSelStart(0);
    log.clear();
    Press(&pane, Qt::Key_Delete);
    EXPECT_EQ(log, QStringList({QStringLiteral("key %1 [α]").arg(Qt::Key_Delete),
                                QStringLiteral("sel 0 []"), QStringLiteral("change []")}));
}

TEST_F(RichEditPaneTest, PasteAndProgramEditsNotifySelectionThenChange) {
    pane.SetText(QStringLiteral("ab"));
    pane.SetSelStart(2);
    QApplication::clipboard()->setText(QStringLiteral("γδ\nε"));
    Listen();
    pane.PasteFromClipboard();
    EXPECT_EQ(log, QStringList({QStringLiteral("sel 7 [abγδ\r\nε]"),
                                QStringLiteral("change [abγδ\r\nε]")}));

    log.clear();
    pane.SetLine(0, QStringLiteral("x"));
    EXPECT_EQ(log, QStringList({QStringLiteral("sel 1 [x\r\nε]"), QStringLiteral("change [x\r\nε]")}));

    log.clear();
    pane.SetSelStart(3);  // a caret move alone
    EXPECT_EQ(log, QStringList({QStringLiteral("sel 3 [x\r\nε]")}));
}

TEST_F(RichEditPaneTest, UpdateBatchRaisesOneChangeAtItsOutermostEnd) {
    pane.SetText(QStringLiteral("ab\r\ncd"));
    Listen();
    pane.BeginUpdate();
    pane.BeginUpdate();
    EXPECT_TRUE(pane.Updating());
    EXPECT_FALSE(pane.viewport()->updatesEnabled());
    pane.SetLine(0, QStringLiteral("x"));
    pane.SetLine(1, QStringLiteral("y"));
    pane.EndUpdate();
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
    pane.EndUpdate();
    EXPECT_EQ(log, QStringList({QStringLiteral("sel 4 [x\r\ny]"), QStringLiteral("change [x\r\ny]")}));
    EXPECT_TRUE(pane.viewport()->updatesEnabled());

    // Without any edit the end of a batch still raises one change...
    log.clear();
    pane.BeginUpdate();
    pane.EndUpdate();
    EXPECT_EQ(log, QStringList({QStringLiteral("change [x\r\ny]")}));

    // ...but none when the handler is detached at that moment, and an extra
    // EndUpdate is harmless.
    log.clear();
    pane.BeginUpdate();
    pane.OnChange = nullptr;
    pane.EndUpdate();
    pane.EndUpdate();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(RichEditPaneTest, DetachedHandlersMissWhatHappenedMeanwhile) {
    pane.SetText(QStringLiteral("ab"));
    Listen();
    const RichEditPane::NotifyHandler selection = pane.OnSelectionChange;
    const RichEditPane::NotifyHandler change = pane.OnChange;
    pane.OnSelectionChange = nullptr;
    pane.OnChange = nullptr;
    pane.SetLine(0, QStringLiteral("xyz"));
    pane.SetSelStart(1);
    Type(&pane, QStringLiteral("q"));
    pane.OnSelectionChange = selection;
    pane.OnChange = change;
    QCoreApplication::processEvents();
    EXPECT_EQ(log, QStringList({QStringLiteral("key 81 [xyz]")}));

    log.clear();
    Type(&pane, QStringLiteral("w"));
    EXPECT_EQ(log, QStringList({QStringLiteral("key 87 [xqyz]"), QStringLiteral("sel 3 [xqwyz]"),
                                QStringLiteral("change [xqwyz]")}));
}

// The indentation aid re-attaches the handlers inside a change handler and
// relies on the end of its batch to run the change handler once more.
TEST_F(RichEditPaneTest, BatchEndedInsideAChangeHandlerRunsItAgain) {
    int runs = 0;
    pane.OnChange = [&] {
        if (++runs > 1) return;
        const RichEditPane::NotifyHandler self = pane.OnChange;
        pane.BeginUpdate();
        pane.OnChange = nullptr;
        pane.SetLine(0, QStringLiteral("  ") + pane.Line(0));
        pane.OnChange = self;
        pane.EndUpdate();
    };
    Type(&pane, QStringLiteral("a"));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(pane.Text(), QStringLiteral("  a"));
}

// A handler may detach itself while it runs.
TEST_F(RichEditPaneTest, HandlerMayDetachItself) {
    int calls = 0;
    pane.OnSelectionChange = [&] {
        ++calls;
        pane.OnSelectionChange = nullptr;
        pane.SetSelStart(0);
    };
    Type(&pane, QStringLiteral("ab"));
    EXPECT_EQ(calls, 1);
}

TEST_F(RichEditPaneTest, OwnUndoKeysAndAltCharactersTypeNothing) {
    Listen();
    Type(&pane, QStringLiteral("ab"));
    log.clear();
    Press(&pane, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    Press(&pane, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x1a"));
    Press(&pane, Qt::Key_Y, Qt::ControlModifier, QStringLiteral("\x19"));
    Press(&pane, Qt::Key_Comma, Qt::AltModifier, QStringLiteral(","));
    EXPECT_EQ(pane.Text(), QStringLiteral("ab"));
    // Key-down still sees every one of them, and nothing else happens.
    ASSERT_EQ(log.size(), 4) << log.join(u'|').toStdString();
    EXPECT_EQ(log.last(), QStringLiteral("key %1 [ab]").arg(Qt::Key_Comma));
}

// Every way of breaking a line makes a real line: Shift+Enter and pasted
// line separators included.
TEST_F(RichEditPaneTest, LineBreaksAlwaysMakeLines) {
    Type(&pane, QStringLiteral("ab"));
    Press(&pane, Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
    Type(&pane, QStringLiteral("γ"));
    QApplication::clipboard()->setText(QStringLiteral("δ") + QChar(QChar::LineSeparator) +
                                       QStringLiteral("ε"));
    pane.PasteFromClipboard();
    EXPECT_EQ(pane.Text(), QStringLiteral("ab\r\nγδ\r\nε"));
    EXPECT_EQ(pane.LineCount(), 3);
}

// Colouring goes through the layout's formats: no edit, no notification,
// no modified flag.
TEST_F(RichEditPaneTest, HighlighterFormatsAreNotEdits) {
    struct Navy : QSyntaxHighlighter {
        using QSyntaxHighlighter::QSyntaxHighlighter;
        void highlightBlock(const QString& text) override {
            setFormat(0, int(text.size()), QColor(0, 0, 128));
        }
    };
    pane.SetText(QStringLiteral("ΑΝ x\r\nΤΟΤΕ"));
    Listen();
    Navy navy(pane.document());
    navy.rehighlight();
    navy.rehighlightBlock(pane.document()->lastBlock());
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane.Modified());
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();

    Type(&pane, QStringLiteral("y"));
    EXPECT_TRUE(pane.Modified());
    pane.SetModified(false);
    EXPECT_FALSE(pane.Modified());
    pane.SetText(QStringLiteral("new"));
    EXPECT_FALSE(pane.Modified());
}

// Changes made straight through QPlainTextEdit still arrive in order, once
// the caller is done.
TEST_F(RichEditPaneTest, DirectDocumentEditsAreDeliveredInOrderLater) {
    Listen();
    pane.setPlainText(QStringLiteral("ab"));
    EXPECT_TRUE(log.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(log, QStringList({QStringLiteral("sel 0 [ab]"), QStringLiteral("change [ab]")}));
}

TEST_F(RichEditPaneTest, RightClickOffersTheGivenCommandsOnly) {
    QAction cut(QStringLiteral("Αποκοπή"));
    QAction paste(QStringLiteral("Επικόλληση"));
    pane.SetContextActions({&cut, nullptr, &paste});
    pane.resize(200, 100);
    pane.show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), pane.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(pane.viewport(), &event);
    const QList<QMenu*> menus = pane.findChildren<QMenu*>();
    ASSERT_EQ(menus.size(), 1);
    const QList<QAction*> shown = menus.front()->actions();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], &cut);
    EXPECT_TRUE(shown[1]->isSeparator());
    EXPECT_EQ(shown[2], &paste);
    menus.front()->close();
}

// Ctrl combinations reach the window's commands before the pane.
TEST_F(RichEditPaneTest, CommandShortcutsWinOverThePane) {
    QMainWindow window;
    auto* source = new RichEditPane(&window);
    window.setCentralWidget(source);
    QAction undo(&window);
    undo.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    window.addAction(&undo);
    QSignalSpy triggered(&undo, &QAction::triggered);
    int keyDowns = 0;  // of Z itself; the Ctrl key reaches the pane on its own
    source->OnKeyDown = [&](int key, Qt::KeyboardModifiers) { keyDowns += key == Qt::Key_Z; };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    source->setFocus();
    QTest::keyClick(source, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(keyDowns, 0);

    undo.setEnabled(false);  // a disabled command leaves the key to the pane
    QTest::keyClick(source, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(keyDowns, 1);
}

TEST(RichEditPaneFont, MonospacedAndThirteenPixels) {
    const QFont font = RichEditPane::PaneFont();
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << font.family().toStdString();
}

}  // namespace
