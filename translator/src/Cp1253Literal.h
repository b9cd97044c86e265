// Greek text written in the source as UTF-8 and stored as Windows-1253 bytes,
// converted at compile time: "ΠΡΟΓΡΑΜΜΑ"_cp is the nine bytes the translator
// compares with. Keeps every keyword, table entry and message readable in
// the code and byte-exact in the program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vireska {

struct Cp1253Text {
    static constexpr std::size_t Capacity = 160;
    char bytes[Capacity]{};
    std::size_t size = 0;

    constexpr std::string_view view() const { return {bytes, size}; }
    constexpr operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
};

namespace detail {

// The Windows-1253 byte of one code point; the text must hold only ASCII and
// the Greek letters (U+0384..U+03CE), which is all the translator's texts use.
constexpr char Cp1253Byte(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<char>(codePoint);
    if (codePoint == 0x0386) return static_cast<char>(0xA2);  // Ά
    if (codePoint >= 0x0384 && codePoint <= 0x03CE && codePoint != 0x03A2)
        return static_cast<char>(codePoint - 0x2D0);
    throw "character outside Windows-1253's Greek letters";  // a compile error in consteval use
}

constexpr Cp1253Text EncodeCp1253(const char* utf8, std::size_t length) {
    Cp1253Text text;
    for (std::size_t i = 0; i < length;) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        char32_t codePoint;
        if (lead < 0x80) {
            codePoint = lead;
            i += 1;
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < length) {
            codePoint = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            i += 2;
        } else {
            throw "only one- and two-byte UTF-8 sequences are expected";
        }
        if (text.size == Cp1253Text::Capacity) throw "text too long";
        text.bytes[text.size++] = Cp1253Byte(codePoint);
    }
    return text;
}

}  // namespace detail

consteval Cp1253Text operator""_cp(const char* utf8, std::size_t length) {
    return detail::EncodeCp1253(utf8, length);
}

}  // namespace vireska
