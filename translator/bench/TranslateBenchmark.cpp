// How fast whole programs translate: a generated program with many names
// and many statement lines of every kind, in three sizes, so that a
// translation that grows faster than its input shows as a falling rate.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GeneratedProgram.h"
#include "vireska/Translator.h"

namespace {

void BM_TranslateProgram(benchmark::State& state) {
    const std::vector<std::string> program = vireska::bench::GenerateProgram(
        static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
