// The 44 reserved words of ΓΛΩΣΣΑ as Windows-1253 bytes, in their fixed
// order, for callers outside the translator (the keyword colouring).
#pragma once

#include <span>
#include <string_view>

namespace vireska {

std::span<const std::string_view> ReservedWordList();

}  // namespace vireska
