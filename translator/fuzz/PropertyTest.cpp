// Thousands of generated and random programs through the translator, with
// the rules every translation must satisfy. Runs in the ordinary test suite;
// the fuzz target explores the same rules without bounds.
#include <gtest/gtest.h>

#include <random>

#include "Invariants.h"
#include "ProgramGenerator.h"

namespace {

TEST(TranslatorProperties, GeneratedProgramsKeepEveryRule) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> choices(static_cast<size_t>(round % 300));
        for (uint8_t& choice : choices) choice = static_cast<uint8_t>(byte(random));
        auto lines = vireska::fuzz::GenerateProgram(choices.data(), choices.size());
        ASSERT_EQ(vireska::fuzz::CheckTranslation(lines, "gen.glo"), "") << "round " << round;
    }
}

TEST(TranslatorProperties, RandomBytesKeepEveryRule) {
    std::mt19937 random(1253);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(static_cast<size_t>(round % 200), '\0');
        for (char& c : bytes) c = static_cast<char>(byte(random));
        ASSERT_EQ(vireska::fuzz::CheckTranslation(vireska::fuzz::SplitLines(bytes), "raw.glo"), "")
            << "round " << round;
    }
}

}  // namespace
