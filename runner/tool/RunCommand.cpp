/*
 * Runs a ΓΛΩΣΣΑ program from the command line and turns each way it can end into an exit status.
 * RunWithArguments checks the arguments with ParseArguments and answers --help and --version
 * itself; anything else goes to Run. Run reads the file, converts it from UTF-8 when asked, and
 * then takes one of two paths. With --trace, TraceCommand gets the whole of standard input and
 * decides the status. Otherwise the program is translated, compiled in a temporary folder, run,
 * and the outcome is reported by TellCompileErrors or TellRun. The `stop` flag is checked before
 * the program starts and is handed to RunProgram.
 */
#include "RunCommand.h"

#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "CompilerExplanation.h"
#include "FreePascal.h"
#include "ProgramRun.h"
#include "SourceInput.h"
#include "SourceMap.h"
#include "TraceCommand.h"
#include <iterator>

#ifndef VIRESKA_VERSION
// This is what --version prints when the build gives no version of its own.
#define VIRESKA_VERSION "unknown"
#endif

namespace vireska::run {
namespace {

constexpr const char* ToolName = "vireska-run";

// The whole text must be one finite number above zero. errno is cleared first so that an
// out-of-range value (ERANGE) can be caught. For example, "1.5" gives 1.5, while "", "0", "-2",
// "1.5s", "inf" and "1e-400" all give nullopt. strtod skips leading spaces, so " 2" is accepted.
std::optional<double> ParseSeconds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double seconds = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(seconds) || seconds <= 0)
        return std::nullopt;
    return seconds;
}

// A compiler message for the terminal: the explanation at the ΓΛΩΣΣΑ line,
// that line's text, then the compiler's own words.
void TellCompilerMessage(std::ostream& err, const QString& fpcLine, const CompilerMessage& message,
                         const TranslatedProgram& program) {
    // The explanation ties the fpc message to a ΓΛΩΣΣΑ line through program.map. A glossaLine of 0
    // or less means no such line was found.
    const Explanation explanation = ExplainCompilerMessage(message, program.pascalLines, program.map);
    err << ExplanationLine(explanation, message.line).toStdString() << '\n';
    // With no ΓΛΩΣΣΑ line, the generated Pascal line is shown instead. message.line counts from 1,
    // hence the -1, and value() gives an empty string when the index is out of range.
    const QString text = explanation.glossaLine > 0 ? program.map.GlossaText(explanation.glossaLine)
                                                    : program.pascalLines.value(message.line - 1).trimmed();
    // The number always matches the text chosen just above, so "N | text" shows a number and a
    // line from the same source.
    const int number = explanation.glossaLine > 0 ? explanation.glossaLine : message.line;
    err << "    " << number << " | " << text.toStdString() << '\n';
    err << "    (fpc: " << fpcLine.trimmed().toStdString() << ")\n";
}

// Only messages that parse and name the generated Pascal file are explained. Other lines of
// compiler output are skipped. If none qualify, the raw output is printed so the refusal is never
// silent. The result is always ExitCompileErrors (4).
int TellCompileErrors(std::ostream& err, const CompiledProgram& compiled, const TranslatedProgram& program) {
    bool told = false;
    for (const QString& line : compiled.output.split(QLatin1Char('\n'))) {
        const std::optional<CompilerMessage> message = ParseCompilerMessage(line);
        if (!message || !IsAboutFile(*message, compiled.pascalFile)) continue;
        TellCompilerMessage(err, line, *message, program);
        told = true;
    }
    if (!told) err << compiled.output.toStdString() << '\n';  // nothing to explain: the compiler's own words
    return ExitCompileErrors;
}

