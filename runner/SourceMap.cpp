/*
 * Builds and queries the map between the translated Pascal and the ΓΛΩΣΣΑ source it came from.
 * TranslateProgram runs the translator and converts its Windows-1253 messages and Pascal lines to
 * QString. Unless translation failed, it then builds the map with MakeSourceMap: the ΓΛΩΣΣΑ line
 * of each Pascal line, the ΓΛΩΣΣΑ lines as text, and the variables keyed by lower-case Pascal
 * name. When the translator lists no variables, ReadDeclarations recovers them by matching Pascal
 * declaration lines with the ΓΛΩΣΣΑ declaration lines they map to. The lookups answer 0, empty or
 * null for anything out of range.
 */
#include "SourceMap.h"

#include <QRegularExpression>
#include <QSet>

#include "vireska/Codepage.h"
#include "vireska/Translator.h"

namespace vireska {

// Pascal lines are 1-based, and codeLineSource[k-1] holds the ΓΛΩΣΣΑ line of Pascal line k. With
// codeLineSource {0,4,4} and 10 source lines, GlossaLine(2) is 4, GlossaLine(1) is 0 and
// GlossaLine(4) is 0.
int SourceMap::GlossaLine(int pascalLine) const {
    if (pascalLine < 1 || size_t(pascalLine) > codeLineSource.size()) return 0;
    const int line = codeLineSource[size_t(pascalLine) - 1];
    // A stored number that lies outside the ΓΛΩΣΣΑ text is also reported as 0.
    return line >= 1 && line <= sourceLines.size() ? line : 0;
}

QString SourceMap::GlossaText(int glossaLine) const {
    if (glossaLine < 1 || glossaLine > sourceLines.size()) return {};
    // Trimming drops the line's indentation, so the report shows only the statement.
    return sourceLines.at(glossaLine - 1).trimmed();
}

const SourceMap::Variable* SourceMap::FindVariable(const QString& pascalName) const {
    // Keys are stored in lower case, so the lookup ignores the case of `pascalName`.
    const auto found = variables.constFind(pascalName.toLower());
    return found == variables.constEnd() ? nullptr : &*found;
}

namespace {

SourceMap::Kind KindOf(DeclaredVariable::Type type) {
    switch (type) {
    case DeclaredVariable::Type::Integer: return SourceMap::Kind::Integer;
    case DeclaredVariable::Type::Real: return SourceMap::Kind::Real;
    case DeclaredVariable::Type::Text: return SourceMap::Kind::Text;
    case DeclaredVariable::Type::Logical: return SourceMap::Kind::Logical;
    }
    // This is reached only for a value outside the four enumerators, which is treated as Integer.
    return SourceMap::Kind::Integer;
}

// The translator's input and output are Windows-1253 bytes, converted here through UTF-8.
QString FromWindows1253(const std::string& bytes) {
    return QString::fromStdString(Cp1253ToUtf8(bytes));
}

SourceMap::Kind KindOfPascalType(const QString& type) {
    const QString lower = type.toLower();
    // The lower-cased type text is searched for substrings, so "array[1..5] of double" counts as
    // Real: for an array, the element type decides.
    if (lower.contains(QLatin1String("double")) || lower.contains(QLatin1String("real"))) return SourceMap::Kind::Real;
    if (lower.contains(QLatin1String("string"))) return SourceMap::Kind::Text;
    if (lower.contains(QLatin1String("boolean"))) return SourceMap::Kind::Logical;
    return SourceMap::Kind::Integer;
}

// The items of a ΓΛΩΣΣΑ declaration line after its ":" ("ι, Π[5], Μ[2,3]"):
// each name with its sizes, split at the commas outside brackets.
QList<SourceMap::Variable> DeclaredItems(const QString& line) {
    QList<SourceMap::Variable> items;
    // A line without ':' yields no items.
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) return items;
    QString current;
    int depth = 0;
    // An item such as "Μ[2,3]" becomes the name Μ with dimensions {2,3}. A bare " ι " becomes ι
    // with no dimensions. A size that is not a number becomes 0 through toInt. An empty name is
    // dropped.
    const auto finish = [&items, &current] {
        SourceMap::Variable item;
        const qsizetype bracket = current.indexOf(u'[');
        item.glossaName = current.left(bracket < 0 ? current.size() : bracket).trimmed();
        if (bracket >= 0)
            for (const QString& size : current.mid(bracket + 1).remove(u']').split(u','))
                item.dimensions << size.trimmed().toInt();
        if (!item.glossaName.isEmpty()) items << item;
        current.clear();
    };
    // `depth` keeps the commas inside brackets within their item. "ΑΚΕΡΑΙΕΣ: ι, Π[5], Μ[2,3]"
    // yields ι, Π{5} and Μ{2,3}.
    for (const QChar c : line.mid(colon + 1)) {
        if (c == u'[') ++depth;
        if (c == u']') --depth;
        if (c == u',' && depth == 0) finish();
        else current += c;
    }
    // This closes the item after the last comma.
    finish();
    return items;
}

// The variables read back from the Pascal "var" lines and the ΓΛΩΣΣΑ
// declarations they came from: in each declaration line the arrays come out
// first, one Pascal line each, then the simple variables, each group in the
// order of the ΓΛΩΣΣΑ line.
void ReadDeclarations(SourceMap& map, const QStringList& pascalLines) {
    // The pattern takes one or more comma-separated identifiers, a colon, then a type up to ';'
    // that contains no '=', so a typed constant does not match. Group 1 holds the names and group
    // 2 the type.
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*(?:\\s*,\\s*[A-Za-z_][A-Za-z0-9_]*)*)\\s*:\\s*([^;=]+);\\s*$"));
    // `arrays` and `simples` hold, for each ΓΛΩΣΣΑ line, the declared items not yet paired with a
    // Pascal name. `read` stops a ΓΛΩΣΣΑ line from being parsed again when several Pascal lines
    // map to it.
    QHash<int, QList<SourceMap::Variable>> arrays, simples;
    QSet<int> read;
    for (int index = 0; index < pascalLines.size(); ++index) {
        const QRegularExpressionMatch match = declaration.match(pascalLines[index]);
        // index + 1 because GlossaLine takes 1-based Pascal lines. A line that maps to no ΓΛΩΣΣΑ
        // line is skipped even if it looks like a declaration.
        const int source = map.GlossaLine(index + 1);
        if (!match.hasMatch() || source == 0) continue;
        if (!read.contains(source)) {
            read.insert(source);
            for (const SourceMap::Variable& item : DeclaredItems(map.sourceLines[source - 1]))
                (item.dimensions.isEmpty() ? simples : arrays)[source] << item;
        }
        const QString type = match.captured(2).trimmed();
        // An array type takes items from the arrays queue and any other type from the simples
        // queue. Because each queue keeps ΓΛΩΣΣΑ order, the Pascal names pair with the ΓΛΩΣΣΑ
        // items in order.
        const bool isArray = type.startsWith(QLatin1String("array"), Qt::CaseInsensitive);
        for (const QString& name : match.captured(1).split(u',')) {
            QList<SourceMap::Variable>& pending = (isArray ? arrays : simples)[source];
            // Once a queue is empty, any further Pascal names on the line are left out of the map.
            if (pending.isEmpty()) break;
            SourceMap::Variable variable = pending.takeFirst();
            variable.kind = KindOfPascalType(type);
            const QString key = name.trimmed().toLower();
            // The first entry for a name stays, as in MakeSourceMap.
            if (!map.variables.contains(key)) map.variables.insert(key, variable);
        }
    }
}

}  // namespace

