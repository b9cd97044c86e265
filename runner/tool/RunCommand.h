// vireska-run: a ΓΛΩΣΣΑ program from the command line, all the way: it is
// translated, compiled (with the run-time check) in a private temporary
// folder, and run with the tool's own standard input and output. Whatever
// goes wrong is told on standard error in Greek, at the ΓΛΩΣΣΑ line.
#pragma once

#include <csignal>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace vireska::run {

// The exit codes of vireska-run.
enum ExitCode : int {
    ExitRan = 0,                // the program ran to its end
    ExitTranslationErrors = 1,  // the translator reported errors
    ExitTrouble = 2,            // unreadable input or wrong usage
    ExitInternalError = 3,      // a fault of the tool, or no compiler
    ExitCompileErrors = 4,      // the compiler refused the program
    ExitRuntimeError = 5,       // the program stopped on a run-time error
    ExitTimeLimit = 6,          // the time limit ended the program
};

struct Options {
    bool help = false;
    bool version = false;
    bool utf8 = false;      // the program's file is UTF-8, not Windows-1253
    bool textbook = false;  // the full language of the school textbook
    std::optional<double> timeoutSeconds;
    bool trace = false;       // print the trace table instead of running plainly
    long long steps = 10000;  // the trace table's row limit
    std::string file;
};

struct UsageError {
    std::string message;
};

std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& arguments);

std::string UsageText();

// The whole run; the program itself writes to the process's own standard
// output and error. `stop` (set by a signal handler) ends a running program.
int RunWithArguments(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                     const volatile std::sig_atomic_t* stop = nullptr);

}  // namespace vireska::run
