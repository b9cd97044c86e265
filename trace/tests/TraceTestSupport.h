// Traces a ΓΛΩΣΣΑ program for a test: translates it, builds the traced
// Pascal with its unit in a temporary folder, compiles it with the real
// Free Pascal and runs it on the given input.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Subprocess.h"
#include "TraceProgram.h"
#include "TraceTable.h"
#include "vireska/Codepage.h"
#include "vireska/Translator.h"

namespace vireska::test {

inline std::vector<std::string> ToCp1253(const std::vector<std::string>& utf8) {
    std::vector<std::string> lines;
    for (const std::string& line : utf8) lines.push_back(Utf8ToCp1253(line).value());
    return lines;
}

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct TracedRun {
    TranslationResult translation;
    std::string records;
    TraceTable table;
};

// Compiles the trace build of a translation and runs it.
inline TracedRun TraceTranslation(TranslationResult translation, const std::string& input,
                                  TraceLimits limits = {}) {
    TracedRun run;
    run.translation = std::move(translation);
    TemporaryFolder folder;
    std::string pascal;
    for (const std::string& line : BuildTracedProgram(run.translation))
        pascal += Cp1253ToUtf8(line) + "\r\n";
    const std::string source = folder.write("traced.pas", pascal);
    folder.write(std::string(TraceUnitName) + ".pas", TraceUnitSource());
    const ProcessResult compiled = RunProcess(
        {"fpc", "-l-", "-vi-", "-Xs", "-FU" + folder.path(), "-o" + folder.path() + "/traced", source});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.out << pascal;
    const std::string inputPath = folder.write("input.txt", input);
    const std::string recordPath = folder.path() + "/records";
    RunProcess({folder.path() + "/traced", recordPath, inputPath, std::to_string(limits.steps),
                std::to_string(limits.seconds)});
    run.records = ReadWholeFile(recordPath);
    run.table = ReadTrace(run.records, run.translation.variables, limits);
    return run;
}

inline TracedRun TraceProgram(const std::vector<std::string>& program, const std::string& input,
                              LanguageLevel level = LanguageLevel::Default,
                              TraceLimits limits = {}) {
    TranslationResult translation = Translate(ToCp1253(program), UnnamedDocument, level);
    EXPECT_FALSE(translation.failed);
    if (translation.failed) return {};
    return TraceTranslation(std::move(translation), input, limits);
}

// The whole table, its header first, a row of cells per line.
inline std::vector<std::vector<std::string>> Cells(const TraceTable& table) {
    std::vector<std::vector<std::string>> cells = {table.Header()};
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        cells.emplace_back();
        for (std::size_t c = 0; c < table.columns.size() + 3; ++c)
            cells.back().push_back(table.Cell(r, c));
    }
    return cells;
}

// Compares cell by cell, naming the first cell that differs.
inline void ExpectCells(const TraceTable& table,
                        const std::vector<std::vector<std::string>>& expected) {
    const auto actual = Cells(table);
    for (std::size_t r = 0; r < std::min(actual.size(), expected.size()); ++r) {
        ASSERT_EQ(actual[r].size(), expected[r].size()) << "row " << r;
        for (std::size_t c = 0; c < actual[r].size(); ++c)
            EXPECT_EQ(actual[r][c], expected[r][c]) << "row " << r << ", column " << c;
    }
    EXPECT_EQ(actual.size(), expected.size()) << TraceToTsv(table);
}

}  // namespace vireska::test
