// Find Next, Replace and Replace All on a real Source pane, with the message
// boxes answered by the test.
#include <gtest/gtest.h>

#include <cctype>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>

#include "FindReplace.h"
#include "FindReplaceDialog.h"
#include "RichEditPane.h"

// Readable failure messages for Qt strings.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The completion message is compared character for character, so it must equal the text
// FindReplace passes to its information callback.
const QString SearchComplete = QStringLiteral("Η αναζήτηση ολοκληρώθηκε.");

// The defaults are an empty replacement with Match case and Whole word off, so each test spells
// out only the options it is checking.
FindReplaceRequest Request(const QString& search, const QString& replace = {},
                           bool matchCase = false, bool wholeWord = false) {
    FindReplaceRequest request;
    request.SearchText = search;
    request.ReplaceText = replace;
    request.MatchCase = matchCase;
    request.WholeWord = wholeWord;
    return request;
}

class FindReplaceTest : public ::testing::Test {
protected:
    // FindReplace receives three callbacks, in the order information, question and error, and each
    // one records its message in the matching list.
    FindReplaceTest()
        : findReplace(pane, {[this](const QString& m) { information << m; },
                             [this](const QString& m) {
                                 // The answer is read from answerYes at the moment the question is
                                 // asked, so a test can set Yes or No between calls.
                                 questions << m;
                                 return answerYes;
                             },
                             [this](const QString& m) { errors << m; }}) {}

    // The start is set first and the length is applied from it, so Select(6, 4) covers positions 6
    // to 9.
    void Select(int start, int length) {
        pane.SetSelStart(start);
        pane.SetSelLength(length);
    }

    RichEditPane pane;
    QStringList information, questions, errors;
    // The default is Yes, so a question only blocks a replacement when a test sets this to false.
    bool answerYes = true;
    // findReplace is declared last so that pane and the lists it writes into are constructed
    // before it and destroyed after it.
    FindReplace findReplace;
};

// With only a caret, Find Next starts at the top of the text; each further
// press continues after the match, across lines counted with CR LF.
TEST_F(FindReplaceTest, FindNextWalksForwardFromTheTopAndStopsAtTheEnd) {
    pane.SetText(QStringLiteral("ΓΡΑΨΕ x\r\nx <- 1\r\nΓΡΑΨΕ x"));
    Select(12, 0);  // caret in the middle of line 2
    const int expected[] = {6, 9, 23};
    for (int position : expected) {
        findReplace.FindDialogFind(Request("x"));
        EXPECT_EQ(pane.SelStart(), position);
        EXPECT_EQ(pane.SelLength(), 1);
        EXPECT_EQ(pane.SelText(), "x");
        // The flag stays false for as long as each press finds a further match.
        EXPECT_FALSE(findReplace.SearchExhausted);
    }
    EXPECT_TRUE(information.isEmpty());

    // After the last match: the message, the match stays selected, and a
    // second press says the same again.
    for (int press = 1; press <= 2; ++press) {
        // There is no x after 23, so each press adds one message and leaves the last match
        // selected, with SearchExhausted set.
        findReplace.FindDialogFind(Request("x"));
        EXPECT_EQ(information.size(), press);
        EXPECT_EQ(information.last(), SearchComplete);
        EXPECT_EQ(pane.SelStart(), 23);
        EXPECT_EQ(pane.SelLength(), 1);
        EXPECT_TRUE(findReplace.SearchExhausted);
    }
}

// In "ΑΝ αν ΑΝΑΓΝΩΣΗ" the word ΑΝ is at 0, αν is at 3, and the longer word starts at 6.
TEST_F(FindReplaceTest, FindNextHonoursMatchCaseAndWholeWord) {
    struct Case {
        const char* name;
        FindReplaceRequest request;
        int expectedStart;
    };
    const Case cases[] = {
        {"ignoring case", Request("αν"), 0},
        {"match case", Request("αν", {}, true), 3},
        {"whole word skips ΑΝΑ", Request("ΑΝΑ", {}, false, true), -1},
        {"whole word finds ΑΝ", Request("αν", {}, true, true), 3},
    };
    // The text and message list are reset for every case, and SetText puts the caret at 0, so no
    // case depends on where the previous one left the selection.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pane.SetText(QStringLiteral("ΑΝ αν ΑΝΑΓΝΩΣΗ"));
        information.clear();
        findReplace.FindDialogFind(c.request);
        // A negative start means no match is expected: the only check is that exactly one
        // completion message was shown.
        if (c.expectedStart < 0) {
            EXPECT_EQ(information, QStringList{SearchComplete});
        } else {
            EXPECT_EQ(pane.SelStart(), c.expectedStart);
            // The match is selected, not just reached by the caret, so the selection length equals
            // the search length.
            EXPECT_EQ(pane.SelLength(), c.request.SearchText.size());
        }
    }
}

