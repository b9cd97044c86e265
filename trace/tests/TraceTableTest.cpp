// The table from records written by hand, its text forms, the input carried
// by comment lines, and the trace build of every golden program.
#include <gtest/gtest.h>

#include <filesystem>

#include "TraceInput.h"
#include "TraceTestSupport.h"

namespace vireska::test {
namespace {

// These are five variables of every type, two of them arrays. The array sizes {3} and {2, 2} give
// the element columns Π[…] and Μ[…, …] seen below.
std::vector<DeclaredVariable> Variables() {
    using Type = DeclaredVariable::Type;
    return {
        {Utf8ToCp1253("Α").value(), "a", Type::Integer, {}, ""},
        {Utf8ToCp1253("Π").value(), "p", Type::Real, {3}, ""},
        {Utf8ToCp1253("Κ").value(), "k", Type::Text, {}, ""},
        {Utf8ToCp1253("Λ").value(), "l", Type::Logical, {}, ""},
        {Utf8ToCp1253("Μ").value(), "m", Type::Integer, {2, 2}, ""},
    };
}

// 2.5 as the decimal of its 64 bits.
const std::string kTwoAndAHalf = "4612811918334230528";

// Each L starts a step at its line, and V sets variable, indices and value. C is a condition, O is
// output of a counted length, R is an error code and E is the ending. A text like 7:a,"b"\tc has
// seven characters, and a real is the integer spelling of its bits.
const std::string kRecords =
    "L5\nV0 0 0 -3\n"
    "L6\nV1 2 0 " + kTwoAndAHalf + "\n"
    "L7\nC1\n"
    "L8\n"                                   // a step that gave nothing: no row
    "L9\nV2 0 0 7:a,\"b\"\tc\nV3 0 0 1\n"
    "L10\nO5:x\ny=1\nO1:\n\n"                // output in two pieces, its line end dropped
    "L11\nV4 2 1 7\nV1 1 0 0\nV0 0 0 4\nV0 0 0 5\n"  // the last value of a step counts
    "R201\nEr\n";

TEST(TraceTable, RowsColumnsAndTheLastRowFromRecords) {
    const TraceTable table = ReadTrace(kRecords, Variables(), {});
    ExpectCells(table, {
        {"Γραμμή", "Α", "Π[2]", "Π[1]", "Κ", "Λ", "Μ[2, 1]", "Συνθήκη", "Έξοδος"},
        {"5", "-3", "", "", "", "", "", "", ""},
        {"6", "", "2.5", "", "", "", "", "", ""},
        {"7", "", "", "", "", "", "", "ΑΛΗΘΗΣ", ""},
        {"9", "", "", "", "a,\"b\"\tc", "ΑΛΗΘΗΣ", "", "", ""},
        {"10", "", "", "", "", "", "", "", "x\ny=1"},
        {"11", "5", "", "0", "", "", "7", "", ""},
        {"11", "", "", "", "", "", "", "", "Σφάλμα εκτέλεσης 201: τιμή έξω από τα όρια (π.χ. δείκτης πίνακα)."},
    });
    EXPECT_EQ(table.ValuesAt(3), (std::vector<std::string>{"-3", "2.5", "", "a,\"b\"\tc", "ΑΛΗΘΗΣ", ""}));
    // At row 5 both Π elements have been set, 2.5 and then 0, yet the entry reads 2.5. Μ now reads
    // 7.
    EXPECT_EQ(table.ValuesAt(5), (std::vector<std::string>{"5", "2.5", "0", "a,\"b\"\tc", "ΑΛΗΘΗΣ", "7"}));
}

// A record file cut anywhere (a run stopped from outside) gives the rows
// read so far and a last row for the missing end; it never fails.
TEST(TraceTable, CutRecordsEndWithTheGivenEnding) {
    // Every prefix is tried, from the empty string up to one byte short of the whole. Each one has
    // to give at least the ending row, and that row names the 5 seconds the test expects under the
    // default limits.
    for (std::size_t cut = 0; cut < kRecords.size(); ++cut) {
        const TraceTable table =
            ReadTrace(kRecords.substr(0, cut), Variables(), {}, TraceEnding::TimeLimit);
        ASSERT_FALSE(table.rows.empty()) << cut;
        EXPECT_EQ(table.rows.back().message, "Η εκτέλεση σταμάτησε: πέρασε το όριο των 5 δευτερολέπτων.") << cut;
    }
    // V9 names a variable past the five that are declared. The expected ending is NoEnd even
    // though an E0 record follows it.
    EXPECT_EQ(ReadTrace("L1\nV9 0 0 1\nE0\n", Variables(), {}).ending, TraceEnding::NoEnd);
    // A function's return carries its value, of any type.
    const TraceTable calls = ReadTrace(
        "L3\nP3 1:f\nL9\nQr " + kTwoAndAHalf + "\nL3\nP3 1:g\nL9\nQt 3:abc\nL3\nP3 1:h\nL9\nQ\n"
        "L3\nP3 1:b\nL9\nQb 1\nE0\n", Variables(), {});
    // Each P call and each Q return makes its own row, giving four pairs. The letter after Q picks
    // how the value is read: real bits, counted text, logical, or none at all.
    ASSERT_EQ(calls.rows.size(), 8u);
    EXPECT_EQ(calls.rows[1].message, "Επιστροφή από f: 2.5");
    EXPECT_EQ(calls.rows[3].message, "Επιστροφή από g: abc");
    EXPECT_EQ(calls.rows[5].message, "Επιστροφή από h");
    EXPECT_EQ(calls.rows[7].message, "Επιστροφή από b: ΑΛΗΘΗΣ");
    EXPECT_EQ(calls.ending, TraceEnding::Normal);
    const TraceTable timed = ReadTrace("L4\nC1\nL5\nEt\n", Variables(), {10000, 3});
    EXPECT_EQ(timed.ending, TraceEnding::TimeLimit);
    ASSERT_EQ(timed.rows.size(), 2u);
    EXPECT_EQ(timed.rows[1].line, 5);
    EXPECT_EQ(timed.rows[1].message, "Η εκτέλεση σταμάτησε: πέρασε το όριο των 3 δευτερολέπτων.");
}

// Simple CSV reading for the round trip: quoted fields with doubled quotes,
// line ends inside quotes.
std::vector<std::vector<std::string>> ParseCsv(std::string text) {
    // The CSV has to start with the UTF-8 byte order mark, and the reader strips it before
    // parsing.
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF"));
    text.erase(0, 3);
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote, and the index moves past the
            // second one.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else if (c == '"') quoted = false;
            else field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    // The text has to end with CRLF, which leaves an empty trailing row; that row is removed here.
    EXPECT_TRUE(rows.back().empty() && field.empty());
    rows.pop_back();
    return rows;
}

TEST(TraceTable, CsvReadsBackCellByCell) {
    const TraceTable table = ReadTrace(kRecords, Variables(), {});
    // The CSV is read back and compared with Cells, header included, so quoting and line ends
    // inside cells survive the round trip.
    EXPECT_EQ(ParseCsv(TraceToCsv(table)), Cells(table));
}

TEST(TraceTable, TsvKeepsOneLinePerRow) {
    const std::string tsv = TraceToTsv(ReadTrace(kRecords, Variables(), {}));
    // Each row stays on one line. The tab and the line end inside cells become spaces, so the 9
    // and 10 rows below read "a,"b" c" and "x y=1".
    EXPECT_TRUE(tsv.starts_with("Γραμμή\tΑ\tΠ[2]\tΠ[1]\tΚ\tΛ\tΜ[2, 1]\tΣυνθήκη\tΈξοδος\n"));
    EXPECT_NE(tsv.find("\n9\t\t\t\ta,\"b\" c\tΑΛΗΘΗΣ\t\t\t\n"), std::string::npos) << tsv;
    EXPECT_NE(tsv.find("\n10\t\t\t\t\t\t\t\tx y=1\n"), std::string::npos) << tsv;
    // The header and seven rows each end in one line end, so there are 8 in total.
    EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), 8);
}

