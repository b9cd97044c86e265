// vireska-translate: translates ΓΛΩΣΣΑ files into Pascal from the command line.
#include <sys/stat.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "TranslateCommand.h"

namespace {

// True when standard output and standard error are one and the same file
// or terminal, as in an interactive run or "> log 2>&1".
bool OutputsShareADestination() {
    struct stat out, err;
    return fstat(1, &out) == 0 && fstat(2, &err) == 0 && out.st_dev == err.st_dev &&
           out.st_ino == err.st_ino;
}

}  // namespace

// Anything thrown is a fault of the tool (or a system without the code page
// converters): it is named, and the exit code tells it from every answer
// about the input.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        return vireska::tool::RunToolWithArguments(arguments, std::cin, std::cout, std::cerr,
                                                   OutputsShareADestination());
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "vireska-translate: internal error: " << error.what() << '\n';
        return vireska::tool::ExitInternalError;
    }
}
