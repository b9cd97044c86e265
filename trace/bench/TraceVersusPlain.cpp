// The cost of recording: a traced run of a loop of about 100,000 steps
// (the traced program run and its records read into the table) against the
// untraced run of the same program, both compiled beforehand with Free
// Pascal. Printed as a row of the table that scripts/bench.sh heads.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "SideBySide.h"
#include "TraceProgram.h"
#include "TraceTable.h"
#include "vireska/Codepage.h"
#include "vireska/Translator.h"

using namespace vireska;
using namespace vireska::bench;

namespace {

// The loop runs while Ι < 33333, so it makes 33,333 rounds; the lines are UTF-8 text and are
// turned into code page 1253 before translation.
const char* const kProgram[] = {
    "ΠΡΟΓΡΑΜΜΑ Βρόχος",         "ΜΕΤΑΒΛΗΤΕΣ",     "  ΑΚΕΡΑΙΕΣ: Ι, Σ", "ΑΡΧΗ",
    "  Σ <- 0",                 "  Ι <- 0",       "  ΟΣΟ Ι < 33333 ΕΠΑΝΑΛΑΒΕ",
    "    Σ <- Σ + Ι",           "    Ι <- Ι + 1", "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",
    "  ΓΡΑΨΕ Σ",                "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ",
};
// Two rows come from the first assignments and three from each round (the test, Σ and Ι), which is
// 99,999. The final false test adds one row and ΓΡΑΨΕ adds one: 2 + 99,999 + 1 + 1 = 100,003.
constexpr long long kSteps = 100003;

// Binary mode keeps the CRLF line ends exactly as written, with each line turned back into UTF-8.
void Write(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : lines) file << Cp1253ToUtf8(line) << "\r\n";
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

}  // namespace

// Each turn is timed separately, so compiling stays outside the measured medians.
int main(int argc, char** argv) {
    const int rounds = RoundsFromArguments(argc, argv, 15);
    std::vector<std::string> source;
    for (const char* line : kProgram) source.push_back(*Utf8ToCp1253(line));
    const TranslationResult translation = Translate(source, UnnamedDocument);
    if (translation.failed) return 1;

    // mkdtemp fills in the X's in place, so the template has to be a writable array rather than a
    // string literal.
    char folderTemplate[] = "/tmp/vireska-trace-bench-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate);
    Write(folder + "/plain.pas", translation.pascalLines);
    Write(folder + "/traced.pas", BuildTracedProgram(translation));
    std::ofstream(folder + "/" + TraceUnitName + ".pas") << TraceUnitSource();
    // The program reads nothing, but the traced build is given an input file, so an empty one is
    // created.
    std::ofstream(folder + "/input.txt");
    for (const char* name : {"plain", "traced"})
        TimeProgram({"fpc", "-l-", "-vi-", "-Xs", "-FU" + folder, "-o" + folder + "/" + name,
                     folder + "/" + name + ".pas"});

    // These limits are far above the 100,003 rows, so the traced run ends by itself and not at a
    // limit.
    const TraceLimits limits{1000000, 60};
    std::size_t rows = 0;
    // The traced turn covers both running the program and reading its records into a table; the
    // row count from the last round is kept for the check below.
    const Turn traced = [&] {
        return TimeOnce([&] {
            TimeProgram({folder + "/traced", folder + "/records", folder + "/input.txt",
                         std::to_string(limits.steps), std::to_string(limits.seconds)});
            rows = ReadTrace(Read(folder + "/records"), translation.variables, limits).rows.size();
        });
    };
    const Turn plain = [&] { return TimeProgram({folder + "/plain"}); };
    const Medians medians = MeasureInTurns(traced, plain, rounds);
    // The check happens only after measuring, so a trace with the wrong number of rows fails the
    // bench instead of printing timings.
    if (rows != kSteps) {
        std::fprintf(stderr, "the traced run gave %zu rows, not %lld\n", rows, kSteps);
        return 1;
    }
    PrintRow("Tracing a loop of 100,003 steps (the traced run and reading its table) vs the "
             "untraced run",
             medians, {Goal::Kind::Multiple, 20});
    std::printf("| The same traced run, in all | %s | | | under 2 s | %s |\n",
                FormatSeconds(medians.measured).c_str(), medians.measured < 2 ? "yes" : "**no**");
    // The temporary folder is removed only on this successful path.
    std::system(("rm -rf '" + folder + "'").c_str());
    return 0;
}
