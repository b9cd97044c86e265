// The output pass: Pascal lines with Greek names become Pascal lines with
// Latin ones.
#include "Keywords.h"
#include "TranslationState.h"

namespace vireska {

// Outside string literals and up to the comment that starts at the first "{"
// outside a literal, every Greek letter becomes its Latin letter and every
// other character its lower-case form; literals and the comment stay as
// written. One character in, one out: the line keeps its length and layout.
std::string TransliterateLine(const std::string& line) {
    std::string result = line;
    bool outsideLiteral = true;
    for (char& c : result) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // A "{" inside a literal is text, not a comment: the names after
        // the literal still need their Latin form.
        if (byte == '{' && outsideLiteral) break;
        if (byte == '\'') outsideLiteral = !outsideLiteral;
        if (!outsideLiteral) continue;
        if (char latin = LatinLetterOf(byte)) {
            c = latin;
        } else if (byte >= 'A' && byte <= 'Z') {
            c = static_cast<char>(byte + ('a' - 'A'));
        }
    }
    return result;
}

}  // namespace vireska
