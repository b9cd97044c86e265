// Every example program, end to end: vireska-translate turns it into Pascal,
// Free Pascal compiles that, and the program's output on the example's input
// must be the expected one, byte for byte. An example is three files:
// NAME.glo (Windows-1253, CR LF), NAME.in (standard input) and NAME.out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "Subprocess.h"

namespace vireska {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ExampleNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(VIRESKA_EXAMPLES_DIR))
        if (entry.path().extension() == ".glo") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The Pascal text with line numbers, for a compiler message to be read against.
std::string Numbered(const std::string& text) {
    std::istringstream lines(text);
    std::ostringstream numbered;
    int number = 0;
    for (std::string line; std::getline(lines, line);) numbered << ++number << '\t' << line << '\n';
    return numbered.str();
}

class ExampleProgram : public ::testing::TestWithParam<std::string> {
protected:
    std::string ExampleFile(const std::string& extension) const {
        return std::string(VIRESKA_EXAMPLES_DIR) + "/" + GetParam() + extension;
    }
};

TEST_P(ExampleProgram, TranslatesCompilesAndPrintsTheExpectedOutput) {
    ASSERT_TRUE(fs::exists(ExampleFile(".in"))) << "each example needs its input file";
    ASSERT_TRUE(fs::exists(ExampleFile(".out"))) << "each example needs its expected output";
    // Example files are what the window saves: every line ends in CR LF.
    const std::string source = test::ReadFileBytes(ExampleFile(".glo"));
    for (size_t at = source.find('\n'); at != std::string::npos; at = source.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && source[at - 1] == '\r') << "a line ending without CR at byte " << at;
    const std::string fpc = VIRESKA_FPC;
    if (fpc.empty()) GTEST_SKIP() << "the Free Pascal compiler (fpc) is not installed";

    test::ProcessResult translated = test::RunProcess({VIRESKA_TRANSLATE_TOOL, ExampleFile(".glo")});
    ASSERT_EQ(translated.exitCode, 0) << translated.err;
    ASSERT_FALSE(translated.out.empty());

    test::TemporaryFolder folder;
    folder.write("program.pas", translated.out);
    test::ProcessResult compiled =
        test::RunProcess({fpc, "-vew", "-oprogram", "program.pas"}, {}, folder.path());
    ASSERT_EQ(compiled.exitCode, 0) << compiled.out << compiled.err << "\nPascal:\n"
                                    << Numbered(translated.out);

    test::ProcessResult run = test::RunProcess({"./program"}, ExampleFile(".in"), folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, test::ReadFileBytes(ExampleFile(".out")));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleProgram, ::testing::ValuesIn(ExampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;  // a test name takes only [A-Za-z0-9_]
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace vireska