// Each ending maps to its status: Normally 0, TimedOut 6, Stopped 5, FailedToStart 3. RuntimeError
// falls through to the code below the switch.
int TellRun(std::ostream& err, const ProgramRun& run, std::optional<double> timeout) {
    switch (run.end) {
    case ProgramRun::End::Normally: return ExitRan;
    case ProgramRun::End::TimedOut:
        // The timeout is printed as the user gave it, so --timeout 1.5 reads "1.5".
        err << "\nΤο πρόγραμμα σταμάτησε: πέρασε το όριο χρόνου των " << *timeout << " δευτερολέπτων.\n";
        return ExitTimeLimit;
    case ProgramRun::End::Stopped:
        err << "\nΤο πρόγραμμα διακόπηκε.\n";
        return ExitRuntimeError;
    case ProgramRun::End::FailedToStart:
        err << ToolName << ": cannot start the compiled program\n";
        return ExitInternalError;
    case ProgramRun::End::RuntimeError: break;
    }
    // If a report exists, nothing more is written here. Without one, the message names the signal
    // if a signal ended the program, and otherwise the raw exit code.
    if (!run.report) {  // the check itself could not speak: say what is known
        err << "\nΣφάλμα εκτέλεσης: το πρόγραμμα σταμάτησε ";
        if (run.signal) err << "(σήμα " << run.signal << ").\n";
        else err << "με κωδικό " << run.exitCode << ".\n";
    }
    return ExitRuntimeError;
}

int Run(const Options& options, std::ostream& out, std::ostream& err,
        const volatile std::sig_atomic_t* stop) {
    std::string reason;
    // ReadSource gets an empty stream instead of std::cin, so standard input stays untouched for
    // the program.
    std::istringstream noInput;
    std::optional<std::string> bytes = tool::ReadSource(options.file, noInput, reason);
    if (!bytes) {
        err << ToolName << ": " << options.file << ": " << reason << '\n';
        return ExitTrouble;
    }
    if (options.utf8) {
        std::string problem;
        bytes = tool::Utf8SourceToCp1253(*bytes, problem);
        if (!bytes) {
            err << ToolName << ": " << options.file << ": " << problem << '\n';
            return ExitTrouble;
        }
    }
    if (options.trace) {
        const std::string input((std::istreambuf_iterator<char>(std::cin)), {});
        // The trace limits take --steps as the row limit. The timeout is rounded up to whole
        // seconds (1.5 becomes 2) and defaults to 5 when --timeout is absent.
        const TraceLimits limits{options.steps,
                                 options.timeoutSeconds ? int(std::ceil(*options.timeoutSeconds)) : 5};
        return TraceCommand(tool::SplitLines(*bytes), tool::DocumentNameOf(options.file),
                            options.textbook ? LanguageLevel::Textbook : LanguageLevel::Default,
                            input, limits, out, err);
    }
    const TranslatedProgram program =
        TranslateProgram(tool::SplitLines(*bytes), tool::DocumentNameOf(options.file),
                         options.textbook);
    // Translation messages are printed as they are and give status 1. The compiler is never looked
    // for in this case.
    if (program.failed) {
        for (const QString& message : program.messages) err << message.toStdString() << '\n';
        return ExitTranslationErrors;
    }

    const CompilerSetup compiler = LocateFreePascal();
    // The XXXXXX in the template makes the folder name unique. QDir::tempPath() follows TMPDIR on
    // Unix. QTemporaryDir removes the folder when Run returns, on every path below.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/vireska-run-XXXXXX"));
    if (!folder.isValid()) {
        err << ToolName << ": cannot make a temporary folder: " << folder.errorString().toStdString() << '\n';
        return ExitInternalError;
    }
    const CompiledProgram compiled =
        CompileProgram(compiler, folder.path(), QStringLiteral("program"), program.pascalLines, program.map);
    // A non-empty problem means the compile step itself could not work, not that the program was
    // refused, so the status is 3 rather than 4.
    if (!compiled.problem.isEmpty()) {
        err << ToolName << ": " << compiled.problem.toStdString() << '\n';
        return ExitInternalError;
    }
    if (!compiled.built) return TellCompileErrors(err, compiled, program);
    // A stop that arrived during translation or compiling means the program is never started.
    if (stop && *stop) return ExitRuntimeError;
    // Flushing now puts everything the tool has written so far ahead of whatever the program
    // writes to the same standard error.
    err.flush();
    return TellRun(err, RunProgram(compiled, options.timeoutSeconds, stop), options.timeoutSeconds);
}

}  // namespace

