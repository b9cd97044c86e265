// State shared by the translator's routines during one translation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "DeclaredNames.h"
#include "vireska/Translator.h"

namespace vireska {

// The translator's fields, reset at the start of every translation.
struct TTranslationState {
    std::string DocumentName;
    std::string CurrentName;
    bool ExpectHeader = true;
    bool InSections = false;
    bool InVariables = false;
    bool InBody = false;
    bool ProgramEnded = false;
    bool UsesMath = false;
    bool InConstants = false;
    bool NoConstantYet = true;
    bool NoTypeYet = true;
    bool ArrayDeclared = false;
    bool InCaseLabel = false;
    std::vector<int32_t> LineIndent;
    // The names that statement lines may use, taken at "ΑΡΧΗ".
    DeclaredNameSet DeclaredNameArray;
    int32_t LastErrorLine = -1;
    int32_t IndentLevel = 1;
    int32_t IfDepth = 0;
    int32_t LoopDepth = 0;
    int32_t RepeatDepth = 0;
    int32_t SelectDepth = 0;
    DeclaredNames Names;  // `DeclaredNames`: sorted, refuses duplicates
    std::vector<std::string> PascalLines;
    // The source line that made each entry of PascalLines.
    std::vector<int32_t> PascalLineSource;
    // The Pascal form of every declared name (what the output pass makes of
    // it) and the name that took it first: two names must not meet there.
    std::unordered_map<std::string, std::string> PascalNames;
    // The declared constants, folded, each with whether it is a number: the
    // names a constant's value may use (with a sign only a number).
    std::unordered_map<std::string, bool> ConstantNames;
    // The declared text variables and arrays, folded: ΔΙΑΒΑΣΕ reads a text
    // followed by other items one line per item.
    std::unordered_set<std::string> TextNames;
    // The bytes of static data the arrays declared so far take.
    long long ArrayBytes = 0;
    // The variables declared so far, in the order they are written.
    std::vector<DeclaredVariable> Variables;
    // The SourceDebug lines reported so far.
    std::vector<std::string> Messages;
};

// The working record of one source line.
struct TLineContext {
    int32_t LineNumber = 0;
    int32_t QuoteCount = 0;
    int32_t PowerCount = 0;
    bool CommentFound = false;
    int32_t CommentPos = -1;  // 1-based, -1 when there is no comment
};

// The one way the translator reports an error: only the first error of a
// source line is kept.
void ReportError(TTranslationState& state, const std::string& message, int32_t lineNumber);

// Line dispatch, header, sections and declarations.
std::string TranslateLine(TTranslationState& state, const std::string& line, int32_t lineNumber);
std::string StripComment(std::string_view line);
// Mode 'x' removes every blank; mode ':' every blank after the first colon
// (reporting a missing colon); any other mode changes nothing.
std::string CompactLine(TTranslationState& state, std::string_view line, char mode,
                        int32_t lineNumber);
// Declares one name: checks it, adds it (throws DuplicateNameError) and
// records its Pascal form.
void DeclareName(TTranslationState& state, const std::string& name, int32_t lineNumber);
void DeclareNames(TTranslationState& state, std::string& list, const std::string& typeName,
                  int32_t lineNumber);

// Name validation.
void CheckName(TTranslationState& state, const std::string& name, int32_t lineNumber);
// Records the Pascal form of a name just declared; reports a name whose
// Pascal form another declared name already has.
void RecordPascalName(TTranslationState& state, const std::string& name, int32_t lineNumber);

// Statement lines.
bool CheckExpression(TTranslationState& state, const std::string& line, int32_t lineNumber,
                     TLineContext& context);
std::string TranslateStatement(TTranslationState& state, const std::string& line,
                               TLineContext& context);
std::string TranslateCodePiece(const std::string& piece, const TLineContext& context);

// Output line pass.
std::string TransliterateLine(const std::string& line);

}  // namespace vireska