// Replace works on the selection, whatever it holds, and searches no further.
TEST_F(FindReplaceTest, ReplaceActsOnTheSelectionOnly) {
    pane.SetText("alpha beta alpha");
    // With a caret and no selection, Replace changes nothing, even though the search text is
    // present.
    Select(3, 0);
    findReplace.ReplaceDialogReplace(Request("alpha", "omega"), ReplaceButton::Replace);
    EXPECT_EQ(pane.Text(), "alpha beta alpha");

    // Replace substitutes whatever is selected and does not check it against the search text.
    Select(6, 4);  // "beta", not the search text
    findReplace.ReplaceDialogReplace(Request("alpha", "omega"), ReplaceButton::Replace);
    EXPECT_EQ(pane.Text(), "alpha omega alpha");
    EXPECT_EQ(pane.SelLength(), 0);
    // 6 + 5 = 11: the caret lands right after the inserted "omega", and nothing is left selected.
    EXPECT_EQ(pane.SelStart(), 11);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(information.isEmpty());
}

// An empty replacement text deletes the selection only when the pupil says Yes.
TEST_F(FindReplaceTest, ReplaceWithEmptyTextAsksBeforeDeleting) {
    const QString question = QStringLiteral(
        "Δεν ορίσατε κείμενο αντικατάστασης.\r\nΘέλετε να διαγραφεί το κείμενο αναζήτησης;");
    // No is tried before Yes. Each pass resets the text, selection and questions, so exactly one
    // question is expected per pass.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        pane.SetText("a bb c");
        Select(2, 2);
        answerYes = yes;
        questions.clear();
        findReplace.ReplaceDialogReplace(Request("bb"), ReplaceButton::Replace);
        EXPECT_EQ(questions, QStringList{question});
        // Yes removes only the two selected characters and keeps the spaces on both sides, giving
        // "a  c".
        EXPECT_EQ(pane.Text(), yes ? "a  c" : "a bb c");
    }
}

struct ReplaceAllCase {
    const char* name;
    QString text;
    FindReplaceRequest request;
    QString expectedText;
    // An empty expected message means the matching callback must never be called.
    QString expectedError;        // empty: no error box
    QString expectedInformation;  // empty: no information box
};

// This gives failure output the case name instead of a dump of the struct's bytes.
void PrintTo(const ReplaceAllCase& c, std::ostream* out) { *out << c.name; }

// The fixture is reused, so each parameterised case gets its own pane and message lists.
class ReplaceAllTest : public FindReplaceTest,
                       public ::testing::WithParamInterface<ReplaceAllCase> {};

TEST_P(ReplaceAllTest, ReplacesEveryMatchOrRefuses) {
    const ReplaceAllCase& c = GetParam();
    pane.SetText(c.text);
    // A one-character selection mid-text shows that Replace All also covers the text before the
    // selection. For example, "x x x" has length 5, which gives Select(2, 1).
    Select(c.text.size() / 2, 1);
    // A Replace All that never ends would hang the suite: past any sensible
    // number of replacements, empty the text so that the loop stops and the
    // case fails instead.
    int changes = 0;
    pane.OnChange = [&] {
        // Emptying the text leaves nothing to match, so the replacement loop ends and the
        // expected-text check reports the failure.
        if (++changes == 1000) pane.SetText(QString());
    };
    findReplace.ReplaceDialogReplace(c.request, ReplaceButton::ReplaceAll);
    EXPECT_EQ(pane.Text(), c.expectedText);
    // Each list must hold exactly the one expected message, or nothing at all.
    EXPECT_EQ(errors, c.expectedError.isEmpty() ? QStringList{} : QStringList{c.expectedError});
    EXPECT_EQ(information, c.expectedInformation.isEmpty() ? QStringList{}
                                                           : QStringList{c.expectedInformation});
    // Replace All never asks a question, even when the replacement is empty.
    EXPECT_TRUE(questions.isEmpty());
    // When Replace All refuses, the selection is collapsed to the start of the text.
    if (!c.expectedError.isEmpty()) {
        EXPECT_EQ(pane.SelStart(), 0);
        EXPECT_EQ(pane.SelLength(), 0);
    }
}

