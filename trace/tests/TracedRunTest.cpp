// Hand-derived trace tables of small programs, compared cell by cell with
// what a traced run of the real compiled program records.
#include "TraceTestSupport.h"

namespace vireska::test {
namespace {

// These are the condition column's words for a true and a false test.
const std::string T = "ΑΛΗΘΗΣ", F = "ΨΕΥΔΗΣ";

TEST(TracedRun, CounterLoop) {
    const TracedRun run = TraceProgram({
        "ΠΡΟΓΡΑΜΜΑ Μετρητής",      // 1
        "ΜΕΤΑΒΛΗΤΕΣ",              // 2
        "  ΑΚΕΡΑΙΕΣ: Ι, Σ",        // 3
        "ΑΡΧΗ",                    // 4
        "  Σ <- 0",                // 5
        "  Ι <- 1",                // 6
        "  ΟΣΟ Ι <= 3 ΕΠΑΝΑΛΑΒΕ",  // 7
        "    Σ <- Σ + Ι ! άθροισμα",  // 8
        "    Ι <- Ι + 1",          // 9
        "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",      // 10
        "  ΓΡΑΨΕ 'Σ = ', Σ",       // 11
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",      // 12
    }, "");
    ExpectCells(run.table, {
        {"Γραμμή", "Ι", "Σ", "Συνθήκη", "Έξοδος"},
        {"5", "", "0", "", ""},
        {"6", "1", "", "", ""},
        {"7", "", "", T, ""},
        {"8", "", "1", "", ""},
        {"9", "2", "", "", ""},
        {"7", "", "", T, ""},
        {"8", "", "3", "", ""},
        {"9", "3", "", "", ""},
        {"7", "", "", T, ""},
        {"8", "", "6", "", ""},
        {"9", "4", "", "", ""},
        {"7", "", "", F, ""},
        {"11", "", "", "", "Σ = 6"},
    });
    EXPECT_EQ(run.table.ending, TraceEnding::Normal);
}

// ΑΝ inside ΑΝ, with ΑΛΛΙΩΣ_ΑΝ and ΑΛΛΙΩΣ: every tested condition has its
// row, the branch not taken has none; ΔΙΑΒΑΣΕ shows what it read.
TEST(TracedRun, NestedIf) {
    // The same program runs on two inputs, so that both the taken and the skipped branches of the
    // outer ΑΝ are covered.
    const std::vector<std::string> program = {
        "ΠΡΟΓΡΑΜΜΑ Βαθμός",             // 1
        "ΜΕΤΑΒΛΗΤΕΣ",                   // 2
        "  ΑΚΕΡΑΙΕΣ: Β",                // 3
        "  ΧΑΡΑΚΤΗΡΕΣ: Χ",              // 4
        "ΑΡΧΗ",                         // 5
        "  ΔΙΑΒΑΣΕ Β",                  // 6
        "  ΑΝ Β >= 10 ΤΟΤΕ",            // 7
        "    ΑΝ Β >= 18 ΤΟΤΕ",          // 8
        "      Χ <- 'Άριστα'",          // 9
        "    ΑΛΛΙΩΣ_ΑΝ Β >= 15 ΤΟΤΕ",   // 10
        "      Χ <- 'Πολύ καλά'",       // 11
        "    ΑΛΛΙΩΣ",                   // 12
        "      Χ <- 'Καλά'",            // 13
        "    ΤΕΛΟΣ_ΑΝ",                 // 14
        "  ΑΛΛΙΩΣ",                     // 15
        "    Χ <- 'Κάτω από τη βάση'",  // 16
        "  ΤΕΛΟΣ_ΑΝ",                   // 17
        "  ΓΡΑΨΕ Χ",                    // 18
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",           // 19
    };
    ExpectCells(TraceProgram(program, "16\n").table, {
        {"Γραμμή", "Β", "Χ", "Συνθήκη", "Έξοδος"},
        {"6", "16", "", "", ""},
        {"7", "", "", T, ""},
        {"8", "", "", F, ""},
        {"10", "", "", T, ""},
        {"11", "", "Πολύ καλά", "", ""},
        {"18", "", "", "", "Πολύ καλά"},
    });
    ExpectCells(TraceProgram(program, "7\n").table, {
        {"Γραμμή", "Β", "Χ", "Συνθήκη", "Έξοδος"},
        {"6", "7", "", "", ""},
        {"7", "", "", F, ""},
        {"16", "", "Κάτω από τη βάση", "", ""},
        {"18", "", "", "", "Κάτω από τη βάση"},
    });
}

// The chosen ΠΕΡΙΠΤΩΣΗ (ΑΛΛΙΩΣ too) is a row with a true condition; a ΓΙΑ
// gives its counter and a true test on every round and a false test at
// the end.
TEST(TracedRun, SelectionInACountedLoop) {
    const TracedRun run = TraceProgram({
        "ΠΡΟΓΡΑΜΜΑ Επιλογή",          // 1
        "ΜΕΤΑΒΛΗΤΕΣ",                 // 2
        "  ΑΚΕΡΑΙΕΣ: Ν",              // 3
        "ΑΡΧΗ",                       // 4
        "  ΓΙΑ Ν ΑΠΟ 1 ΜΕΧΡΙ 3",      // 5
        "    ΕΠΙΛΕΞΕ Ν",              // 6
        "      ΠΕΡΙΠΤΩΣΗ 1",          // 7
        "        ΓΡΑΨΕ 'ένα'",        // 8
        "      ΠΕΡΙΠΤΩΣΗ 2, 4",       // 9
        "        ΓΡΑΨΕ 'δύο'",        // 10
        "      ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ",     // 11
        "        ΓΡΑΦΕ 'άλλο'",       // 12
        "    ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ",         // 13
        "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",         // 14
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",         // 15
    }, "");
    // The last ΓΙΑ test is false with an empty Ν cell. At this level the counter's value past the
    // limit is not shown, unlike the textbook level below.
    ExpectCells(run.table, {
        {"Γραμμή", "Ν", "Συνθήκη", "Έξοδος"},
        {"5", "1", T, ""},
        {"7", "", T, ""},
        {"8", "", "", "ένα"},
        {"5", "2", T, ""},
        {"9", "", T, ""},
        {"10", "", "", "δύο"},
        {"5", "3", T, ""},
        {"11", "", T, ""},
        {"12", "", "", "άλλο"},
        {"5", "", F, ""},
    });
}

// Array elements get columns as they are first set, in that order, at the
// array's place among the variables; a downward ΓΙΑ counts down; reals are
// plain decimals.
TEST(TracedRun, ArrayFillingAndSumming) {
    // The counter counts down from 3, so the inputs 4, 1 and 2 go to Π[3], Π[2] and Π[1]. The
    // element columns come in that order, placed before Ι just as Π is declared first.
    const TracedRun run = TraceProgram({
        "ΠΡΟΓΡΑΜΜΑ Άθροισμα",                 // 1
        "ΜΕΤΑΒΛΗΤΕΣ",                         // 2
        "  ΑΚΕΡΑΙΕΣ: Π[3], Ι",                // 3
        "  ΠΡΑΓΜΑΤΙΚΕΣ: Σ",                   // 4
        "ΑΡΧΗ",                               // 5
        "  ΓΙΑ Ι ΑΠΟ 3 ΜΕΧΡΙ 1 ΜΕ_ΒΗΜΑ -1",   // 6
        "    ΔΙΑΒΑΣΕ Π[Ι]",                   // 7
        "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",                 // 8
        "  Σ <- 0",                           // 9
        "  ΓΙΑ Ι ΑΠΟ 1 ΜΕΧΡΙ 3",              // 10
        "    Σ <- Σ + Π[Ι] / 2",              // 11
        "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",                 // 12
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",                 // 13
    }, "4\n1\n2\n");
    // Σ is real, so Π[Ι] / 2 adds 1 (from Π[1] = 2), then 0.5 (from Π[2] = 1), then 2 (from Π[3] =
    // 4). That gives 1, 1.5 and 3.5, written without an exponent or trailing zeros.
    ExpectCells(run.table, {
        {"Γραμμή", "Π[3]", "Π[2]", "Π[1]", "Ι", "Σ", "Συνθήκη", "Έξοδος"},
        {"6", "", "", "", "3", "", T, ""},
        {"7", "4", "", "", "", "", "", ""},
        {"6", "", "", "", "2", "", T, ""},
        {"7", "", "1", "", "", "", "", ""},
        {"6", "", "", "", "1", "", T, ""},
        {"7", "", "", "2", "", "", "", ""},
        {"6", "", "", "", "", "", F, ""},
        {"9", "", "", "", "", "0", "", ""},
        {"10", "", "", "", "1", "", T, ""},
        {"11", "", "", "", "", "1", "", ""},
        {"10", "", "", "", "2", "", T, ""},
        {"11", "", "", "", "", "1.5", "", ""},
        {"10", "", "", "", "3", "", T, ""},
        {"11", "", "", "", "", "3.5", "", ""},
        {"10", "", "", "", "", "", F, ""},
    });
    // Row 9 is the first line-11 row. Ι still reads 1 from row 8, and Σ reads 1, even though row
    // 6's false test left Ι empty.
    EXPECT_EQ(run.table.ValuesAt(9),
              (std::vector<std::string>{"4", "1", "2", "1", "1"}));
}

TEST(TracedRun, RepeatUntil) {
    const TracedRun run = TraceProgram({
        "ΠΡΟΓΡΑΜΜΑ Εκατοντάδες",     // 1
        "ΜΕΤΑΒΛΗΤΕΣ",                // 2
        "  ΑΚΕΡΑΙΕΣ: Ν, Π",          // 3
        "  ΛΟΓΙΚΕΣ: Τ",              // 4
        "ΑΡΧΗ",                      // 5
        "  Ν <- 305",                // 6
        "  Π <- 0",                  // 7
        "  ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ",         // 8
        "    Ν <- Ν - 100",          // 9
        "    Π <- Π + 1",            // 10
        "  ΜΕΧΡΙΣ_ΟΤΟΥ Ν < 100",     // 11
        "  Τ <- Π = 3",              // 12
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",        // 13
    }, "");
    // Τ <- Π = 3 stores a logical value, so ΑΛΗΘΗΣ goes in the Τ column and not in the condition
    // column.
    ExpectCells(run.table, {
        {"Γραμμή", "Ν", "Π", "Τ", "Συνθήκη", "Έξοδος"},
        {"6", "305", "", "", "", ""},
        {"7", "", "0", "", "", ""},
        {"9", "205", "", "", "", ""},
        {"10", "", "1", "", "", ""},
        {"11", "", "", "", F, ""},
        {"9", "105", "", "", "", ""},
        {"10", "", "2", "", "", ""},
        {"11", "", "", "", F, ""},
        {"9", "5", "", "", "", ""},
        {"10", "", "3", "", "", ""},
        {"11", "", "", "", T, ""},
        {"12", "", "", T, "", ""},
    });
}

// An endless loop ends at the step limit with a last row that says so.
TEST(TracedRun, StepLimitEndsAnEndlessLoop) {
    const TracedRun run = TraceProgram({
        "ΠΡΟΓΡΑΜΜΑ Ατέρμονο",          // 1
        "ΜΕΤΑΒΛΗΤΕΣ",                  // 2
        "  ΑΚΕΡΑΙΕΣ: Ι",               // 3
        "ΑΡΧΗ",                        // 4
        "  Ι <- 0",                    // 5
        "  ΟΣΟ Ι >= 0 ΕΠΑΝΑΛΑΒΕ",      // 6
        "    Ι <- Ι + 1",              // 7
        "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",          // 8
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",          // 9
    }, "", LanguageLevel::Default, {6, 5});
    ExpectCells(run.table, {
        {"Γραμμή", "Ι", "Συνθήκη", "Έξοδος"},
        {"5", "0", "", ""},
        {"6", "", T, ""},
        {"7", "1", "", ""},
        {"6", "", T, ""},
        {"7", "2", "", ""},
        {"6", "", T, ""},
        {"6", "", "", "Η εκτέλεση σταμάτησε: ο πίνακας έφτασε το όριο των 6 γραμμών."},
    });
    EXPECT_EQ(run.table.ending, TraceEnding::StepLimit);
}

// A ΔΙΑΒΑΣΕ that finds no more input ends the run at its line; the values
// read before stay in the table.
TEST(TracedRun, RunningOutOfInput) {
    const TracedRun run = TraceProgram({
        "ΠΡΟΓΡΑΜΜΑ Είσοδος",   // 1
        "ΜΕΤΑΒΛΗΤΕΣ",          // 2
        "  ΑΚΕΡΑΙΕΣ: Α, Β",    // 3
        "  ΧΑΡΑΚΤΗΡΕΣ: Ο",     // 4
        "ΑΡΧΗ",                // 5
        "  ΔΙΑΒΑΣΕ Ο",         // 6
        "  ΔΙΑΒΑΣΕ Α",         // 7
        "  ΓΡΑΨΕ Ο, Α",        // 8
        "  ΔΙΑΒΑΣΕ Β",         // 9
        "  ΓΡΑΨΕ Β",           // 10
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",  // 11
    }, "Άννα\n7\n");
    // ΓΡΑΨΕ Ο, Α writes its values with no separator, which gives Άννα7.
    ExpectCells(run.table, {
        {"Γραμμή", "Α", "Β", "Ο", "Συνθήκη", "Έξοδος"},
        {"6", "", "", "Άννα", "", ""},
        {"7", "7", "", "", "", ""},
        {"8", "", "", "", "", "Άννα7"},
        {"9", "", "", "", "", "Η εκτέλεση σταμάτησε: το ΔΙΑΒΑΣΕ δεν βρήκε άλλη τιμή εισόδου."},
    });
    EXPECT_EQ(run.table.ending, TraceEnding::OutOfInput);
}

// A run-time error is the last row, at the line that failed, in Greek.
TEST(TracedRun, RuntimeErrorIsTheLastRow) {
    const TracedRun run = TraceProgram({
        "ΠΡΟΓΡΑΜΜΑ Διαίρεση",   // 1
        "ΜΕΤΑΒΛΗΤΕΣ",           // 2
        "  ΑΚΕΡΑΙΕΣ: Α, Β",     // 3
        "ΑΡΧΗ",                 // 4
        "  ΔΙΑΒΑΣΕ Α",          // 5
        "  Β <- 10 DIV Α",      // 6
        "  ΓΡΑΨΕ Β",            // 7
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",   // 8
    }, "0\n");
    ExpectCells(run.table, {
        {"Γραμμή", "Α", "Β", "Συνθήκη", "Έξοδος"},
        {"5", "0", "", "", ""},
        {"6", "", "", "", "Σφάλμα εκτέλεσης 200: διαίρεση με το μηδέν."},
    });
    EXPECT_EQ(run.table.ending, TraceEnding::RuntimeError);
    // The error code is also kept as a number, apart from the message text.
    EXPECT_EQ(run.table.runtimeError, 200);
}

}  // namespace
}  // namespace vireska::test

