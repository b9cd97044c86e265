// The driver: error lines, the checks after the last line, and the passes
// that finish the Pascal text of a translation without errors.
#include <gtest/gtest.h>

#include "TranslationState.h"
#include "TranslatorTestText.h"
#include "vireska/Translator.h"

namespace vireska {
namespace {

using testing::Cp;
using testing::Utf;

std::vector<std::string> Program(const std::vector<std::string>& body) {
    std::vector<std::string> lines = {"ΠΡΟΓΡΑΜΜΑ Π", "ΜΕΤΑΒΛΗΤΕΣ", "ΑΚΕΡΑΙΕΣ: Α",
                                      "ΧΑΡΑΚΤΗΡΕΣ: Σ", "ΑΡΧΗ"};
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

std::vector<std::string> WithEnd(std::vector<std::string> body) {
    body.push_back("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    return Program(body);
}

TranslationResult TranslateUtf8(const std::vector<std::string>& lines) {
    return Translate(Cp(lines), UnnamedDocument);
}

TEST(ReportError, ShowsOnlyTheFirstErrorOfALine) {
    TTranslationState state;
    state.DocumentName = UnnamedDocument;
    ReportError(state, Cp("'ΑΡΧΗ' αναμένεται"), 3);
    ReportError(state, Cp("Όνομα αναμένεται"), 3);
    ReportError(state, Cp("Όνομα αναμένεται"), 4);
    EXPECT_EQ(Utf(state.Messages), (std::vector<std::string>{
                                       "Ανώνυμο(3) Σφάλμα: 'ΑΡΧΗ' αναμένεται",
                                       "Ανώνυμο(4) Σφάλμα: Όνομα αναμένεται"}));
    EXPECT_EQ(state.LastErrorLine, 4);
}

// Every Code pane line names the ΓΛΩΣΣΑ line that made it: declarations,
// statements, a split block closer on both its pane lines, and "uses math;"
// on none.
TEST(Translate, MapsEveryCodeLineToItsSourceLine) {
    const TranslationResult result = TranslateUtf8(WithEnd({
        "ΑΝ Α > 0 ΤΟΤΕ",         // 6
        "  Α <- Α^2",            // 7
        "ΑΛΛΙΩΣ",                // 8
        "  Α <- 0",              // 9
        "ΤΕΛΟΣ_ΑΝ",              // 10
    }));
    ASSERT_FALSE(result.failed);
    std::vector<std::string> paneLines;
    for (const std::string& entry : result.pascalLines) {
        std::size_t from = 0;
        for (std::size_t at; (at = entry.find("\r\n", from)) != std::string::npos; from = at + 2)
            paneLines.push_back(entry.substr(from, at - from));
        paneLines.push_back(entry.substr(from));
    }
    ASSERT_EQ(result.codeLineSource.size(), paneLines.size());
    std::vector<std::pair<std::string, int>> mapped;
    for (std::size_t i = 0; i < paneLines.size(); ++i)
        mapped.emplace_back(Utf(paneLines[i]), result.codeLineSource[i]);
    const std::vector<std::pair<std::string, int>> expected = {
        {"program p;", 1}, {"uses math;", 0}, {"var", 2},
        {"  a: longint;", 3}, {"  s: string;", 4}, {"begin", 5},
        {"  if a > 0 then begin", 6}, {"    a := power(a, 2);", 7},
        {"  end", 8}, {"  else begin", 8}, {"    a := 0;", 9},
        {"  end;", 10}, {"end.", 11}};
    EXPECT_EQ(mapped, expected);
}

// The declared variables, in the order the declarations write them (an
// array before or after the simple names of its line), with their Pascal
// names, types and sizes; a failed translation lists none.
TEST(Translate, ListsTheDeclaredVariablesInTheirOrder) {
    const TranslationResult result = TranslateUtf8(
        {"ΠΡΟΓΡΑΜΜΑ Π", "ΣΤΑΘΕΡΕΣ", "  Ν = 3", "ΜΕΤΑΒΛΗΤΕΣ", "ΑΚΕΡΑΙΕΣ: Χ, ΠΙΝ[2, 3], ι ! σχόλιο",
         "ΠΡΑΓΜΑΤΙΚΕΣ: Τιμή[10]", "ΧΑΡΑΚΤΗΡΕΣ: Όνομα", "ΛΟΓΙΚΕΣ: ΒΡΕΘΗΚΕ", "ΑΡΧΗ",
         "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"});
    ASSERT_FALSE(result.failed);
    using Type = DeclaredVariable::Type;
    struct Expected {
        std::string glossa, pascal;
        Type type;
        std::vector<int> dimensions;
    };
    const std::vector<Expected> expected = {
        {"Χ", "h", Type::Integer, {}},          {"ΠΙΝ", "pin", Type::Integer, {2, 3}},
        {"ι", "i", Type::Integer, {}},          {"Τιμή", "timi", Type::Real, {10}},
        {"Όνομα", "onoma", Type::Text, {}},     {"ΒΡΕΘΗΚΕ", "vretike", Type::Logical, {}},
    };
    ASSERT_EQ(result.variables.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DeclaredVariable& v = result.variables[i];
        EXPECT_EQ(Utf(v.glossaName), expected[i].glossa) << i;
        EXPECT_EQ(v.pascalName, expected[i].pascal) << i;
        EXPECT_EQ(v.type, expected[i].type) << i;
        EXPECT_EQ(v.dimensions, expected[i].dimensions) << i;
        EXPECT_EQ(v.scope, "") << i;
    }
    EXPECT_TRUE(TranslateUtf8(Program({"Α <- "})).variables.empty());
}

struct FailureCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
};

// After the last line: the header, the end and each block counter, in this
// order, each under the last line's number, so only the first shows, and
// none when the last line has shown its own error.
TEST(Translate, ChecksTheEndOfTheText) {
    const FailureCase cases[] = {
        {"empty text", {}, {"Ανώνυμο(0) Σφάλμα: 'ΠΡΟΓΡΑΜΜΑ' αναμένεται"}},
        {"comments only", {"! σχόλιο", ""}, {"Ανώνυμο(2) Σφάλμα: 'ΠΡΟΓΡΑΜΜΑ' αναμένεται"}},
        {"no end, an open ΑΝ",
         Program({"ΑΝ Α > 0 ΤΟΤΕ"}),
         {"Ανώνυμο(6) Σφάλμα: 'ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ' αναμένεται"}},
        {"no end, the last line wrong",
         Program({"Ζ <- 1"}),
         {"Ανώνυμο(6) Σφάλμα: Άγνωστο αναγνωριστικό: 'Ζ'"}},
        {"open ΑΝ and loop", WithEnd({"ΑΝ Α > 0 ΤΟΤΕ", "ΟΣΟ Α > 0 ΕΠΑΝΑΛΑΒΕ"}),
         {"Ανώνυμο(8) Σφάλμα: 'ΤΕΛΟΣ_ΑΝ' αναμένεται"}},
        {"surplus ΤΕΛΟΣ_ΑΝ", WithEnd({"ΤΕΛΟΣ_ΑΝ"}),
         {"Ανώνυμο(7) Σφάλμα: Απροσδόκητο 'ΤΕΛΟΣ_ΑΝ'"}},
        {"open loop", WithEnd({"ΓΙΑ Α ΑΠΟ 1 ΜΕΧΡΙ 2"}),
         {"Ανώνυμο(7) Σφάλμα: 'ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ' αναμένεται"}},
        {"surplus loop end", WithEnd({"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"}),
         {"Ανώνυμο(7) Σφάλμα: Απροσδόκητο 'ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ'"}},
        {"open repeat", WithEnd({"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"}),
         {"Ανώνυμο(7) Σφάλμα: 'ΜΕΧΡΙΣ_ΟΤΟΥ' αναμένεται"}},
        {"surplus until", WithEnd({"ΜΕΧΡΙΣ_ΟΤΟΥ Α > 0"}),
         {"Ανώνυμο(7) Σφάλμα: 'ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ αναμένεται'"}},
        {"open selection", WithEnd({"ΕΠΙΛΕΞΕ Α"}),
         {"Ανώνυμο(7) Σφάλμα: 'ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ' αναμένεται"}},
        {"surplus selection end", WithEnd({"ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"}),
         {"Ανώνυμο(7) Σφάλμα: 'ΕΠΙΛΕΞΕ αναμένεται'"}},
        {"a line with two faults, then a duplicate",
         {"ΠΡΟΓΡΑΜΜΑ 1+", "ΜΕΤΑΒΛΗΤΕΣ", "ΑΚΕΡΑΙΕΣ: α, Α", "ΑΡΧΗ", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"},
         {"Ανώνυμο(1) Σφάλμα: Ακατάλληλος χαρακτήρας: '1'",
          "Ανώνυμο(3) Σφάλμα: Διπλή δήλωση μεταβλητής: 'Α'"}},
    };
    for (const FailureCase& c : cases) {
        const TranslationResult result = TranslateUtf8(c.lines);
        EXPECT_EQ(Utf(result.messages), c.messages) << c.what;
        EXPECT_TRUE(result.failed) << c.what;
        EXPECT_TRUE(result.pascalLines.empty()) << c.what;
    }
}

// Lines after the end are ignored whatever they hold, but every line counts
// in the summary.
TEST(Translate, SummarisesASuccessfulTranslation) {
    std::vector<std::string> lines =
        Program({"", "  Α <- 1", "ΑΝ Α > 0 ΤΟΤΕ", "! θετικό", "ΤΕΛΟΣ_ΑΝ", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
                 "Ζ <- ;", "ΤΕΛΟΣ_ΑΝ"});
    const TranslationResult success = TranslateUtf8(lines);
    ASSERT_FALSE(success.failed) << ::testing::PrintToString(Utf(success.messages));
    EXPECT_EQ(Utf(success.messages), (std::vector<std::string>{
                                         "Vireska 1.0", "Μεταφραστής ΓΛΩΣΣΑΣ σε Pascal",
                                         "μεταφράστηκαν 13 γραμμές κώδικα."}));
    EXPECT_EQ(success.lineCount, 13);
    EXPECT_EQ(success.lineIndent, (std::vector<int>{0, 0, 1, 1, 0, 0, 1, 1, 2, 1, 0, 0, 0}));
    EXPECT_EQ(Utf(success.pascalLines),
              (std::vector<std::string>{"program p;", "var", "  a: longint;", "  s: string;",
                                        "begin", "  a := 1;", "  if a > 0 then begin",
                                        "    { θετικό}", "  end;", "end."}));
}

struct PascalCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> pascal;
};

void ExpectPascal(const PascalCase& c) {
    const TranslationResult result = TranslateUtf8(c.lines);
    ASSERT_FALSE(result.failed) << c.what << ::testing::PrintToString(Utf(result.messages));
    EXPECT_EQ(Utf(result.pascalLines), c.pascal) << c.what;
}

// "end else" and "end end" that begin a line are split into two lines of the
// one entry; a literal or a comment that holds the words is left alone.
TEST(Translate, SplitsBlockClosersInCodeOnly) {
    const std::vector<std::string> head = {"program p;", "var", "  a: longint;", "  s: string;",
                                           "begin"};
    const PascalCase cases[] = {
        {"conditional",
         WithEnd({"ΑΝ Α > 0 ΤΟΤΕ", "ΑΛΛΙΩΣ_ΑΝ Σ = 'end else' ΤΟΤΕ", "ΑΛΛΙΩΣ ! end else",
                  "ΤΕΛΟΣ_ΑΝ"}),
         {"  if a > 0 then begin", "  end\r\n  else if s = 'end else' then begin",
          "  end\r\n  else begin { end else}", "  end;"}},
        {"selection",
         WithEnd({"ΕΠΙΛΕΞΕ Α", "ΠΕΡΙΠΤΩΣΗ 1", "Σ <- 'end end'", "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ ! end end"}),
         {"  case a of", "    1: begin", "      s := 'end end';",
          "    end;\r\n  end; { end end}"}},
        {"closers further on",
         WithEnd({"Α <- 1 ! end else", "Σ <- 'end end'"}),
         {"  a := 1; { end else}", "  s := 'end end';"}},
    };
    for (PascalCase c : cases) {
        c.pascal.insert(c.pascal.begin(), head.begin(), head.end());
        c.pascal.push_back("end.");
        ExpectPascal(c);
    }
}

// The math unit comes right after the program heading, after any comment
// lines that stand before the header.
TEST(Translate, AddsTheMathUnitAfterTheProgramHeading) {
    ExpectPascal({"comment before the header",
                  {"! Εφαπτομένη", "ΠΡΟΓΡΑΜΜΑ Π", "ΜΕΤΑΒΛΗΤΕΣ", "ΠΡΑΓΜΑΤΙΚΕΣ: Χ", "ΑΡΧΗ",
                   "Χ <- ΕΦ(Χ)", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"},
                  {"{ Εφαπτομένη}", "program p;", "uses math;", "var", "  h: double;", "begin",
                   "  h := tan(h);", "end."}});
}

}  // namespace
}  // namespace vireska
