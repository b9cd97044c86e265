// The trace build on the statement shapes of subprograms and of a ΓΙΑ
// written as a while loop: translations given here line by line, in the
// shapes the textbook language is translated into, then traced through the
// real compiler and compared with tables derived by hand.
#include "TraceTestSupport.h"

namespace vireska::test {
namespace {

const std::string T = "ΑΛΗΘΗΣ", F = "ΨΕΥΔΗΣ";

TranslationResult Shapes(const std::vector<std::pair<std::string, int>>& lines,
                         std::vector<DeclaredVariable> variables) {
    TranslationResult result;
    for (const auto& [text, source] : lines) {
        result.pascalLines.push_back(text);
        result.codeLineSource.push_back(source);
    }
    for (DeclaredVariable& variable : variables) {
        variable.glossaName = Utf8ToCp1253(variable.glossaName).value();
        variable.scope = Utf8ToCp1253(variable.scope).value();
    }
    result.variables = std::move(variables);
    return result;
}

using Type = DeclaredVariable::Type;

// A recursive function and a procedure that changes its caller's variable:
// each call a row at the subprogram's heading with its parameter, each
// return a row at its end, the locals under the subprogram's name, the
// caller's variable after the call on the calling line.
TEST(SubprogramTrace, RecursiveFunctionAndProcedure) {
    const TracedRun run = TraceTranslation(Shapes({
        {"program anadromi;", 1},
        {"{$B+,R+,Q+,S+}", 0},
        {"function paragontiko(n: longint): longint;", 10},
        {"begin", 13},
        {"  if n <= 1 then begin", 14},
        {"    paragontiko := 1;", 15},
        {"  end", 16},
        {"  else begin", 16},
        {"    paragontiko := n * paragontiko(n - 1);", 17},
        {"  end;", 18},
        {"end;", 19},
        {"procedure diplo(var h: longint);", 20},
        {"begin", 23},
        {"  h := 2 * h;", 24},
        {"end;", 25},
        {"var", 2},
        {"  a, v: longint;", 3},
        {"begin", 4},
        {"  v := 4;", 5},
        {"  diplo(v);", 6},
        {"  a := paragontiko(3);", 7},
        {"  writeln(a, ' ', v);", 8},
        {"end.", 9},
    }, {{"Α", "a", Type::Integer, {}, ""},
        {"Β", "v", Type::Integer, {}, ""},
        {"Ν", "n", Type::Integer, {}, "Παραγοντικό"},
        {"Χ", "h", Type::Integer, {}, "Διπλό"}}), "");
    const std::string call = "Κλήση Παραγοντικό", back = "Επιστροφή από Παραγοντικό";
    ExpectCells(run.table, {
        {"Γραμμή", "Α", "Β", "Παραγοντικό: Ν", "Διπλό: Χ", "Συνθήκη", "Έξοδος"},
        {"5", "", "4", "", "", "", ""},
        {"20", "", "", "", "4", "", "Κλήση Διπλό"},
        {"24", "", "", "", "8", "", ""},
        {"25", "", "", "", "", "", "Επιστροφή από Διπλό"},
        {"6", "", "8", "", "", "", ""},
        {"10", "", "", "3", "", "", call},
        {"14", "", "", "", "", F, ""},
        {"10", "", "", "2", "", "", call},
        {"14", "", "", "", "", F, ""},
        {"10", "", "", "1", "", "", call},
        {"14", "", "", "", "", T, ""},
        {"19", "", "", "", "", "", back + ": 1"},
        {"19", "", "", "", "", "", back + ": 2"},
        {"19", "", "", "", "", "", back + ": 6"},
        {"7", "6", "", "", "", "", ""},
        {"8", "", "", "", "", "", "6 8"},
    });
    const std::vector<int> depths = {0, 1, 1, 1, 0, 1, 1, 2, 2, 3, 3, 3, 2, 1, 0, 0};
    for (std::size_t r = 0; r < depths.size() && r < run.table.rows.size(); ++r)
        EXPECT_EQ(run.table.rows[r].depth, depths[r]) << r;
    // The side panel: a return gives the caller's locals back.
    const auto n = [&](std::size_t row) { return run.table.ValuesAt(row)[2]; };
    EXPECT_EQ(n(10), "1");
    EXPECT_EQ(n(11), "2");
    EXPECT_EQ(n(12), "3");
    EXPECT_EQ(n(13), "");
    EXPECT_EQ(run.table.ValuesAt(4), (std::vector<std::string>{"", "8", "", ""}));
}

// A ΓΙΑ with a negative step as its while loop: the counter and its test on
// one row, the counter one step past the limit at the end.
TEST(SubprogramTrace, CountedLoopWithANegativeStepAsAWhileLoop) {
    const TracedRun run = TraceTranslation(Shapes({
        {"program kato;", 1},
        {"var", 2},
        {"  i: longint;", 3},
        {"begin", 4},
        {"  i := 3;", 5},
        {"  while i >= 1 do begin", 5},
        {"    writeln(i);", 6},
        {"    i := i - 2;", 5},
        {"  end;", 7},
        {"end.", 8},
    }, {{"Ι", "i", Type::Integer, {}, ""}}), "");
    ExpectCells(run.table, {
        {"Γραμμή", "Ι", "Συνθήκη", "Έξοδος"},
        {"5", "3", T, ""},
        {"6", "", "", "3"},
        {"5", "1", T, ""},
        {"6", "", "", "1"},
        {"5", "-1", F, ""},
    });
}

}  // namespace
}  // namespace vireska::test

namespace vireska::test {
namespace {

// With the sysutils unit a run-time error becomes an exception that ends
// the program with a code of its own: the table still names the error.
TEST(SubprogramTrace, RuntimeErrorUnderSysutils) {
    const TracedRun run = TraceTranslation(Shapes({
        {"program diairesi;", 1},
        {"uses sysutils;", 0},
        {"var", 2},
        {"  a, b: longint;", 3},
        {"begin", 4},
        {"  a := 0;", 5},
        {"  b := 10 div a;", 6},
        {"end.", 7},
    }, {{"Α", "a", Type::Integer, {}, ""}, {"Β", "b", Type::Integer, {}, ""}}), "");
    ExpectCells(run.table, {
        {"Γραμμή", "Α", "Β", "Συνθήκη", "Έξοδος"},
        {"5", "0", "", "", ""},
        {"6", "", "", "", "Σφάλμα εκτέλεσης 200: διαίρεση με το μηδέν."},
    });
}

}  // namespace
}  // namespace vireska::test
