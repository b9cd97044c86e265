// Conversion between Windows-1253 and UTF-8 at the translator's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "vireska/Codepage.h"

namespace vireska {
namespace {

// The byte values that code page 1253 leaves without a character.
constexpr unsigned char UnassignedBytes[] = {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98,
                                             0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF};
const std::string ReplacementCharacter = "\xEF\xBF\xBD";

bool IsUnassigned(unsigned char byte) {
    return std::find(std::begin(UnassignedBytes), std::end(UnassignedBytes), byte) !=
           std::end(UnassignedBytes);
}

TEST(CodepageTest, EveryAssignedByteSurvivesTheRoundTrip) {
    std::string everyAssignedByte;
    for (int value = 0; value < 256; ++value) {
        unsigned char byte = static_cast<unsigned char>(value);
        std::string one(1, static_cast<char>(byte));
        std::string utf8 = Cp1253ToUtf8(one);
        if (IsUnassigned(byte)) {
            EXPECT_EQ(utf8, ReplacementCharacter) << "byte " << value;
            continue;
        }
        EXPECT_EQ(Utf8ToCp1253(utf8), one) << "byte " << value;
        everyAssignedByte += one;
    }
    // The same as one text, NUL and the control characters included.
    EXPECT_EQ(everyAssignedByte.size(), 256u - std::size(UnassignedBytes));
    EXPECT_EQ(Utf8ToCp1253(Cp1253ToUtf8(everyAssignedByte)), everyAssignedByte);
}

TEST(CodepageTest, GreekLettersAndSignsMapToTheirUnicodeCharacters) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0xC1, "Α"}, {0xE1, "α"}, {0xD9, "Ω"}, {0xF2, "ς"}, {0xA2, "Ά"}, {0xB9, "Ή"},
        {0xDC, "ά"}, {0xC0, "ΐ"}, {0xE0, "ΰ"}, {0x80, "€"}, {0xA1, "΅"}, {0xB4, "΄"},
        {0xAB, "«"}, {0x93, "“"}, {0x94, "”"}, {0xBB, "»"}, {0xA0, "\u00A0"}, {'!', "!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp1253ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
}

TEST(CodepageTest, UnassignedBytesInsideATextBecomeReplacementCharacters) {
    EXPECT_EQ(Cp1253ToUtf8("\xC1\x81\xC2\xFF"), "Α" + ReplacementCharacter + "Β" + ReplacementCharacter);
    EXPECT_EQ(Cp1253ToUtf8(""), "");
    EXPECT_EQ(Utf8ToCp1253(""), "");
}

TEST(CodepageTest, ReportsTheFirstCharacterThatDoesNotFitWithItsOffset) {
    struct Case {
        std::string utf8;
        std::string character;
        size_t offset;
    } cases[] = {
        {"≠ Γεια", "≠", 0},          // typographic quotes fit; ≠ does not
        {"ab ← c ←", "←", 3},
        {"αβγ😀", "😀", 6},        // a four-byte sequence, after three two-byte letters
        {"Ж", "Ж", 0},              // Cyrillic, not Greek
        {"x = 1 ≤ 2", "≤", 6},
    };
    for (const Case& c : cases) {
        UnmappableCharacter bad;
        EXPECT_FALSE(Utf8ToCp1253(c.utf8, &bad).has_value()) << c.utf8;
        EXPECT_EQ(bad.character, c.character);
        EXPECT_EQ(bad.offset, c.offset) << c.utf8;
    }
    EXPECT_FALSE(Utf8ToCp1253("≠").has_value());  // the report is optional
}

TEST(CodepageTest, InvalidUtf8IsRefusedAtTheFirstBadByte) {
    struct Case {
        std::string utf8;
        size_t offset;
    } cases[] = {
        {"a\xFF" "b", 1},          // never a UTF-8 byte
        {"αβ\x80", 4},             // a continuation byte without a lead
        {"α\xCE", 2},              // cut short at the end
        {"\xCE" "A", 0},           // a lead byte followed by no continuation
    };
    for (const Case& c : cases) {
        UnmappableCharacter bad;
        EXPECT_FALSE(Utf8ToCp1253(c.utf8, &bad).has_value()) << ::testing::PrintToString(c.utf8);
        EXPECT_EQ(bad.offset, c.offset) << ::testing::PrintToString(c.utf8);
    }
}

TEST(CodepageTest, LongTextsConvertWhole) {
    // Longer than any conversion buffer, with a two-byte letter across every
    // buffer boundary somewhere.
    std::string cp1253;
    for (int i = 0; i < 20000; ++i) cp1253 += (i % 3 == 0) ? 'x' : '\xE1';
    std::string utf8 = Cp1253ToUtf8(cp1253);
    EXPECT_EQ(utf8.size(), cp1253.size() + 20000 - 6667);
    EXPECT_EQ(Utf8ToCp1253(utf8), cp1253);

    UnmappableCharacter bad;
    EXPECT_FALSE(Utf8ToCp1253(utf8 + "→", &bad).has_value());
    EXPECT_EQ(bad.offset, utf8.size());
}

}  // namespace
}  // namespace vireska
