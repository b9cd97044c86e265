// How fast whole programs translate: a generated program with many names
// and many statement lines of every kind, in three sizes, so that a
// translation that grows faster than its input shows as a falling rate.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "vireska/Codepage.h"
#include "vireska/Translator.h"

namespace {

// One block of ten statement lines; {0} to {3} stand for four names.
const char* const StatementBlock[] = {
    "{0} <- {1} + {2} * 2 - {3} DIV 3",
    "ΑΝ ({0} > {1}) ΚΑΙ ({2} <> 0) ΤΟΤΕ",
    "  {0} <- {0} MOD 7",
    "ΑΛΛΙΩΣ",
    "  {1} <- {1}^2 ! τετράγωνο",
    "ΤΕΛΟΣ_ΑΝ",
    "ΓΙΑ {3} ΑΠΟ 1 ΜΕΧΡΙ 10",
    "  ΓΡΑΨΕ 'τιμή: ', {1}, ' και ', Α_Τ({2} - {0})",
    "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",
    "ΔΙΑΒΑΣΕ {0}, {2}",
};

std::string Name(int index) { return "μ" + std::to_string(index); }

std::string Fill(std::string pattern, const std::string (&names)[4]) {
    for (int k = 0; k < 4; ++k) {
        const std::string slot = "{" + std::to_string(k) + "}";
        for (size_t at; (at = pattern.find(slot)) != std::string::npos;)
            pattern.replace(at, slot.size(), names[k]);
    }
    return pattern;
}

// A program declaring `nameCount` integer names, fifty to a line, whose body
// holds `statementLines` lines (rounded to whole blocks) that use them all.
std::vector<std::string> GenerateProgram(int nameCount, int statementLines) {
    std::vector<std::string> utf8 = {"ΠΡΟΓΡΑΜΜΑ Μεγάλο", "ΜΕΤΑΒΛΗΤΕΣ"};
    for (int first = 0; first < nameCount; first += 50) {
        std::string line = "  ΑΚΕΡΑΙΕΣ: ";
        for (int i = first; i < first + 50 && i < nameCount; ++i) line += (i > first ? ", " : "") + Name(i);
        utf8.push_back(line);
    }
    utf8.push_back("ΑΡΧΗ");
    constexpr int BlockLines = std::size(StatementBlock);
    for (int block = 0; block < statementLines / BlockLines; ++block) {
        const std::string names[4] = {Name(block % nameCount), Name((block * 7 + 1) % nameCount),
                                      Name((block * 13 + 2) % nameCount),
                                      Name((block * 31 + 3) % nameCount)};
        for (const char* pattern : StatementBlock) utf8.push_back("  " + Fill(pattern, names));
    }
    utf8.push_back("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");

    std::vector<std::string> lines;
    for (const std::string& line : utf8) lines.push_back(*vireska::Utf8ToCp1253(line));
    return lines;
}

void BM_TranslateProgram(benchmark::State& state) {
    const std::vector<std::string> program =
        GenerateProgram(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        vireska::TranslationResult result = vireska::Translate(program, "Μεγάλο.glo");
        if (result.failed) {
            state.SkipWithError("the generated program did not translate");
            break;
        }
        benchmark::DoNotOptimize(result.pascalLines.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(program.size()));
    state.counters["source_lines"] = static_cast<double>(program.size());
}

BENCHMARK(BM_TranslateProgram)
    ->Args({50, 500})
    ->Args({500, 5000})
    ->Args({5000, 50000})
    ->ArgNames({"names", "statements"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
