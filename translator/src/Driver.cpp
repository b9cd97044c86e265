// The translation driver: every source line in order, the checks at the end
// of the text, and the passes that finish the Pascal text.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1253Literal.h"
#include "Text.h"
#include "TranslationState.h"
#include "textbook/Textbook.h"
#include "vireska/Translator.h"

namespace vireska {

namespace {

constexpr Cp1253Text UnnamedDocumentText = "Ανώνυμο"_cp;
// The two banner lines shown above the summary of a successful translation.
constexpr Cp1253Text BannerName = "Vireska 1.0"_cp;
constexpr Cp1253Text BannerSubtitle = "Μεταφραστής ΓΛΩΣΣΑΣ σε Pascal"_cp;

// The null-terminated bytes of the unnamed document's name.
constexpr auto MakeUnnamedDocument() {
    std::array<char, UnnamedDocumentText.size + 1> bytes{};
    for (std::size_t i = 0; i < UnnamedDocumentText.size; ++i)
        bytes[i] = UnnamedDocumentText.bytes[i];
    return bytes;
}
constexpr auto UnnamedDocumentBytes = MakeUnnamedDocument();

// One test made after the last line: a block counter and what is missing
// (counter above 0) or surplus (below 0).
struct TBlockCheck {
    int32_t TTranslationState::*depth;
    Cp1253Text missing;
    Cp1253Text surplus;
};

// In this order; all carry the last line's number, so only the first that
// fails can show.
constexpr TBlockCheck BlockChecks[] = {
    {&TTranslationState::IfDepth, "'ΤΕΛΟΣ_ΑΝ' αναμένεται"_cp, "Απροσδόκητο 'ΤΕΛΟΣ_ΑΝ'"_cp},
    {&TTranslationState::LoopDepth, "'ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ' αναμένεται"_cp,
     "Απροσδόκητο 'ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ'"_cp},
    {&TTranslationState::RepeatDepth, "'ΜΕΧΡΙΣ_ΟΤΟΥ' αναμένεται"_cp,
     "'ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ αναμένεται'"_cp},
    {&TTranslationState::SelectDepth, "'ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ' αναμένεται"_cp,
     "'ΕΠΙΛΕΞΕ αναμένεται'"_cp},
};

// After the last line: the header and the end must have come, and every
// block must have been closed.
void CheckEndOfText(TTranslationState& state, int32_t lastLine) {
    if (state.ExpectHeader) ReportError(state, "'ΠΡΟΓΡΑΜΜΑ' αναμένεται"_cp.str(), lastLine);
    if (!state.ProgramEnded)
        ReportError(state, "'ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ' αναμένεται"_cp.str(), lastLine);
    for (const TBlockCheck& check : BlockChecks) {
        const int32_t depth = state.*check.depth;
        if (depth > 0) ReportError(state, check.missing.str(), lastLine);
        if (depth < 0) ReportError(state, check.surplus.str(), lastLine);
    }
}

// Replaces `from` in the code of a Pascal line only: string literals and the
// comment that starts at the first "{" outside a literal stay as written.
std::string ReplaceInCode(std::string_view line, std::string_view from, std::string_view to) {
    std::string result;
    bool inLiteral = false;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (c == '{' && !inLiteral) {
            result.append(line.substr(i));
            break;
        }
        if (c == '\'') inLiteral = !inLiteral;
        if (!inLiteral && line.substr(i, from.size()) == from) {
            result.append(to);
            i += from.size();
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

// A line that begins with "end else" or "end end" closes a block and opens
// or closes another: each becomes two Pascal lines within the one entry.
std::string SplitBlockClosers(const std::string& entry) {
    const std::string code = TrimLeft(entry);
    const std::string spaces = entry.substr(0, entry.find_first_not_of(' '));
    if (code.compare(0, 8, "end else") == 0)
        return ReplaceInCode(entry, "end else", "end\r\n" + spaces + "else");
    if (code.compare(0, 7, "end end") == 0)
        return ReplaceInCode(entry, "end end", "  end;\r\n" + spaces + "end");
    return entry;
}

// "uses math;" goes right after the program heading, which comment lines
// may precede. Returns where it went.
std::ptrdiff_t InsertUsesMath(std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, 8, "program ") == 0) {
            at = i + 1;
            break;
        }
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), "uses math;");
    return static_cast<std::ptrdiff_t>(at);
}

// The Pascal text of a translation without errors: block closers split,
// the math unit added where needed, every line in its Latin form. Each pane
// line's source line goes to `lineSource`.
std::vector<std::string> FinishPascalLines(TTranslationState& state,
                                           std::vector<int>& lineSource) {
    std::vector<std::string> lines = std::move(state.PascalLines);
    std::vector<int32_t> entrySource = std::move(state.PascalLineSource);
    for (std::string& line : lines) line = SplitBlockClosers(line);
    if (state.UsesMath) {
        const auto at = InsertUsesMath(lines);
        entrySource.insert(entrySource.begin() + at, 0);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = TransliterateLine(lines[i]);
        std::size_t paneLines = 1;
        for (std::size_t at = lines[i].find("\r\n"); at != std::string::npos;
             at = lines[i].find("\r\n", at + 2))
            ++paneLines;
        lineSource.insert(lineSource.end(), paneLines, entrySource[i]);
    }
    return lines;
}

}  // namespace

const char* const UnnamedDocument = UnnamedDocumentBytes.data();

// Only the first error of a source line is shown: a second one for the same
// line is dropped.
void ReportError(TTranslationState& state, const std::string& message, int32_t lineNumber) {
    if (lineNumber == state.LastErrorLine) return;
    state.Messages.push_back(state.DocumentName + "(" + std::to_string(lineNumber) +
                             ") Σφάλμα: "_cp.str() + message);
    state.LastErrorLine = lineNumber;
}

std::vector<std::string> SuccessMessages(int lineCount) {
    return {BannerName.str(), BannerSubtitle.str(),
            "μεταφράστηκαν "_cp.str() + std::to_string(lineCount) + " γραμμές κώδικα."_cp.str()};
}

// Every line is translated, whatever the lines before it produced; a name
// declared twice ends its line's translation and is reported for it.
TranslationResult Translate(const std::vector<std::string>& sourceLines,
                            const std::string& documentName, LanguageLevel level) {
    if (level == LanguageLevel::Textbook) return textbook::Translate(sourceLines, documentName);
    TTranslationState state;
    state.DocumentName = documentName;
    state.LineIndent.assign(sourceLines.size(), 0);
    int32_t lineNumber = 0;
    for (const std::string& line : sourceLines) {
        ++lineNumber;
        try {
            std::string pascal = TranslateLine(state, line, lineNumber);
            if (!pascal.empty()) state.PascalLines.push_back(std::move(pascal));
        } catch (const DuplicateNameError&) {
            ReportError(state, "Διπλή δήλωση μεταβλητής: "_cp.str() + Quote(state.CurrentName),
                        lineNumber);
        }
        state.PascalLineSource.resize(state.PascalLines.size(), lineNumber);
    }
    CheckEndOfText(state, lineNumber);

    TranslationResult result;
    result.lineCount = lineNumber;
    result.lineIndent.assign(state.LineIndent.begin(), state.LineIndent.end());
    result.failed = state.LastErrorLine != -1;
    if (result.failed) {
        result.messages = std::move(state.Messages);
        return result;
    }
    result.pascalLines = FinishPascalLines(state, result.codeLineSource);
    result.variables = std::move(state.Variables);
    result.messages = SuccessMessages(lineNumber);
    return result;
}

}  // namespace vireska
