#include "OemGreek.h"

#include <array>

namespace vireska {
namespace {

using ByteTable = std::array<unsigned char, 256>;

constexpr ByteTable IdentityTable() {
    ByteTable table{};
    for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
    return table;
}

// Windows-1253 byte → code page 737 byte, row by row as the letters run.
constexpr ByteTable MakeOemTable() {
    ByteTable table = IdentityTable();
    for (int b = 0xC1; b <= 0xD1; ++b) table[b] = static_cast<unsigned char>(b - 0x41);  // Α..Ρ
    for (int b = 0xD3; b <= 0xD9; ++b) table[b] = static_cast<unsigned char>(b - 0x42);  // Σ..Ω
    for (int b = 0xE1; b <= 0xF1; ++b) table[b] = static_cast<unsigned char>(b - 0x49);  // α..ρ
    table[0xF3] = 0xA9;                                                                    // σ
    table[0xF2] = 0xAA;                                                                    // ς
    for (int b = 0xF4; b <= 0xF8; ++b) table[b] = static_cast<unsigned char>(b - 0x49);  // τ..ψ
    table[0xF9] = 0xE0;                                                                    // ω
    table[0xDC] = 0xE1, table[0xDD] = 0xE2, table[0xDE] = 0xE3;                            // ά έ ή
    table[0xFA] = 0xE4;                                                                    // ϊ
    table[0xDF] = 0xE5;                                                                    // ί
    table[0xFC] = 0xE6, table[0xFD] = 0xE7;                                                // ό ύ
    table[0xFB] = 0xE8;                                                                    // ϋ
    table[0xFE] = 0xE9;                                                                    // ώ
    // Capitals with tonos or dialytika lose the accent.
    table[0xA2] = 0x80;                                                                    // Ά
    table[0xB8] = 0x84;                                                                    // Έ
    table[0xB9] = 0x86;                                                                    // Ή
    table[0xBA] = 0x88, table[0xDA] = 0x88;                                                // Ί Ϊ
    table[0xBC] = 0x8E;                                                                    // Ό
    table[0xBE] = 0x93, table[0xDB] = 0x93;                                                // Ύ Ϋ
    table[0xBF] = 0x97;                                                                    // Ώ
    return table;
}

// Code page 737 byte → Windows-1253 byte: the inverse of the letters above,
// plus the accented capitals that 737 has places for (EA..F0, F4, F5).
constexpr ByteTable MakeAnsiTable() {
    const ByteTable oem = MakeOemTable();
    ByteTable table = IdentityTable();
    for (int b = 0xC1; b <= 0xFE; ++b)
        if (b != 0xD2 && b != 0xDA && b != 0xDB) table[oem[b]] = static_cast<unsigned char>(b);
    table[0xEA] = 0xA2, table[0xEB] = 0xB8, table[0xEC] = 0xB9, table[0xED] = 0xBA;
    table[0xEE] = 0xBC, table[0xEF] = 0xBE, table[0xF0] = 0xBF;
    table[0xF4] = 0xDA, table[0xF5] = 0xDB;
    return table;
}

constexpr ByteTable kOemTable = MakeOemTable();
constexpr ByteTable kAnsiTable = MakeAnsiTable();

std::string Convert(std::string_view text, const ByteTable& table) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return result;
}

}  // namespace

std::string ToOemGreek(std::string_view windows1253) {
    return Convert(windows1253, kOemTable);
}

std::string OemGreekToAnsi(std::string_view cp737) {
    return Convert(cp737, kAnsiTable);
}

}  // namespace vireska
