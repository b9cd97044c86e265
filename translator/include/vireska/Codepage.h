// Conversion between the Windows Greek code page (1253), in which the
// translator and the .glo files work, and UTF-8, which panes, terminals and
// the console speak. Used only at the edges.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vireska {

// Every byte of Windows-1253 text as UTF-8. The few byte values that the
// code page leaves unassigned become U+FFFD.
std::string Cp1253ToUtf8(std::string_view bytes);

// A character that Windows-1253 cannot hold.
struct UnmappableCharacter {
    std::string character;  // the character itself, as UTF-8
    size_t offset = 0;      // its byte offset in the UTF-8 input
};

// UTF-8 text as Windows-1253, or nothing when a character has no place in
// the code page (or the input is not valid UTF-8); `bad` then names the
// first such character.
std::optional<std::string> Utf8ToCp1253(std::string_view utf8, UnmappableCharacter* bad = nullptr);

}  // namespace vireska
