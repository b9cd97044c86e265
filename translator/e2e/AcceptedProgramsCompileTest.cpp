// The translator's promise, checked with the real Free Pascal compiler:
// every generated program that it accepts compiles. A sample of valid and
// damaged programs at both language levels is translated; each accepted one
// is compiled (without linking) in a temporary folder, two compilers at a
// time. VIRESKA_GENERATED_PROGRAMS (programs per level and kind, default 24)
// and VIRESKA_GENERATED_SEED make the longer run of
// scripts/compile-generated.sh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <random>
#include <sstream>

#include "ProgramGenerator.h"
#include "Subprocess.h"
#include "vireska/Codepage.h"
#include "vireska/Translator.h"

namespace vireska {
namespace {

using fuzz::ProgramKind;

struct Sample {
    std::string glossa;  // UTF-8, numbered lines
    std::string pascal;  // UTF-8
};

unsigned long Setting(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

std::string Numbered(const std::vector<std::string>& lines) {
    std::ostringstream numbered;
    int number = 0;
    for (const std::string& line : lines) numbered << ++number << '\t' << line << '\n';
    return numbered.str();
}

// The accepted programs among `count` generated ones of the level and kind.
std::vector<Sample> TranslatedSample(LanguageLevel level, ProgramKind kind, unsigned long count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<Sample> accepted;
    for (unsigned long round = 0; round < count; ++round) {
        std::vector<uint8_t> choices(60 + round * 37 % 400);
        for (uint8_t& choice : choices) choice = static_cast<uint8_t>(byte(random));
        const std::vector<std::string> lines = fuzz::GenerateProgram(choices.data(), choices.size(), level, kind);
        const TranslationResult result = Translate(lines, "gen.glo", level);
        if (result.failed) continue;
        std::vector<std::string> glossa, pascal;
        for (const std::string& line : lines) glossa.push_back(Cp1253ToUtf8(line));
        for (const std::string& line : result.pascalLines) pascal.push_back(Cp1253ToUtf8(line));
        Sample sample{Numbered(glossa), {}};
        for (const std::string& line : pascal) sample.pascal += line + "\n";
        accepted.push_back(std::move(sample));
    }
    return accepted;
}

// Compiles one program; empty when it compiled, otherwise what went wrong.
std::string CompileFailure(const Sample& sample) {
    test::TemporaryFolder folder;
    folder.write("generated.pas", sample.pascal);
    test::ProcessResult compiled = test::RunProcess({VIRESKA_FPC, "-Cn", "-vew", "generated.pas"}, {}, folder.path());
    if (compiled.exitCode == 0) return {};
    std::istringstream lines(sample.pascal);
    std::vector<std::string> pascal;
    for (std::string line; std::getline(lines, line);) pascal.push_back(line);
    return compiled.out + compiled.err + "\nΓΛΩΣΣΑ:\n" + sample.glossa + "\nPascal:\n" + Numbered(pascal);
}

class GeneratedProgramsAccepted : public ::testing::TestWithParam<LanguageLevel> {};

TEST_P(GeneratedProgramsAccepted, CompileWithFreePascal) {
    if (std::string(VIRESKA_FPC).empty()) GTEST_SKIP() << "the Free Pascal compiler (fpc) is not installed";
    const unsigned long count = Setting("VIRESKA_GENERATED_PROGRAMS", 24);
    const unsigned seed = static_cast<unsigned>(Setting("VIRESKA_GENERATED_SEED", 20261215));
    std::vector<Sample> samples = TranslatedSample(GetParam(), ProgramKind::Valid, count, seed);
    std::vector<Sample> damaged = TranslatedSample(GetParam(), ProgramKind::Damaged, count, seed + 1);
    samples.insert(samples.end(), damaged.begin(), damaged.end());
    ASSERT_GT(samples.size(), count / 2) << "too few valid programs translated";

    // Two compilers at a time, each on every other program.
    auto compileHalf = [&samples](size_t first) {
        std::vector<std::string> failures;
        for (size_t i = first; i < samples.size(); i += 2)
            if (std::string failure = CompileFailure(samples[i]); !failure.empty()) failures.push_back(failure);
        return failures;
    };
    std::future<std::vector<std::string>> odd = std::async(std::launch::async, compileHalf, 1);
    std::vector<std::string> failures = compileHalf(0);
    for (std::string& failure : odd.get()) failures.push_back(std::move(failure));
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << samples.size()
                                  << " accepted programs did not compile; the first:\n"
                                  << (failures.empty() ? "" : failures.front());
    RecordProperty("compiled", static_cast<int>(samples.size()));
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratedProgramsAccepted,
                         ::testing::Values(LanguageLevel::Default, LanguageLevel::Textbook),
                         [](const ::testing::TestParamInfo<LanguageLevel>& info) {
                             return info.param == LanguageLevel::Default ? "DefaultLevel" : "TextbookLevel";
                         });

}  // namespace
}  // namespace vireska
