// Every example program, end to end: vireska-translate turns it into Pascal,
// Free Pascal compiles that, and the program's output on the example's input
// must be the expected one, byte for byte. An example is three files:
// NAME.glo (Windows-1253, CR LF), NAME.in (standard input) and NAME.out.
// The examples of examples/textbook are translated at the textbook level
// (--textbook); their expected outputs follow ΓΛΩΣΣΑ's meaning (reals in
// plain decimals, ΑΛΗΘΗΣ/ΨΕΥΔΗΣ, items separated by one blank).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "Subprocess.h"

namespace vireska {
namespace {

namespace fs = std::filesystem;

struct Example {
    std::string folder;  // under examples/: "" or "textbook"
    std::string name;
    bool textbook() const { return folder == "textbook"; }
};

void PrintTo(const Example& example, std::ostream* out) { *out << example.folder << "/" << example.name; }

std::vector<Example> Examples() {
    std::vector<Example> examples;
    for (const char* folder : {"", "textbook"}) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(std::string(VIRESKA_EXAMPLES_DIR) + "/" + folder))
            if (entry.path().extension() == ".glo") names.push_back(entry.path().stem().string());
        std::sort(names.begin(), names.end());
        for (std::string& name : names) examples.push_back({folder, std::move(name)});
    }
    return examples;
}

// The Pascal text with line numbers, for a compiler message to be read against.
std::string Numbered(const std::string& text) {
    std::istringstream lines(text);
    std::ostringstream numbered;
    int number = 0;
    for (std::string line; std::getline(lines, line);) numbered << ++number << '\t' << line << '\n';
    return numbered.str();
}

class ExampleProgram : public ::testing::TestWithParam<Example> {
protected:
    std::string ExampleFile(const std::string& extension) const {
        return std::string(VIRESKA_EXAMPLES_DIR) + "/" + GetParam().folder + "/" + GetParam().name + extension;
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

    std::vector<std::string> command = {VIRESKA_TRANSLATE_TOOL, ExampleFile(".glo")};
    if (GetParam().textbook()) command.insert(command.begin() + 1, "--textbook");
    test::ProcessResult translated = test::RunProcess(command);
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

INSTANTIATE_TEST_SUITE_P(Examples, ExampleProgram, ::testing::ValuesIn(Examples()),
                         [](const ::testing::TestParamInfo<Example>& info) {
                             // a test name takes only [A-Za-z0-9_]
                             std::string name = (info.param.textbook() ? "textbook_" : "") + info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace vireska
