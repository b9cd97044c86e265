// Test helpers: the tests write ΓΛΩΣΣΑ and Pascal as UTF-8 and the
// translator works on Windows-1253 bytes.
#pragma once

#include <string>
#include <vector>

#include "vireska/Codepage.h"

namespace vireska::testing {

// Windows-1253 bytes of UTF-8 test text; the text must fit the code page.
inline std::string Cp(const std::string& utf8) { return Utf8ToCp1253(utf8).value(); }

inline std::vector<std::string> Cp(const std::vector<std::string>& utf8) {
    std::vector<std::string> result;
    for (const std::string& line : utf8) result.push_back(Cp(line));
    return result;
}

// UTF-8 of translator output, for readable comparisons.
inline std::string Utf(const std::string& bytes) { return Cp1253ToUtf8(bytes); }

inline std::vector<std::string> Utf(const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    for (const std::string& line : lines) result.push_back(Utf(line));
    return result;
}

// The message of an error line "Name(N) Σφάλμα: message", as UTF-8.
inline std::string MessageOf(const std::string& errorLine) {
    const std::string marker = Cp(") Σφάλμα: ");
    const std::size_t at = errorLine.find(marker);
    return at == std::string::npos ? Utf(errorLine) : Utf(errorLine.substr(at + marker.size()));
}

// The messages of error lines, as UTF-8.
inline std::vector<std::string> MessagesOf(const std::vector<std::string>& errorLines) {
    std::vector<std::string> result;
    for (const std::string& line : errorLines) result.push_back(MessageOf(line));
    return result;
}

}  // namespace vireska::testing
