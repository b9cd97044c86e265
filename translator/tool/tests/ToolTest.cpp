// vireska-translate from the outside: what each stream carries and the exit
// code, for programs that translate, programs with errors and bad input.
#include <gtest/gtest.h>

#include <sstream>

#include "Subprocess.h"
#include "TranslateCommand.h"
#include "vireska/Codepage.h"

namespace vireska::tool {
namespace {

// A small program with a selection, whose case labels come out of the
// translator as entries holding a line break.
const std::vector<std::string> SelectionProgram = {
    "ΠΡΟΓΡΑΜΜΑ Δοκιμή",
    "ΜΕΤΑΒΛΗΤΕΣ",
    "  ΑΚΕΡΑΙΕΣ: Α",
    "ΑΡΧΗ",
    "  ΕΠΙΛΕΞΕ Α",
    "    ΠΕΡΙΠΤΩΣΗ 1",
    "      ΓΡΑΨΕ 'ένα'",
    "    ΠΕΡΙΠΤΩΣΗ 2",
    "      ΓΡΑΨΕ 'δύο'",
    "  ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ",
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
};

// The expected output is UTF-8 with a single LF per line. Each "N: begin" line comes from an entry
// holding CR LF, which WritePascal must turn into a plain line break.
const char* const SelectionPascal =
    "program dokimi;\n"
    "var\n"
    "  a: longint;\n"
    "begin\n"
    "  case a of\n"
    "    1: begin\n"
    "      writeln('ένα');\n"
    "    end;\n"
    "    2: begin\n"
    "      writeln('δύο');\n"
    "    end;\n"
    "  end;\n"
    "end.\n";

// `Β` on the fifth line is never declared, which is why the error lines below all cite "(5)".
const std::vector<std::string> UndeclaredNameProgram = {
    "ΠΡΟΓΡΑΜΜΑ Δοκιμή", "ΜΕΤΑΒΛΗΤΕΣ", "ΑΚΕΡΑΙΕΣ: Α", "ΑΡΧΗ", "ΓΡΑΨΕ Β", "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
};

// Every line, the last included, gets a break. Since a final break makes no extra line, the
// program still counts 11 lines.
std::string Join(const std::vector<std::string>& lines, const std::string& lineBreak) {
    std::string text;
    for (const std::string& line : lines) text += line + lineBreak;
    return text;
}

// The programs are written here in UTF-8, but the tool reads Windows-1253 unless given --utf8. A
// failed conversion fails the test and yields an empty text.
std::string ToCp1253(const std::string& utf8) {
    std::optional<std::string> bytes = Utf8ToCp1253(utf8);
    EXPECT_TRUE(bytes.has_value()) << utf8;
    return bytes.value_or("");
}

// std::getline splits on LF only and drops it, which matches the '\n' the tool writes after every
// message.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// The tool runs in-process on string streams, with `sameDestination` left false, so headers appear
// on both streams.
ToolRun RunWith(const std::vector<std::string>& arguments, const std::string& standardInput = "") {
    std::istringstream in(standardInput);
    std::ostringstream out, err;
    int exitCode = RunToolWithArguments(arguments, in, out, err);
    return {exitCode, out.str(), err.str()};
}

class ToolTest : public ::testing::Test {
protected:
    test::TemporaryFolder folder;
};

TEST_F(ToolTest, TranslatedProgramGivesPascalOnOutputAndTheSummaryOnErrors) {
    // Files from Windows, from Linux and from old Macs read alike.
    for (const std::string lineBreak : {"\r\n", "\n", "\r"}) {
        // The same file name is rewritten each round, so every round reads only its own line
        // breaks.
        std::string path = folder.write("selection.glo", ToCp1253(Join(SelectionProgram, lineBreak)));
        ToolRun run = RunWith({path});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, SelectionPascal);
        std::vector<std::string> messages = LinesOf(run.err);
        // A successful translation leaves three message lines; the summary's 11 is the number of
        // lines in SelectionProgram.
        ASSERT_EQ(messages.size(), 3u) << run.err;  // two banner lines and the summary
        EXPECT_EQ(messages[2], "μεταφράστηκαν 11 γραμμές κώδικα.");
    }
}

TEST_F(ToolTest, Utf8InputTranslatesLikeTheSameTextInWindows1253) {
    // The file is left in UTF-8 and --utf8 converts it, so the Pascal must be the same as from the
    // Windows-1253 file.
    std::string path = folder.write("selection.txt", Join(SelectionProgram, "\n"));
    ToolRun run = RunWith({"--utf8", path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, SelectionPascal);
}

TEST_F(ToolTest, ErrorsGoToErrorOutputUnderTheFileNameAndNothingToOutput) {
    std::string path = folder.write("Άσκηση 1.glo",
                                    ToCp1253(Join(UndeclaredNameProgram, "\r\n")));
    ToolRun run = RunWith({path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    // The error line carries only the file name, Greek and space kept, converted back to UTF-8,
    // followed by the line number in parentheses.
    EXPECT_EQ(run.err, "Άσκηση 1.glo(5) Σφάλμα: Άγνωστο αναγνωριστικό: 'Β'\n");
}

TEST_F(ToolTest, StandardInputIsTheUnnamedDocument) {
    ToolRun empty = RunWith({"-"}, "");
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "Ανώνυμο(0) Σφάλμα: 'ΠΡΟΓΡΑΜΜΑ' αναμένεται\n");

    ToolRun program = RunWith({"-"}, ToCp1253(Join(UndeclaredNameProgram, "\r\n")));
    EXPECT_EQ(program.err, "Ανώνυμο(5) Σφάλμα: Άγνωστο αναγνωριστικό: 'Β'\n");
}

TEST_F(ToolTest, InputThatCannotBeReadIsOneLineAndExitTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string fileContents;  // written to "in.txt" first
        std::string message;
    } cases[] = {
        {{folder.path() + "/missing.glo"}, "",
         "vireska-translate: " + folder.path() + "/missing.glo: No such file or directory\n"},
        {{folder.path()}, "", "vireska-translate: " + folder.path() + ": Is a directory\n"},
        {{"--utf8", folder.path() + "/in.txt"}, "ΠΡΟΓΡΑΜΜΑ Α\nΓΡΑΨΕ Α ≤ 1\n",
         "vireska-translate: " + folder.path() +
             "/in.txt: line 2: the character '≤' (U+2264) has no place in Windows-1253\n"},
        {{"--utf8", folder.path() + "/in.txt"}, "ΠΡΟΓΡΑΜΜΑ \xC1\n",
         "vireska-translate: " + folder.path() + "/in.txt: line 1: invalid UTF-8 (byte 0xC1)\n"},
        {{"--frobnicate", "x.glo"}, "", "vireska-translate: unknown option '--frobnicate' (see --help)\n"},
        {{}, "", "vireska-translate: no input file (see --help)\n"},
    };
    for (const Case& c : cases) {
        // "in.txt" is rewritten for every case, even one that does not read it, so each case sees
        // only its own contents.
        folder.write("in.txt", c.fileContents);
        ToolRun run = RunWith(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
}

TEST_F(ToolTest, SeveralFilesAreHeadedOnBothStreamsAndTheWorstExitCodeWins) {
    std::string good = folder.write("good.glo", ToCp1253(Join(SelectionProgram, "\r\n")));
    std::string bad = folder.write("bad.glo", ToCp1253(Join(UndeclaredNameProgram, "\r\n")));
    std::string missing = folder.path() + "/missing.glo";

    // The exit code is the larger of 0 and 1. `bad` prints no Pascal, yet its header still goes to
    // `out`. On `err`, good's header is followed by its three message lines, then bad's header and
    // its one error: six lines.
    ToolRun run = RunWith({good, bad});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "==> " + good + " <==\n" + SelectionPascal + "==> " + bad + " <==\n");
    std::vector<std::string> messages = LinesOf(run.err);
    ASSERT_EQ(messages.size(), 6u) << run.err;
    EXPECT_EQ(messages[0], "==> " + good + " <==");
    EXPECT_EQ(messages[4], "==> " + bad + " <==");
    EXPECT_EQ(messages[5], "bad.glo(5) Σφάλμα: Άγνωστο αναγνωριστικό: 'Β'");

    // A file that cannot be read gives 2, and a later success does not lower it.
    EXPECT_EQ(RunWith({missing, good}).exitCode, 2);
    EXPECT_EQ(RunWith({good, good}).exitCode, 0);
}

TEST_F(ToolTest, StreamsThatMeetInOnePlaceGetEachHeaderOnce) {
    std::string good = folder.write("good.glo", ToCp1253(Join(SelectionProgram, "\r\n")));
    std::string missing = folder.path() + "/missing.glo";
    std::istringstream in;
    std::ostringstream out, err;
    // When both streams share one destination, headers go to `out` only, so each is seen once. The
    // missing file's complaint still goes to `err`.
    EXPECT_EQ(RunToolWithArguments({good, missing}, in, out, err, /*sameDestination=*/true), 2);
    EXPECT_EQ(out.str(), "==> " + good + " <==\n" + SelectionPascal + "==> " + missing + " <==\n");
    EXPECT_EQ(err.str().find("==>"), std::string::npos) << err.str();
}

TEST_F(ToolTest, HelpAndVersionGoToOutput) {
    ToolRun help = RunWith({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Help and version both go to standard output with exit code 0, leaving the error stream
    // empty.
    EXPECT_TRUE(help.out.starts_with("Usage: vireska-translate [--utf8] [--textbook] FILE...\n")) << help.out;
    EXPECT_EQ(help.err, "");
    ToolRun version = RunWith({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.starts_with("vireska-translate ")) << version.out;
}

// The built program itself: main() must pass the streams and exit code through.
TEST_F(ToolTest, BuiltToolReadsStandardInputAndReturnsTheExitCode) {
    // This test runs the real program: main() must hand its streams and the exit code through, and
    // "-" must read standard input as the unnamed document.
    test::ProcessResult good = test::RunProcessWithInput(
        {VIRESKA_TRANSLATE_TOOL, "-"}, ToCp1253(Join(SelectionProgram, "\r\n")));
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_EQ(good.out, SelectionPascal);

    test::ProcessResult bad = test::RunProcessWithInput(
        {VIRESKA_TRANSLATE_TOOL, "-"}, ToCp1253(Join(UndeclaredNameProgram, "\r\n")));
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "Ανώνυμο(5) Σφάλμα: Άγνωστο αναγνωριστικό: 'Β'\n");

    // With no arguments and an empty standard input, the usage complaint must still reach standard
    // error with exit code 2.
    test::ProcessResult usage = test::RunProcess({VIRESKA_TRANSLATE_TOOL});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.err, "vireska-translate: no input file (see --help)\n");
}

}  // namespace
}  // namespace vireska::tool
