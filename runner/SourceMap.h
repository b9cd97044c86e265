// What the build knows about the ΓΛΩΣΣΑ program behind the Pascal text: for
// every Pascal line the ΓΛΩΣΣΑ line it came from, the ΓΛΩΣΣΑ lines' text,
// and the program's variables under both their names. The compiler's
// explanations and the run-time check read it to speak of ΓΛΩΣΣΑ lines.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace vireska {

struct TranslationResult;

struct SourceMap {
    enum class Kind { Integer, Real, Text, Logical };
    struct Variable {
        QString glossaName;
        Kind kind = Kind::Integer;
        QList<int> dimensions;  // the size of each index; empty for a simple variable
    };

    // Index = Pascal line - 1: the 1-based ΓΛΩΣΣΑ line, 0 for none.
    std::vector<int> codeLineSource;
    QStringList sourceLines;             // the ΓΛΩΣΣΑ text, one entry a line
    QHash<QString, Variable> variables;  // by Pascal name, in lower case

    bool IsEmpty() const { return codeLineSource.empty(); }
    // The ΓΛΩΣΣΑ line of a 1-based Pascal line; 0 when none is known.
    int GlossaLine(int pascalLine) const;
    // The text of a 1-based ΓΛΩΣΣΑ line without its leading and trailing
    // blanks; empty when there is no such line.
    QString GlossaText(int glossaLine) const;
    // The variable of a Pascal name (any letter case), or null.
    const Variable* FindVariable(const QString& pascalName) const;
};

// A translation as the build takes it.
struct TranslatedProgram {
    bool failed = true;
    QStringList messages;     // the translator's lines (errors, or banner and summary)
    QStringList pascalLines;  // the Code pane's lines
    SourceMap map;
};

// `sourceLines` and `documentName` in Windows-1253, as the translator takes
// them; `textbook` asks for the full language of the school textbook.
TranslatedProgram TranslateProgram(const std::vector<std::string>& sourceLines, const std::string& documentName,
                                   bool textbook);

// The map of a successful translation of `sourceLines` (Windows-1253, as
// the translator read them).
SourceMap MakeSourceMap(const TranslationResult& result, const std::vector<std::string>& sourceLines);

}  // namespace vireska
