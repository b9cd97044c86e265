// Reading, decoding and splitting a program's text for vireska-translate.
#include "SourceInput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "vireska/Codepage.h"
#include "vireska/Translator.h"

namespace vireska::tool {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The code point of the well-formed UTF-8 sequence at the start of `text`,
// or nothing for a malformed one (bad lead, missing continuation, overlong
// form, surrogate or a value beyond U+10FFFF).
std::optional<char32_t> DecodeUtf8(std::string_view text) {
    if (text.empty()) return std::nullopt;
    unsigned char lead = static_cast<unsigned char>(text[0]);
    size_t length;
    char32_t codePoint;
    if (lead < 0x80) return lead;
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; codePoint = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; codePoint = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; codePoint = lead & 0x07; }
    else return std::nullopt;
    if (text.size() < length) return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < Smallest[length] || codePoint > 0x10FFFF) return std::nullopt;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return std::nullopt;
    return codePoint;
}

std::string CodePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

}  // namespace

// Standard input is read as it comes; a file is read whole, and a read that
// fails part-way (a folder, an I/O error) is a failure, not a short text.
std::optional<std::string> ReadSource(const std::string& path, std::istream& standardInput,
                                      std::string& reason) {
    if (path == "-") {
        std::string bytes{std::istreambuf_iterator<char>(standardInput),
                          std::istreambuf_iterator<char>()};
        if (standardInput.bad()) {
            reason = "cannot read standard input";
            return std::nullopt;
        }
        return bytes;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    bool failed = std::ferror(file);
    int error = errno;
    std::fclose(file);
    if (failed) {
        reason = std::strerror(error);
        return std::nullopt;
    }
    return bytes;
}

// File names are UTF-8 on this system and the translator speaks Windows-1253;
// a character the code page lacks shows as "?", as it would in the window.
std::string DocumentNameOf(const std::string& path) {
    if (path == "-") return UnnamedDocument;
    size_t slash = path.rfind('/');
    std::string_view rest = slash == std::string::npos ? std::string_view(path)
                                                       : std::string_view(path).substr(slash + 1);
    std::string name;
    UnmappableCharacter bad;
    while (!rest.empty()) {
        if (std::optional<std::string> converted = Utf8ToCp1253(rest, &bad)) {
            name += *converted;
            break;
        }
        name += *Utf8ToCp1253(rest.substr(0, bad.offset));
        name += '?';
        size_t skipped = DecodeUtf8(rest.substr(bad.offset)) ? bad.character.size() : 1;
        rest.remove_prefix(bad.offset + skipped);
    }
    return name;
}

// A character that Windows-1253 lacks is named with its code point as well,
// since it may be invisible (a zero-width space) or look like one it has.
std::optional<std::string> Utf8SourceToCp1253(std::string_view utf8, std::string& problem) {
    if (utf8.starts_with(ByteOrderMark)) utf8.remove_prefix(ByteOrderMark.size());
    UnmappableCharacter bad;
    std::optional<std::string> converted = Utf8ToCp1253(utf8, &bad);
    if (converted) return converted;
    std::string where = "line " + std::to_string(LineOfOffset(utf8, bad.offset)) + ": ";
    if (std::optional<char32_t> codePoint = DecodeUtf8(utf8.substr(bad.offset))) {
        problem = where + "the character '" + bad.character + "' (" + CodePointName(*codePoint) +
                  ") has no place in Windows-1253";
    } else {
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(utf8[bad.offset]));
        problem = where + "invalid UTF-8 (byte " + byte + ")";
    }
    return std::nullopt;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// Counts the line breaks before `offset` the way SplitLines cuts lines.
int LineOfOffset(std::string_view text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') ++line;
        else if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) ++line;
    }
    return line;
}

}  // namespace vireska::tool
