// What every translation must satisfy, whatever the input: used by the
// fuzz target and by the property test.
#pragma once

#include <string>
#include <vector>

#include "vireska/Translator.h"

namespace vireska::fuzz {

// Translates the lines twice at the level and checks the result. Returns an
// empty string when everything holds, otherwise a description of the first
// broken rule. `accepted`, when given, tells whether the translation succeeded.
std::string CheckTranslation(const std::vector<std::string>& lines, const std::string& documentName,
                             LanguageLevel level = LanguageLevel::Default, bool* accepted = nullptr);

// Splits raw bytes into lines at CR LF, LF or CR.
std::vector<std::string> SplitLines(const std::string& bytes);

}  // namespace vireska::fuzz