TEST(TraceTable, RealsArePlainDecimals) {
    // These cases show there is never an exponent and -0 prints as 0. The rounding is to 15
    // significant digits: 0.1 + 0.2 becomes 0.300000000000000 and is trimmed to 0.3, and 1/3 keeps
    // fifteen 3s.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {-0.0, "0"},      {3, "3"},           {2.5, "2.5"},
        {-0.001, "-0.001"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"},
        {1e20, "100000000000000000000"}, {1.5e-7, "0.00000015"}, {123456.789, "123456.789"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatReal(value), text) << value;
}

TEST(TraceInput, ValuesFromCommentLines) {
    // Only lines that begin with ! ΕΙΣΟΔΟΣ (spaces allowed around the colon) give input, and each
    // value goes on its own line. Quotes are removed, '' becomes ', quoted commas are kept, and a
    // trailing comma adds nothing. The comment after code and the line with no colon give nothing.
    EXPECT_EQ(InputFromComments({"! ΕΙΣΟΔΟΣ: 5, 'Άννα', 3.2", "ΠΡΟΓΡΑΜΜΑ Π",
                                 "  !ΕΙΣΟΔΟΣ :'it''s, ok' ,ΑΛΗΘΗΣ,", "! άλλο σχόλιο",
                                 "Α <- 1 ! ΕΙΣΟΔΟΣ: 9", "! ΕΙΣΟΔΟΣ 4"}),
              "5\nΆννα\n3.2\nit's, ok\nΑΛΗΘΗΣ\n");
    EXPECT_EQ(InputFromComments({"ΠΡΟΓΡΑΜΜΑ Π"}), "");
}

std::vector<std::string> SourceLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream text(ReadWholeFile(path));
    for (std::string line; std::getline(text, line);) {
        // Files may use CRLF line ends, and getline leaves the \r in place, so it is stripped
        // here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Every golden program that translates, at either level, gives a traced
// program that the real compiler accepts.
TEST(TraceBuild, EveryGoldenProgramCompilesTraced) {
    int built = 0;
    const std::pair<const char*, LanguageLevel> folders[] = {
        {VIRESKA_TRANSLATOR_TEST_DATA, LanguageLevel::Default},
        {VIRESKA_TRANSLATOR_TEST_DATA "-textbook", LanguageLevel::Textbook},
    };
    for (const auto& [folder, level] : folders) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".glo") continue;
            // The golden files are read as UTF-8 and turned into code page 1253, which Translate
            // takes.
            const TranslationResult result =
                Translate(ToCp1253(SourceLines(entry.path().string())), UnnamedDocument, level);
            // Programs that fail to translate are skipped and not counted; only compiling is
            // checked, and nothing is run.
            if (result.failed) continue;
            TemporaryFolder work;
            std::string pascal;
            for (const std::string& line : BuildTracedProgram(result))
                pascal += Cp1253ToUtf8(line) + "\r\n";
            const std::string source = work.write("traced.pas", pascal);
            work.write(std::string(TraceUnitName) + ".pas", TraceUnitSource());
            const ProcessResult compiled =
                RunProcess({"fpc", "-l-", "-Xs", "-FU" + work.path(), source});
            EXPECT_EQ(compiled.exitCode, 0) << entry.path() << "\n" << compiled.out << pascal;
            ++built;
        }
    }
    // More than ten builds have to happen, so an empty or wrong test data folder cannot pass
    // unnoticed.
    EXPECT_GT(built, 10);
}

