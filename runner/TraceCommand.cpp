/*
 * Translates a ΓΛΩΣΣΑ program, runs it traced through RunTrace and turns each outcome into an exit
 * status. Translation errors go to `err` after conversion from Windows-1253. Compiler problems
 * print the build's own messages. Only a traced run prints its table on `out`, and then the
 * table's ending picks the status.
 */
#include "TraceCommand.h"

#include "TraceRunner.h"
#include "vireska/Codepage.h"

namespace vireska {

int TraceCommand(const std::vector<std::string>& sourceLines, const std::string& documentName,
                 LanguageLevel level, const std::string& input, const TraceLimits& limits,
                 std::ostream& out, std::ostream& err) {
    const TranslationResult translation = Translate(sourceLines, documentName, level);
    if (translation.failed) {
        // The translator's messages are Windows-1253 bytes, so each one is converted to UTF-8
        // before it reaches the stream.
        for (const std::string& message : translation.messages)
            err << Cp1253ToUtf8(message) << '\n';
        return 1;
    }
    TraceRequest request;
    // The request only points at `translation`, a local that stays alive until RunTrace has
    // returned.
    request.translation = &translation;
    request.input = QByteArray::fromStdString(input);
    request.limits = limits;
    // TraceCompiler gives an empty string when a compiler file is missing, and RunTrace reports
    // that as NoCompiler.
    const TraceOutcome outcome = RunTrace(request, TraceCompiler());
    switch (outcome.status) {
    case TraceOutcome::Status::NoCompiler:
        err << TraceCompilerMissingMessage().toStdString() << '\n';
        return 3;
    case TraceOutcome::Status::CannotWrite:
        err << "cannot write the traced program into a temporary folder\n";
        return 3;
    case TraceOutcome::Status::CompileFailed:
        err << outcome.compilerOutput.toStdString() << '\n'
            << TraceCompilationErrorsMessage().toStdString() << '\n';
        return 4;
    case TraceOutcome::Status::Traced: break;
    }
    // The table is printed even after an early end, because its last row tells why the run
    // stopped.
    out << TraceToTsv(outcome.table);
    switch (outcome.table.ending) {
    case TraceEnding::Normal: return 0;
    case TraceEnding::TimeLimit:
    case TraceEnding::StepLimit: return 6;
    case TraceEnding::RuntimeError:
    case TraceEnding::OutOfInput:
    case TraceEnding::NoEnd: return 5;
    }
    // Reached only when `ending` holds none of the listed values; it falls back to the
    // internal-fault status.
    return 3;
}

}  // namespace vireska
