// The textbook language level end to end, with the real Free Pascal
// compiler:
//  - every accepted case of tests/data-textbook compiles, and a case with
//    NAME.in and NAME.out prints the expected output on that input;
//  - every program the default level accepts (its golden cases and the
//    examples) is accepted at the textbook level too and compiles, and each
//    line of its default Pascal comes out unchanged, except the lines of the
//    kinds listed in TextbookDifferences below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "Subprocess.h"

namespace vireska {
namespace {

namespace fs = std::filesystem;

// Where the textbook level writes other Pascal than the default level, on
// purpose: what ΓΛΩΣΣΑ means needs it. Each is a kind of default-level line.
const std::vector<std::pair<std::regex, const char*>>& TextbookDifferences() {
    static const std::vector<std::pair<std::regex, const char*>> kinds = {
        {std::regex("longint"), "ΑΚΕΡΑΙΕΣ are 64-bit: int64"},
        {std::regex("^\\s*for "), "ΓΙΑ is its ΟΣΟ loop: the counter ends past the limit"},
        {std::regex("^\\s*(write|writeln)\\("), "ΓΡΑΨΕ separates items, prints reals and logicals"},
        {std::regex("^\\s*readln\\(.*,"), "ΔΙΑΒΑΣΕ reads each item from its own line"},
        {std::regex("power\\("), "^ by routines of the program: integer ^ integer stays an integer"},
        {std::regex("\\b(sin|cos|tan)\\("), "ΗΜ, ΣΥΝ, ΕΦ take degrees"},
        {std::regex("^uses "), "no unit beside system: run-time errors keep their numbers"},
    };
    return kinds;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::vector<std::string> Files(const std::string& folder, bool (*keep)(const fs::path&)) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".glo" && keep(entry.path())) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

bool WithPascal(const fs::path& glo) { return fs::exists(fs::path(glo).replace_extension(".pas")); }
bool Any(const fs::path&) { return true; }

// Translates `glo` with `options`; compiles the Pascal and returns the
// folder's path and the Pascal text through the out-parameters.
void TranslateAndCompile(const std::vector<std::string>& options, const std::string& glo,
                         const test::TemporaryFolder& folder, std::string& pascal) {
    std::vector<std::string> argv = {VIRESKA_TRANSLATE_TOOL};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(glo);
    test::ProcessResult translated = test::RunProcess(argv);
    ASSERT_EQ(translated.exitCode, 0) << translated.err;
    pascal = translated.out;
    folder.write("program.pas", pascal);
    test::ProcessResult compiled =
        test::RunProcess({VIRESKA_FPC, "-vew", "-oprogram", "program.pas"}, {}, folder.path());
    ASSERT_EQ(compiled.exitCode, 0) << compiled.out << compiled.err << "\nPascal:\n" << pascal;
}

class TextbookCase : public ::testing::TestWithParam<std::string> {};

TEST_P(TextbookCase, CompilesAndPrintsTheExpectedOutput) {
    if (std::string(VIRESKA_FPC).empty()) GTEST_SKIP() << "fpc is not installed";
    test::TemporaryFolder folder;
    std::string pascal;
    TranslateAndCompile({"--utf8", "--textbook"}, GetParam(), folder, pascal);
    if (HasFatalFailure()) return;
    const fs::path in = fs::path(GetParam()).replace_extension(".in");
    const fs::path out = fs::path(GetParam()).replace_extension(".out");
    if (!fs::exists(out)) return;
    test::ProcessResult run =
        test::RunProcess({"./program"}, fs::exists(in) ? in.string() : "/dev/null", folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, test::ReadFileBytes(out.string())) << pascal;
}

INSTANTIATE_TEST_SUITE_P(Golden, TextbookCase,
                         ::testing::ValuesIn(Files(VIRESKA_TEXTBOOK_CASES_DIR, WithPascal)), TestName);

class DefaultProgram : public ::testing::TestWithParam<std::string> {};

TEST_P(DefaultProgram, TranslatesAtTheTextbookLevelTooWithTheListedDifferencesOnly) {
    if (std::string(VIRESKA_FPC).empty()) GTEST_SKIP() << "fpc is not installed";
    const bool utf8 = GetParam().find("/examples/") == std::string::npos;
    std::vector<std::string> options;
    if (utf8) options.push_back("--utf8");
    test::ProcessResult plain = test::RunProcess([&] {
        std::vector<std::string> argv = {VIRESKA_TRANSLATE_TOOL};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back(GetParam());
        return argv;
    }());
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    options.push_back("--textbook");
    test::TemporaryFolder folder;
    std::string textbook;
    TranslateAndCompile(options, GetParam(), folder, textbook);
    if (HasFatalFailure()) return;
    const std::vector<std::string> textbookLines = Lines(textbook);
    const std::set<std::string> present(textbookLines.begin(), textbookLines.end());
    for (const std::string& line : Lines(plain.out)) {
        if (present.count(line)) continue;
        const bool listed = std::any_of(TextbookDifferences().begin(), TextbookDifferences().end(),
                                        [&](const auto& kind) { return std::regex_search(line, kind.first); });
        EXPECT_TRUE(listed) << "a default-level line the textbook level changes: " << line
                            << "\nTextbook Pascal:\n" << textbook;
    }
}

std::vector<std::string> DefaultPrograms() {
    std::vector<std::string> files = Files(VIRESKA_DEFAULT_CASES_DIR, WithPascal);
    for (const std::string& example : Files(VIRESKA_EXAMPLES_DIR, Any)) files.push_back(example);
    return files;
}

INSTANTIATE_TEST_SUITE_P(Accepted, DefaultProgram, ::testing::ValuesIn(DefaultPrograms()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             const bool example = info.param.find("/examples/") != std::string::npos;
                             return (example ? "example_" : "golden_") + TestName(info);
                         });

}  // namespace
}  // namespace vireska
