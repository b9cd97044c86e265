// The textbook level: the full ΓΛΩΣΣΑ of the school textbook.
#pragma once

#include <string>
#include <vector>

#include "vireska/Translator.h"

namespace vireska {

// The messages of a successful translation of `lineCount` lines: the
// banner and the summary line (shared by both levels).
std::vector<std::string> SuccessMessages(int lineCount);

namespace textbook {

TranslationResult Translate(const std::vector<std::string>& sourceLines,
                            const std::string& documentName);

}  // namespace textbook
}  // namespace vireska
