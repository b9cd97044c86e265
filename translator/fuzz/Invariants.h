// What every translation must satisfy, whatever the input: used by the
// fuzz target and by the property test.
#pragma once

#include <string>
#include <vector>

namespace vireska::fuzz {

// Translates the lines twice and checks the result. Returns an empty string
// when everything holds, otherwise a description of the first broken rule.
std::string CheckTranslation(const std::vector<std::string>& lines, const std::string& documentName);

// Splits raw bytes into lines at CR LF, LF or CR.
std::vector<std::string> SplitLines(const std::string& bytes);

}  // namespace vireska::fuzz
