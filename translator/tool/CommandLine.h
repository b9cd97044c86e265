// The command line of vireska-translate: which files to translate and how to
// read them.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace vireska::tool {

// The exit codes, ordered so that the worst of several files is the largest.
enum ExitCode : int {
    ExitTranslated = 0,         // every file translated without error
    ExitTranslationErrors = 1,  // the translator reported errors
    ExitTrouble = 2,            // unreadable input or wrong usage
    ExitInternalError = 3,      // a fault of the tool itself
};

struct Options {
    bool help = false;
    bool version = false;
    bool utf8 = false;               // read the input as UTF-8 instead of Windows-1253
    bool textbook = false;           // translate at the textbook language level
    std::vector<std::string> files;  // "-" stands for standard input
};

// A usage mistake, as the one-line message to show.
struct UsageError {
    std::string message;
};

// Reads the arguments after the program's name. "--" ends the options, so
// that a file whose name begins with "-" can still be named.
std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& arguments);

// The text of --help.
std::string UsageText();

}  // namespace vireska::tool
