// Option parsing and the usage text of vireska-translate.
#include "CommandLine.h"

namespace vireska::tool {

// An argument is an option when it begins with "-" and is not "-" alone
// (standard input), unless "--" has already ended the options.
std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& arguments) {
    Options options;
    // Once "--" has been seen, every later argument is a file name, even "--help" or a second
    // "--".
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // An empty argument also counts as a file name, and "-" stays a file (standard input);
        // repeated names are kept, once each time they appear.
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            options.files.push_back(argument);
        } else if (argument == "--") {
            // The "--" itself is not stored as a file.
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--utf8") {
            options.utf8 = true;
        } else if (argument == "--textbook") {
            options.textbook = true;
        } else {
            // The first unknown option ends parsing, so later arguments are never checked; for
            // example, "-x a.glo" gives this error without looking at a.glo.
            return UsageError{"unknown option '" + argument + "' (see --help)"};
        }
    }
    // --help or --version need no file, but flags alone do: "--utf8" by itself is an error, while
    // "--help" by itself passes.
    if (!options.help && !options.version && options.files.empty())
        return UsageError{"no input file (see --help)"};
    return options;
}

std::string UsageText() {
    // The exit statuses listed at the end are the values of ExitCode.
    return "Usage: vireska-translate [--utf8] [--textbook] FILE...\n"
           "Translates ΓΛΩΣΣΑ programs into Pascal, as the window's F5 does.\n"
           "\n"
           "  FILE      a program in Windows-1253 (a .glo file); - reads standard input\n"
           "  --utf8    read the input as UTF-8 instead of Windows-1253\n"
           "  --textbook translate the full ΓΛΩΣΣΑ of the school textbook\n"
           "            (subprograms, any loop step, ...) instead of the default language\n"
           "  --help    show this text and exit\n"
           "  --version show the version and exit\n"
           "\n"
           "The Pascal text goes to standard output; the error lines, or on success\n"
           "the banner and the summary line, go to standard error; both in UTF-8.\n"
           "With more than one FILE, a line \"==> FILE <==\" comes before each file's\n"
           "output on both streams.\n"
           "\n"
           "Exit status: 0 translated, 1 translation errors, 2 unreadable input or\n"
           "wrong usage, 3 an internal error; with several files, the worst of them.\n";
}

}  // namespace vireska::tool
