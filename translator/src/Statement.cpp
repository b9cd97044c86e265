// Statement lines of the program body.
#include "TranslationState.h"

namespace vireska {

std::string TranslateCodePiece(const std::string& piece, const TLineContext&) { return piece; }

std::string TranslateStatement(TTranslationState&, const std::string& line, TLineContext&) {
    return line;
}

}  // namespace vireska
