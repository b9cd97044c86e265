/*
 * Checks the rules that every translation must keep, whatever the input. CheckTranslation runs
 * Translate twice on the same lines and compares every field of the two results through
 * SameResult. It then checks the per-line counts and takes one of two paths. On success it needs
 * Pascal lines, exactly three messages ending in the summary line, and a line map with one entry
 * per Code pane line. On failure it needs no output and only well-formed error lines, in strictly
 * rising order. It returns the first broken rule as text, or an empty string when all hold;
 * SplitLines cuts raw bytes into the lines that are fed in.
 */
#include "Invariants.h"

#include <charconv>

#include "Cp1253Literal.h"
#include "vireska/Translator.h"

namespace vireska::fuzz {
namespace {

// Every field takes part, so a difference anywhere between two runs on the same input counts as a
// broken rule.
bool SameResult(const TranslationResult& a, const TranslationResult& b) {
    return a.pascalLines == b.pascalLines && a.messages == b.messages && a.failed == b.failed &&
           a.lineIndent == b.lineIndent && a.lineCount == b.lineCount && a.codeLineSource == b.codeLineSource;
}

// The Code pane's lines: the Pascal entries split at their embedded CR LF.
size_t PaneLineCount(const std::vector<std::string>& pascalLines) {
    // Each entry counts once, plus once per CR LF inside it: "a\r\nb\r\nc" gives 3 and an empty
    // entry gives 1. The search resumes two bytes past each match.
    size_t count = 0;
    for (const std::string& line : pascalLines) {
        ++count;
        for (size_t at = line.find("\r\n"); at != std::string::npos; at = line.find("\r\n", at + 2)) ++count;
    }
    return count;
}

// Reads the line number of an error line "Name(N) Σφάλμα: …"; -1 when the
// line does not have that shape.
long ErrorLineNumber(const std::string& message, const std::string& documentName) {
    static constexpr Cp1253Text kMarker = ") Σφάλμα: "_cp;
    const std::string_view marker = kMarker;
    // For "Doc(12) Σφάλμα: x" with name "Doc", open is 3, close is the index of ')' and the digits
    // between them give 12.
    if (message.compare(0, documentName.size(), documentName) != 0) return -1;
    size_t open = documentName.size();
    if (open >= message.size() || message[open] != '(') return -1;
    size_t close = message.find(')', open);
    if (close == std::string::npos || message.compare(close, marker.size(), marker) != 0) return -1;
    if (message.size() == close + marker.size()) return -1;  // no message text
    long number = -1;
    auto [end, error] = std::from_chars(message.data() + open + 1, message.data() + close, number);
    // from_chars must consume everything up to ')', so "(12a)" and "()" give -1; "(-3)" parses as
    // -3, which the caller then refuses as negative.
    if (error != std::errc() || end != message.data() + close) return -1;
    return number;
}

}  // namespace

// CR LF counts as one break and a lone CR or LF as one each: "a\r\n\nb" gives "a", "" and "b". A
// final break adds no empty line, so "a\n" gives only "a" and empty input gives no lines.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

std::string CheckTranslation(const std::vector<std::string>& lines, const std::string& documentName,
                             LanguageLevel level, bool* accepted) {
    const TranslationResult first = Translate(lines, documentName, level);
    const TranslationResult second = Translate(lines, documentName, level);
    // Set before any rule is checked, so the caller learns the outcome even when a rule is broken.
    if (accepted) *accepted = !first.failed;
    if (!SameResult(first, second)) return "the same input gave two different results";
    if (first.lineCount != static_cast<int>(lines.size())) return "line count differs from the input";
    if (first.lineIndent.size() != lines.size()) return "one indentation level per source line expected";

    if (!first.failed) {
        if (first.pascalLines.empty()) return "success without Pascal lines";
        if (first.messages.size() != 3) return "success must show the banner and the summary line";
        // The summary carries the input's line count: for 7 lines it reads "μεταφράστηκαν 7
        // γραμμές κώδικα." in the messages' code page.
        const std::string summary = "μεταφράστηκαν "_cp.str() + std::to_string(lines.size()) +
                                    " γραμμές κώδικα."_cp.str();
        if (first.messages.back() != summary) return "the last message is not the summary line";
        if (first.codeLineSource.size() != PaneLineCount(first.pascalLines))
            return "the line map does not give one source line per Code line";
        for (int source : first.codeLineSource)
            if (source < 0 || source > static_cast<int>(lines.size())) return "the line map names a line past the text";
        return {};
    }

    if (!first.pascalLines.empty()) return "failure with Pascal lines";
    if (!first.codeLineSource.empty()) return "failure with a line map";
    if (first.messages.empty()) return "failure without a message";
    long previous = -1;
    for (const std::string& message : first.messages) {
        long number = ErrorLineNumber(message, documentName);
        if (number < 0) return "malformed error line: " + message;
        if (number > static_cast<long>(lines.size())) return "error line number past the text";
        if (number <= previous) return "error lines not in rising order, or two for one line";
        previous = number;
    }
    return {};
}

}  // namespace vireska::fuzz
