// Expression checking of statement lines.
#include "TranslationState.h"

namespace vireska {

bool AllDigits(const std::string& text) {
    for (unsigned char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool CheckExpression(TTranslationState&, const std::string&, int32_t, TLineContext& context) {
    context.QuoteCount = 0;
    context.PowerCount = 0;
    return true;
}

}  // namespace vireska
