// The output pass: Greek names become Latin, literals and comments stay.
#include <gtest/gtest.h>

#include "Keywords.h"
#include "TranslationState.h"
#include "TranslatorTestText.h"

namespace vireska {
namespace {

using testing::Cp;
using testing::Utf;

struct TransliterationCase {
    const char* line;
    const char* expected;
};

TEST(TransliterateLine, TurnsNamesLatinAndLeavesLiteralsAndCommentsAlone) {
    const TransliterationCase cases[] = {
        {"writeln('Όνομα: ', ΟΝΟΜΑ);", "writeln('Όνομα: ', onoma);"},
        {"program ΑΣΚΗΣΗ;", "program askisi;"},
        {"  ΒΡΕΘΗΚΕ: boolean;", "  vretike: boolean;"},
        {"Χ := Α DIV Β; { υπόλοιπο}", "h := a div v; { υπόλοιπο}"},
        {"{ Υπολογισμός }", "{ Υπολογισμός }"},
        {"uses math;", "uses math;"},
        {"    Π[Ι] := 3_ΘΕΣΗ * (Ψ - 1);", "    p[i] := 3_tesi * (c - 1);"},
        // a "{" inside a literal is text: the names after it still turn Latin
        {"writeln('{', Χ);", "writeln('{', h);"},
        {"writeln('}', Χ); { Χ 'ά' }", "writeln('}', h); { Χ 'ά' }"},
        // the literal flag runs on across an embedded line break
        {"  end;\r\n    'Α', Β: begin", "  end;\r\n    'Α', v: begin"},
        {"ΐΰ", "ΐΰ"},
    };
    for (const TransliterationCase& c : cases)
        EXPECT_EQ(Utf(TransliterateLine(Cp(c.line))), c.expected) << c.line;
}

// Every letter of the table, capital and small, accented or not, and the
// final sigma: one Latin letter each, so a line keeps its length.
TEST(TransliterateLine, MapsTheWholeGreekAlphabet) {
    const std::string capitals = Cp("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΪΫΌΎΏ");
    const std::string smalls = Cp("αβγδεζηθικλμνξοπρστυφχψωάέήίϊϋόύώ");
    const std::string latin = "avgdezitiklmnxoprstufhcwaeiiiuouw";
    EXPECT_EQ(TransliterateLine(capitals), latin);
    EXPECT_EQ(TransliterateLine(smalls), latin);
    EXPECT_EQ(TransliterateLine(Cp("ς")), "s");
    EXPECT_EQ(std::size(GreekToLatin), 67u);
}

TEST(TransliterateLine, LowersOnlyLatinCapitalsAmongOtherCharacters) {
    std::string everyByte;
    for (int c = 1; c < 256; ++c)
        if (LatinLetterOf(static_cast<unsigned char>(c)) == '\0' && c != '{' && c != '\'')
            everyByte += static_cast<char>(c);
    std::string expected = everyByte;
    for (char& c : expected)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    EXPECT_EQ(TransliterateLine(everyByte), expected);
}

}  // namespace
}  // namespace vireska
