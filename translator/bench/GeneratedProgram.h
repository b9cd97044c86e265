// A large generated ΓΛΩΣΣΑ program: many names and many statement lines of
// every kind, for the translation figures.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "vireska/Codepage.h"

namespace vireska::bench {

// One block of ten statement lines; {0} to {3} stand for four of the integer
// names, ρ is the one real name.
inline const char* const StatementBlock[] = {
    "{0} <- {1} + {2} * 2 - {3} DIV 3",
    "ΑΝ ({0} > {1}) ΚΑΙ ({2} <> 0) ΤΟΤΕ",
    "  {0} <- {0} MOD 7",
    "ΑΛΛΙΩΣ",
    "  ρ <- {1}^2 ! τετράγωνο",
    "ΤΕΛΟΣ_ΑΝ",
    "ΓΙΑ {3} ΑΠΟ 1 ΜΕΧΡΙ 10",
    "  ΓΡΑΨΕ 'τιμή: ', {1}, ' και ', Α_Τ({2} - {0})",
    "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",
    "ΔΙΑΒΑΣΕ {0}, {2}",
};

inline std::string GeneratedName(int index) { return "μ" + std::to_string(index); }

inline std::string FillBlockLine(std::string pattern, const std::string (&names)[4]) {
    for (int k = 0; k < 4; ++k) {
        const std::string slot = "{" + std::to_string(k) + "}";
        for (size_t at; (at = pattern.find(slot)) != std::string::npos;)
            pattern.replace(at, slot.size(), names[k]);
    }
    return pattern;
}

// A program declaring `nameCount` integer names, fifty to a line, and one real
// name, whose body holds `statementLines` lines (rounded to whole blocks) that
// use them all; Windows-1253 lines, as the translator takes them. Its Pascal
// compiles.
inline std::vector<std::string> GenerateProgram(int nameCount, int statementLines) {
    std::vector<std::string> utf8 = {"ΠΡΟΓΡΑΜΜΑ Μεγάλο", "ΜΕΤΑΒΛΗΤΕΣ"};
    for (int first = 0; first < nameCount; first += 50) {
        std::string line = "  ΑΚΕΡΑΙΕΣ: ";
        for (int i = first; i < first + 50 && i < nameCount; ++i)
            line += (i > first ? ", " : "") + GeneratedName(i);
        utf8.push_back(line);
    }
    utf8.push_back("  ΠΡΑΓΜΑΤΙΚΕΣ: ρ");
    utf8.push_back("ΑΡΧΗ");
    constexpr int BlockLines = std::size(StatementBlock);
    for (int block = 0; block < statementLines / BlockLines; ++block) {
        const std::string names[4] = {GeneratedName(block % nameCount),
                                      GeneratedName((block * 7 + 1) % nameCount),
                                      GeneratedName((block * 13 + 2) % nameCount),
                                      GeneratedName((block * 31 + 3) % nameCount)};
        for (const char* pattern : StatementBlock) utf8.push_back("  " + FillBlockLine(pattern, names));
    }
    utf8.push_back("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");

    std::vector<std::string> lines;
    for (const std::string& line : utf8) lines.push_back(*vireska::Utf8ToCp1253(line));
    return lines;
}

}  // namespace vireska::bench
