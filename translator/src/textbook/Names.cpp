#include "textbook/Names.h"

#include "Keywords.h"

namespace vireska::textbook {

namespace {

// Beside Free Pascal's reserved words: what the translated program itself
// calls or declares, so that no variable hides it.
constexpr std::string_view ExtraReserved[] = {
    "int64", "sysutils", "floattostr", "floattostrf", "runerror", "pi", "input", "output",
    "result", "self", "exit", "halt", "break", "continue", "glossa_sin", "glossa_cos",
    "glossa_tan", "glossa_power", "glossa_real", "glossa_logical", "glossa_format", "ffgeneral",
    "fffixed", "tformatsettings", "defaultformatsettings", "pos", "length", "copy", "delete",
    "inline", "absolute", "otherwise", "frac", "int", "round",
};

}  // namespace

std::string LatinName(std::string_view name) {
    std::string result;
    for (char c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (char latin = LatinLetterOf(byte)) result += latin;
        else if (byte == 0xC0) result += 'i';  // ΐ
        else if (byte == 0xE0) result += 'u';  // ΰ
        else if (byte >= 'A' && byte <= 'Z') result += static_cast<char>(byte + ('a' - 'A'));
        else if (byte < 0x80) result += c;
        else result += 'x';
    }
    // Free Pascal takes identifiers of up to 127 characters; room is left for
    // a suffix that tells two long names apart.
    if (result.size() > 120) result.resize(120);
    return result;
}

bool IsReservedPascalName(std::string_view latin) {
    if (IsPascalWord(latin)) return true;
    for (std::string_view word : ExtraReserved)
        if (word == latin) return true;
    // The translation's own array types.
    return latin.rfind("array_", 0) == 0 || latin.rfind("glossa_", 0) == 0;
}

std::string UniquePascalName(const std::string& latin, const std::set<std::string>& shared,
                             std::set<std::string>& own) {
    auto isFree = [&](const std::string& candidate) {
        return !IsReservedPascalName(candidate) && !shared.count(candidate) && !own.count(candidate);
    };
    std::string candidate = latin;
    if (!isFree(candidate)) candidate = latin + "_";
    for (int n = 2; !isFree(candidate); ++n) candidate = latin + "_" + std::to_string(n);
    own.insert(candidate);
    return candidate;
}

}  // namespace vireska::textbook
