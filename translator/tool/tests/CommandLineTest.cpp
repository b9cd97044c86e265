// How vireska-translate reads its arguments and its input text.
#include <gtest/gtest.h>

#include <sstream>

#include "CommandLine.h"
#include "Cp1253Literal.h"
#include "SourceInput.h"
#include "Subprocess.h"
#include "vireska/Translator.h"

namespace vireska::tool {
namespace {

using Arguments = std::vector<std::string>;

// When `error` is empty, the arguments must parse to Options with exactly these files and flags.
// Otherwise they must give a UsageError with exactly this message.
struct ArgumentCase {
    Arguments arguments;
    Arguments files;  // expected files when accepted
    bool utf8 = false;
    bool help = false;
    std::string error;  // expected usage error; empty when accepted
};

class ParseArgumentsTest : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(ParseArgumentsTest, AcceptsOrRefuses) {
    const ArgumentCase& c = GetParam();
    auto parsed = ParseArguments(c.arguments);
    if (!c.error.empty()) {
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.error);
        return;
    }
    // gtest evaluates the streamed text only when the assertion fails, so std::get reads the
    // UsageError only when the parser did in fact refuse.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<UsageError>(parsed).message;
    const Options& options = std::get<Options>(parsed);
    EXPECT_EQ(options.files, c.files);
    EXPECT_EQ(options.utf8, c.utf8);
    EXPECT_EQ(options.help, c.help);
}

// An accepted case always carries an empty `error`, and a refused one empty files and false flags.
// This keeps the two kinds of case from overlapping in AcceptsOrRefuses.
ArgumentCase Accepts(Arguments arguments, Arguments files, bool utf8 = false, bool help = false) {
    return {std::move(arguments), std::move(files), utf8, help, ""};
}

ArgumentCase Refuses(Arguments arguments, std::string error) {
    return {std::move(arguments), {}, false, false, std::move(error)};
}

// The cases establish several rules: options may come before or after files, "--" makes every
// later argument a file even if it starts with a dash, and "-" is an ordinary file argument. Help
// needs no file but can come with one. An option alone is refused for lacking a file, and an
// unknown option is quoted in the message.
INSTANTIATE_TEST_SUITE_P(Cases, ParseArgumentsTest, ::testing::Values(
    Accepts({"a.glo"}, {"a.glo"}),
    Accepts({"a.glo", "b/c.glo"}, {"a.glo", "b/c.glo"}),
    Accepts({"-"}, {"-"}),
    Accepts({"--utf8", "a.glo"}, {"a.glo"}, true),
    Accepts({"a.glo", "--utf8"}, {"a.glo"}, true),
    Accepts({"--", "--utf8", "-x"}, {"--utf8", "-x"}),
    Accepts({"--help"}, {}, false, true),
    Accepts({"-h", "a.glo"}, {"a.glo"}, false, true),
    Refuses({}, "no input file (see --help)"),
    Refuses({"--utf8"}, "no input file (see --help)"),
    Refuses({"--utf-8", "a.glo"}, "unknown option '--utf-8' (see --help)"),
    Refuses({"a.glo", "-x"}, "unknown option '-x' (see --help)")));

// Each case pairs a text with the lines SplitLines must give. A text that is only "\r\n" gives one
// empty line, because the break ends a line, while "" gives none.
TEST(SplitLinesTest, EndsLinesAtEveryKindOfBreak) {
    struct Case {
        std::string text;
        Arguments lines;
    } cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two breaks, not one
        {"a\r\n\n", {"a", ""}},
        {"  x \t", {"  x \t"}},      // blanks stay for the translator to trim
        {std::string("a\0b", 3), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << ::testing::PrintToString(c.text);
}

TEST(SplitLinesTest, LineOfOffsetAgreesWithTheSplit) {
    const std::string text = "ab\r\ncd\ne\rf\r\n\ng";
    std::vector<std::string> lines = SplitLines(text);
    // Walk the text and check that every line's first byte is on that line.
    size_t offset = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each search starts where the previous line ended. An empty line's offset names no byte
        // of its own, so it is not checked.
        offset = text.find(lines[i], offset);
        if (!lines[i].empty()) {
            EXPECT_EQ(LineOfOffset(text, offset), static_cast<int>(i + 1)) << lines[i];
        }
        offset += lines[i].size();
    }
    EXPECT_EQ(LineOfOffset(text, text.find('g')), 6);
    EXPECT_EQ(LineOfOffset(text, 0), 1);
}

TEST(Utf8SourceTest, GreekTextBecomesWindows1253) {
    std::string problem;
    // The trailing CR LF comes through as the same two bytes: the conversion changes characters,
    // not line structure.
    EXPECT_EQ(Utf8SourceToCp1253("ΠΡΟΓΡΑΜΜΑ Κύκλος\r\n", problem),
              std::string("ΠΡΟΓΡΑΜΜΑ Κύκλος"_cp) + "\r\n");
    // A byte-order mark from a Windows editor is not part of the first line.
    EXPECT_EQ(Utf8SourceToCp1253("\xEF\xBB\xBF" "ΑΡΧΗ", problem), std::string("ΑΡΧΗ"_cp));
}

TEST(Utf8SourceTest, NamesTheFirstCharacterThatDoesNotFitAndItsLine) {
    struct Case {
        std::string text;
        std::string problem;
    } cases[] = {
        {"α\nβ\r\nΑΝ Α ≤ Β ΤΟΤΕ\n", "line 3: the character '≤' (U+2264) has no place in Windows-1253"},
        {"x ← 1", "line 1: the character '←' (U+2190) has no place in Windows-1253"},
        {"a\rb\r😀", "line 3: the character '😀' (U+1F600) has no place in Windows-1253"},
        {"ok\n\xFF", "line 2: invalid UTF-8 (byte 0xFF)"},
        {"ok\n\xCE", "line 2: invalid UTF-8 (byte 0xCE)"},           // cut short at the end
        {"\xC0\xAF", "line 1: invalid UTF-8 (byte 0xC0)"},            // overlong "/"
        {"\xED\xA0\x80", "line 1: invalid UTF-8 (byte 0xED)"},        // a surrogate
    };
    for (const Case& c : cases) {
        // `problem` is fresh for each case, so a message left over from an earlier case cannot
        // make a later one pass.
        std::string problem;
        EXPECT_FALSE(Utf8SourceToCp1253(c.text, problem).has_value()) << c.text;
        EXPECT_EQ(problem, c.problem);
    }
}

// Only the part after the last "/" is kept. A character with no Windows-1253 place, or an invalid
// UTF-8 byte, becomes "?", so a name is always produced: "Κ≤1.glo" gives "Κ?1.glo".
TEST(DocumentNameTest, IsTheFileNamePartInWindows1253) {
    EXPECT_EQ(DocumentNameOf("-"), std::string(UnnamedDocument));
    EXPECT_EQ(DocumentNameOf("kyklos.glo"), "kyklos.glo");
    EXPECT_EQ(DocumentNameOf("/home/pupil/Ασκήσεις/Κύκλος.glo"), std::string("Κύκλος.glo"_cp));
    EXPECT_EQ(DocumentNameOf("../a b/c.glo"), "c.glo");
    EXPECT_EQ(DocumentNameOf("Κ≤1.glo"), std::string("Κ?1.glo"_cp));
    EXPECT_EQ(DocumentNameOf("x\xFFy.glo"), "x?y.glo");
}

TEST(ReadSourceTest, ReadsEveryByteOrSaysWhyNot) {
    test::TemporaryFolder folder;
    // The explicit length 7 keeps the embedded NUL and the 0xFF after it, so the first read proves
    // that every byte survives, CR LF included.
    const std::string bytes("\xD0\xD1\xCF\r\n\0\xFF", 7);
    std::istringstream unusedInput;
    std::string reason;
    EXPECT_EQ(ReadSource(folder.write("p.glo", bytes), unusedInput, reason), bytes);

    EXPECT_FALSE(ReadSource(folder.path() + "/missing.glo", unusedInput, reason));
    EXPECT_EQ(reason, "No such file or directory");
    // A folder path is refused with a reason rather than read as an empty text.
    EXPECT_FALSE(ReadSource(folder.path(), unusedInput, reason));
    EXPECT_EQ(reason, "Is a directory");

    std::istringstream input(bytes);
    EXPECT_EQ(ReadSource("-", input, reason), bytes);
}

}  // namespace
}  // namespace vireska::tool
