// The textbook level's pipeline: lines → tokens → tree → checked tree →
// Pascal.
#include "textbook/Textbook.h"

#include "Cp1253Literal.h"
#include "textbook/Checker.h"
#include "textbook/Emitter.h"
#include "textbook/Lexer.h"
#include "textbook/Parser.h"

namespace vireska::textbook {

// Lexing, parsing and checking share one Diagnostics, and CheckProgram runs even when parsing
// failed, so both stages' errors are reported together; any error returns before emitting, with no
// Pascal lines and one message per error built as documentName(line) followed by the `_cp` error
// prefix.
TranslationResult Translate(const std::vector<std::string>& sourceLines,
                            const std::string& documentName) {
    TranslationResult result;
    const int lineCount = static_cast<int>(sourceLines.size());
    result.lineCount = lineCount;
    // One entry per source line, all zero until EmitProgram fills them; a failed translation
    // returns them as zeros.
    result.lineIndent.assign(sourceLines.size(), 0);

    Diagnostics diag;
    const std::vector<LogicalLine> lines = LexProgram(sourceLines);
    ProgramTree tree = ParseProgram(lines, lineCount, diag);
    CheckResult checked = CheckProgram(tree, diag);
    result.failed = diag.Any();
    if (result.failed) {
        for (const auto& [line, message] : diag.Errors())
            result.messages.push_back(documentName + "(" + std::to_string(line) + ") Σφάλμα: "_cp.str() + message);
        return result;
    }
    EmittedProgram pascal = EmitProgram(tree, checked, result.lineIndent);
    result.pascalLines = std::move(pascal.lines);
    result.codeLineSource = std::move(pascal.source);
    result.variables = std::move(checked.variables);
    result.messages = SuccessMessages(lineCount);
    return result;
}

}  // namespace vireska::textbook
