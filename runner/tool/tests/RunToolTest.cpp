// vireska-run from the outside, with the real translator and Free Pascal:
// programs that stop on each kind of run-time error, output that must come
// through byte for byte, compile and translation errors, the time limit.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FreePascal.h"
#include "RunCommand.h"
#include "Subprocess.h"

namespace vireska::run {
namespace {

using test::ProcessResult;
using test::RunProcessWithInput;
using test::TemporaryFolder;

// This is true when FirstMissingFile finds nothing missing from the located compiler setup.
bool HaveFreePascal() {
    return !FirstMissingFile(LocateFreePascal());
}

// Lines 1-7 of every program; the case's line is line 8.
std::string Program(const std::string& line) {
    return "ΠΡΟΓΡΑΜΜΑ Σφάλματα\n"
           "ΜΕΤΑΒΛΗΤΕΣ\n"
           "  ΑΚΕΡΑΙΕΣ: ι, κ, Π[5]\n"
           "  ΠΡΑΓΜΑΤΙΚΕΣ: χ\n"
           "ΑΡΧΗ\n"
           "  ΔΙΑΒΑΣΕ κ\n"
           "  ΓΡΑΨΕ 'πριν'\n"
           "  " + line + "\n"
           "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n";
}

// --utf8 is always passed because these sources are UTF-8 strings. Extra options go before the
// file, so they are parsed as options.
ProcessResult RunTool(const TemporaryFolder& folder, const std::string& program, const std::string& input,
                      std::vector<std::string> options = {}) {
    const std::string file = folder.write("program.glo", program);
    std::vector<std::string> argv{VIRESKA_RUN_TOOL, "--utf8"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(file);
    return RunProcessWithInput(argv, input);
}

struct RuntimeCase {
    const char* what;
    const char* line;       // line 8
    const char* input;
    int glossaLine;
    const char* sentence;   // after "Σφάλμα εκτέλεσης στη γραμμή N: "
    // This detail is printed indented on its own line under the line's text.
    const char* detail;     // the line after the line's text; "" for none
    const char* output;     // what the program wrote before it stopped
};

const RuntimeCase kRuntimeCases[] = {
    {"index past the array's end", "Π[κ] <- 1", "6\n", 8, "ένας δείκτης βγήκε έξω από τα όρια του πίνακα",
     "ο πίνακας Π έχει θέσεις 1 έως 5", "πριν\n"},
    {"index below the array's start", "Π[κ - 1] <- 1", "1\n", 8, "ένας δείκτης βγήκε έξω από τα όρια του πίνακα",
     "ο πίνακας Π έχει θέσεις 1 έως 5", "πριν\n"},
    {"integer division by zero", "ι <- 10 DIV κ", "0\n", 8,
     "διαίρεση με το μηδέν (ο διαιρέτης μιας DIV ή MOD είναι 0)", "", "πριν\n"},
    {"real division by zero", "χ <- 1 / κ", "0\n", 8,
     "διαίρεση με το μηδέν (ο διαιρέτης μιας / είναι 0, ή ΛΟΓ του 0)", "", "πριν\n"},
    {"integer overflow", "ι <- κ * κ", "100000\n", 8,
     "μια ΑΚΕΡΑΙΑ τιμή βγήκε έξω από τα όρια που επιτρέπονται (από -2147483648 έως 2147483647)", "", "πριν\n"},
    {"text typed for a number", "ι <- κ", "δέκα\n", 6,
     "δόθηκε κάτι που δεν είναι αριθμός του σωστού είδους εκεί που η ΔΙΑΒΑΣΕ περίμενε αριθμό", "δόθηκε: «δέκα»", ""},
    {"square root of a negative number", "χ <- Τ_Ρ(κ)", "-1\n", 8,
     "μη επιτρεπτή πράξη με πραγματικούς αριθμούς (για παράδειγμα Τ_Ρ αρνητικού αριθμού)",
     "η Τ_Ρ θέλει αριθμό μεγαλύτερο ή ίσο του 0", "πριν\n"},
    {"logarithm of zero", "χ <- ΛΟΓ(κ)", "0\n", 8,
     "διαίρεση με το μηδέν (ο διαιρέτης μιας / είναι 0, ή ΛΟΓ του 0)", "ο ΛΟΓ θέλει αριθμό μεγαλύτερο του 0", "πριν\n"},
};

class RuntimeErrorTest : public ::testing::TestWithParam<RuntimeCase> {};

// The Greek message on standard error names the line and shows its text;
// what the program wrote before comes through first, whole.
TEST_P(RuntimeErrorTest, StopsWithTheGreekMessageAtTheLine) {
    if (!HaveFreePascal()) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    const RuntimeCase& c = GetParam();
    TemporaryFolder folder;
    const ProcessResult result = RunTool(folder, Program(c.line), c.input);
    EXPECT_EQ(result.exitCode, ExitRuntimeError) << result.err;
    EXPECT_EQ(result.out, c.output);
    const std::string lineText = c.glossaLine == 6 ? "ΔΙΑΒΑΣΕ κ" : c.line;
    // Standard error must match exactly: a leading newline, the sentence, an indented "N | text",
    // and the detail line when there is one.
    std::string expected = "\nΣφάλμα εκτέλεσης στη γραμμή " + std::to_string(c.glossaLine) + ": " + c.sentence +
                           "\n    " + std::to_string(c.glossaLine) + " | " + lineText + "\n";
    if (*c.detail) expected += std::string("    ") + c.detail + "\n";
    EXPECT_EQ(result.err, expected);
}

INSTANTIATE_TEST_SUITE_P(RealCompiler, RuntimeErrorTest, ::testing::ValuesIn(kRuntimeCases));

// At the textbook level, inside a subprogram: the line of the subprogram,
// for a fault in its body and for a recursion without end.
TEST(RunTool, TextbookSubprogramErrorsNameTheirLine) {
    if (!HaveFreePascal()) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    const struct {
        const char* body;  // line 14, in the function
        const char* input;
        const char* sentence;
    } cases[] = {
        {"Π <- 100 DIV Ν", "0\n", "διαίρεση με το μηδέν (ο διαιρέτης μιας DIV ή MOD είναι 0)"},
        {"Π <- Π(Ν + 1) + 1", "1\n",
         "η στοίβα γέμισε: πάρα πολλές κλήσεις υποπρογραμμάτων η μία μέσα στην άλλη "
         "(μήπως ένα υποπρόγραμμα καλεί τον εαυτό του χωρίς τέλος;)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        TemporaryFolder folder;
        const ProcessResult result = RunTool(folder,
                                             std::string("ΠΡΟΓΡΑΜΜΑ Υποπρόγραμμα\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: Κ\nΑΡΧΗ\n"
                                                         "  ΔΙΑΒΑΣΕ Κ\n  ΓΡΑΨΕ 'πριν'\n  ΓΡΑΨΕ Π(Κ)\n"
                                                         "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n\n"
                                                         "ΣΥΝΑΡΤΗΣΗ Π(Ν): ΑΚΕΡΑΙΑ\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: Ν\nΑΡΧΗ\n  ") +
                                                 c.body + "\nΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ\n",
                                             c.input, {"--textbook"});
        EXPECT_EQ(result.exitCode, ExitRuntimeError) << result.err;
        EXPECT_EQ(result.out, "πριν\n");
        // find is used here instead of equality, so lines after the expected text do not fail the
        // test.
        EXPECT_NE(result.err.find(std::string("Σφάλμα εκτέλεσης στη γραμμή 14: ") + c.sentence + "\n    14 | " + c.body),
                  std::string::npos)
            << result.err;
    }
}

// A program that ends normally: its output byte for byte (twenty thousand
// lines, Greek included), nothing on standard error, exit status 0.
TEST(RunTool, LongOutputComesThroughByteForByteAndNothingElse) {
    if (!HaveFreePascal()) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    TemporaryFolder folder;
    const ProcessResult result = RunTool(folder,
                                         "ΠΡΟΓΡΑΜΜΑ Πολλές\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι, ν\nΑΡΧΗ\n  ΔΙΑΒΑΣΕ ν\n"
                                         "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ ν\n    ΓΡΑΨΕ 'γραμμή ', ι\n"
                                         "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n",
                                         "20000\n");
    std::string expected;
    // The expected output is 20000 lines of "γραμμή i". Comparing inside EXPECT_TRUE reports only
    // the size on a mismatch, not all 20000 lines.
    for (int i = 1; i <= 20000; ++i) expected += "γραμμή " + std::to_string(i) + "\n";
    EXPECT_EQ(result.exitCode, ExitRan) << result.err;
    EXPECT_TRUE(result.out == expected) << "output of " << result.out.size() << " bytes differs";
    EXPECT_EQ(result.err, "");
}

// The long output of a program that then stops on an error is not lost.
TEST(RunTool, OutputBeforeARuntimeErrorIsKeptWhole) {
    if (!HaveFreePascal()) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    TemporaryFolder folder;
    const ProcessResult result = RunTool(folder,
                                         "ΠΡΟΓΡΑΜΜΑ Πολλές\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι, ν\nΑΡΧΗ\n  ΔΙΑΒΑΣΕ ν\n"
                                         "  ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 5000\n    ΓΡΑΨΕ ι\n"
                                         "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n  ΓΡΑΨΕ ι DIV ν\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n",
                                         "0\n");
    std::string expected;
    for (int i = 1; i <= 5000; ++i) expected += std::to_string(i) + "\n";
    EXPECT_EQ(result.exitCode, ExitRuntimeError);
    EXPECT_TRUE(result.out == expected) << "output of " << result.out.size() << " bytes differs";
    EXPECT_NE(result.err.find("Σφάλμα εκτέλεσης στη γραμμή 9: διαίρεση με το μηδέν"), std::string::npos)
        << result.err;
}

TEST(RunTool, CompileErrorsAreExplainedAtTheGlossaLineWithItsText) {
    if (!HaveFreePascal()) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    TemporaryFolder folder;
    // Putting a real into an integer gets through translation but not the compiler. The raw line
    // names program.pas because Run compiles under the name "program".
    const ProcessResult result = RunTool(folder, Program("ι <- χ"), "1\n");
    EXPECT_EQ(result.exitCode, ExitCompileErrors);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Γραμμή 8: μια ΠΡΑΓΜΑΤΙΚΗ τιμή δεν μπορεί να εκχωρηθεί σε ΑΚΕΡΑΙΑ μεταβλητή"
                              " (το ακέραιο μέρος της το δίνει η Α_Μ)\n    8 | ι <- χ\n    (fpc: program.pas("),
              std::string::npos)
        << result.err;
}

TEST(RunTool, TranslationErrorsAndBadInputHaveTheirOwnExitCodes) {
    TemporaryFolder folder;
    const ProcessResult translation = RunTool(folder, Program("ΓΡΑΨΕ ω"), "");
    EXPECT_EQ(translation.exitCode, ExitTranslationErrors);
    EXPECT_NE(translation.err.find("program.glo(8) Σφάλμα: "), std::string::npos) << translation.err;

    const ProcessResult missing = RunProcessWithInput({VIRESKA_RUN_TOOL, folder.path() + "/none.glo"}, "");
    EXPECT_EQ(missing.exitCode, ExitTrouble);
    // Each argument list fails in ParseArguments before any file is read, so a.glo never needs to
    // exist.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"-"}, {"--timeout", "0", "a.glo"}, {"--timeout", "x", "a.glo"},
          {"--bogus", "a.glo"}, {"a.glo", "b.glo"}}) {
        std::vector<std::string> argv{VIRESKA_RUN_TOOL};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        EXPECT_EQ(RunProcessWithInput(argv, "").exitCode, ExitTrouble) << ::testing::PrintToString(arguments);
    }
}

