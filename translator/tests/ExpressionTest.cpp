// Expression checking: which statement lines pass, the one message a
// rejected line shows, and the literals, powers and comment it finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Expression.h"
#include "TranslationState.h"
#include "vireska/Codepage.h"

namespace vireska {
namespace {

// Cp applies * to the converted result without a test of its own, so every text given to it here
// is expected to convert to Windows-1253; Utf turns the translator's bytes back into UTF-8 so that
// the expectations and the failure output stay readable.
std::string Cp(const std::string& utf8) { return *Utf8ToCp1253(utf8); }
std::string Utf(const std::string& cp1253) { return Cp1253ToUtf8(cp1253); }

// The positions of the "^" outside literals, before a comment.
std::vector<size_t> PowerCarets(const std::string& line) {
    // The carets are counted here on their own, apart from the checker, so that the test can
    // compare them with the PowerCount the checker reports and cut the power operands from the
    // line at each one.
    std::vector<size_t> carets;
    bool inLiteral = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Each quote flips the literal flag, so a doubled quote inside a literal flips it twice
        // and the literal goes on. In "ΓΡΑΨΕ 'Α^2', Α^2" the first caret is skipped and only the
        // last one is kept; a "!" outside a literal ends the scan.
        if (line[i] == '\'') inLiteral = !inLiteral;
        else if (!inLiteral && line[i] == '!') break;
        else if (!inLiteral && line[i] == '^') carets.push_back(i);
    }
    return carets;
}

// The expected result of checking one line. quoteCount is the number of quote characters, whether
// the line passes or not ("'it''s'" gives 4). bases and exponents hold the operands of each power
// in caret order. commentPos is the 1-based position of the comment's "!", or -1 when there is
// none: in "Α <- Β!x" the "!" is byte 6 counted from zero, so it is 7.
struct TCheckCase {
    const char* line;
    const char* message;  // the message shown; empty when the line passes
    int32_t quoteCount = 0;
    std::vector<std::string> bases = {};
    std::vector<std::string> exponents = {};
    int32_t commentPos = -1;
};

const std::string kHint = "  Συμβουλή: χρησιμοποιήστε παρενθέσεις για σύνθετες εκφράσεις";

const TCheckCase CheckCases[] = {
    // Literals.
    {"ΓΡΑΨΕ 'Η τιμή είναι ', Χ", "", 2},
    {"ΓΡΑΨΕ Α'x'", "Ακατάλληλη χρήση αλφαριθμητικού", 2},
    {"ΓΡΑΨΕ 'x'Α", "Ακατάλληλη χρήση αλφαριθμητικού", 2},
    {"ΓΡΑΨΕ 'x'-1", "Ακατάλληλη χρήση αλφαριθμητικού", 2},
    {"ΓΡΑΨΕ 'it''s'", "Ακατάλληλη χρήση αλφαριθμητικού", 4},
    {"'x'", "Ακατάλληλη χρήση αλφαριθμητικού", 2},
    {"ΓΡΑΨΕ -'x'", "", 2},
    {"ΓΡΑΨΕ 'abc", "Ημιτελής σειρά χαρακτήρων: ' αναμένεται", 1},
    {"ΓΡΑΨΕ '! όχι σχόλιο'", "", 2},
    // Brackets; a closing one before its opening one is no balance.
    {"ΓΡΑΨΕ (Α + Β", "')' αναμένεται"},
    {"Π[Ι <- 1", "']' αναμένεται"},
    {"ΓΡΑΨΕ Α + Β)", "'(' αναμένεται"},
    {"Π[Ι]] <- 1", "'[' αναμένεται"},
    {"Α <- Β)(", "'(' αναμένεται"},
    {"Α <- Π]1[", "'[' αναμένεται"},
    {"ΓΡΑΨΕ (Α ! σχόλιο", "')' αναμένεται", 0, {}, {}, 10},
    {"ΓΡΑΨΕ (Ζ", "Άγνωστο αναγνωριστικό: 'Ζ'"},
    // Tokens.
    {"Α <- Β;", "Άγνωστο αναγνωριστικό: 'Β;'"},
    {"Α <- 3.14 * Β", ""},
    {"Α <- 1E5", "Άγνωστο αναγνωριστικό: '1E5'"},
    {"Α <- Β div 2", "Άγνωστο αναγνωριστικό: 'div'"},
    {"α <- β DIV 2 + χ MOD 3", ""},
    {"ά <- 1", "Άγνωστο αναγνωριστικό: 'ά'"},
    {"Α <- ΑΡΧΗ", "Άγνωστο αναγνωριστικό: 'ΑΡΧΗ'"},
    {"ΓΡΑΦΕ Α", ""},
    // The downward step.
    {"ΓΙΑ Ι ΑΠΟ 10 ΜΕΧΡΙ 1 ΜΕ_ΒΗΜΑ -1", ""},
    {"ΓΙΑ Ι ΑΠΟ 1 ΜΕΧΡΙ 10 ΜΕ_ΒΗΜΑ 2", "'ΜΕ_ΒΗΜΑ -1' αναμένεται"},
    {"ΓΙΑ Ι ΑΠΟ 10 ΜΕΧΡΙ 1 ΜΕ_ΒΗΜΑ -1 ! πίσω", "'ΜΕ_ΒΗΜΑ -1' αναμένεται", 0, {}, {}, 33},
    // Powers and their operands.
    {"Α <- Β^2", "", 0, {"Β"}, {"2"}},
    {"Χ <- (Α + Β)^(Ν - 1)", "", 0, {"(Α + Β)"}, {"(Ν - 1)"}},
    {"Α <- (Π[Ι])^2", "", 0, {"(Π[Ι])"}, {"2"}},
    {"Α <- Α^Β^2", "", 0, {"Α", "Β"}, {"Β", "2"}},
    {"Α <- Α^(Β)^2.5", "", 0, {"Α", "(Β)"}, {"(Β)", "2.5"}},
    {"Α <- (Α^2)^3", "", 0, {"Α", "(Α^2)"}, {"2", "3"}},
    {"Α <- 2.5^2", "", 0, {"2.5"}, {"2"}},
    {"Α <- 12.55^2.25", "", 0, {"12.55"}, {"2.25"}},
    {"ΑΝ(2.5)^2 > Α ΤΟΤΕ", "", 0, {"(2.5)"}, {"2"}},
    {"Α <- Τ_Ρ(Χ)^2", "", 0, {"Τ_Ρ(Χ)"}, {"2"}},
    {"Α <- Χ^0.5 + Β^Π[Ι] + Α^Α_Τ(Β)", "", 0, {"Χ", "Β", "Α"}, {"0.5", "Π[Ι]", "Α_Τ(Β)"}},
    {"ΓΡΑΨΕ 'Α^2', Α^2", "", 2, {"Α"}, {"2"}},
    {"Α <- Β ^ 2", "Ακατάλληλος χαρακτήρας: ' '"},
    {"Α <- Π[Ι]^2", "Ακατάλληλος χαρακτήρας: ']'"},
    {"Α <- Β^-1", "Ακατάλληλος χαρακτήρας: '-'"},
    {"Α <- Β^", "Ακατάλληλος χαρακτήρας: '^'"},
    {"^2", "Ακατάλληλος χαρακτήρας: '^'"},
    {"Α <- ('x' + Β)^2", "Ακατάλληλη χρήση αλφαριθμητικού", 2},
    // The comment.
    {"Α <- Β ! x^", "", 0, {}, {}, 8},
    {"Α <- Β!x", "", 0, {}, {}, 7},
};

class CheckExpressionTest : public ::testing::TestWithParam<TCheckCase> {};

TEST_P(CheckExpressionTest, AcceptsOrShowsItsFirstMessage) {
    const TCheckCase& check = GetParam();
    TTranslationState state;
    std::vector<std::string> names;
    // Only these six names are declared. Any other name, such as Ζ, shows as an unknown
    // identifier.
    for (const char* name : {"Α", "Β", "Χ", "Ι", "Ν", "Π"}) names.push_back(Cp(name));
    state.DeclaredNameArray.Assign(names);
    TLineContext context;
    bool passed = CheckExpression(state, Cp(check.line), 3, context);

    std::string message = check.message;
    EXPECT_EQ(passed, message.empty());
    if (message.empty()) {
        // gtest evaluates the streamed text only when the expectation fails, that is when Messages
        // is not empty, so front() is never reached on an empty list.
        EXPECT_TRUE(state.Messages.empty()) << Utf(state.Messages.front());
    } else {
        // A rejected line must show exactly one message, its first fault, even when it has
        // several.
        ASSERT_EQ(state.Messages.size(), 1u);
        std::string shown = Utf(state.Messages.front());
        if (message.starts_with("Ακατάλληλος χαρακτήρας")) message += kHint;
        EXPECT_TRUE(shown.ends_with(") Σφάλμα: " + message)) << shown;
        EXPECT_TRUE(shown.starts_with("(3)")) << shown;
    }
    // The context fields are checked for rejected lines as well, so the checker must fill them
    // before it stops.
    EXPECT_EQ(context.QuoteCount, check.quoteCount);
    EXPECT_EQ(context.CommentPos, check.commentPos);
    EXPECT_EQ(context.CommentFound, check.commentPos != -1);
    const std::string line = Cp(check.line);
    const std::vector<size_t> carets = PowerCarets(line);
    EXPECT_EQ(carets.size(), static_cast<size_t>(context.PowerCount));
    if (passed) {
        // The operands the statement rewriting gives each power.
        const size_t limit = context.CommentFound ? size_t(context.CommentPos - 1) : line.size();
        std::vector<std::string> bases, exponents;
        // Each span's base runs from start up to the caret, and its exponent runs from after the
        // caret to operandEnd. In "Α <- Α^Β^2" the Β is both the first exponent and the second
        // base, which lets the rewriting nest the powers from the right.
        for (const TPowerSpan& span : FindPowerSpans(line, carets, limit)) {
            bases.push_back(Utf(line.substr(span.start, span.caret - span.start)));
            exponents.push_back(
                Utf(line.substr(span.caret + 1, span.operandEnd - span.caret - 1)));
        }
        EXPECT_EQ(bases, check.bases);
        EXPECT_EQ(exponents, check.exponents);
    }
}

INSTANTIATE_TEST_SUITE_P(StatementLines, CheckExpressionTest, ::testing::ValuesIn(CheckCases));

TEST(ExpressionWordsTest, AreTheReservedWordsOtherThanTheFrameKeywords) {
    for (size_t i = 0; i < 34; ++i) EXPECT_EQ(ExpressionWords[i], ReservedWords[i]) << i;
    EXPECT_EQ(ExpressionWords[34], ReservedWords[43]);
    // Matching is exact and case-sensitive: "MOD" passes, "mod" does not, and a trailing space is
    // not trimmed.
    EXPECT_TRUE(IsExpressionWord(Cp("Ή")));
    EXPECT_TRUE(IsExpressionWord("MOD"));
    EXPECT_FALSE(IsExpressionWord("mod"));
    EXPECT_FALSE(IsExpressionWord(Cp("ΑΡΧΗ")));
    EXPECT_FALSE(IsExpressionWord(Cp("ΓΡΑΨΕ ")));
}

TEST(ExpressionWordsTest, AllDigitsAcceptsOnlyDigitsAndTheEmptyText) {
    // An empty text counts as all digits, because there is no character to fail the test.
    EXPECT_TRUE(AllDigits(""));
    EXPECT_TRUE(AllDigits("0123456789"));
    EXPECT_FALSE(AllDigits("12a"));
    EXPECT_FALSE(AllDigits("1.5"));
    EXPECT_FALSE(AllDigits("-1"));
}

TEST(ExpressionWordsTest, CharacterClassesHoldTheirCharacters) {
    std::string delimiters;
    std::string leads;
    std::string trails;
    // Every byte value is tried in turn, so each class is listed in byte order and any extra
    // member would make the comparison fail.
    for (int c = 0; c < 256; ++c) {
        if (IsExpressionDelimiter(c)) delimiters += static_cast<char>(c);
        if (IsLiteralLeadChar(c)) leads += static_cast<char>(c);
        if (IsLiteralTrailChar(c)) trails += static_cast<char>(c);
    }
    EXPECT_EQ(delimiters, " ()*+,-./:<=>[]^");
    // The lead and trail characters are those allowed just before and just after a literal. "-" is
    // a lead but not a trail, so "ΓΡΑΨΕ -'x'" passes while "ΓΡΑΨΕ 'x'-1" is rejected.
    EXPECT_EQ(leads, " (+,-<=>");
    EXPECT_EQ(trails, " )+,<=>");
    EXPECT_FALSE(IsWordChar('\''));
    EXPECT_FALSE(IsWordChar('!'));
    // ";" counts as a word character, so "Β;" is read as one word and shown as the unknown
    // identifier 'Β;'.
    EXPECT_TRUE(IsWordChar(';'));
    EXPECT_TRUE(IsWordChar(0xD9));  // Ω
}

}  // namespace
}  // namespace vireska
