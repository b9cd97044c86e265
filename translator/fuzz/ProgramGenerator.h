// Turns fuzzer bytes into ΓΛΩΣΣΑ programs. Each input byte is one choice,
// so the fuzzer's mutations move through programs rather than through noise.
//
// A valid program is well formed and well typed at its language level: it
// declares what it uses, keeps every expression's type (no real into an
// integer, DIV and MOD on integers, logical conditions), never assigns a
// loop's counter inside the loop, divides only by a non-zero literal or a
// variable, and closes every block. Free Pascal compiles its translation.
// At the textbook level it also uses what only that level accepts:
// subprograms (with guarded recursion and forward calls), constant
// expressions and constant array sizes, arrays of two dimensions, any ΓΙΑ
// step, the forms of ΕΠΙΛΕΞΕ, keywords in small letters or with accents,
// "Η" for OR, double-quoted texts and lines continued with "&".
//
// A damaged program is a valid one with faults mixed in: characters
// inserted, tails cut off, lines dropped, doubled or swapped, and statements
// drawn from the language without regard to names, types or blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vireska/Translator.h"

namespace vireska::fuzz {

enum class ProgramKind { Valid, Damaged };

// Lines in Windows-1253.
std::vector<std::string> GenerateProgram(const uint8_t* data, size_t size, LanguageLevel level,
                                         ProgramKind kind);

}  // namespace vireska::fuzz
