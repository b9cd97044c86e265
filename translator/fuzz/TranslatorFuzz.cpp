// libFuzzer target: the first byte chooses between raw bytes split into
// lines and a program built by the generator from the remaining bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Invariants.h"
#include "ProgramGenerator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::vector<std::string> lines =
        (data[0] & 1) ? vireska::fuzz::SplitLines(std::string(reinterpret_cast<const char*>(data + 1), size - 1))
                      : vireska::fuzz::GenerateProgram(data + 1, size - 1);
    std::string broken = vireska::fuzz::CheckTranslation(lines, "fuzz.glo");
    if (!broken.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
