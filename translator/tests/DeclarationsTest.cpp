// The line dispatch, the header, the sections and the declarations: what
// each kind of line yields in the phase the lines before it leave.
#include <gtest/gtest.h>

#include <map>

#include "Text.h"
#include "TranslationState.h"
#include "TranslatorTestText.h"

namespace vireska {
namespace {

using testing::Cp;
using testing::MessagesOf;
using testing::Utf;

// The point in a program's head that the lines before the tested one reach; PhaseLines gives each
// a lead that passes without a message, e.g. Typed is the header, ΜΕΤΑΒΛΗΤΕΣ and one group line,
// so Ν is already declared.
enum class Phase { Header, Sections, Constants, ConstantsDefined, Variables, Typed, Body, Ended };

// The lines that lead into each phase without an error.
const std::map<Phase, std::vector<std::string>> PhaseLines = {
    {Phase::Header, {}},
    {Phase::Sections, {"ΠΡΟΓΡΑΜΜΑ Άσκηση"}},
    {Phase::Constants, {"ΠΡΟΓΡΑΜΜΑ Άσκηση", "ΣΤΑΘΕΡΕΣ"}},
    {Phase::ConstantsDefined, {"ΠΡΟΓΡΑΜΜΑ Άσκηση", "ΣΤΑΘΕΡΕΣ", "π = 3.14", "Μ = 'α'"}},
    {Phase::Variables, {"ΠΡΟΓΡΑΜΜΑ Άσκηση", "ΜΕΤΑΒΛΗΤΕΣ"}},
    {Phase::Typed, {"ΠΡΟΓΡΑΜΜΑ Άσκηση", "ΜΕΤΑΒΛΗΤΕΣ", "ΑΚΕΡΑΙΕΣ: Ν"}},
    {Phase::Body, {"ΠΡΟΓΡΑΜΜΑ Άσκηση", "ΜΕΤΑΒΛΗΤΕΣ", "ΑΚΕΡΑΙΕΣ: Ν", "ΑΡΧΗ"}},
    {Phase::Ended,
     {"ΠΡΟΓΡΑΜΜΑ Άσκηση", "ΜΕΤΑΒΛΗΤΕΣ", "ΑΚΕΡΑΙΕΣ: Ν", "ΑΡΧΗ", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"}},
};

// Placed in every LineIndent entry before translating, so a case that expects it shows that
// TranslateLine wrote no indent for its line.
constexpr int NotWritten = 99;

// What one line did: the Pascal lines it added, its message ("" for none)
// and its LineIndent entry.
struct LineOutcome {
    std::vector<std::string> pascal;
    std::string message;
    int indent = NotWritten;
};

// Feeds a line to TranslateLine as the driver does, catching a duplicate.
void Feed(TTranslationState& state, const std::string& line, int32_t lineNumber) {
    // TranslateLine may push some Pascal lines itself and returns one more line or an empty
    // string; only a non-empty result is appended, and only when the whole line went through
    // without a throw.
    try {
        std::string pascal = TranslateLine(state, line, lineNumber);
        if (!pascal.empty()) state.PascalLines.push_back(pascal);
    } catch (const DuplicateNameError&) {
        ReportError(state, Cp("Διπλή δήλωση μεταβλητής: ") + "'" + state.CurrentName + "'",
                    lineNumber);
    }
}

// Translates the lines of a phase, then `line`; the phase lines must pass
// without an error.
LineOutcome TranslateAfter(TTranslationState& state, Phase phase, const std::string& line) {
    const std::vector<std::string>& lead = PhaseLines.at(phase);
    // Line numbers start at 1 and entry lineNumber - 1 is read, so this covers the lead lines and
    // the tested one; for Body, four lead lines make the tested line number 5, read from
    // LineIndent[4].
    state.LineIndent.assign(lead.size() + 1, NotWritten);
    int32_t lineNumber = 0;
    for (const std::string& leadLine : lead) Feed(state, Cp(leadLine), ++lineNumber);
    // A message here means a lead in PhaseLines is faulty, not the case under test.
    EXPECT_TRUE(state.Messages.empty()) << ::testing::PrintToString(MessagesOf(state.Messages));
    // Counting before the tested line lets the outcome hold only the Pascal lines that line added.
    const std::size_t before = state.PascalLines.size();
    Feed(state, Cp(line), ++lineNumber);
    LineOutcome outcome;
    for (std::size_t i = before; i < state.PascalLines.size(); ++i)
        outcome.pascal.push_back(Utf(state.PascalLines[i]));
    // The lead lines left no messages, so the last one is the tested line's; an earlier message of
    // the same line is not compared.
    if (!state.Messages.empty()) outcome.message = MessagesOf(state.Messages).back();
    outcome.indent = state.LineIndent[lineNumber - 1];
    return outcome;
}

// One table row: the phase, the tested line, the Pascal lines it must add, its last message (""
// for none) and its LineIndent entry.
struct LineCase {
    Phase phase;
    std::string line;
    std::vector<std::string> pascal;
    std::string message;
    int indent;
};

void ExpectOutcomes(const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
        // Each case starts from a fresh state, so names and sections of one case never reach the
        // next.
        TTranslationState state;
        const LineOutcome outcome = TranslateAfter(state, c.phase, c.line);
        EXPECT_EQ(outcome.pascal, c.pascal) << c.line;
        EXPECT_EQ(outcome.message, c.message) << c.line;
        EXPECT_EQ(outcome.indent, c.indent) << c.line;
    }
}

// A comment becomes a Pascal brace comment, indented by two blanks with indent 1 inside the body;
// blanks inside the program name are dropped ("Α Β" gives ΑΒ); a repeated ΣΤΑΘΕΡΕΣ adds nothing;
// blank lines and any line after the end write no Pascal and no indent.
TEST(TranslateLine, TranslatesTheProgramsFrame) {
    ExpectOutcomes({
        {Phase::Header, "! Εμβαδόν κύκλου", {"{ Εμβαδόν κύκλου}"}, "", 0},
        {Phase::Body, "  ! σχόλιο  ", {"  { σχόλιο}"}, "", 1},
        {Phase::Header, "ΠΡΟΓΡΑΜΜΑ Κύκλος", {"program Κύκλος;"}, "", 0},
        {Phase::Header, "  ΠΡΟΓΡΑΜΜΑ Α Β ! σχόλιο", {"program ΑΒ;"}, "", 0},
        {Phase::Header, "ΠΡΟΓΡΑΜΜΑΑλφα", {"program λφα;"}, "", 0},
        {Phase::Sections, "ΣΤΑΘΕΡΕΣ", {"const"}, "", 0},
        {Phase::Sections, "ΣΤΑΘ ΕΡΕΣ ! σταθερές", {"const"}, "", 0},
        {Phase::Sections, "ΜΕΤΑΒΛΗΤΕΣ", {"var"}, "", 0},
        {Phase::ConstantsDefined, "ΜΕΤΑΒΛΗΤΕΣ", {"var"}, "", 0},
        {Phase::Constants, "ΣΤΑΘΕΡΕΣ", {}, "", 0},
        {Phase::ConstantsDefined, "ΣΤΑΘΕΡΕΣ", {}, "", 0},
        {Phase::Typed, "ΑΡΧΗ", {"begin"}, "", 0},
        {Phase::Typed, "ΑΡΧΗ ! αρχή", {"begin"}, "", 0},
        {Phase::Body, "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", {"end."}, "", 0},
        {Phase::Header, "   \t", {}, "", NotWritten},
        {Phase::Ended, "ΓΡΑΨΕ 'τίποτα'", {}, "", NotWritten},
        {Phase::Ended, "! σχόλιο", {}, "", NotWritten},
        {Phase::Ended, "ΠΡΟΓΡΑΜΜΑ", {}, "", NotWritten},
    });
}

// Several misplaced frame lines still write their Pascal along with the message; a group line
// before any section and a section word among the constants write nothing and leave the indent
// unwritten.
TEST(TranslateLine, RejectsMisplacedFrameLines) {
    ExpectOutcomes({
        {Phase::Header, "ΠΡΟΓΡΑΜΜΑ 2ο", {"program 2ο;"}, "Ακατάλληλος χαρακτήρας: '2'", 0},
        {Phase::Header, "ΠΡΟΓΡΑΜΜΑ ΓΡΑΨΕ", {"program ΓΡΑΨΕ;"}, "Ακατάλληλο όνομα: 'ΓΡΑΨΕ'", 0},
        {Phase::Header, "ΠΡΟΓΡΑΜΜΑ", {"program ;"}, "Όνομα αναμένεται", 0},
        {Phase::Header, "ΜΕΤΑΒΛΗΤΕΣ", {}, "'ΠΡΟΓΡΑΜΜΑ' αναμένεται", 0},
        {Phase::Sections, "ΑΚΕΡΑΙΕΣ: α", {}, "'ΣΤΑΘΕΡΕΣ ή ΜΕΤΑΒΛΗΤΕΣ' αναμένεται", NotWritten},
        {Phase::Constants, "ΜΕΤΑΒΛΗΤΕΣ", {}, "Δήλωση σταθεράς αναμένεται", NotWritten},
        {Phase::Variables, "ΣΤΑΘΕΡΕΣ", {}, "Tύπος μεταβλητών αναμένεται", 1},
        {Phase::Variables, "ΑΡΧΗ", {"begin"}, "Tύπος μεταβλητών αναμένεται", 0},
        {Phase::Typed, "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", {"begin"}, "'ΑΡΧΗ' αναμένεται", 0},
        {Phase::Body, "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ Κύκλος", {"end."},
         "'ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ' αναμένεται", 0},
        // an end line ends the program in every phase, though out of place
        {Phase::Typed, "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ", {"end."}, "Tύπος μεταβλητών αναμένεται", 0},
    });
}

// Blanks between a sign and its number are dropped ("- 5" gives -5), ΑΛΗΘΗΣ and ΨΕΥΔΗΣ become true
// and false, texts keep blanks, a '!' and doubled quotes, and a value may name an earlier constant
// in either case, as Π names π.
TEST(TranslateLine, DefinesConstants) {
    ExpectOutcomes({
        {Phase::Constants, "π = 3.14 ! η σταθερά", {"  π = 3.14;"}, "", 1},
        {Phase::Constants, "Ν = - 5", {"  Ν = -5;"}, "", 1},
        {Phase::Constants, "Ν = +2.5", {"  Ν = +2.5;"}, "", 1},
        {Phase::Constants, "Λ = ΑΛΗΘΗΣ", {"  Λ = true;"}, "", 1},
        {Phase::Constants, "Λ = ΨΕΥΔΗΣ", {"  Λ = false;"}, "", 1},
        // a text keeps its blanks and may hold a "!"
        {Phase::Constants, "Μ = 'Καλή μέρα'", {"  Μ = 'Καλή μέρα';"}, "", 1},
        {Phase::Constants, "Μ = 'Γεια!' ! χαιρετισμός", {"  Μ = 'Γεια!';"}, "", 1},
        {Phase::Constants, "Μ = 'it''s'", {"  Μ = 'it''s';"}, "", 1},
        {Phase::Constants, "Μ = ''", {"  Μ = '';"}, "", 1},
        {Phase::ConstantsDefined, "Κ = -π", {"  Κ = -π;"}, "", 1},
        {Phase::ConstantsDefined, "Κ = Π", {"  Κ = Π;"}, "", 1},
        {Phase::ConstantsDefined, "Κ = Μ", {"  Κ = Μ;"}, "", 1},
    });
}

// A constant's value must be one Pascal takes as a constant.
TEST(TranslateLine, RejectsConstantsPascalCannotTake) {
    // A Pascal text constant holds at most 255 characters: 255 x's pass, 256 are refused, though
    // the Pascal line is still written.
    const std::string longText = "'" + std::string(256, 'x') + "'";
    const std::string fullText = "'" + std::string(255, 'x') + "'";
    // Only a missing '=' writes nothing; every other fault writes the line as given and names the
    // value through Quote, which doubles inner quotes ('abc becomes '''abc'). Refused values
    // include a constant naming itself, a decimal comma, a point with no digits, an exponent, an
    // expression and a sign before a logical or text constant.
    ExpectOutcomes({
        {Phase::Constants, "Μ = " + fullText, {"  Μ = " + fullText + ";"}, "", 1},
        {Phase::Constants, "Μ = " + longText, {"  Μ = " + longText + ";"},
         "Ακατάλληλη τιμή σταθεράς: " + testing::Utf(Quote(Cp(longText))), 1},
        {Phase::Constants, "Ν 10", {}, "'=' αναμένεται", NotWritten},
        {Phase::Constants, "Χ := 5", {"  Χ: = 5;"}, "Ακατάλληλος χαρακτήρας: ':'", 1},
        {Phase::Constants, "Ν =", {"  Ν = ;"}, "Τιμή σταθεράς αναμένεται", 1},
        {Phase::Constants, "Ν = ! κενό", {"  Ν = ;"}, "Τιμή σταθεράς αναμένεται", 1},
        {Phase::Constants, "Ν = ΑΒΓ", {"  Ν = ΑΒΓ;"}, "Ακατάλληλη τιμή σταθεράς: 'ΑΒΓ'", 1},
        {Phase::Constants, "Ν = Ν", {"  Ν = Ν;"}, "Ακατάλληλη τιμή σταθεράς: 'Ν'", 1},
        {Phase::Constants, "Ν = 3,5", {"  Ν = 3,5;"}, "Ακατάλληλη τιμή σταθεράς: '3,5'", 1},
        {Phase::Constants, "Ν = 3.", {"  Ν = 3.;"}, "Ακατάλληλη τιμή σταθεράς: '3.'", 1},
        {Phase::Constants, "Ν = 1E5", {"  Ν = 1E5;"}, "Ακατάλληλη τιμή σταθεράς: '1E5'", 1},
        {Phase::Constants, "Ν = 2 * 3", {"  Ν = 2*3;"}, "Ακατάλληλη τιμή σταθεράς: '2*3'", 1},
        {Phase::Constants, "Μ = 'abc", {"  Μ = 'abc;"}, "Ακατάλληλη τιμή σταθεράς: '''abc'", 1},
        {Phase::Constants, "Μ = 'a'b'", {"  Μ = 'a'b';"},
         "Ακατάλληλη τιμή σταθεράς: '''a''b'''", 1},
        {Phase::Constants, "Λ = -ΑΛΗΘΗΣ", {"  Λ = -ΑΛΗΘΗΣ;"},
         "Ακατάλληλη τιμή σταθεράς: '-ΑΛΗΘΗΣ'", 1},
        {Phase::ConstantsDefined, "Κ = -Μ", {"  Κ = -Μ;"}, "Ακατάλληλη τιμή σταθεράς: '-Μ'", 1},
    });
}

// Arrays get a line each, with ranges from 1, in the order written; the scalars of the line share
// one line after them ("α, Π[2], β"). Text between the type word and ':' is ignored, and sizes are
// copied as written, so 05, $1F and +2 stand in the Pascal unchanged.
TEST(TranslateLine, DeclaresVariableGroups) {
    ExpectOutcomes({
        {Phase::Variables, "ΠΡΑΓΜΑΤΙΚΕΣ: ακτίνα, εμβαδό", {"  ακτίνα, εμβαδό: double;"}, "", 1},
        {Phase::Variables,
         "ΑΚΕΡΑΙΕΣ: Α[10], Β[3, 4], ι",
         {"  Α: array[1..10] of longint;", "  Β: array[1..3, 1..4] of longint;", "  ι: longint;"},
         "",
         1},
        {Phase::Variables, "ΧΑΡΑΚΤΗΡΕΣ: Ον[30]", {"  Ον: array[1..30] of string;"}, "", 1},
        {Phase::Variables, "ΛΟΓΙΚΕΣ: β ! σημαία", {"  β: boolean;"}, "", 1},
        {Phase::Variables, "ΑΚΕΡΑΙΕΣ λίστα: α", {"  α: longint;"}, "", 1},
        {Phase::Variables,
         "ΑΚΕΡΑΙΕΣ: Α[3], ΒΑ[3]",
         {"  Α: array[1..3] of longint;", "  ΒΑ: array[1..3] of longint;"},
         "",
         1},
        {Phase::Variables,
         "ΑΚΕΡΑΙΕΣ: α, Π[2], β",
         {"  Π: array[1..2] of longint;", "  α, β: longint;"},
         "",
         1},
        {Phase::Variables,
         "ΑΚΕΡΑΙΕΣ: Α[268435456]",
         {"  Α: array[1..268435456] of longint;"},
         "",
         1},
        {Phase::Variables,
         "ΑΚΕΡΑΙΕΣ: Π[05], Ρ[$1F], Σ[+2]",
         {"  Π: array[1..05] of longint;", "  Ρ: array[1..$1F] of longint;",
          "  Σ: array[1..+2] of longint;"},
         "",
         1},
    });
}

// Names are refused that are a Pascal word (ΤΟ) or that give the same Pascal name as another (ΤΕΣΗ
// after ΘΕΣΗ), with the Pascal still written; duplicates of a lead name, ν for Ν, or of the
// program name, ΆΣΚΗΣΗ, write nothing from the line itself.
TEST(TranslateLine, RejectsFaultyGroupLines) {
    // Zero, a name, a negative or 0x10 size, 2147483648, a third dimension and a missing size all
    // bring this message, yet the Pascal is still written.
    const char* positive = "Θετικός αριθμός αναμένεται";
    // The arrays declared so far count against one total: 268435456 longints fill it alone, so
    // Β[1] after them is refused and named, while 65536 by 65536 exceeds it on its own.
    ExpectOutcomes({
        {Phase::Variables, "ΑΚΕΡΑΙΕΣ α, β", {"  ΑΚΕΡΑΙΕΣ α,  β: longint;"}, "':' αναμένεται", 1},
        {Phase::Variables, "ΑΚΕΡΑΙΕΣ:", {}, "Δήλωση μεταβλητής αναμένεται", 1},
        {Phase::Variables, "ΑΚΕΡΑΙΕΣ: α,", {"  α, : longint;"}, "Όνομα αναμένεται", 1},
        {Phase::Variables, "ΑΚΕΡΑΙΕΣ: Π[0]", {"  Π: array[1..0] of longint;"}, positive, 1},
        {Phase::Variables, "ΑΚΕΡΑΙΕΣ: Π[Ν]", {"  Π: array[1..Ν] of longint;"}, positive, 1},
        {Phase::Variables, "ΑΚΕΡΑΙΕΣ: Π[-3]", {"  Π: array[1..-3] of longint;"}, positive, 1},
        {Phase::Variables, "ΑΚΕΡΑΙΕΣ: Π[0x10]", {"  Π: array[1..0x10] of longint;"}, positive, 1},
        {Phase::Variables,
         "ΑΚΕΡΑΙΕΣ: Π[2147483648]",
         {"  Π: array[1..2147483648] of longint;"},
         positive,
         1},
        {Phase::Variables,
         "ΑΚΕΡΑΙΕΣ: Π[3, 4, 5]",
         {"  Π: array[1..3, 1..4,5] of longint;"},
         positive,
         1},
        {Phase::Variables, "ΑΚΕΡΑΙΕΣ: Π[3, ]", {"  Π: array[1..3, 1..] of longint;"}, positive, 1},
        {Phase::Variables,
         "ΑΚΕΡΑΙΕΣ: Π[3",
         {"  Π: array[1..] of longint;", "  Π[3: longint;"},
         positive,
         1},
        // the arrays together must fit the program's static data
        {Phase::Variables,
         "ΑΚΕΡΑΙΕΣ: Α[65536, 65536]",
         {"  Α: array[1..65536, 1..65536] of longint;"},
         "Πολύ μεγάλος πίνακας: 'Α'",
         1},
        {Phase::Variables,
         "ΑΚΕΡΑΙΕΣ: Α[268435456], Β[1]",
         {"  Α: array[1..268435456] of longint;", "  Β: array[1..1] of longint;"},
         "Πολύ μεγάλος πίνακας: 'Β'",
         1},
        {Phase::Variables,
         "ΧΑΡΑΚΤΗΡΕΣ: Ο[4194305]",
         {"  Ο: array[1..4194305] of string;"},
         "Πολύ μεγάλος πίνακας: 'Ο'",
         1},
        {Phase::Typed, "ΑΚΕΡΑΙΕΣ: ΤΟ", {"  ΤΟ: longint;"},
         "Ακατάλληλο όνομα: 'ΤΟ' (λέξη της Pascal)", 1},
        {Phase::Typed, "ΑΚΕΡΑΙΕΣ: ΘΕΣΗ, ΤΕΣΗ", {"  ΘΕΣΗ, ΤΕΣΗ: longint;"},
         "Ακατάλληλο όνομα: 'ΤΕΣΗ' (ίδιο στην Pascal με 'ΘΕΣΗ')", 1},
        {Phase::Typed, "ΠΡΑΓΜΑΤΙΚΕΣ: ν", {}, "Διπλή δήλωση μεταβλητής: 'ν'", 1},
        {Phase::Typed, "ΑΚΕΡΑΙΕΣ: ΆΣΚΗΣΗ", {}, "Διπλή δήλωση μεταβλητής: 'ΆΣΚΗΣΗ'", 1},
        // the array declared before the duplicate stays; the line's own result goes
        {Phase::Typed,
         "ΑΚΕΡΑΙΕΣ: Α[2], ν, Γ",
         {"  Α: array[1..2] of longint;"},
         "Διπλή δήλωση μεταβλητής: 'ν'",
         1},
    });
}

// Keeps the state after translating so tests can inspect what the lines declared.
class DeclarationStateTest : public ::testing::Test {
protected:
    TTranslationState state;
};

// A duplicate ends the line where it is added: later names of the line are
// not declared; earlier ones, and names of rejected lines, are.
TEST_F(DeclarationStateTest, DuplicateEndsTheLineWhereItIsAdded) {
    // 1α is refused yet still declared, β is declared, ν (declared in the lead) throws, and γ is
    // never reached.
    TranslateAfter(state, Phase::Typed, "ΑΚΕΡΑΙΕΣ: 1α, β, ν, γ");
    EXPECT_TRUE(state.Names.Contains(Cp("1α")));
    EXPECT_TRUE(state.Names.Contains(Cp("β")));
    EXPECT_FALSE(state.Names.Contains(Cp("γ")));
}

// "ΑΡΧΗ" hands the statements every name declared so far, the program's
// own and the arrays included.
TEST_F(DeclarationStateTest, BeginLineTakesTheDeclaredNames) {
    for (const char* line : {"ΠΡΟΓΡΑΜΜΑ Άσκηση", "ΣΤΑΘΕΡΕΣ", "π = 3.14", "ΜΕΤΑΒΛΗΤΕΣ",
                             "ΑΚΕΡΑΙΕΣ: Α[3], ι", "ΑΡΧΗ"})
        Feed(state, Cp(line), 1);
    // Matches ignores case but not accents: the program name Άσκηση matches "άσκηση" but not
    // "ασκηση", the constant π matches "Π" and the array Α matches "α".
    for (const char* name : {"άσκηση", "Π", "α", "Ι"})
        EXPECT_TRUE(state.DeclaredNameArray.Matches(Cp(name))) << name;
    EXPECT_FALSE(state.DeclaredNameArray.Matches(Cp("ασκηση")));
    EXPECT_TRUE(state.InBody);
}

// A group line clears NoTypeYet even when its names are rejected, so "ΑΡΧΗ"
// after it does not complain about a missing type.
TEST_F(DeclarationStateTest, RejectedGroupLineStillCountsAsAType) {
    // The line has a type but no names, so it draws a message, yet NoTypeYet is still cleared.
    TranslateAfter(state, Phase::Variables, "ΑΚΕΡΑΙΕΣ:");
    EXPECT_FALSE(state.NoTypeYet);
}

TEST(StripComment, CutsAtTheFirstExclamationMark) {
    // The cut ignores quotes: "'a!b'" is cut to "'a", and the blank before the '!' stays.
    EXPECT_EQ(StripComment("abc ! x ! y"), "abc ");
    EXPECT_EQ(StripComment("'a!b'"), "'a");
    EXPECT_EQ(StripComment("abc"), "abc");
}

TEST(CompactLine, RemovesBlanksByMode) {
    TTranslationState state;
    // Mode 'x' drops every blank, ends included, but keeps tabs; mode ':' drops blanks only after
    // the ':' ("Α Β: γ" keeps the blank inside Α Β); '?' changes nothing.
    EXPECT_EQ(CompactLine(state, " a b\tc ", 'x', 1), "ab\tc");
    EXPECT_EQ(CompactLine(state, "Α Β: γ, δ [1, 2]", ':', 2), "Α Β:γ,δ[1,2]");
    EXPECT_EQ(CompactLine(state, "a b", '?', 3), "a b");
    EXPECT_TRUE(state.Messages.empty());
    // In mode ':' a line without ':' comes back unchanged, with the message "':' αναμένεται" left
    // on the state.
    EXPECT_EQ(CompactLine(state, "a b", ':', 4), "a b");
    EXPECT_EQ(MessagesOf(state.Messages), std::vector<std::string>{"':' αναμένεται"});
}

}  // namespace
}  // namespace vireska