SourceMap MakeSourceMap(const TranslationResult& result, const std::vector<std::string>& sourceLines) {
    SourceMap map;
    map.codeLineSource = result.codeLineSource;
    for (const std::string& line : sourceLines) map.sourceLines << FromWindows1253(line);
    for (const DeclaredVariable& declared : result.variables) {
        SourceMap::Variable variable;
        variable.glossaName = FromWindows1253(declared.glossaName);
        variable.kind = KindOf(declared.type);
        // Each dimension's size is copied across one by one, in order.
        for (int size : declared.dimensions) variable.dimensions << size;
        // A subprogram's local of the same Pascal name does not hide the
        // main program's variable: the first declaration stays.
        const QString key = QString::fromStdString(declared.pascalName).toLower();
        if (!map.variables.contains(key)) map.variables.insert(key, variable);
    }
    if (result.variables.empty()) {  // a translator that does not list them: read the declarations
        QStringList pascalLines;
        // An entry may hold several Pascal lines joined by CRLF. Splitting them gives one list
        // element per Pascal line, so index + 1 in ReadDeclarations is a Pascal line number.
        for (const std::string& entry : result.pascalLines)
            pascalLines << FromWindows1253(entry).split(QStringLiteral("\r\n"));
        ReadDeclarations(map, pascalLines);
    }
    return map;
}

TranslatedProgram TranslateProgram(const std::vector<std::string>& sourceLines, const std::string& documentName,
                                   bool textbook) {
    // `textbook` selects the Textbook language level; otherwise the Default level is used.
    const TranslationResult result =
        Translate(sourceLines, documentName, textbook ? LanguageLevel::Textbook : LanguageLevel::Default);
    TranslatedProgram program;
    program.failed = result.failed;
    for (const std::string& message : result.messages) program.messages << FromWindows1253(message);
    // A failed translation carries only its messages, with no Pascal lines and an empty map.
    if (result.failed) return program;
    for (const std::string& entry : result.pascalLines)
        program.pascalLines << FromWindows1253(entry).split(QStringLiteral("\r\n"));
    program.map = MakeSourceMap(result, sourceLines);
    return program;
}

}  // namespace vireska
