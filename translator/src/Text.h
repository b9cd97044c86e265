// Byte-level text helpers for Windows-1253 strings. Bytes are compared as
// unsigned char, so Greek letters are never negative.
#pragma once

#include <string>
#include <string_view>

namespace vireska {

// True for the space and every control character below it: what the
// translator trims from the ends of a line.
inline bool IsBlankOrControl(unsigned char c) { return c <= 0x20; }

std::string TrimBoth(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// Replaces every occurrence of `from`, left to right, without overlaps and
// without searching the text just put in. An empty `from` replaces nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The text between apostrophes, any apostrophe inside doubled: how every
// message quotes a name, a character or a keyword.
std::string Quote(std::string_view text);

// The lower-case form used for name identity: Latin and Greek capitals
// become small letters (accented ones their accented small letter) and the
// final ς becomes σ; accents still count (α = Α, α ≠ ά).
unsigned char FoldLetter(unsigned char c);
std::string FoldName(std::string_view name);

}  // namespace vireska
