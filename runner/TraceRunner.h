// A traced run: the trace build of a translation compiled with Free Pascal
// in a temporary folder of its own, run without a console on the given
// input, and its records read into the trace table. The Code pane's work
// files in "My Programs" are never touched.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "TraceTable.h"
#include "vireska/Translator.h"

namespace vireska {

struct TraceRequest {
    const TranslationResult* translation = nullptr;  // a translation without errors
    QByteArray input;  // what ΔΙΑΒΑΣΕ reads: UTF-8 text, one value per line
    TraceLimits limits;
};

struct TraceOutcome {
    enum class Status {
        Traced,         // `table` holds the run
        NoCompiler,     // no compiler was given
        CannotWrite,    // the temporary folder could not be made or written
        CompileFailed,  // `compilerOutput` holds the compiler's messages
    };
    Status status = Status::Traced;
    QString compilerOutput;
    TraceTable table;
};

// The Free Pascal compiler for traced runs, found as the build finds it:
// its program, or empty when it or one of its files is missing. (Apart
// from this file: the build's headers and the translator's both name an
// UnnamedDocument.)
QString TraceCompiler();
// The build's messages for a missing compiler and for compiler errors.
QString TraceCompilerMissingMessage();
QString TraceCompilationErrorsMessage();

// Compiles with `compiler` (a program from TraceCompiler) and runs. `processEvents` (may be empty) is called while the
// compiler and the program run, so that a window stays responsive. The
// program is stopped a little after the time limit if its own check has
// not ended it (a program waiting in a long computation).
TraceOutcome RunTrace(const TraceRequest& request, const QString& compiler,
                      const std::function<void()>& processEvents = {});

}  // namespace vireska
