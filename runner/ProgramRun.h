// The whole way from ΓΛΩΣΣΑ lines to a finished run, in steps that a
// command-line tool (or a test) calls one after another: translate
// (TranslateProgram, SourceMap.h), compile
// with the run-time check in a folder of the caller's, run with the caller's
// own standard input and output.
#pragma once

#include <QString>
#include <QStringList>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "FreePascal.h"
#include "RuntimeCheck.h"
#include "SourceMap.h"

namespace vireska {

struct CompiledProgram {
    bool built = false;
    QString pascalFile;  // the Pascal file
    QString program;     // the program file, when built
    QString reportFile;  // where the program leaves its report of a run-time error
    QString output;      // the compiler's own output, as it printed it
    QString problem;     // why the compiler could not be run at all, if so
};

// Writes `pascalLines` as `baseName`.pas into `folder` (which the caller owns
// and removes), with the run-time check beside it, and compiles it.
CompiledProgram CompileProgram(const CompilerSetup& compiler, const QString& folder, const QString& baseName,
                               const QStringList& pascalLines, const SourceMap& map);

struct ProgramRun {
    enum class End { Normally, RuntimeError, TimedOut, Stopped, FailedToStart };
    End end = End::FailedToStart;
    int exitCode = -1;
    int signal = 0;                        // the signal that ended the program, if any
    std::optional<RuntimeReport> report;  // what the run-time check left
};

// Runs `program` in a process group of its own, with this process's standard
// streams (the terminal, when there is one, belongs to the program while it
// runs). After `timeoutSeconds` (none: no limit), or once `*stop` becomes
// non-zero, the whole group is killed and waited for.
ProgramRun RunProgram(const CompiledProgram& compiled, std::optional<double> timeoutSeconds,
                      const volatile std::sig_atomic_t* stop = nullptr);

}  // namespace vireska
