// Golden-file tests of whole translations.
//
// Every case is a set of files in tests/data/ (the default language level)
// or tests/data-textbook/ (the textbook level) that share a base name:
//
//   <name>.glo  the ΓΛΩΣΣΑ source. Required.
//   <name>.pas  the expected Pascal text (the Code pane: every line followed
//               by a line break, the line breaks inside an entry included).
//               Present when the translation must succeed.
//   <name>.msg  the expected message lines, in order. With a .pas beside it
//               these are the banner and summary lines; without one they are
//               the error lines, and the translation must fail with no
//               Pascal text. When a .pas has no .msg, success is checked
//               through the summary line alone.
//
// All three files are UTF-8 (readable in any editor and in diffs); the
// runner converts them to and from the translator's Windows-1253 bytes.
// Lines may end with LF or CR LF. The document name of every case is its
// .glo file name, so error lines read "<name>.glo(3) Σφάλμα: …".
//
// A new case is a new set of files; no code changes. Statement cases start
// with "stmt_".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vireska/Codepage.h"
#include "vireska/Translator.h"

namespace vireska {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a text; a final line break ends the last line rather than
// starting an empty one.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(current);
            current.clear();
        } else {
            current += text[i];
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

std::vector<std::string> ToUtf8(const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    for (const std::string& line : lines) result.push_back(Cp1253ToUtf8(line));
    return result;
}

struct GoldenCase {
    std::string folder;
    std::string name;
    LanguageLevel level = LanguageLevel::Default;
};

std::vector<GoldenCase> CaseNames(const std::string& folder, LanguageLevel level) {
    std::vector<GoldenCase> cases;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".glo")
            cases.push_back({folder, entry.path().stem().string(), level});
    std::sort(cases.begin(), cases.end(),
              [](const GoldenCase& a, const GoldenCase& b) { return a.name < b.name; });
    return cases;
}

class GoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, TranslatesAsRecorded) {
    const fs::path base = fs::path(GetParam().folder) / GetParam().name;
    const fs::path pascalPath = fs::path(base).concat(".pas");
    const fs::path messagesPath = fs::path(base).concat(".msg");
    const bool expectSuccess = fs::exists(pascalPath);
    ASSERT_TRUE(expectSuccess || fs::exists(messagesPath))
        << GetParam().name << " needs a .pas or a .msg file";

    std::vector<std::string> source;
    for (const std::string& line : SplitLines(ReadFile(fs::path(base).concat(".glo")))) {
        auto bytes = Utf8ToCp1253(line);
        ASSERT_TRUE(bytes) << "not Windows-1253 text: " << line;
        source.push_back(*bytes);
    }
    const std::string documentName = GetParam().name + ".glo";
    const TranslationResult result =
        Translate(source, *Utf8ToCp1253(documentName), GetParam().level);
    const std::vector<std::string> messages = ToUtf8(result.messages);

    if (fs::exists(messagesPath)) {
        EXPECT_EQ(messages, SplitLines(ReadFile(messagesPath)));
    }
    if (!expectSuccess) {
        EXPECT_TRUE(result.failed);
        EXPECT_TRUE(result.pascalLines.empty());
        return;
    }
    ASSERT_FALSE(result.failed) << ::testing::PrintToString(messages);
    std::string pascal;
    for (const std::string& line : result.pascalLines) pascal += line + "\r\n";
    EXPECT_EQ(SplitLines(Cp1253ToUtf8(pascal)), SplitLines(ReadFile(pascalPath)));
    EXPECT_EQ(messages.back(),
              "μεταφράστηκαν " + std::to_string(source.size()) + " γραμμές κώδικα.");
    // Every Code line has its source line, and each names a line of the text.
    EXPECT_EQ(result.codeLineSource.size(), SplitLines(pascal).size());
    for (int line : result.codeLineSource) {
        EXPECT_GE(line, 0);
        EXPECT_LE(line, static_cast<int>(source.size()));
    }
}

std::string CaseTestName(const ::testing::TestParamInfo<GoldenCase>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenTest,
                         ::testing::ValuesIn(CaseNames(VIRESKA_TEST_DATA, LanguageLevel::Default)),
                         CaseTestName);

INSTANTIATE_TEST_SUITE_P(Textbook, GoldenTest,
                         ::testing::ValuesIn(CaseNames(VIRESKA_TEXTBOOK_TEST_DATA,
                                                       LanguageLevel::Textbook)),
                         CaseTestName);

}  // namespace
}  // namespace vireska
