// libFuzzer target. The first byte chooses: bit 0 raw bytes split into lines
// or a program built by the generator from the remaining bytes; bit 1 the
// language level; bit 2 a valid or a damaged program.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Invariants.h"
#include "ProgramGenerator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const vireska::LanguageLevel level =
        (data[0] & 2) ? vireska::LanguageLevel::Textbook : vireska::LanguageLevel::Default;
    const vireska::fuzz::ProgramKind kind =
        (data[0] & 4) ? vireska::fuzz::ProgramKind::Damaged : vireska::fuzz::ProgramKind::Valid;
    std::vector<std::string> lines =
        (data[0] & 1) ? vireska::fuzz::SplitLines(std::string(reinterpret_cast<const char*>(data + 1), size - 1))
                      : vireska::fuzz::GenerateProgram(data + 1, size - 1, level, kind);
    std::string broken = vireska::fuzz::CheckTranslation(lines, "fuzz.glo", level);
    if (!broken.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
