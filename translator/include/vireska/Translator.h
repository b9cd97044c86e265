// The ΓΛΩΣΣΑ → Pascal translator: one pure call from source lines to Pascal
// lines and messages. All text is Windows-1253 bytes; callers convert to and
// from Unicode at their own edges.
#pragma once

#include <string>
#include <vector>

namespace vireska {

// How much of ΓΛΩΣΣΑ the translator accepts: the default language, or the
// full language of the school textbook (opt-in).
enum class LanguageLevel { Default, Textbook };

// The unnamed document's name ("Ανώνυμο" in Windows-1253).
extern const char* const UnnamedDocument;

// A variable of the translated program, as its declaration gave it.
struct DeclaredVariable {
    enum class Type { Integer, Real, Text, Logical };
    std::string glossaName;  // as declared in ΓΛΩΣΣΑ
    std::string pascalName;  // its name in the Pascal text
    Type type = Type::Integer;
    std::vector<int> dimensions;  // the size of each index; empty for a simple variable
    // "" for the main program's variables; otherwise the ΓΛΩΣΣΑ name of the
    // subprogram whose local (or parameter) it is.
    std::string scope;
};

struct TranslationResult {
    // The Code pane's lines, in order. An entry may hold an embedded "\r\n"
    // (a split block closer or a case label), which makes two pane lines.
    // Empty when the translation failed.
    std::vector<std::string> pascalLines;
    // The SourceDebug pane's lines: the error lines as ReportError forms
    // them, or, on success, the two banner lines and the summary line.
    std::vector<std::string> messages;
    // True when at least one error was reported.
    bool failed = false;
    // The indentation level of each source line (index = line number - 1),
    // which the window's re-indentation uses.
    std::vector<int> lineIndent;
    // Number of source lines (the count of the summary line).
    int lineCount = 0;
    // For every Code pane line (the pascalLines entries split at their
    // embedded CR LF), the 1-based ΓΛΩΣΣΑ line it came from; 0 for a line
    // that no source line made ("uses math;"). Empty when the translation
    // failed.
    std::vector<int> codeLineSource;
    // The program's variables in declaration order, main program first.
    // Empty when the translation failed.
    std::vector<DeclaredVariable> variables;
};

// Translates one whole source text. `documentName` is the first part of every
// error line ("Ανώνυμο", "Kyklos.glo", ...).
TranslationResult Translate(const std::vector<std::string>& sourceLines,
                            const std::string& documentName,
                            LanguageLevel level = LanguageLevel::Default);

}  // namespace vireska
