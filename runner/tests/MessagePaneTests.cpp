// The message panes: which lines are messages, which line a message names,
// the pointer, the click that leads to the line, and the error colours.
#include "MessagePane.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>

namespace {

using Kind = MessagePane::Kind;

// A message line, the pane kind that reads it, and the line number expected, or nullopt when the
// line names none.
struct NumberCase {
    Kind kind;
    const char* line;  // UTF-8
    std::optional<int> number;
};

// Lets gtest print a failing case as its message line.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.line;
}

class TargetLineNumberTest : public ::testing::TestWithParam<NumberCase> {};

// The number must stand in parentheses directly before the kind marker: "(N)" for translation
// messages and "(N,M)" for compiler messages. Parentheses earlier in the file name or after the
// marker are ignored. Empty parentheses, a number too large for int, or a compiler message without
// a column give nullopt.
TEST_P(TargetLineNumberTest, TakesTheNumberThatStandsBeforeTheKind) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(MessagePane::TargetLineNumber(c.kind, QString::fromUtf8(c.line)), c.number) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, TargetLineNumberTest,
    ::testing::Values(
        NumberCase{Kind::TranslationMessages, "Kyklos.glo(7) Σφάλμα: Λείπει το ΤΕΛΟΣ_ΑΝ", 7},
        NumberCase{Kind::TranslationMessages, "prog(1).glo(12) Σφάλμα: Άγνωστο όνομα", 12},
        NumberCase{Kind::TranslationMessages, "a(2)b(3).glo(40) Σφάλμα: λάθος (3) εδώ", 40},
        NumberCase{Kind::TranslationMessages, "Ανώνυμο.glo(3) Σφάλμα: x", 3},
        NumberCase{Kind::TranslationMessages, "μεταφράστηκαν 12 γραμμές κώδικα.", std::nullopt},
        NumberCase{Kind::TranslationMessages, "x.glo(99999999999) Σφάλμα: x", std::nullopt},
        NumberCase{Kind::TranslationMessages, "x.glo() Σφάλμα: x", std::nullopt},
        NumberCase{Kind::CompilerMessages, "Kyklos.pas(12,5) Error: Identifier not found", 12},
        NumberCase{Kind::CompilerMessages, "prog(1) $a;'b\".pas(4,3) Fatal: Syntax error, \";\" expected", 4},
        NumberCase{Kind::CompilerMessages, "a.pas(3,1) Warning: Variable \"x\" not used (1,2) Error:", 3},
        NumberCase{Kind::CompilerMessages, "a.pas(9,14) Hint: Local variable \"y\" not used", 9},
        NumberCase{Kind::CompilerMessages, "Kyklos.pas(12) Error: Syntax error, x", std::nullopt},
        NumberCase{Kind::CompilerMessages, "Error: /usr/bin/ppcx64 returned an error exitcode", std::nullopt},
        NumberCase{Kind::CompilerMessages, "Fatal: Compilation aborted", std::nullopt}));