namespace vireska::test {
namespace {

// At the textbook level ΓΙΑ is a while loop: the counter and its test on
// one row each round, and past the limit at the end.
TEST(TracedRun, NegativeStepAtTheTextbookLevel) {
    // From 5 with step -2, the counter takes 5, 3 and 1 with true tests, and Σ goes 5, 8, 9. At -1
    // the test is false, and the counter and its test share that last row.
    const TracedRun run = TraceProgram({
        "ΠΡΟΓΡΑΜΜΑ Κάτω",                     // 1
        "ΜΕΤΑΒΛΗΤΕΣ",                         // 2
        "  ΑΚΕΡΑΙΕΣ: Ι, Σ",                   // 3
        "ΑΡΧΗ",                               // 4
        "  Σ <- 0",                           // 5
        "  ΓΙΑ Ι ΑΠΟ 5 ΜΕΧΡΙ 1 ΜΕ_ΒΗΜΑ -2",   // 6
        "    Σ <- Σ + Ι",                     // 7
        "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",                 // 8
        "  ΓΡΑΨΕ Σ",                          // 9
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",                 // 10
    }, "", LanguageLevel::Textbook);
    ExpectCells(run.table, {
        {"Γραμμή", "Ι", "Σ", "Συνθήκη", "Έξοδος"},
        {"5", "", "0", "", ""},
        {"6", "5", "", T, ""},
        {"7", "", "5", "", ""},
        {"6", "3", "", T, ""},
        {"7", "", "8", "", ""},
        {"6", "1", "", T, ""},
        {"7", "", "9", "", ""},
        {"6", "-1", "", F, ""},
        {"9", "", "", "", "9"},
    });
}

// A recursive function: a row for each call at its heading with its
// parameter, under the function's name, and for each return at its end;
// the value reaches the caller's line after the last return.
TEST(TracedRun, RecursiveFunctionAtTheTextbookLevel) {
    const TracedRun run = TraceProgram({
        "ΠΡΟΓΡΑΜΜΑ Αναδρομή",                        // 1
        "ΜΕΤΑΒΛΗΤΕΣ",                                // 2
        "  ΑΚΕΡΑΙΕΣ: Α",                             // 3
        "ΑΡΧΗ",                                      // 4
        "  Α <- Παραγοντικό(3)",                     // 5
        "  ΓΡΑΨΕ Α",                                 // 6
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",                        // 7
        "",                                          // 8
        "ΣΥΝΑΡΤΗΣΗ Παραγοντικό(Ν): ΑΚΕΡΑΙΑ",         // 9
        "ΜΕΤΑΒΛΗΤΕΣ",                                // 10
        "  ΑΚΕΡΑΙΕΣ: Ν",                             // 11
        "ΑΡΧΗ",                                      // 12
        "  ΑΝ Ν <= 1 ΤΟΤΕ",                          // 13
        "    Παραγοντικό <- 1",                      // 14
        "  ΑΛΛΙΩΣ",                                  // 15
        "    Παραγοντικό <- Ν * Παραγοντικό(Ν - 1)", // 16
        "  ΤΕΛΟΣ_ΑΝ",                                // 17
        "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ",                          // 18
    }, "", LanguageLevel::Textbook);
    const std::string call = "Κλήση Παραγοντικό", back = "Επιστροφή από Παραγοντικό";
    // The returns give 1, then 2 × 1 = 2, then 3 × 2 = 6, innermost first. Ν appears under the
    // function's name, once for each call.
    ExpectCells(run.table, {
        {"Γραμμή", "Α", "Παραγοντικό: Ν", "Συνθήκη", "Έξοδος"},
        {"9", "", "3", "", call},
        {"13", "", "", F, ""},
        {"9", "", "2", "", call},
        {"13", "", "", F, ""},
        {"9", "", "1", "", call},
        {"13", "", "", T, ""},
        {"18", "", "", "", back + ": 1"},
        {"18", "", "", "", back + ": 2"},
        {"18", "", "", "", back + ": 6"},
        {"5", "6", "", "", ""},
        {"6", "", "", "", "6"},
    });
    // A row's depth is the number of calls open at it. Each call row and each return row carry the
    // depth of their own call, so the returns go 3, 2, 1, and main's rows are at 0.
    std::vector<int> depths;
    for (const TraceRow& row : run.table.rows) depths.push_back(row.depth);
    EXPECT_EQ(depths, (std::vector<int>{1, 1, 2, 2, 3, 3, 3, 2, 1, 0, 0}));
}

}  // namespace
}  // namespace vireska::test
