// How translating a large program compares with compiling its Pascal: a
// generated 5,000-line ΓΛΩΣΣΑ program is translated, and the Pascal it gives
// is compiled by Free Pascal the way the build does, in turns; translating
// should cost a small share of what the compiler takes anyway.
//   build/translator/bench/translate_vs_compile [--rounds=N]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GeneratedProgram.h"
#include "SideBySide.h"
#include "vireska/Codepage.h"
#include "vireska/Translator.h"

namespace {

namespace fs = std::filesystem;
using namespace vireska::bench;

// A fresh folder for the compiler's files, removed when the run ends.
class WorkFolder {
public:
    WorkFolder() {
        std::string pattern = (fs::temp_directory_path() / "vireska-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a work folder");
        path_ = pattern;
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The Pascal file as the build writes it on this platform: every pane line
// in UTF-8, each followed by CR LF.
void WritePascalFile(const fs::path& path, const std::vector<std::string>& pascalLines) {
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : pascalLines) file << vireska::Cp1253ToUtf8(line) << "\r\n";
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

// A count with a comma between thousands: 5,516.
std::string WithThousands(size_t count) {
    std::string digits = std::to_string(count);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

// The lines of the Pascal file: an entry may hold line breaks of its own.
size_t PascalLineCount(const std::vector<std::string>& pascalLines) {
    size_t count = 0;
    for (const std::string& line : pascalLines) {
        ++count;
        for (size_t at = line.find("\r\n"); at != std::string::npos; at = line.find("\r\n", at + 2))
            ++count;
    }
    return count;
}

// One row: translating at `level` against compiling that level's Pascal.
int Run(int rounds, vireska::LanguageLevel level) {
    const std::vector<std::string> program = GenerateProgram(500, 5000);
    const std::string documentName = *vireska::Utf8ToCp1253("Μεγάλο.glo");
    const vireska::TranslationResult first = vireska::Translate(program, documentName, level);
    if (first.failed) throw std::runtime_error("the generated program did not translate");

    WorkFolder work;
    const fs::path pascal = work.Path() / "Megalo.pas";
    WritePascalFile(pascal, first.pascalLines);
    // The build's own command line: "-l -vi -Xs", the unit output folder,
    // the program file, then the Pascal file.
    const std::vector<std::string> compile = {
        "fpc", "-l", "-vi", "-Xs", "-FU" + work.Path().string() + "/",
        "-o" + (work.Path() / "Megalo").string(), pascal.string()};

    const Turn translate = [&] {
        return TimeOnce([&] {
            const vireska::TranslationResult result = vireska::Translate(program, documentName, level);
            if (result.pascalLines.size() != first.pascalLines.size())
                throw std::runtime_error("the translation changed between runs");
        });
    };
    const Turn compileTurn = [&] { return TimeProgram(compile); };
    const Medians medians = MeasureInTurns(translate, compileTurn, rounds);
    const bool textbook = level == vireska::LanguageLevel::Textbook;
    const std::string figure = std::string(textbook ? "Textbook level: t" : "T") + "ranslating a " +
                               WithThousands(program.size()) +
                               "-line program vs `fpc` compiling its " +
                               WithThousands(PascalLineCount(first.pascalLines)) + " Pascal lines";
    PrintRow(figure, medians, {Goal::Kind::Share, 0.05});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const int rounds = RoundsFromArguments(argc, argv, 9);
        const int plain = Run(rounds, vireska::LanguageLevel::Default);
        return plain != 0 ? plain : Run(rounds, vireska::LanguageLevel::Textbook);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "translate_vs_compile: %s\n", error.what());
        return 1;
    }
}
