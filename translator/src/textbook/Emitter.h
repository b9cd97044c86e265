// The textbook level's Pascal writer: the checked tree as a Free Pascal
// program, one Pascal line per entry, with the ΓΛΩΣΣΑ line of each.
#pragma once

#include <string>
#include <vector>

#include "textbook/Checker.h"
#include "textbook/Tree.h"

namespace vireska::textbook {

struct EmittedProgram {
    std::vector<std::string> lines;
    std::vector<int> source;  // per line: its ΓΛΩΣΣΑ line, 0 for none
};

// `lineIndent` (one entry per source line) receives each line's
// indentation level.
EmittedProgram EmitProgram(const ProgramTree& tree, const CheckResult& checked,
                           std::vector<int>& lineIndent);

}  // namespace vireska::textbook