// Every example program, at its level, runs traced on its input to its end
// (a limit above the ten thousand rows of the recursive example's calls).
TEST(TraceBuild, EveryExampleRunsTracedToItsEnd) {
    const std::pair<const char*, LanguageLevel> folders[] = {
        {VIRESKA_EXAMPLES, LanguageLevel::Default},
        {VIRESKA_EXAMPLES "/textbook", LanguageLevel::Textbook},
    };
    int traced = 0;
    for (const auto& [folder, level] : folders) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".glo") continue;
            std::vector<std::string> utf8;
            // The example files are in code page 1253, and TraceProgram takes UTF-8, so each line
            // is converted first.
            for (const std::string& line : SourceLines(entry.path().string()))
                utf8.push_back(Cp1253ToUtf8(line));
            std::filesystem::path input = entry.path();
            input.replace_extension(".in");
            // A missing .in file reads as empty input. The limits are 200,000 steps and 30
            // seconds.
            const TracedRun run =
                TraceProgram(utf8, ReadWholeFile(input.string()), level, {200000, 30});
            EXPECT_EQ(run.table.ending, TraceEnding::Normal)
                << entry.path() << "\n" << TraceToTsv(run.table);
            EXPECT_FALSE(run.table.rows.empty()) << entry.path();
            ++traced;
        }
    }
    // As with the golden programs, more than ten examples have to be traced.
    EXPECT_GT(traced, 10);
}

}  // namespace
}  // namespace vireska::test