// Only the markers in these cases count, and only in this exact case. "Note:", a lowercase
// "error:" and an uppercase Greek marker are not messages.
TEST(MessageLine, NeedsOneOfTheMarkersWithExactCase) {
    const struct {
        const char* line;
        bool message;
    } cases[] = {
        {"x.glo(1) Σφάλμα: x", true},   {"a.pas(1,1) Error: x", true},
        {"a.pas(1,1) Warning: x", true}, {"Fatal: Compilation aborted", true},
        {"a.pas(2,3) Hint: x", true},    {"a.pas(2,3) Note: x", false},
        {"error: lower case", false},    {"Compiling /tmp/a.pas", false},
        {"ΣΦΆΛΜΑ: x", false},            {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessagePane::IsMessageLine(QString::fromUtf8(c.line)), c.message) << c.line;
}

// A window with a target pane above a message pane, as the main window has them.
class PaneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&target);
        layout->addWidget(&pane);
        window.resize(600, 400);
        window.show();
        QStringList lines;
        for (int i = 1; i <= 30; ++i) lines << QStringLiteral("line %1").arg(i);
        target.setPlainText(lines.join('\n'));
        pane.SetMessages(QString::fromUtf8(
            "Free Pascal Compiler version 3.2.2\r\n"
            "Kyklos.pas(12,5) Error: Identifier not found \"x\"\r\n"
            "Kyklos.pas(7) Error: Syntax error, \";\" expected\r\n"
            "Fatal: Compilation aborted"));
        QObject::connect(&pane, &MessagePane::LineRequested, &target,
                         [this](int line) { MessagePane::SelectLine(&target, line); });
    }

    // Returns the centre of the caret three characters into the given line of the active pane,
    // which falls on the line's text.
    QPoint PointOfLine(int index) {
        QTextCursor cursor(active->document()->findBlockByNumber(index));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
        return active->cursorRect(cursor).center();
    }

    // Buttons are held only in a press. A release carries the button but no held buttons, as a
    // real release does.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, at, active->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(active->viewport(), &event);
    }

    void MoveTo(QPoint at) { Send(QEvent::MouseMove, at); }

    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonPress, at, button);
        Send(QEvent::MouseButtonRelease, at, button);
    }

    QString SelectedText(const QPlainTextEdit& edit) { return edit.textCursor().selectedText(); }

    QWidget window;
    QPlainTextEdit target;
    MessagePane pane{Kind::CompilerMessages};
    // Lets a test aim the mouse helpers at another pane.
    MessagePane* active = &pane;  // the pane that the mouse works on
};

