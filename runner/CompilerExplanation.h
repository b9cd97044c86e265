// The compiler's messages in a pupil's words: under each error or warning
// that Free Pascal prints about a line of the Pascal program, one Greek line
// that says what is wrong on which ΓΛΩΣΣΑ line. A table of the messages that
// translated programs really produce; any other message gets a general line.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "SourceMap.h"

namespace vireska {

// One message line of the compiler: "file.pas(L,C) Kind: text".
struct CompilerMessage {
    QString file;    // as the compiler names it, e.g. "Kyklos.pas"
    int line = 0;    // 1-based Pascal line
    int column = 0;
    QString kind;    // "Error", "Warning", "Fatal" or "Hint"
    QString text;    // after "Kind: "
};

// The message of a line, or nothing for a line that names no Pascal line and
// column (banner, progress, "Fatal: Compilation aborted").
std::optional<CompilerMessage> ParseCompilerMessage(const QString& line);

struct Explanation {
    int glossaLine = 0;  // 0 when the Pascal line came from no ΓΛΩΣΣΑ line
    QString text;        // the sentence, without the line number
    bool warning = false;
};

// What `message` means for the pupil. `pascalLines` are the lines of the
// Pascal file; `map` tells their ΓΛΩΣΣΑ lines and names (it may be empty).
Explanation ExplainCompilerMessage(const CompilerMessage& message, const QStringList& pascalLines,
                                   const SourceMap& map);

// The explanation as one line: "Γραμμή 8: ...", "Γραμμή 8, προσοχή: ..." for
// a warning, or "Γραμμή Pascal 8: ..." when no ΓΛΩΣΣΑ line is known.
QString ExplanationLine(const Explanation& explanation, int pascalLine);

// Every explanation line in a message pane begins with this indentation.
QString ExplanationIndent();

// The compiler's output (lines broken by LF or CR LF) with the indented
// explanation after every message line about a line of `pascalFile` (the
// program's Pascal file; messages about other files stay alone).
QString ExplainCompilerOutput(const QString& output, const QString& pascalFile, const QStringList& pascalLines,
                              const SourceMap& map);

// True when `message` is about the file `pascalFile` (a path or a name).
bool IsAboutFile(const CompilerMessage& message, const QString& pascalFile);

// True for a line that ExplainCompilerOutput put in.
bool IsExplanationLine(const QString& line);

}  // namespace vireska
