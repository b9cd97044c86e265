// vireska-translate: translates ΓΛΩΣΣΑ files into Pascal from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "TranslateCommand.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return vireska::tool::RunToolWithArguments(arguments, std::cin, std::cout, std::cerr);
}
