// The textbook level's checker: resolves every name, gives every expression
// its type, reports what would not compile or would not mean what ΓΛΩΣΣΑ
// means, and chooses the Pascal names.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "textbook/Diagnostics.h"
#include "textbook/Tree.h"
#include "vireska/Translator.h"

namespace vireska::textbook {

// The routines the translated program may need beside the system unit's
// own (the program uses no other unit, so that a run-time error stays a
// plain run-time error with its number).
enum class Helper { Sin, Cos, Tan, IntPower, RealPower, RealText, LogicalText };

struct CheckResult {
    std::set<Helper> helpers;
    bool usesAndOr = false;     // complete evaluation of ΚΑΙ / Η
    // Named array types: Pascal name → declaration text ("array[1..5] of int64").
    std::vector<std::pair<std::string, std::string>> arrayTypes;
    std::vector<DeclaredVariable> variables;
};

CheckResult CheckProgram(ProgramTree& tree, Diagnostics& diag);

// The Pascal name of a helper.
const char* HelperName(Helper helper);
// The Pascal type of a ΓΛΩΣΣΑ type.
const char* PascalType(Type type);

}  // namespace vireska::textbook
