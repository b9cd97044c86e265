// The textbook level's results beside the Pascal text: the line map, the
// declared variables and the indentation levels. The Pascal itself and the
// messages are pinned by the golden cases in tests/data-textbook.
#include <gtest/gtest.h>

#include "TranslatorTestText.h"
#include "vireska/Translator.h"

namespace vireska {
namespace {

using testing::Cp;
using testing::MessagesOf;
using testing::Utf;

TranslationResult TranslateTextbook(const std::vector<std::string>& utf8) {
    return Translate(Cp(utf8), "t.glo", LanguageLevel::Textbook);
}

const std::vector<std::string> WithProcedure = {
    "ΠΡΟΓΡΑΜΜΑ Α",                  // 1
    "ΜΕΤΑΒΛΗΤΕΣ",                   // 2
    "  ΑΚΕΡΑΙΕΣ: ι, Π[3, 2]",       // 3
    "ΑΡΧΗ",                         // 4
    "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3",        // 5
    "    ΚΑΛΕΣΕ Μηδένισε(Π[ι, 1])", // 6
    "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",           // 7
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",           // 8
    "ΔΙΑΔΙΚΑΣΙΑ Μηδένισε(χ)",       // 9
    "ΜΕΤΑΒΛΗΤΕΣ",                   // 10
    "  ΑΚΕΡΑΙΕΣ: χ",                // 11
    "ΑΡΧΗ",                         // 12
    "  χ <- 0",                     // 13
    "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ",            // 14
};

// Each Pascal line with the ΓΛΩΣΣΑ line it came from: the procedure moves
// before the main program and keeps its own lines; the ΓΙΑ's start, test and
// step all belong to the ΓΙΑ line.
TEST(TextbookLevel, MapsEveryCodeLineToItsSourceLine) {
    const TranslationResult result = TranslateTextbook(WithProcedure);
    ASSERT_FALSE(result.failed) << ::testing::PrintToString(MessagesOf(result.messages));
    const std::vector<std::pair<std::string, int>> expected = {
        {"program a;", 1},
        {"{$B+,R+,Q+,S+}", 0},
        {"procedure midenise(var h: int64);", 9},
        {"begin", 12},
        {"  h := 0;", 13},
        {"end;", 14},
        {"var", 3},
        {"  p: array[1..3, 1..2] of int64;", 3},
        {"  i: int64;", 3},
        {"begin", 4},
        {"  i := 1;", 5},
        {"  while i <= 3 do begin", 5},
        {"    midenise(p[i, 1]);", 6},
        {"    i := i + 1;", 5},
        {"  end;", 7},
        {"end.", 8},
    };
    ASSERT_EQ(result.pascalLines.size(), expected.size());
    ASSERT_EQ(result.codeLineSource.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Utf(result.pascalLines[i]), expected[i].first) << "line " << i;
        EXPECT_EQ(result.codeLineSource[i], expected[i].second) << expected[i].first;
    }
    // Indentation for the re-indentation of the ΓΛΩΣΣΑ text.
    EXPECT_EQ(result.lineIndent, (std::vector<int>{0, 0, 1, 0, 1, 2, 1, 0, 0, 0, 1, 0, 1, 0}));
}

TEST(TextbookLevel, ListsTheVariablesOfEveryScope) {
    const TranslationResult result = TranslateTextbook(WithProcedure);
    ASSERT_EQ(result.variables.size(), 3u);
    const DeclaredVariable& array = result.variables[1];
    EXPECT_EQ(Utf(array.glossaName), "Π");
    EXPECT_EQ(array.pascalName, "p");
    EXPECT_EQ(array.type, DeclaredVariable::Type::Integer);
    EXPECT_EQ(array.dimensions, (std::vector<int>{3, 2}));
    EXPECT_EQ(array.scope, "");
    const DeclaredVariable& parameter = result.variables[2];
    EXPECT_EQ(Utf(parameter.glossaName), "χ");
    EXPECT_EQ(parameter.pascalName, "h");
    EXPECT_EQ(Utf(parameter.scope), "Μηδένισε");
}

// Names and keywords ignore letter case and accents; errors come one per
// line, in line order, and a failed translation gives no Pascal.
TEST(TextbookLevel, IgnoresCaseAndAccentsAndReportsEachLineOnce) {
    const TranslationResult ok = TranslateTextbook(
        {"πρόγραμμα α", "μεταβλητές", "ακέραιες: Άθροισμα", "αρχή", "  αθροισμα <- 1",
         "τέλος_προγράμματος Α"});
    EXPECT_FALSE(ok.failed) << ::testing::PrintToString(MessagesOf(ok.messages));

    const TranslationResult bad = TranslateTextbook(
        {"ΠΡΟΓΡΑΜΜΑ Α", "ΜΕΤΑΒΛΗΤΕΣ", "  ΑΚΕΡΑΙΕΣ: ι", "ΑΡΧΗ", "  ι <- 'α' + 2.5 ΚΑΙ ψ",
         "  ι <- ψ", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"});
    EXPECT_TRUE(bad.failed);
    EXPECT_TRUE(bad.pascalLines.empty());
    EXPECT_TRUE(bad.codeLineSource.empty());
    EXPECT_EQ(Utf(bad.messages), (std::vector<std::string>{
                                     "t.glo(5) Σφάλμα: Αριθμητική πράξη με χαρακτήρες",
                                     "t.glo(6) Σφάλμα: Άγνωστο αναγνωριστικό: 'ψ'"}));
}

// A statement continued with & keeps its lines together: the continuation
// is indented one level deeper, and maps to the statement's Pascal line.
TEST(TextbookLevel, ContinuedLinesIndentUnderTheirStatement) {
    const TranslationResult result = TranslateTextbook(
        {"ΠΡΟΓΡΑΜΜΑ Α", "ΑΡΧΗ", "  ΓΡΑΨΕ 'α', &", "    'β'", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"});
    ASSERT_FALSE(result.failed) << ::testing::PrintToString(MessagesOf(result.messages));
    EXPECT_EQ(result.lineIndent, (std::vector<int>{0, 0, 1, 2, 0}));
    EXPECT_EQ(Utf(result.pascalLines), (std::vector<std::string>{"program a;", "{$B+,R+,Q+,S+}", "begin",
                                                                   "  writeln('α', ' ', 'β');", "end."}));
    EXPECT_EQ(result.codeLineSource, (std::vector<int>{1, 0, 2, 3, 5}));
}

TEST(TextbookLevel, AnEmptyTextHasNoProgram) {
    const TranslationResult result = TranslateTextbook({});
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(MessagesOf(result.messages), (std::vector<std::string>{"'ΠΡΟΓΡΑΜΜΑ' αναμένεται"}));
}

// Nesting far beyond any real program is an error, not a stack overflow.
TEST(TextbookLevel, RefusesPathologicalNesting) {
    std::vector<std::string> lines = {"ΠΡΟΓΡΑΜΜΑ Α", "ΜΕΤΑΒΛΗΤΕΣ", "ΑΚΕΡΑΙΕΣ: χ", "ΑΡΧΗ",
                                      "χ <- " + std::string(50000, '(') + "1" + std::string(50000, ')'),
                                      "χ <- " + std::string(50000, '-') + "1"};
    for (int i = 0; i < 3000; ++i) lines.push_back("ΑΝ χ > 1 ΤΟΤΕ");
    lines.push_back("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    const TranslationResult result = TranslateTextbook(lines);
    EXPECT_TRUE(result.failed);
    const std::vector<std::string> messages = MessagesOf(result.messages);
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[0], "Πολύ σύνθετη έκφραση");
    EXPECT_EQ(messages[1], "Πολύ σύνθετη έκφραση");
    EXPECT_EQ(messages[2], "Πάρα πολλές εντολές η μία μέσα στην άλλη");
}

}  // namespace
}  // namespace vireska