// This error is reported when the search and replacement texts are identical.
const QString SameTexts = QStringLiteral("Τα κείμενα αναζήτησης και αντικατάστασης είναι ίδια.");
// This error is reported when the two texts differ only in case and Match case is off. With Match
// case on, the same pair is replaced.
const QString NeedMatchCase = QStringLiteral(
    "Η αντικατάσταση μπορεί να πραγματοποιηθεί μόνο\r\nαν πρώτα επιλέξετε το \"Match case\".");

// The count is reported even when it is 0.
QString Count(int n) { return QStringLiteral("Έγιναν %1 αντικαταστάσεις.").arg(n); }

// The search resumes after each inserted text. That is why "x" to "xx" stops after two
// replacements, and why "abb" with "ab" to "a" gives "ab" with one replacement: the "ab" formed by
// the replacement is not searched again.
INSTANTIATE_TEST_SUITE_P(
    FindReplace, ReplaceAllTest,
    ::testing::Values(
        ReplaceAllCase{"every match", "x x x", Request("x", "y"), "y y y", {},
                       Count(3)},
        ReplaceAllCase{"across lines", QStringLiteral("ΑΝ α\r\nΑΝ β\r\n"),
                       Request(QStringLiteral("ΑΝ"), QStringLiteral("ΟΣΟ")),
                       QStringLiteral("ΟΣΟ α\r\nΟΣΟ β\r\n"), {}, Count(2)},
        ReplaceAllCase{"same texts", QStringLiteral("ΑΝ"),
                       Request(QStringLiteral("ΑΝ"), QStringLiteral("ΑΝ")),
                       QStringLiteral("ΑΝ"), SameTexts, {}},
        ReplaceAllCase{"same texts but for case",
                       QStringLiteral("αν"),
                       Request(QStringLiteral("αν"), QStringLiteral("ΑΝ")),
                       QStringLiteral("αν"), NeedMatchCase, {}},
        ReplaceAllCase{"case differs, match case set", QStringLiteral("αν ΑΝ αν"),
                       Request(QStringLiteral("αν"), QStringLiteral("ΑΝ"), true),
                       QStringLiteral("ΑΝ ΑΝ ΑΝ"), {}, Count(2)},
        ReplaceAllCase{"no match", "abc", Request("z", "y"), "abc", {},
                       Count(0)},
        ReplaceAllCase{"one match", "abc", Request("b", "XY"), "aXYc", {},
                       Count(1)},
        ReplaceAllCase{"empty replacement deletes without asking", "a-b-a",
                       Request("a", ""), "-b-", {}, Count(2)},
        ReplaceAllCase{"replacement holds the search text", "x x",
                       Request("x", "xx"), "xx xx", {}, Count(2)},
        ReplaceAllCase{"replacement holds it, ignoring case", "ab ab",
                       Request("ab", "[AB]"), "[AB] [AB]", {}, Count(2)},
        ReplaceAllCase{"a match formed by a replacement is left alone", "abb",
                       Request("ab", "a"), "ab", {}, Count(1)},
        ReplaceAllCase{"whole words only", QStringLiteral("Α ΑΑ Α"),
                       Request(QStringLiteral("Α"), QStringLiteral("Β"), true,
                                                true),
                       QStringLiteral("Β ΑΑ Β"), {}, Count(2)}),
    [](const ::testing::TestParamInfo<ReplaceAllCase>& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore. For example, "every match" becomes "every_match".
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Every match that Find Next selects and every replacement reaches the
// pane's notifications, which is how the undo history records them.
TEST_F(FindReplaceTest, SearchesAndReplacementsPassThroughThePaneNotifications) {
    pane.SetText("x x x");
    int selectionChanges = 0;
    int changes = 0;
    pane.OnSelectionChange = [&] { ++selectionChanges; };
    pane.OnChange = [&] { ++changes; };
    findReplace.FindDialogFind(Request("x"));
    EXPECT_GE(selectionChanges, 1);
    // The counter is reset so that the next check counts only the selection changes made by
    // Replace All.
    selectionChanges = 0;
    findReplace.ReplaceDialogReplace(Request("x", "y"), ReplaceButton::ReplaceAll);
    // "x x x" has three matches, so Replace All raises three change notifications.
    EXPECT_EQ(changes, 3);  // one snapshot per replacement
    EXPECT_GE(selectionChanges, 3);  // at least one selection record per match
}

TEST(FindReplaceDialogPlacement, OpensRightOfTheMiddleBelowTheTop) {
    // x is left + width / 2 (rounded down, so 1001 gives 500) + 10, which is 610 here. y is top +
    // 88 in both cases: 50 gives 138 and -8 gives 80.
    EXPECT_EQ(FindReplace::DialogTopLeft(QRect(100, 50, 1001, 700)), QPoint(100 + 500 + 10, 138));
    EXPECT_EQ(FindReplace::DialogTopLeft(QRect(-8, -8, 800, 600)), QPoint(-8 + 400 + 10, 80));
}

// The buttons follow the search text; Find mode has no replace controls.
TEST(FindReplaceDialogTest, ButtonsNeedASearchTextAndReportTheRequest) {
    // Find mode creates no replace edit and no Replace All button. With an empty search text, Find
    // Next starts disabled.
    FindReplaceDialog find(FindReplaceDialog::Mode::Find);
    EXPECT_EQ(find.ReplaceEdit(), nullptr);
    EXPECT_EQ(find.ReplaceAllButton(), nullptr);
    EXPECT_FALSE(find.FindNextButton()->isEnabled());

    FindReplaceDialog replace(FindReplaceDialog::Mode::Replace);
    EXPECT_EQ(replace.MatchCaseBox()->text(), "Match case");
    // ReplaceButtonWidget is the button itself; ReplaceButton is the enum that the Replace signal
    // carries.
    QPushButton* buttons[] = {replace.FindNextButton(), replace.ReplaceButtonWidget(),
                              replace.ReplaceAllButton()};
    for (QPushButton* button : buttons) EXPECT_FALSE(button->isEnabled());

    // Only the search text enables the buttons. The replace text and Match case are set here so
    // that the request can be checked below.
    replace.SearchEdit()->setText(QStringLiteral("ΑΝ"));
    replace.ReplaceEdit()->setText(QStringLiteral("ΟΣΟ"));
    replace.MatchCaseBox()->setChecked(true);
    for (QPushButton* button : buttons) EXPECT_TRUE(button->isEnabled());

    QSignalSpy finds(&replace, &FindReplaceDialog::FindNext);
    QSignalSpy replaces(&replace, &FindReplaceDialog::Replace);
    replace.FindNextButton()->click();
    replace.ReplaceAllButton()->click();
    ASSERT_EQ(finds.size(), 1);
    ASSERT_EQ(replaces.size(), 1);
    // The first signal argument is the whole request, and the second is the button that was
    // pressed.
    const auto request = replaces.at(0).at(0).value<FindReplaceRequest>();
    EXPECT_EQ(request.SearchText, QStringLiteral("ΑΝ"));
    EXPECT_EQ(request.ReplaceText, QStringLiteral("ΟΣΟ"));
    EXPECT_TRUE(request.MatchCase);
    EXPECT_FALSE(request.WholeWord);
    EXPECT_EQ(replaces.at(0).at(1).value<ReplaceButton>(), ReplaceButton::ReplaceAll);

    // Clearing the search disables all three buttons again, even though the replace text is still
    // filled in.
    replace.SearchEdit()->clear();
    for (QPushButton* button : buttons) EXPECT_FALSE(button->isEnabled());
}

}  // namespace
