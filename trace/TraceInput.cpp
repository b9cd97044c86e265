/*
 * Turns "! ΕΙΣΟΔΟΣ:" comment lines into the standard input of a traced run: each such line is
 * trimmed, its keyword and colon checked, then split at commas outside apostrophes. Each non-blank
 * item, unquoted by Value, becomes one input line.
 */
#include "TraceInput.h"

#include <string_view>

namespace vireska {

namespace {

// Trims spaces, tabs and carriage returns; an all-blank view becomes empty.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// One value: a text loses its apostrophes, anything else its blanks.
std::string Value(std::string_view item) {
    item = Trimmed(item);
    // Anything shorter than two characters or not enclosed in apostrophes is kept as written, only
    // trimmed.
    if (item.size() < 2 || item.front() != '\'' || item.back() != '\'') return std::string(item);
    std::string text;
    for (std::size_t i = 1; i + 1 < item.size(); ++i) {
        text += item[i];
        // A doubled apostrophe keeps one: 'Ο''Κ' gives Ο'Κ.
        if (item[i] == '\'' && item[i + 1] == '\'') ++i;
    }
    return text;
}

}  // namespace

std::string InputFromComments(const std::vector<std::string>& utf8Lines) {
    static constexpr std::string_view kWord = "ΕΙΣΟΔΟΣ";
    std::string input;
    for (const std::string& line : utf8Lines) {
        std::string_view text = Trimmed(line);
        if (text.empty() || text.front() != '!') continue;
        text = Trimmed(text.substr(1));
        if (!text.starts_with(kWord)) continue;
        text = Trimmed(text.substr(kWord.size()));
        if (text.empty() || text.front() != ':') continue;
        text.remove_prefix(1);
        bool inText = false;
        std::size_t start = 0;
        // Position text.size() acts as a final comma, so the last item is emitted; blank items, as
        // in "5,,3", are dropped.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            // A doubled apostrophe toggles twice, so commas after it stay inside the text.
            if (i < text.size() && text[i] == '\'') inText = !inText;
            if (i < text.size() && (inText || text[i] != ',')) continue;
            const std::string_view item = text.substr(start, i - start);
            if (!Trimmed(item).empty()) input += Value(item) + "\n";
            start = i + 1;
        }
    }
    return input;
}

}  // namespace vireska
