// Statement lines: the Pascal text, endings, levels, block counters and case
// labels of body lines, and the rewriting that keeps ΓΛΩΣΣΑ's meaning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Statement.h"
#include "TranslationState.h"
#include "vireska/Codepage.h"

namespace vireska {
namespace {

// These are the same conversions as in ExpressionTest: each UTF-8 text given to Cp is expected to
// convert.
std::string Cp(const std::string& utf8) { return *Utf8ToCp1253(utf8); }
std::string Utf(const std::string& cp1253) { return Cp1253ToUtf8(cp1253); }

// A translation in its body, with the names of the worked program declared.
class StatementTest : public ::testing::Test {
protected:
    // The declared names include some that contain block words or phrases inside them, such as
    // ΑΝΑΝ, ΓΙΑΓΙΑ, ΤΕΛΟΣ_ΑΝΑΓΝΩΣΗΣ, ΕΠΙΛΕΞΕΙΣ and ΑΤΟΤΕ. The rewrite and counter tests use them
    // to show that only whole words are replaced or counted.
    StatementTest() {
        std::vector<std::string> names;
        for (const char* name : {"ΑΣΚΗΣΗ", "Α", "Β", "Χ", "Ι", "Ν", "Π", "ΟΝΟΜΑ", "ΒΡΕΘΗΚΕ", "ΠΟΣΟ",
                                 "ΒΑ", "Λ", "ΤΕΛΟΣ_ΑΝΑΓΝΩΣΗΣ", "ΕΠΙΛΕΞΕΙΣ", "ΑΝΑΝ", "ΓΙΑΓΙΑ",
                                 "ΜΗ_ΑΛΗΘΗΣ", "ΚΑΙΡΟΣ", "repeats", "endings", "ΑΤΟΤΕ"})
            names.push_back(Cp(name));
        state.DeclaredNameArray.Assign(names);
        state.InBody = true;
    }

    // Translates one line as line `number`; the result as UTF-8.
    std::string Translate(const std::string& utf8Line, int32_t number = 1) {
        // Each call uses a new TLineContext, so no comment position, quote count or power count is
        // carried over from the line before. Only the line number is set, and it is the number
        // that messages show.
        TLineContext context;
        context.LineNumber = number;
        return Utf(TranslateStatement(state, Cp(utf8Line), context));
    }

    std::string FirstMessage() const {
        return state.Messages.empty() ? std::string() : Utf(state.Messages.front());
    }