// Anything that does not start with '-', plus "-", "" and everything after "--", counts as a file.
// A later option overrides an earlier one. --steps needs a whole decimal number of at least 1, so
// "", "0" and "3x" are refused. --timeout takes its value either as the next argument or after
// '='.
std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& arguments) {
    Options options;
    bool optionsEnded = false;
    std::vector<std::string> files;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--utf8") {
            options.utf8 = true;
        } else if (argument == "--textbook") {
            options.textbook = true;
        } else if (argument == "--trace") {
            options.trace = true;
        } else if (argument == "--steps") {
            if (i + 1 == arguments.size()) return UsageError{"--steps needs a number of rows"};
            const std::string value = arguments[++i];
            char* end = nullptr;
            options.steps = std::strtoll(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || options.steps < 1)
                return UsageError{"--steps: '" + value + "' is not a positive number of rows"};
        } else if (argument == "--timeout" || argument.rfind("--timeout=", 0) == 0) {
            std::string value;
            if (argument == "--timeout") {
                if (i + 1 == arguments.size()) return UsageError{"--timeout needs a number of seconds"};
                value = arguments[++i];
            } else {
                // substr(10) skips the 10 characters of "--timeout=", so "--timeout=2" gives "2"
                // and "--timeout=" gives "", which ParseSeconds refuses.
                value = argument.substr(10);
            }
            options.timeoutSeconds = ParseSeconds(value);
            if (!options.timeoutSeconds)
                return UsageError{"--timeout: '" + value + "' is not a positive number of seconds"};
        } else {
            return UsageError{"unknown option '" + argument + "' (see --help)"};
        }
    }
    // --help and --version skip the file checks, so either works with no file given.
    if (options.help || options.version) return options;
    if (files.empty()) return UsageError{"no program file (see --help)"};
    if (files.size() > 1) return UsageError{"one program file at a time (see --help)"};
    // A lone "-" would mean reading the program from standard input, which is reserved for the
    // program's own input.
    if (files[0] == "-") return UsageError{"the program must come from a file: standard input is the program's input"};
    options.file = files[0];
    return options;
}

std::string UsageText() {
    return "Usage: vireska-run [--textbook] [--timeout SECONDS] [--utf8] FILE\n"
           "Translates a ΓΛΩΣΣΑ program, compiles it with Free Pascal and runs it,\n"
           "as the window's F5 and F9 do, with this terminal's input and output.\n"
           "\n"
           "  FILE               a program in Windows-1253 (a .glo file)\n"
           "  --utf8             read FILE as UTF-8 instead of Windows-1253\n"
           "  --textbook         the full language of the school textbook\n"
           "  --timeout SECONDS  end the program after this long (default: no limit;\n"
           "                     with --trace 5)\n"
           "  --trace            print the program's trace table (πίνακας τιμών) as\n"
           "                     tab-separated text instead of its output\n"
           "  --steps N          the trace table's row limit (default 10000)\n"
           "  --help             show this text and exit\n"
           "  --version          show the version and exit\n"
           "\n"
           "The program reads standard input and writes standard output. Translation\n"
           "errors, compiler errors and run-time errors go to standard error, in\n"
           "Greek, with the number and the text of the ΓΛΩΣΣΑ line.\n"
           "\n"
           "Exit status: 0 the program ran to its end, 1 translation errors,\n"
           "2 unreadable input or wrong usage, 3 an internal error (or no compiler),\n"
           "4 compile errors, 5 a run-time error, 6 the time limit ended the program.\n";
}

// A usage error gives status 2 and a message on err. --help is checked before --version, so when
// both are given only the usage text is printed.
int RunWithArguments(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                     const volatile std::sig_atomic_t* stop) {
    auto parsed = ParseArguments(arguments);
    if (const UsageError* usage = std::get_if<UsageError>(&parsed)) {
        err << ToolName << ": " << usage->message << '\n';
        return ExitTrouble;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        out << UsageText();
        return ExitRan;
    }
    if (options.version) {
        out << ToolName << ' ' << VIRESKA_VERSION << '\n';
        return ExitRan;
    }
    return Run(options, out, err, stop);
}

}  // namespace vireska::run
