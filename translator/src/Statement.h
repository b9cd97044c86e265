// The phrase table and the text passes of statement lines.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Cp1253Literal.h"

namespace vireska {

namespace detail {

// The ΓΛΩΣΣΑ side of the phrase pairs. The order is significant: a longer
// phrase is replaced before a shorter one that would match inside it.
inline constexpr Cp1253Text GlossaPhraseTexts[] = {
    "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"_cp,  // 0
    "ΔΙΑΒΑΣΕ "_cp,          // 1
    "ΓΡΑΨΕ "_cp,            // 2
    "<-"_cp,                // 3
    "ΑΛΗΘΗΣ"_cp,            // 4
    "ΨΕΥΔΗΣ"_cp,            // 5
    "ΔΙΑΒΑΣΕ"_cp,           // 6
    "ΓΡΑΨΕ"_cp,             // 7
    " ΚΑΙ "_cp,             // 8
    " Ή "_cp,               // 9
    " ΟΧΙ "_cp,             // 10
    " ΤΟΤΕ"_cp,             // 11
    "ΤΕΛΟΣ_ΑΝ"_cp,          // 12
    "ΑΛΛΙΩΣ_ΑΝ"_cp,         // 13
    "ΑΛΛΙΩΣ"_cp,            // 14
    "ΑΝ "_cp,               // 15
    "ΓΙΑ "_cp,              // 16
    " ΑΠΟ "_cp,             // 17
    " ΜΕΧΡΙ "_cp,           // 18
    "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"_cp,  // 19
    "ΟΣΟ "_cp,              // 20
    " ΕΠΑΝΑΛΑΒΕ"_cp,        // 21
    "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"_cp,   // 22
    "ΜΕΧΡΙΣ_ΟΤΟΥ "_cp,      // 23
    "ΗΜ("_cp,               // 24
    "ΣΥΝ("_cp,              // 25
    "ΕΦ("_cp,               // 26
    "Τ_Ρ("_cp,              // 27
    "ΛΟΓ("_cp,              // 28
    "Ε("_cp,                // 29
    "Α_Μ("_cp,              // 30
    "Α_Τ("_cp,              // 31
    "ΕΠΙΛΕΞΕ"_cp,           // 32
    "ΠΕΡΙΠΤΩΣΗ "_cp,        // 33
    "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"_cp,    // 34
    " ΜΕ_ΒΗΜΑ -1"_cp,       // 35
    "ΓΡΑΦΕ "_cp,            // 36
};

constexpr std::array<std::string_view, 37> MakeGlossaPhrases() {
    std::array<std::string_view, 37> phrases{};
    for (std::size_t i = 0; i < phrases.size(); ++i) phrases[i] = GlossaPhraseTexts[i].view();
    return phrases;
}

}  // namespace detail

// `GlossaPhrases` and `PascalPhrases`: row k replaces GlossaPhrases[k] by
// PascalPhrases[k], the rows applied one after another in this order.
inline constexpr std::array<std::string_view, 37> GlossaPhrases = detail::MakeGlossaPhrases();
inline constexpr std::array<std::string_view, 37> PascalPhrases = {
    "end else begin", "readln(", "writeln(", ":=",     "true",    "false",   "readln",
    "writeln",        " and ",   " or ",     " not ",  " then begin", "end", "end else if",
    "end else begin", "if ",     "for ",     " := ",   " to ",    "end",     "while ",
    "",               "repeat",  "until ",   "sin(",   "cos(",    "tan(",    "sqrt(",
    "ln(",            "exp(",    "trunc(",   "abs(",   "case",    "end;",    "end end",
    "",               "write(",
};
static_assert(std::size(detail::GlossaPhraseTexts) == PascalPhrases.size());

// Replaces every occurrence of `from` that stands as whole words: where the
// phrase begins or ends with a letter, digit or "_", the text next to it
// must not continue the word. Left to right, without overlaps, never
// searching the text just put in.
std::string ReplaceWholeWords(std::string_view text, std::string_view from, std::string_view to);

// True when `text` begins with `word` and, if the word ends in a letter,
// digit or "_", the text does not continue it ("ΤΕΛΟΣ_ΑΝ" does not begin
// "ΤΕΛΟΣ_ΑΝΑΓΝΩΣΗΣ").
bool BeginsWithWord(std::string_view text, std::string_view word);

// Gives the operands of ΚΑΙ, Ή and ΟΧΙ parentheses of their own, in every
// expression of the line and inside every bracket, so that Pascal, which
// binds and, or and not tighter than comparisons, keeps ΓΛΩΣΣΑ's order:
// comparisons first, then ΟΧΙ, ΚΑΙ, Ή; the three words become Pascal's
// and, or, not here. Also joins a function word to its "(" ("ΗΜ (Χ)"
// becomes "ΗΜ(Χ)"). Literals pass unchanged.
std::string GroupLogicalOperands(std::string_view line);

// The first fault in the order of a line's operands and operators, as the
// message that names it ("Έκφραση αναμένεται" for a missing operand,
// "Τελεστής αναμένεται" for two operands in a row, "'(' αναμένεται" for a
// function without its arguments, "Μεταβλητή αναμένεται" where an
// assignment, ΔΙΑΒΑΣΕ or ΓΙΑ needs a variable), or the empty text. Pascal
// would refuse such a line; the pupil hears of it here, in ΓΛΩΣΣΑ's terms.
std::string ExpressionSyntaxProblem(std::string_view line);

}  // namespace vireska
