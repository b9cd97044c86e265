// Thousands of generated and random programs through the translator, at
// both language levels, with the rules every translation must satisfy.
// Runs in the ordinary test suite; the fuzz target explores the same rules
// without bounds, and translator/e2e compiles a sample of the accepted
// programs with Free Pascal.
#include <gtest/gtest.h>

#include <random>

#include "Invariants.h"
#include "ProgramGenerator.h"

namespace {

using vireska::LanguageLevel;
using vireska::fuzz::ProgramKind;

std::vector<std::string> Generated(std::mt19937& random, size_t size, LanguageLevel level, ProgramKind kind) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<uint8_t> choices(size);
    for (uint8_t& choice : choices) choice = static_cast<uint8_t>(byte(random));
    return vireska::fuzz::GenerateProgram(choices.data(), choices.size(), level, kind);
}

// Valid and damaged programs at both levels keep every rule. Valid programs
// are counted in batches: each batch must have programs that translate, so
// that the rules of a successful translation are really exercised.
TEST(TranslatorProperties, GeneratedProgramsKeepEveryRule) {
    struct Case {
        LanguageLevel level;
        ProgramKind kind;
        const char* name;
    };
    const Case cases[] = {{LanguageLevel::Default, ProgramKind::Valid, "valid, default level"},
                          {LanguageLevel::Default, ProgramKind::Damaged, "damaged, default level"},
                          {LanguageLevel::Textbook, ProgramKind::Valid, "valid, textbook level"},
                          {LanguageLevel::Textbook, ProgramKind::Damaged, "damaged, textbook level"}};
    for (const Case& c : cases) {
        std::mt19937 random(20261215);
        int acceptedInBatch = 0;
        for (int round = 0; round < 1000; ++round) {
            const std::vector<std::string> lines = Generated(random, static_cast<size_t>(round % 300), c.level, c.kind);
            bool accepted = false;
            ASSERT_EQ(vireska::fuzz::CheckTranslation(lines, "gen.glo", c.level, &accepted), "")
                << c.name << ", round " << round;
            acceptedInBatch += accepted;
            if (round % 100 != 99) continue;
            if (c.kind == ProgramKind::Valid) {
                EXPECT_GT(acceptedInBatch, 0) << c.name << ": no program of rounds up to " << round << " translated";
            }
            acceptedInBatch = 0;
        }
    }
}

// The textbook level is a superset: every generated program that the
// default level accepts is accepted at the textbook level too.
TEST(TranslatorProperties, TextbookLevelAcceptsWhatTheDefaultAccepts) {
    std::mt19937 random(737);
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        const std::vector<std::string> lines =
            Generated(random, static_cast<size_t>(round % 250), LanguageLevel::Default, ProgramKind::Valid);
        if (vireska::Translate(lines, "gen.glo").failed) continue;
        ++accepted;
        EXPECT_FALSE(vireska::Translate(lines, "gen.glo", LanguageLevel::Textbook).failed) << "round " << round;
    }
    EXPECT_GT(accepted, 0);
}

TEST(TranslatorProperties, RandomBytesKeepEveryRule) {
    for (LanguageLevel level : {LanguageLevel::Default, LanguageLevel::Textbook}) {
        std::mt19937 random(1253);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int round = 0; round < 2000; ++round) {
            std::string bytes(static_cast<size_t>(round % 200), '\0');
            for (char& c : bytes) c = static_cast<char>(byte(random));
            ASSERT_EQ(vireska::fuzz::CheckTranslation(vireska::fuzz::SplitLines(bytes), "raw.glo", level), "")
                << "round " << round;
        }
    }
}

}  // namespace
