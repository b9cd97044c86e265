// Getting a program's text into the translator's form: bytes read from a
// file or standard input, decoded to Windows-1253 and split into lines.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vireska::tool {

// Every byte of the named file, or of `standardInput` for "-". On failure
// returns nothing and sets `reason` (for instance "No such file or directory").
std::optional<std::string> ReadSource(const std::string& path, std::istream& standardInput,
                                      std::string& reason);

// The document name that the error lines carry, in Windows-1253: the part
// of the path after its last "/", or the unnamed document's name for
// standard input.
std::string DocumentNameOf(const std::string& path);

// UTF-8 input as Windows-1253 bytes. A leading byte-order mark is dropped.
// On failure returns nothing and sets `problem` to a text naming the
// offending character and its line.
std::optional<std::string> Utf8SourceToCp1253(std::string_view utf8, std::string& problem);

// The lines of a text: a line ends at CR LF, LF or CR; a final line break
// makes no extra line, and an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);

// The 1-based line on which the byte at `offset` stands.
int LineOfOffset(std::string_view text, size_t offset);

}  // namespace vireska::tool
