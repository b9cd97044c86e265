// The translator's word tables: the reserved words of ΓΛΩΣΣΑ and the
// letter table that turns Greek names into Latin ones. Each is defined here
// once and used everywhere (the keyword colouring reuses ReservedWords).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "Cp1253Literal.h"

namespace vireska {

namespace detail {

// The reserved words' bytes; ReservedWords below views them. The order is
// significant: entries 0-33 and 43 are the words an expression may not use
// as names, entries 34-42 the keywords of the program's frame.
inline constexpr Cp1253Text ReservedWordTexts[] = {
    "ΔΙΑΒΑΣΕ"_cp,            // 0
    "ΓΡΑΨΕ"_cp,              // 1
    "ΑΛΗΘΗΣ"_cp,             // 2
    "ΨΕΥΔΗΣ"_cp,             // 3
    "ΚΑΙ"_cp,                // 4
    "Ή"_cp,                  // 5
    "ΟΧΙ"_cp,                // 6
    "ΤΟΤΕ"_cp,               // 7
    "ΤΕΛΟΣ_ΑΝ"_cp,           // 8
    "ΑΛΛΙΩΣ_ΑΝ"_cp,          // 9
    "ΑΛΛΙΩΣ"_cp,             // 10
    "ΑΝ"_cp,                 // 11
    "ΓΙΑ"_cp,                // 12
    "ΑΠΟ"_cp,                // 13
    "ΜΕΧΡΙ"_cp,              // 14
    "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"_cp,   // 15
    "ΟΣΟ"_cp,                // 16
    "ΕΠΑΝΑΛΑΒΕ"_cp,          // 17
    "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"_cp,    // 18
    "ΜΕΧΡΙΣ_ΟΤΟΥ"_cp,        // 19
    "ΗΜ"_cp,                 // 20  built-in functions: 20-27
    "ΣΥΝ"_cp,                // 21
    "ΕΦ"_cp,                 // 22
    "Τ_Ρ"_cp,                // 23
    "ΛΟΓ"_cp,                // 24
    "Ε"_cp,                  // 25
    "Α_Μ"_cp,                // 26
    "Α_Τ"_cp,                // 27
    "ΕΠΙΛΕΞΕ"_cp,            // 28
    "ΠΕΡΙΠΤΩΣΗ"_cp,          // 29
    "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"_cp,     // 30
    "ΜΕ_ΒΗΜΑ"_cp,            // 31
    "DIV"_cp,                // 32
    "MOD"_cp,                // 33
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"_cp, // 34  frame keywords: 34-42
    "ΠΡΟΓΡΑΜΜΑ"_cp,          // 35
    "ΣΤΑΘΕΡΕΣ"_cp,           // 36
    "ΜΕΤΑΒΛΗΤΕΣ"_cp,         // 37
    "ΑΡΧΗ"_cp,               // 38
    "ΑΚΕΡΑΙΕΣ"_cp,           // 39
    "ΠΡΑΓΜΑΤΙΚΕΣ"_cp,        // 40
    "ΛΟΓΙΚΕΣ"_cp,            // 41
    "ΧΑΡΑΚΤΗΡΕΣ"_cp,         // 42
    "ΓΡΑΦΕ"_cp,              // 43
};

template <std::size_t N>
constexpr std::array<std::string_view, N> ViewsOf(const Cp1253Text (&texts)[N]) {
    std::array<std::string_view, N> views{};
    for (std::size_t i = 0; i < N; ++i) views[i] = texts[i].view();
    return views;
}

}  // namespace detail

// `ReservedWords`: the 44 words no declared name may be (exact,
// case-sensitive comparison), in their fixed order.
inline constexpr std::array<std::string_view, 44> ReservedWords =
    detail::ViewsOf(detail::ReservedWordTexts);

// Index ranges of ReservedWords that other tables and passes rely on.
inline constexpr std::size_t FirstFrameKeyword = 34;  // "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"
inline constexpr std::size_t LastFrameKeyword = 42;   // "ΧΑΡΑΚΤΗΡΕΣ"

// True when `word` is exactly one of the ReservedWords.
constexpr bool IsReservedWord(std::string_view word) {
    for (std::string_view reserved : ReservedWords)
        if (reserved == word) return true;
    return false;
}

// `PascalWords`: the Latin forms no declared name may take. The words Free
// Pascal reserves, and the identifiers the translated program itself relies
// on (a variable "writeln" or "power" would hide the routine its statements
// call; the program's own name hides them just the same).
inline constexpr std::string_view PascalWords[] = {
    // reserved words of Free Pascal's default mode
    "and", "array", "asm", "begin", "case", "const", "constructor", "destructor", "div", "do",
    "downto", "else", "end", "exports", "file", "finalization", "for", "function", "goto", "if",
    "implementation", "in", "inherited", "initialization", "interface", "label", "library",
    "mod", "nil", "not", "object", "of", "operator", "or", "packed", "procedure", "program",
    "property", "record", "repeat", "resourcestring", "set", "shl", "shr", "string", "then",
    "threadvar", "to", "type", "unit", "until", "uses", "var", "while", "with", "xor",
    // units and identifiers the translation writes
    "system", "math", "readln", "writeln", "write", "longint", "double", "boolean", "true",
    "false", "sin", "cos", "tan", "sqrt", "ln", "exp", "trunc", "abs", "power",
};

// True when `latinName` (already lower case) is one of the PascalWords.
constexpr bool IsPascalWord(std::string_view latinName) {
    for (std::string_view word : PascalWords)
        if (word == latinName) return true;
    return false;
}

// The longest identifier Free Pascal accepts.
inline constexpr std::size_t MaxPascalNameLength = 127;

// One entry of `GreekToLatin`: a Windows-1253 Greek letter and the Latin
// letter that stands for it in Pascal names.
struct TGreekLetter {
    unsigned char greek;
    char latin;
};

// `GreekToLatin`: the 67 Greek letters of the code page and their Latin
// letters. Capital and small letter give the same Latin letter; accented
// letters give the letter of their base vowel. ΐ (0xC0) and ΰ (0xE0) are not
// in the table.
inline constexpr TGreekLetter GreekToLatin[] = {
    {0xC1, 'a'}, {0xE1, 'a'},               // Α α
    {0xC2, 'v'}, {0xE2, 'v'},               // Β β
    {0xC3, 'g'}, {0xE3, 'g'},               // Γ γ
    {0xC4, 'd'}, {0xE4, 'd'},               // Δ δ
    {0xC5, 'e'}, {0xE5, 'e'},               // Ε ε
    {0xC6, 'z'}, {0xE6, 'z'},               // Ζ ζ
    {0xC7, 'i'}, {0xE7, 'i'},               // Η η
    {0xC8, 't'}, {0xE8, 't'},               // Θ θ
    {0xC9, 'i'}, {0xE9, 'i'},               // Ι ι
    {0xCA, 'k'}, {0xEA, 'k'},               // Κ κ
    {0xCB, 'l'}, {0xEB, 'l'},               // Λ λ
    {0xCC, 'm'}, {0xEC, 'm'},               // Μ μ
    {0xCD, 'n'}, {0xED, 'n'},               // Ν ν
    {0xCE, 'x'}, {0xEE, 'x'},               // Ξ ξ
    {0xCF, 'o'}, {0xEF, 'o'},               // Ο ο
    {0xD0, 'p'}, {0xF0, 'p'},               // Π π
    {0xD1, 'r'}, {0xF1, 'r'},               // Ρ ρ
    {0xD3, 's'}, {0xF3, 's'}, {0xF2, 's'},  // Σ σ ς
    {0xD4, 't'}, {0xF4, 't'},               // Τ τ
    {0xD5, 'u'}, {0xF5, 'u'},               // Υ υ
    {0xD6, 'f'}, {0xF6, 'f'},               // Φ φ
    {0xD7, 'h'}, {0xF7, 'h'},               // Χ χ
    {0xD8, 'c'}, {0xF8, 'c'},               // Ψ ψ
    {0xD9, 'w'}, {0xF9, 'w'},               // Ω ω
    {0xA2, 'a'}, {0xDC, 'a'},               // Ά ά
    {0xB8, 'e'}, {0xDD, 'e'},               // Έ έ
    {0xB9, 'i'}, {0xDE, 'i'},               // Ή ή
    {0xBA, 'i'}, {0xDF, 'i'},               // Ί ί
    {0xDA, 'i'}, {0xFA, 'i'},               // Ϊ ϊ
    {0xDB, 'u'}, {0xFB, 'u'},               // Ϋ ϋ
    {0xBC, 'o'}, {0xFC, 'o'},               // Ό ό
    {0xBE, 'u'}, {0xFD, 'u'},               // Ύ ύ
    {0xBF, 'w'}, {0xFE, 'w'},               // Ώ ώ
};
static_assert(std::size(GreekToLatin) == 67);

namespace detail {

constexpr std::array<char, 256> MakeLatinOfByte() {
    std::array<char, 256> table{};
    for (TGreekLetter letter : GreekToLatin) table[letter.greek] = letter.latin;
    return table;
}

inline constexpr std::array<char, 256> LatinOfByte = MakeLatinOfByte();

}  // namespace detail

// The Latin letter for a Greek letter of GreekToLatin, or '\0' for any other
// byte.
constexpr char LatinLetterOf(unsigned char c) { return detail::LatinOfByte[c]; }

}  // namespace vireska
