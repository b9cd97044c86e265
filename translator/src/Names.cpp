// Names that a program declares: the program's name, its constants, its
// variables and arrays.
#include <string>

#include "Cp1253Literal.h"
#include "Keywords.h"
#include "Text.h"
#include "TranslationState.h"

namespace vireska {
namespace {

// The printable ASCII characters no ΓΛΩΣΣΑ name may hold.
bool IsForbiddenCharacter(unsigned char c) {
    return (c >= 32 && c <= 47) || (c >= 58 && c <= 64) || c == '\\' || c == '^' || c == '`' ||
           c == '~';
}

// A character that can stand in a Pascal identifier once the output pass
// has turned the name into Latin letters.
bool BecomesIdentifierCharacter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || LatinLetterOf(c) != '\0';
}

void ReportBadCharacter(TTranslationState& state, unsigned char c, int32_t lineNumber) {
    ReportError(state, "Ακατάλληλος χαρακτήρας: "_cp.str() + Quote(std::string(1, char(c))),
                lineNumber);
}

// A name must become a usable Pascal identifier: only letters, digits and
// "_" survive the output pass into Pascal, Free Pascal reads at most 127
// characters of a name, and its own words (and the routines the translated
// program calls) cannot be redeclared.
void CheckPascalForm(TTranslationState& state, const std::string& name, int32_t lineNumber) {
    for (char c : name) {
        if (!BecomesIdentifierCharacter(static_cast<unsigned char>(c))) {
            ReportBadCharacter(state, static_cast<unsigned char>(c), lineNumber);
            return;
        }
    }
    if (name.size() > MaxPascalNameLength) {
        ReportError(state,
                    "Ακατάλληλο όνομα: "_cp.str() + Quote(name) +
                        " (πάνω από 127 χαρακτήρες)"_cp.str(),
                    lineNumber);
    } else if (IsPascalWord(TransliterateLine(name))) {
        ReportError(state,
                    "Ακατάλληλο όνομα: "_cp.str() + Quote(name) + " (λέξη της Pascal)"_cp.str(),
                    lineNumber);
    }
}

}  // namespace

// A name is rejected when it is empty, a reserved word, begins with a digit,
// holds a forbidden character, or cannot become a Pascal identifier. It only
// reports: the caller declares the name whatever was found.
void CheckName(TTranslationState& state, const std::string& name, int32_t lineNumber) {
    if (name.empty()) {
        ReportError(state, "Όνομα αναμένεται"_cp.str(), lineNumber);
        return;
    }
    if (IsReservedWord(name)) {
        ReportError(state, "Ακατάλληλο όνομα: "_cp.str() + Quote(name), lineNumber);
        return;
    }
    const unsigned char first = static_cast<unsigned char>(name[0]);
    if (first >= '0' && first <= '9') ReportBadCharacter(state, first, lineNumber);
    for (char c : name)
        if (IsForbiddenCharacter(static_cast<unsigned char>(c)))
            ReportBadCharacter(state, static_cast<unsigned char>(c), lineNumber);
    CheckPascalForm(state, name, lineNumber);
}

// Two names that differ in ΓΛΩΣΣΑ may meet in Pascal (ΘΕΣΗ and ΤΕΣΗ both
// become "tesi", ά and α both "a"): the second of them is rejected.
void RecordPascalName(TTranslationState& state, const std::string& name, int32_t lineNumber) {
    auto [entry, inserted] = state.PascalNames.emplace(TransliterateLine(name), name);
    if (inserted) return;
    ReportError(state,
                "Ακατάλληλο όνομα: "_cp.str() + Quote(name) + " (ίδιο στην Pascal με "_cp.str() +
                    Quote(entry->second) + ")",
                lineNumber);
}

}  // namespace vireska
