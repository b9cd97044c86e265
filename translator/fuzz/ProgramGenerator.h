// Turns fuzzer bytes into a plausible ΓΛΩΣΣΑ program: a frame, declarations
// and statements drawn from the language, with every kind of fault mixed in
// (missing words, stray characters, unbalanced blocks and quotes, unknown
// names). Each input byte is one choice, so the fuzzer's mutations move
// through programs rather than through noise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vireska::fuzz {

// Lines in Windows-1253.
std::vector<std::string> GenerateProgram(const uint8_t* data, size_t size);

}  // namespace vireska::fuzz