// The hand shows over message lines, the bare Fatal included, but not over the banner or the empty
// space below the last line. The viewport's cursor must agree with PointerIsHand.
TEST_F(PaneFixture, PointerIsTheHandOnlyOverMessageLines) {
    const struct {
        QPoint at;
        bool hand;
    } moves[] = {
        {PointOfLine(1), true},
        {PointOfLine(0), false},
        {PointOfLine(3), true},
        {QPoint(PointOfLine(3).x(), pane.viewport()->height() - 2), false},  // below the last line
    };
    for (const auto& m : moves) {
        MoveTo(m.at);
        EXPECT_EQ(pane.PointerIsHand(), m.hand) << m.at.y();
        EXPECT_EQ(pane.viewport()->cursor().shape(), m.hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

TEST_F(PaneFixture, ClickOnCompilerMessageSelectsItAndTheNamedCodeLine) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        target.moveCursor(QTextCursor::Start);
        QSignalSpy requested(&pane, &MessagePane::LineRequested);
        MoveTo(PointOfLine(1));
        Click(PointOfLine(1), button);
        ASSERT_EQ(requested.count(), 1) << button;
        EXPECT_EQ(requested.at(0).at(0).toInt(), 12);
        EXPECT_EQ(SelectedText(pane), pane.document()->findBlockByNumber(1).text());
        EXPECT_EQ(SelectedText(target), QStringLiteral("line 12"));
        EXPECT_EQ(window.focusWidget(), &target);
    }
}

// "(7)" has no column, so no line is requested. The message is still selected and the focus stays
// in the pane.
TEST_F(PaneFixture, MessageWithoutColumnStaysSelectedInThePane) {
    QSignalSpy requested(&pane, &MessagePane::LineRequested);
    MoveTo(PointOfLine(2));
    Click(PointOfLine(2));
    EXPECT_EQ(requested.count(), 0);
    EXPECT_EQ(SelectedText(pane), pane.document()->findBlockByNumber(2).text());
    EXPECT_EQ(window.focusWidget(), &pane);
}

// In the second case the pointer rests on the banner and the click lands on a message line without
// a move, so the pointer is still an arrow. The click then only places the caret on that line.
TEST_F(PaneFixture, ClickWithTheArrowOnlyPlacesTheCaret) {
    const struct {
        QPoint restOn;
        int clickedLine;
    } cases[] = {
        {PointOfLine(0), 0},  // the banner
        {PointOfLine(0), 1},  // a message line, but the pointer was left an arrow
    };
    for (const auto& c : cases) {
        QSignalSpy requested(&pane, &MessagePane::LineRequested);
        MoveTo(c.restOn);
        Click(PointOfLine(c.clickedLine));
        EXPECT_EQ(requested.count(), 0);
        EXPECT_FALSE(pane.textCursor().hasSelection());
        EXPECT_EQ(pane.textCursor().block().blockNumber(), c.clickedLine);
    }
}

// Error colours paint white text. The press restores the window's own base and text colours and
// still lets the same click ask for the line.
TEST_F(PaneFixture, PressEndsTheErrorColoursAndTheSameClickStillJumps) {
    pane.SetErrorColours(true);
    ASSERT_TRUE(pane.HasErrorColours());
    EXPECT_EQ(pane.palette().color(QPalette::Text), QColor(Qt::white));
    QSignalSpy requested(&pane, &MessagePane::LineRequested);
    MoveTo(PointOfLine(1));
    Click(PointOfLine(1));
    EXPECT_FALSE(pane.HasErrorColours());
    EXPECT_EQ(pane.palette().color(QPalette::Base), window.palette().color(QPalette::Base));
    EXPECT_EQ(pane.palette().color(QPalette::Text), window.palette().color(QPalette::Text));
    EXPECT_EQ(requested.count(), 1);
}

// Calling ResetErrorColours when no error colours are on, and again after they were set, both
// leave the pane without them.
TEST_F(PaneFixture, ResetErrorColoursLeavesNormalColoursAlone) {
    pane.ResetErrorColours();
    EXPECT_FALSE(pane.HasErrorColours());
    pane.SetErrorColours(true);
    pane.ResetErrorColours();
    EXPECT_FALSE(pane.HasErrorColours());
}

// Numbers below 1 select the first line and numbers past the end select the last, so a stale
// number never leaves the text.
TEST_F(PaneFixture, SelectLineKeepsNumbersOutsideTheTextInsideIt) {
    const struct {
        int number;
        const char* selected;
    } cases[] = {{1, "line 1"}, {30, "line 30"}, {0, "line 1"}, {-4, "line 1"}, {31, "line 30"}, {5000, "line 30"}};
    for (const auto& c : cases) {
        MessagePane::SelectLine(&target, c.number);
        EXPECT_EQ(SelectedText(target), QString::fromUtf8(c.selected)) << c.number;
    }
}

// A translation pane reads "(7)" before the marker even though the file name and the text after
// the marker hold other numbers in parentheses. The object names tell the two kinds of pane apart.
TEST_F(PaneFixture, TranslationMessageOfANameWithParenthesesLeadsToItsLine) {
    MessagePane sourceDebug(Kind::TranslationMessages);
    window.layout()->addWidget(&sourceDebug);
    sourceDebug.SetMessages(QString::fromUtf8("prog(1).glo(7) Σφάλμα: Λείπει το ΤΕΛΟΣ_ΑΝ (2)"));
    QObject::connect(&sourceDebug, &MessagePane::LineRequested, &target,
                     [this](int line) { MessagePane::SelectLine(&target, line); });
    active = &sourceDebug;
    MoveTo(PointOfLine(0));
    Click(PointOfLine(0));
    EXPECT_EQ(SelectedText(target), QStringLiteral("line 7"));
    EXPECT_EQ(SelectedText(sourceDebug), sourceDebug.document()->firstBlock().text());
    EXPECT_EQ(sourceDebug.objectName(), QStringLiteral("SourceDebug"));
    EXPECT_EQ(pane.objectName(), QStringLiteral("CodeDebug"));
}

// "\r\n", "\n" and "\r" each end one line. The final "\r\n" leaves an empty fifth block after "a",
// "b", "c" and "d".
TEST(MessagePaneText, LineBreaksOfEveryKindStartANewLine) {
    MessagePane pane(Kind::CompilerMessages);
    pane.SetMessages(QStringLiteral("a\r\nb\nc\rd\r\n"));
    EXPECT_EQ(pane.document()->blockCount(), 5);
    EXPECT_EQ(pane.document()->findBlockByNumber(3).text(), QStringLiteral("d"));
}

}  // namespace
