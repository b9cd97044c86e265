/*
 * Trims, replaces, quotes and case-folds byte strings one byte per character, reading each byte as
 * unsigned char so bytes above 0x7F compare as large values. The trims keep or drop bytes only at
 * the ends, and FoldName applies FoldLetter to every byte so that two spellings of a name
 * differing only in case become the same string.
 */
#include "Text.h"

namespace vireska {

std::string TrimLeft(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsBlankOrControl(static_cast<unsigned char>(text[start])))
        ++start;
    return std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && IsBlankOrControl(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(0, end));
}

// TrimRight runs first, so a text made only of blanks and control bytes is already empty when
// TrimLeft sees it.
std::string TrimBoth(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    size_t pos = 0;
    while (true) {
        size_t found = text.find(from, pos);
        if (found == std::string_view::npos) break;
        result.append(text.substr(pos, found - pos));
        result.append(to);
        // The search resumes just past the match, so with `from` "aa" the text "aaa" gives one
        // replacement and the last "a" is copied unchanged.
        pos = found + from.size();
    }
    result.append(text.substr(pos));
    return result;
}

std::string Quote(std::string_view text) {
    std::string result = "'";
    for (char c : text) {
        result += c;
        // Each apostrophe is written twice: the text it's becomes 'it''s'.
        if (c == '\'') result += '\'';
    }
    result += '\'';
    return result;
}

unsigned char FoldLetter(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + ('a' - 'A'));
    // Α..Ρ and Σ..Ϋ (0xD2 is unassigned) → α..ρ, σ..ϋ
    if (c >= 0xC1 && c <= 0xDB && c != 0xD2) return static_cast<unsigned char>(c + 0x20);
    switch (c) {
        case 0xF2: return 0xF3;  // ς → σ
        case 0xA2: return 0xDC;  // Ά → ά
        case 0xB8: return 0xDD;  // Έ → έ
        case 0xB9: return 0xDE;  // Ή → ή
        case 0xBA: return 0xDF;  // Ί → ί
        case 0xBC: return 0xFC;  // Ό → ό
        case 0xBE: return 0xFD;  // Ύ → ύ
        case 0xBF: return 0xFE;  // Ώ → ώ
        default: return c;
    }
}

std::string FoldName(std::string_view name) {
    std::string result(name);
    for (char& c : result) c = static_cast<char>(FoldLetter(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace vireska