// Every process whose command line mentions `text`.
std::vector<int> ProcessesMentioning(const std::string& text) {
    std::vector<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream commandLine(entry.path() / "cmdline");
        const std::string arguments{std::istreambuf_iterator<char>(commandLine), {}};
        if (arguments.find(text) != std::string::npos) found.push_back(std::stoi(name));
    }
    return found;
}

// An endless loop under --timeout: exit status 6, the program is gone, and
// so is the temporary folder.
TEST(RunTool, TheTimeLimitEndsTheProgramAndLeavesNothingBehind) {
    if (!HaveFreePascal()) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    TemporaryFolder folder;
    // Pointing TMPDIR here makes the tool, which inherits the environment, create its folder
    // inside `temporaries`.
    TemporaryFolder temporaries;  // where the tool makes its own folder
    const char* previous = std::getenv("TMPDIR");
    const std::string saved = previous ? previous : "";
    setenv("TMPDIR", temporaries.path().c_str(), 1);
    const ProcessResult result = RunTool(folder,
                                         "ΠΡΟΓΡΑΜΜΑ Ατέρμονο\nΜΕΤΑΒΛΗΤΕΣ\n  ΑΚΕΡΑΙΕΣ: ι\nΑΡΧΗ\n  ι <- 0\n"
                                         "  ΟΣΟ ι >= 0 ΕΠΑΝΑΛΑΒΕ\n    ι <- 1\n  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\n"
                                         "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\n",
                                         "", {"--timeout", "1.5"});
    // TMPDIR is restored, or removed if it was unset, so later tests see the original environment.
    if (previous) setenv("TMPDIR", saved.c_str(), 1);
    else unsetenv("TMPDIR");
    EXPECT_EQ(result.exitCode, ExitTimeLimit) << result.err;
    EXPECT_NE(result.err.find("πέρασε το όριο χρόνου"), std::string::npos) << result.err;
    // An empty folder and no process naming it show that the folder was removed and the compiled
    // program that ran from there was ended.
    EXPECT_TRUE(std::filesystem::is_empty(temporaries.path()));
    EXPECT_EQ(ProcessesMentioning(temporaries.path()), std::vector<int>{});
}

}  // namespace
}  // namespace vireska::run