    TTranslationState state;
};

// levelBefore and levelAfter are the IndentLevel expected around the line. lineIndent is the level
// stored for the line and used for its indentation, two spaces per level. ΑΛΛΙΩΣ_ΑΝ, for instance,
// is written at level 1 under its ΑΝ, while the level stays at 2 for the lines that follow it.
struct TWorkedLine {
    const char* glossa;
    int32_t levelBefore;
    int32_t lineIndent;
    const char* pascal;  // without the indentation of its level
    int32_t levelAfter;
};

// One program body, line after line; each line starts where the one before
// it left the level. Lines 7 and 9 keep ΓΛΩΣΣΑ's precedence with
// parentheses around the operands of ΚΑΙ, Ή and ΟΧΙ.
const TWorkedLine WorkedBody[] = {
    {"ΔΙΑΒΑΣΕ Α, Β", 1, 1, "readln(Α, Β);", 1},
    {"ΓΡΑΨΕ 'Το άθροισμα είναι ', Α + Β", 1, 1, "writeln('Το άθροισμα είναι ', Α + Β);", 1},
    {"ΓΡΑΦΕ 'Όνομα: '", 1, 1, "write('Όνομα: ');", 1},
    {"ΓΡΑΨΕ", 1, 1, "writeln;", 1},
    {"ΔΙΑΒΑΣΕ", 1, 1, "readln;", 1},
    {"Χ <- Α DIV Β + Α MOD 2 ! υπόλοιπο", 1, 1, "Χ := Α DIV Β + Α MOD 2; { υπόλοιπο}", 1},
    {"ΑΝ Α > Β ΚΑΙ ΟΧΙ ΒΡΕΘΗΚΕ ΤΟΤΕ", 1, 1, "if (Α > Β) and not (ΒΡΕΘΗΚΕ) then begin", 2},
    {"Χ <- Α^2", 2, 2, "Χ := power(Α, 2);", 2},
    {"ΑΛΛΙΩΣ_ΑΝ Α = Β Ή Α < 0 ΤΟΤΕ", 2, 1, "end else if (Α = Β) or (Α < 0) then begin", 2},
    {"Χ <- (Α + Β)^(Ν - 1)", 2, 2, "Χ := power((Α + Β), (Ν - 1));", 2},
    {"ΑΛΛΙΩΣ", 2, 1, "end else begin", 2},
    {"ΒΡΕΘΗΚΕ <- ΑΛΗΘΗΣ", 2, 2, "ΒΡΕΘΗΚΕ := true;", 2},
    {"ΤΕΛΟΣ_ΑΝ", 2, 1, "end;", 1},
    {"ΓΙΑ Ι ΑΠΟ 1 ΜΕΧΡΙ Ν", 1, 1, "for Ι := 1 to Ν do begin", 2},
    {"Π[Ι] <- Τ_Ρ(Ι) + ΗΜ(Χ) * ΣΥΝ(Χ) + ΕΦ(Χ)", 2, 2,
     "Π[Ι] := sqrt(Ι) + sin(Χ) * cos(Χ) + tan(Χ);", 2},
    {"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", 2, 1, "end;", 1},
    {"ΓΙΑ Ι ΑΠΟ Ν ΜΕΧΡΙ 1 ΜΕ_ΒΗΜΑ -1", 1, 1, "for Ι := Ν downto 1 do begin", 2},
    {"Χ <- ΛΟΓ(Ι) + Ε(1) + Α_Μ(Χ) + Α_Τ(-Χ)", 2, 2,
     "Χ := ln(Ι) + exp(1) + trunc(Χ) + abs(-Χ);", 2},
    {"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", 2, 1, "end;", 1},
    {"ΟΣΟ Ι < 10 ΕΠΑΝΑΛΑΒΕ", 1, 1, "while Ι < 10 do begin", 2},
    {"Ι <- Ι + 1", 2, 2, "Ι := Ι + 1;", 2},
    {"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", 2, 1, "end;", 1},
    {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", 1, 1, "repeat", 2},
    {"ΔΙΑΒΑΣΕ Ν", 2, 2, "readln(Ν);", 2},
    {"ΜΕΧΡΙΣ_ΟΤΟΥ Ν > 0", 2, 1, "until Ν > 0;", 1},
    {"ΕΠΙΛΕΞΕ Ν", 1, 1, "case Ν of", 2},
    {"ΠΕΡΙΠΤΩΣΗ 1", 2, 2, "1: begin", 3},
    {"ΓΡΑΨΕ 'ένα'", 3, 3, "writeln('ένα');", 3},
    {"ΠΕΡΙΠΤΩΣΗ 2, 3", 3, 2, "end;\r\n    2, 3: begin", 3},
    {"ΓΡΑΨΕ 'δύο ή τρία'", 3, 3, "writeln('δύο ή τρία');", 3},
    {"ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ", 3, 2, "end else begin", 3},
    {"ΓΡΑΨΕ 'άλλο'", 3, 3, "writeln('άλλο');", 3},
    {"ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", 3, 1, "end end;", 1},
    {"ΑΝ ΟΝΟΜΑ = 'ΝΑΙ' ΤΟΤΕ", 1, 1, "if ΟΝΟΜΑ = 'ΝΑΙ' then begin", 2},
    {"ΒΡΕΘΗΚΕ <- ΨΕΥΔΗΣ", 2, 2, "ΒΡΕΘΗΚΕ := false;", 2},
    {"ΤΕΛΟΣ_ΑΝ", 2, 1, "end;", 1},
};

TEST_F(StatementTest, WorkedBodyGivesItsPascalLinesAndLevels) {
    // LineIndent is given one entry per body line before the loop, because the line numbered n is
    // read back at index n - 1.
    state.LineIndent.assign(std::size(WorkedBody), 0);
    int32_t number = 0;
    for (const TWorkedLine& line : WorkedBody) {
        ++number;
        SCOPED_TRACE(testing::Message() << "line " << number << ": " << line.glossa);
        EXPECT_EQ(state.IndentLevel, line.levelBefore);
        // The expected text is 2 × lineIndent spaces followed by the table text. When a table
        // entry holds CR LF, as "ΠΕΡΙΠΤΩΣΗ 2, 3" does, the second pane line carries its own four
        // spaces in the table.
        std::string expected = std::string(2 * line.lineIndent, ' ') + line.pascal;
        EXPECT_EQ(Translate(line.glossa, number), expected);
        EXPECT_EQ(state.LineIndent[number - 1], line.lineIndent);
        EXPECT_EQ(state.IndentLevel, line.levelAfter);
    }
    EXPECT_TRUE(state.Messages.empty()) << FirstMessage();
    EXPECT_TRUE(state.UsesMath);
    // The body opens and closes each kind of block the same number of times, so every counter must
    // be back at zero and no case label may be left open.
    EXPECT_EQ(state.IfDepth, 0);
    EXPECT_EQ(state.LoopDepth, 0);
    EXPECT_EQ(state.RepeatDepth, 0);
    EXPECT_EQ(state.SelectDepth, 0);
    EXPECT_FALSE(state.InCaseLabel);
}

struct TRewriteCase {
    const char* glossa;
    const char* pascal;  // at level 1, with its two spaces
};

// Lines that are accepted and must mean in Pascal what they mean in ΓΛΩΣΣΑ.
const TRewriteCase Rewrites[] = {
    // Logical operands keep ΓΛΩΣΣΑ's precedence, wherever they stand.
    {"ΑΝ Α >= 0 ΚΑΙ Α <= 20 ΤΟΤΕ", "  if (Α >= 0) and (Α <= 20) then begin"},
    {"Λ <- Λ = ΑΛΗΘΗΣ Ή ΑΛΗΘΗΣ", "  Λ := (Λ = true) or (true);"},
    {"ΓΡΑΨΕ Α > 0 ΚΑΙ Β > 0, 'x'", "  writeln((Α > 0) and (Β > 0), 'x');"},
    {"ΟΣΟ Ι < Ν ΚΑΙ ΟΧΙ ΒΡΕΘΗΚΕ ΕΠΑΝΑΛΑΒΕ", "  while (Ι < Ν) and not (ΒΡΕΘΗΚΕ) do begin"},
    {"ΜΕΧΡΙΣ_ΟΤΟΥ Ν > 0 Ή Ν = -1", "until (Ν > 0) or (Ν = -1);"},
    {"Λ <- (Α > 0 ΚΑΙ Β > 0) Ή Χ < 1", "  Λ := (((Α > 0) and (Β > 0))) or (Χ < 1);"},
    {"Λ <- ΟΧΙ Α = Β", "  Λ := not (Α = Β);"},
    {"Λ <- (ΟΧΙ Λ)", "  Λ := (not (Λ));"},
    {"ΓΡΑΨΕ ΟΧΙ Λ, Α", "  writeln(not (Λ), Α);"},
    {"Λ<-ΟΧΙ ΟΧΙ Λ", "  Λ:=not not (Λ);"},
    {"Λ <- ΟΧΙ(Α > 0)ΚΑΙ(Β > 0)", "  Λ := not ((Α > 0)) and ((Β > 0));"},
    {"ΑΝ ΟΝΟΜΑ = 'ΚΑΙ' Ή ΟΝΟΜΑ = 'Ή' ΤΟΤΕ", "  if (ΟΝΟΜΑ = 'ΚΑΙ') or (ΟΝΟΜΑ = 'Ή') then begin"},
    // Phrases and block words match whole words only.
    {"ΠΟΣΟ <- ΠΟΣΟ + 1", "  ΠΟΣΟ := ΠΟΣΟ + 1;"},
    {"ΑΝΑΝ <- ΓΙΑΓΙΑ + ΑΝΑΝ", "  ΑΝΑΝ := ΓΙΑΓΙΑ + ΑΝΑΝ;"},
    {"ΜΗ_ΑΛΗΘΗΣ <- ΚΑΙΡΟΣ", "  ΜΗ_ΑΛΗΘΗΣ := ΚΑΙΡΟΣ;"},
    {"ΤΕΛΟΣ_ΑΝΑΓΝΩΣΗΣ <- 1", "  ΤΕΛΟΣ_ΑΝΑΓΝΩΣΗΣ := 1;"},
    {"ΕΠΙΛΕΞΕΙΣ <- 2", "  ΕΠΙΛΕΞΕΙΣ := 2;"},
    {"repeats <- endings", "  repeats := endings;"},
    {"ΑΝ Α > ΑΤΟΤΕ ΤΟΤΕ", "  if Α > ΑΤΟΤΕ then begin"},
    // Powers: whole operands, from the right.
    {"Α <- 2.5^2", "  Α := power(2.5, 2);"},
    {"Α <- 12.55^2.25", "  Α := power(12.55, 2.25);"},
    {"ΑΝ(Α)^2 > 1 ΤΟΤΕ", "  if power((Α), 2) > 1 then begin"},
    {"Α <- Τ_Ρ(Χ)^2", "  Α := power(sqrt(Χ), 2);"},
    {"Α <- Α^2 + ΒΑ^2", "  Α := power(Α, 2) + power(ΒΑ, 2);"},
    {"Α <- Α^2 + Α^25", "  Α := power(Α, 2) + power(Α, 25);"},
    {"Α <- Α^Β^2", "  Α := power(Α, power(Β, 2));"},
    {"Α <- Α^Β^Χ^2", "  Α := power(Α, power(Β, power(Χ, 2)));"},
    {"Α <- (Α^2)^3", "  Α := power((power(Α, 2)), 3);"},
    {"Α <- Α^(Β)^2", "  Α := power(Α, power((Β), 2));"},
    {"Α <- Χ^0.5 + Β^Π[Ι] + Α^Α_Τ(Β)", "  Α := power(Χ, 0.5) + power(Β, Π[Ι]) + power(Α, abs(Β));"},
    {"ΓΡΑΨΕ 'Α^2 = ', Α^2", "  writeln('Α^2 = ', power(Α, 2));"},
    // Statement words written against a bracket.
    {"ΓΡΑΨΕ(Α)", "  writeln((Α));"},
    {"ΓΡΑΦΕ(Α), Β", "  write((Α), Β);"},
    {"ΔΙΑΒΑΣΕ(Α)", "  readln((Α));"},
    {"ΑΝ(Α > 0) ΤΟΤΕ", "  if (Α > 0) then begin"},
    {"ΑΝ (Α > 0)ΤΟΤΕ", "  if (Α > 0) then begin"},
    {"Α <- ΗΜ (Χ) + Τ_Ρ  (Β)", "  Α := sin(Χ) + sqrt(Β);"},
    {"ΓΡΑΦΕ", "  write;"},
    // Comments: cut where they begin, braces kept out of the Pascal comment.
    {"ΓΡΑΨΕ '! Χ' ! Χ", "  writeln('! Χ'); { Χ}"},
    {"Α <- 1 ! a}b{c", "  Α := 1; { a)b(c}"},
    {"ΑΝ Α > 0 ΤΟΤΕ ! θετικό", "  if Α > 0 then begin { θετικό}"},
    // Literals are never rewritten.
    {"ΓΡΑΨΕ 'ΑΝ ΚΑΙ ΟΧΙ'", "  writeln('ΑΝ ΚΑΙ ΟΧΙ');"},
};

// Each case starts again at level 1, with no messages and with LastErrorLine at -1, so one case's
// error cannot hide or be mistaken for the next. ΜΕΧΡΙΣ_ΟΤΟΥ closes its level down to 0, which is
// why its expected line has no indentation.
TEST_F(StatementTest, AcceptedLinesKeepTheirMeaningInPascal) {
    int32_t number = 0;
    for (const TRewriteCase& line : Rewrites) {
        SCOPED_TRACE(line.glossa);
        state.IndentLevel = 1;
        state.Messages.clear();
        state.LastErrorLine = -1;
        // Line numbers increase from case to case, so no two cases share a line number.
        EXPECT_EQ(Translate(line.glossa, ++number), line.pascal);
        EXPECT_TRUE(state.Messages.empty()) << FirstMessage();
    }
}

// The counters are expected values after one line that starts from zero. A closer takes its
// counter to -1 and the level from 1 down to 0.
struct TBlockCase {
    const char* glossa;
    int32_t ifDepth, loopDepth, repeatDepth, selectDepth;
    int32_t levelAfter;  // from level 1
};

// Only whole block words move the counters and the level.
const TBlockCase BlockWords[] = {
    {"ΑΝ(Α > 0) ΤΟΤΕ", 1, 0, 0, 0, 2},
    {"ΤΕΛΟΣ_ΑΝ", -1, 0, 0, 0, 0},
    {"ΤΕΛΟΣ_ΑΝΑΓΝΩΣΗΣ <- 1", 0, 0, 0, 0, 1},
    {"ΕΠΙΛΕΞΕ(Ν)", 0, 0, 0, 1, 2},
    {"ΕΠΙΛΕΞΕΙΣ <- 1", 0, 0, 0, 0, 1},
    {"ΟΣΟ(Ι < 10) ΕΠΑΝΑΛΑΒΕ", 0, 1, 0, 0, 2},
    {"ΜΕΧΡΙΣ_ΟΤΟΥ(Ν > 0)", 0, 0, -1, 0, 0},
    {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ", 0, 0, 1, 0, 2},
    {"repeats <- 1", 0, 0, 0, 0, 1},
    {"endings <- 1", 0, 0, 0, 0, 1},
};

TEST_F(StatementTest, BlockWordsMoveCountersAndLevels) {
    for (const TBlockCase& line : BlockWords) {
        SCOPED_TRACE(line.glossa);
        // Counters and level are reset for each case, so each row shows the effect of its own line
        // alone.
        state.IfDepth = state.LoopDepth = state.RepeatDepth = state.SelectDepth = 0;
        state.IndentLevel = 1;
        Translate(line.glossa);
        EXPECT_EQ(state.IfDepth, line.ifDepth);
        EXPECT_EQ(state.LoopDepth, line.loopDepth);
        EXPECT_EQ(state.RepeatDepth, line.repeatDepth);
        EXPECT_EQ(state.SelectDepth, line.selectDepth);
        EXPECT_EQ(state.IndentLevel, line.levelAfter);
    }
}

// message is the expected ending of the one message shown. pascal is the text that is still
// produced for the line.
struct TCompanionCase {
    const char* glossa;
    const char* message;
    const char* pascal;
};

// A missing companion word is reported, and the line is translated all the
// same with its counter moved.
const TCompanionCase Companions[] = {
    {"ΑΝ Α > 0", "'ΤΟΤΕ' αναμένεται", "  if Α > 0"},
    {"ΑΛΛΙΩΣ_ΑΝ Α > 0", "'ΤΟΤΕ' αναμένεται", "end else if Α > 0"},
    {"ΓΙΑ Ι <- 1 ΜΕΧΡΙ Ν", "'ΑΠΟ' αναμένεται", "  for Ι := 1 to Ν do begin"},
    {"ΓΙΑ Ι ΑΠΟ 1 ΜΕΧΡΙ", "'ΜΕΧΡΙ' αναμένεται", "  for Ι := 1 ΜΕΧΡΙ do begin"},
    {"ΟΣΟ Ι < 10", "'ΕΠΑΝΑΛΑΒΕ' αναμένεται", "  while Ι < 10 do begin"},
    // Statement words without the expression they need.
    {"ΑΝ", "'ΤΟΤΕ' αναμένεται", "  ΑΝ;"},
    {"ΑΝ ΤΟΤΕ", "Έκφραση αναμένεται", "  if then begin"},
    {"ΟΣΟ ΕΠΑΝΑΛΑΒΕ", "Έκφραση αναμένεται", "  while;"},
    {"ΜΕΧΡΙΣ_ΟΤΟΥ", "Έκφραση αναμένεται", "  ΜΕΧΡΙΣ_ΟΤΟΥ;"},
    {"ΕΠΙΛΕΞΕ", "Έκφραση αναμένεται", "  case;"},
    {"ΠΕΡΙΠΤΩΣΗ", "Έκφραση αναμένεται", "  ΠΕΡΙΠΤΩΣΗ;"},
    {"ΓΙΑ ΑΠΟ 1 ΜΕΧΡΙ Ν", "Έκφραση αναμένεται", "  for := 1 to Ν do begin"},
    {"ΓΙΑ Ι ΑΠΟ 1 ΜΕΧΡΙ  ΜΕ_ΒΗΜΑ -1", "Έκφραση αναμένεται", "  for Ι := 1 downto  do begin"},
    // A line that is no statement.
    {"Α = 5", "'<-' αναμένεται", "  Α = 5;"},
    {"ΟΝΟΜΑ = '<-'", "'<-' αναμένεται", "  ΟΝΟΜΑ = '<-';"},
    {"ΑΝ Α<-1 ΤΟΤΕ", "Ακατάλληλη χρήση του '<-'", "  if Α:=1 then begin"},
    {"Α <- Β <- 1", "Ακατάλληλη χρήση του '<-'", "  Α := Β := 1;"},
    // Block words that make a line of their own.
    {"ΑΛΛΙΩΣ ΑΝ Α > 0 ΤΟΤΕ", "'ΑΛΛΙΩΣ_ΑΝ' αναμένεται", "end else begin if Α > 0 then begin"},
    {"ΤΕΛΟΣ_ΑΝ Α", "'ΤΕΛΟΣ_ΑΝ' αναμένεται", "end Α;"},
    {"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ Α", "'ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ' αναμένεται", "end Α;"},
    {"ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ Α", "'ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ' αναμένεται", "end else begin Α"},
};

TEST_F(StatementTest, MissingCompanionWordIsReportedAndTheLineStillTranslated) {
    int32_t number = 0;
    // Only the level and the messages are reset in this loop, so the counter checks after it are
    // totals over the whole table. RepeatDepth -1 can only come from the bare "ΜΕΧΡΙΣ_ΟΤΟΥ" row,
    // which shows that a line missing its expression still moves its counter.
    for (const TCompanionCase& line : Companions) {
        SCOPED_TRACE(line.glossa);
        state.IndentLevel = 1;
        state.Messages.clear();
        EXPECT_EQ(Translate(line.glossa, ++number), line.pascal);
        // Each faulty line shows exactly one message.
        ASSERT_EQ(state.Messages.size(), 1u);
        EXPECT_TRUE(FirstMessage().ends_with(line.message)) << FirstMessage();
    }
    EXPECT_EQ(state.IfDepth, 3);
    EXPECT_EQ(state.LoopDepth, 5);
    EXPECT_EQ(state.RepeatDepth, -1);
    EXPECT_EQ(state.SelectDepth, 1);
}

TEST_F(StatementTest, RejectedLineChangesNothing) {
    state.LineIndent.assign(3, 7);
    Translate("ΑΝ Α > 0 ΤΟΤΕ", 1);
    TTranslationState before = state;
    EXPECT_EQ(Translate("ΑΝ Ζ > 0 ΤΟΤΕ", 2), "");
    EXPECT_TRUE(FirstMessage().ends_with("(2) Σφάλμα: Άγνωστο αναγνωριστικό: 'Ζ'"))
        << FirstMessage();
    EXPECT_EQ(state.IfDepth, before.IfDepth);
    EXPECT_EQ(state.IndentLevel, before.IndentLevel);
    EXPECT_EQ(state.LineIndent, before.LineIndent);
    EXPECT_EQ(state.UsesMath, before.UsesMath);
}

// Traced from level 1, the outer ΕΠΙΛΕΞΕ goes to level 2 and its label to 3, and the inner ΕΠΙΛΕΞΕ
// goes to 4, so the inner labels are written at indent 4 (eight spaces). The inner ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ
// is written at indent 3 and returns to level 3. It closes only the inner label, so the outer
// ΠΕΡΙΠΤΩΣΗ 2 still closes its own label with "end;". The last closer is written at indent 1 and
// leaves the level at 1.
TEST_F(StatementTest, NestedSelectionsCloseTheirOwnLabels) {
    const char* lines[] = {"ΕΠΙΛΕΞΕ Ν",  "ΠΕΡΙΠΤΩΣΗ 1",      "ΕΠΙΛΕΞΕ Α",       "ΠΕΡΙΠΤΩΣΗ 1",
                           "ΠΕΡΙΠΤΩΣΗ 2", "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", "ΠΕΡΙΠΤΩΣΗ 2", "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"};
    std::vector<std::string> pascal;
    int32_t number = 0;
    for (const char* line : lines) pascal.push_back(Translate(line, ++number));
    EXPECT_EQ(pascal[3], "        1: begin");
    EXPECT_EQ(pascal[4], "        end;\r\n        2: begin");
    EXPECT_EQ(pascal[5], "      end end;");
    EXPECT_EQ(pascal[6], "    end;\r\n    2: begin");
    EXPECT_EQ(pascal[7], "  end end;");
    EXPECT_EQ(state.IndentLevel, 1);
    EXPECT_EQ(state.SelectDepth, 0);
}

TEST_F(StatementTest, MathUnitFollowsPowersAndTangents) {
    struct {
        const char* glossa;
        bool usesMath;
    } const cases[] = {
        {"Α <- ΗΜ(Χ)", false},     {"Α <- Β ! ΕΦ(", false}, {"ΓΡΑΨΕ 'ΕΦ('", true},
        {"Α <- ΕΦ (Χ)", true},     {"Α <- Β^2", true},
    };
    // UsesMath is cleared before each case. Powers and ΕΦ set it, including a ΕΦ written with a
    // space before its bracket or one standing inside a literal. ΗΜ does not set it, and neither
    // does a ΕΦ( inside a comment.
    for (const auto& line : cases) {
        SCOPED_TRACE(line.glossa);
        state.UsesMath = false;
        Translate(line.glossa);
        EXPECT_EQ(state.UsesMath, line.usesMath);
    }
}

TEST_F(StatementTest, SurplusClosersTakeTheLevelBelowZeroWithoutIndentation) {
    // Two surplus closers take the level from 1 to 0 and then to -1. A level at or below zero
    // gives no indentation, and the next line records -1 as its own level.
    EXPECT_EQ(Translate("ΤΕΛΟΣ_ΑΝ", 1), "end;");
    EXPECT_EQ(Translate("ΤΕΛΟΣ_ΑΝ", 2), "end;");
    EXPECT_EQ(Translate("Α <- 1", 3), "Α := 1;");
    EXPECT_EQ(state.IndentLevel, -1);
    EXPECT_EQ(state.LineIndent[2], -1);
}

TEST(PhraseTableTest, WholeWordReplacementLeavesLongerNamesAlone) {
    // A match counts only when it is not part of a longer word, so ΠΟΣΟ and ΟΣΟΣ are left alone.
    // An empty pattern leaves the text unchanged. A "(" standing between spaces counts as a whole
    // word and is removed, leaving two spaces.
    EXPECT_EQ(ReplaceWholeWords(Cp("ΠΟΣΟ ΟΣΟ ΟΣΟΣ"), Cp("ΟΣΟ "), "while "), Cp("ΠΟΣΟ while ΟΣΟΣ"));
    EXPECT_EQ(ReplaceWholeWords("a+a aa (a)", "a", "b"), "b+b aa (b)");
    EXPECT_EQ(ReplaceWholeWords("a ( a", "(", ""), "a  a");
    EXPECT_EQ(ReplaceWholeWords("abc", "", "x"), "abc");
    EXPECT_TRUE(BeginsWithWord(Cp("ΤΕΛΟΣ_ΑΝ"), Cp("ΤΕΛΟΣ_ΑΝ")));
    // BeginsWithWord needs a word boundary after the prefix, so ΤΕΛΟΣ_ΑΝΑ does not begin with
    // ΤΕΛΟΣ_ΑΝ.
    EXPECT_FALSE(BeginsWithWord(Cp("ΤΕΛΟΣ_ΑΝΑ"), Cp("ΤΕΛΟΣ_ΑΝ")));
    EXPECT_TRUE(BeginsWithWord("end else", "end"));
}

}  // namespace
}  // namespace vireska

namespace vireska {
namespace {

// message is the bare message text, without a document name, line number or "Σφάλμα:" prefix. It
// is empty when the order is correct.
struct TOrderCase {
    const char* line;
    const char* message;  // empty when operands and operators are in order
};

// Operands and operators must alternate as Pascal needs them; each fault
// is named in ΓΛΩΣΣΑ's terms.
const TOrderCase OrderCases[] = {
    {"ΑΝ Α == 1 ΤΟΤΕ", "Έκφραση αναμένεται"},
    {"ΑΝ Α > 0 ΚΑΙ < 10 ΤΟΤΕ", "Έκφραση αναμένεται"},
    {"ΠΕΡΙΠΤΩΣΗ < 0", "Έκφραση αναμένεται"},
    {"Α <- Β +", "Έκφραση αναμένεται"},
    {"Α <-", "Έκφραση αναμένεται"},
    {"<- 1", "Έκφραση αναμένεται"},
    {"ΓΡΑΨΕ Α,, Β", "Έκφραση αναμένεται"},
    {"ΓΡΑΨΕ Α,", "Έκφραση αναμένεται"},
    {"Α <- Β * ()", "Έκφραση αναμένεται"},
    {"Α <- Π[ ] + ΗΜ( )", "Έκφραση αναμένεται"},
    {"Α <- .5", "Έκφραση αναμένεται"},
    {"Α <- Π(2)", "Τελεστής αναμένεται"},
    {"ΓΡΑΨΕ Α Β", "Τελεστής αναμένεται"},
    {"Α <- Β ΟΧΙ Γ", "Τελεστής αναμένεται"},
    {"Α <- 'x' 'y'", "Τελεστής αναμένεται"},
    {"Α <- ΗΜ", "'(' αναμένεται"},
    {"Α <- ΗΜ Χ + 1", "'(' αναμένεται"},
    {"Α + 1 <- 2", "Μεταβλητή αναμένεται"},
    {"5 <- Α", "Μεταβλητή αναμένεται"},
    {"ΔΙΑΒΑΣΕ Α, Β + 1", "Μεταβλητή αναμένεται"},
    {"ΔΙΑΒΑΣΕ 'x'", "Μεταβλητή αναμένεται"},
    {"ΔΙΑΒΑΣΕ Α, ΑΛΗΘΗΣ", "Μεταβλητή αναμένεται"},
    {"ΓΙΑ 1 ΑΠΟ 1 ΜΕΧΡΙ 2", "Μεταβλητή αναμένεται"},
    {"ΔΙΑΒΑΣΕ Α, Π[Ι + 1], Β", ""},
    {"ΔΙΑΒΑΣΕ ((Α)), (Π[1])", ""},
    {"ΔΙΑΒΑΣΕ (Α) + (Β)", "Μεταβλητή αναμένεται"},
    {"ΔΙΑΒΑΣΕ Π[1] + Π[2]", "Μεταβλητή αναμένεται"},
    {"Π[Ι] <- Β", ""},
    {"ΠΕΡΙΠΤΩΣΗ 1..5, 9", ""},
    {"Π[Ι, 2] <- Π[Ι] * ΗΜ(Χ) + Α_Τ(-Χ) - 3.14 / Β^(Ν - 1)", ""},
    {"ΓΡΑΨΕ -'x', ΟΧΙ ΟΧΙ Λ, (Α)", ""},
    {"Λ <- Α <> Β ΚΑΙ Α <= Β Ή ΟΧΙ Α >= Β", ""},
    {"ΓΙΑ Ι ΑΠΟ -1 ΜΕΧΡΙ +Ν ΜΕ_ΒΗΜΑ -1", ""},
    {"ΓΡΑΨΕ", ""},
    {"ΑΛΛΙΩΣ", ""},
    {"Χ <- Α DIV Β + Α MOD 2", ""},
};

TEST(ExpressionSyntaxProblemTest, NamesTheFirstFaultInTheOrderOfOperands) {
    for (const TOrderCase& order : OrderCases) {
        SCOPED_TRACE(order.line);
        // ExpressionSyntaxProblem takes only the line and no state, so no names are declared for
        // it. It judges the order of operands alone: Γ in "Α <- Β ΟΧΙ Γ" is not flagged as
        // unknown, and Π(2) is flagged because a bracket cannot follow a name as an operand.
        EXPECT_EQ(Utf(ExpressionSyntaxProblem(Cp(order.line))), order.message);
    }
}

}  // namespace
}  // namespace vireska
