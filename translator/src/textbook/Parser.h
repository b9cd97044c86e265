// The textbook level's parser: logical lines into the program tree, with one
// message per faulty line.
#pragma once

#include <vector>

#include "textbook/Diagnostics.h"
#include "textbook/Lexer.h"
#include "textbook/Tree.h"

namespace vireska::textbook {

// `lastLine` is the number of the text's last line (0 for an empty text):
// the line of the end-of-text messages.
ProgramTree ParseProgram(const std::vector<LogicalLine>& lines, int lastLine, Diagnostics& diag);

// Expression parsing over one line's tokens, from `pos` on (used by the
// parser and its tests).
ExprPtr ParseExpression(const std::vector<Token>& tokens, std::size_t& pos);

}  // namespace vireska::textbook
