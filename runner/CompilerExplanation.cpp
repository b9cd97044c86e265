/*
 * Turns the Free Pascal compiler's output into short Greek explanations in ΓΛΩΣΣΑ terms, each
 * placed under the compiler message it explains. ExplainCompilerOutput keeps every output line.
 * After each line that ParseCompilerMessage reads as "file(line,column) Kind: text" and that names
 * the Pascal work file, it adds one indented line from ExplanationLine. ExplainCompilerMessage
 * uses the SourceMap to turn the Pascal line into a ΓΛΩΣΣΑ line, wraps everything in a Context,
 * and tries the Table's patterns in order; the first match gives the text. IsExplanationLine
 * recognises the added lines by the indent plus "Γραμμή ", so the three must stay in step.
 */
#include "CompilerExplanation.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace vireska {

using namespace Qt::StringLiterals;
namespace {

// The kinds of value that the compiler's type names stand for.
enum class ValueKind { Integer, Real, Text, Logical, Array, Other };

// Compares the type name without regard to case against fixed lists. Any name starting with
// "Array" counts as an array, whatever follows it. A name in none of the lists, such as a record
// or enumeration type, gives Other, which the phrase helpers word as "a value of another kind".
ValueKind KindOfType(const QString& type) {
    static const QStringList integers = {"LongInt", "ShortInt", "SmallInt", "Byte", "Word", "LongWord",
                                         "Cardinal", "Int64", "QWord", "Integer", "NativeInt"};
    static const QStringList reals = {"Double", "Single", "Extended", "Real", "Currency", "Comp"};
    static const QStringList texts = {"ShortString", "AnsiString", "String", "Constant String", "Char",
                                      "WideString", "UnicodeString", "AnsiChar", "WideChar"};
    if (integers.contains(type, Qt::CaseInsensitive)) return ValueKind::Integer;
    if (reals.contains(type, Qt::CaseInsensitive)) return ValueKind::Real;
    if (texts.contains(type, Qt::CaseInsensitive)) return ValueKind::Text;
    if (type.compare(QLatin1String("Boolean"), Qt::CaseInsensitive) == 0) return ValueKind::Logical;
    if (type.startsWith(QLatin1String("Array"), Qt::CaseInsensitive)) return ValueKind::Array;
    return ValueKind::Other;
}

// The return after the switch covers any SourceMap kind beyond the four listed, so such variables
// give Other.
ValueKind KindOfVariable(SourceMap::Kind kind) {
    switch (kind) {
    case SourceMap::Kind::Integer: return ValueKind::Integer;
    case SourceMap::Kind::Real: return ValueKind::Real;
    case SourceMap::Kind::Text: return ValueKind::Text;
    case SourceMap::Kind::Logical: return ValueKind::Logical;
    }
    return ValueKind::Other;
}

// "μια ΑΚΕΡΑΙΑ τιμή": a value of the kind, as the subject of a sentence.
QString AValue(ValueKind kind) {
    switch (kind) {
    case ValueKind::Integer: return QStringLiteral(u"μια ΑΚΕΡΑΙΑ τιμή");
    case ValueKind::Real: return QStringLiteral(u"μια ΠΡΑΓΜΑΤΙΚΗ τιμή");
    case ValueKind::Text: return QStringLiteral(u"ένα κείμενο (ΧΑΡΑΚΤΗΡΕΣ)");
    case ValueKind::Logical: return QStringLiteral(u"μια ΛΟΓΙΚΗ τιμή");
    case ValueKind::Array: return QStringLiteral(u"ένας ολόκληρος πίνακας");
    case ValueKind::Other: break;
    }
    // Reached for Other and for any value outside the enum, since the switch has no default.
    return QStringLiteral(u"μια τιμή άλλου είδους");
}

// "σε ΑΚΕΡΑΙΑ μεταβλητή": where a value is put.
QString IntoVariable(ValueKind kind) {
    switch (kind) {
    case ValueKind::Integer: return QStringLiteral(u"σε ΑΚΕΡΑΙΑ μεταβλητή");
    case ValueKind::Real: return QStringLiteral(u"σε ΠΡΑΓΜΑΤΙΚΗ μεταβλητή");
    case ValueKind::Text: return QStringLiteral(u"σε μεταβλητή ΧΑΡΑΚΤΗΡΕΣ");
    case ValueKind::Logical: return QStringLiteral(u"σε ΛΟΓΙΚΗ μεταβλητή");
    case ValueKind::Array: return QStringLiteral(u"σε ολόκληρο πίνακα");
    case ValueKind::Other: break;
    }
    return QStringLiteral(u"σε αυτή τη μεταβλητή");
}

// "ΑΚΕΡΑΙΑ τιμή", "κείμενο": the kind as the object of a sentence.
QString KindWord(ValueKind kind) {
    switch (kind) {
    case ValueKind::Integer: return QStringLiteral(u"ΑΚΕΡΑΙΑ τιμή");
    case ValueKind::Real: return QStringLiteral(u"ΠΡΑΓΜΑΤΙΚΗ τιμή");
    case ValueKind::Text: return QStringLiteral(u"κείμενο");
    case ValueKind::Logical: return QStringLiteral(u"ΛΟΓΙΚΗ τιμή");
    case ValueKind::Array: return QStringLiteral(u"ολόκληρο πίνακα");
    case ValueKind::Other: break;
    }
    return QStringLiteral(u"τιμή άλλου είδους");
}

// The ΓΛΩΣΣΑ spelling of the Pascal operators and built-in functions.
QString GlossaWord(const QString& pascal) {
    static const QHash<QString, QString> words = {
        {"div", "DIV"}, {"mod", "MOD"}, {"and", u"ΚΑΙ"_s}, {"or", u"Η"_s}, {"not", u"ΟΧΙ"_s},
        {"sin", u"ΗΜ"_s}, {"cos", u"ΣΥΝ"_s}, {"tan", u"ΕΦ"_s}, {"sqrt", u"Τ_Ρ"_s}, {"ln", u"ΛΟΓ"_s},
        {"exp", u"Ε"_s}, {"trunc", u"Α_Μ"_s}, {"abs", u"Α_Τ"_s}, {"power", "^"}, {"<>", "<>"},
    };
    // The key is lower-cased, but an unknown word comes back unchanged with its own case. For
    // example, "Sqrt" gives "Τ_Ρ" and "writeln" stays "writeln". Operators with no entry, such as
    // "+", also pass through as they are.
    return words.value(pascal.toLower(), pascal);
}

// What the table's entries look at besides the message.
struct Context {
    // Holds references, so the message and the map must outlive the Context. In
    // ExplainCompilerMessage it lives only for the one call. The column helpers use the compiler's
    // 1-based column, clamped into the line, so column 0 gives 0 and a column past the end gives
    // the line's length.
    const CompilerMessage& message;
    QString pascal;  // the Pascal line, as written
    QString glossa;  // the ΓΛΩΣΣΑ line's text, trimmed; may be empty
    const SourceMap& map;

    QString Trimmed() const { return pascal.trimmed(); }
    // The column, 0-based, inside the Pascal line.
    qsizetype At() const { return std::clamp<qsizetype>(message.column - 1, 0, pascal.size()); }
    // True when the column stands between a "[" and its "]".
    bool InsideBrackets() const {
        // Counts each "[" before the column and each "]" that closes one. An unmatched "]" is
        // ignored. For "  a[k / 2] := 0" with column 6 (At 5), the characters read are "  a[k", so
        // depth ends at 1 and the result is true.
        int depth = 0;
        for (qsizetype i = 0; i < At() && i < pascal.size(); ++i) {
            if (pascal[i] == u'[') ++depth;
            else if (pascal[i] == u']' && depth > 0) --depth;
        }
        return depth > 0;
    }
    // The name of the function whose parenthesis holds the column.
    QString EnclosingFunction() const {
        int depth = 0;
        // Scans backwards from the column, or from the last character if the column is at the end.
        // A ")" counts only when it stands strictly before the column, and the first "(" with no
        // open count left is the enclosing one. For "x := sqrt(trunc(b) * c)" with the column on
        // "c": the ")" raises depth to 1, the "(" of trunc lowers it to 0, and the "(" of sqrt
        // matches, giving "sqrt". An empty line skips the loop and gives an empty name. So does a
        // "(" with no letters, digits or "_" right before it.
        for (qsizetype i = std::min(At(), pascal.size() - 1); i >= 0; --i) {
            if (pascal[i] == u')' && i < At()) ++depth;
            else if (pascal[i] == u'(' && depth-- == 0) {
                qsizetype start = i;
                while (start > 0 && (pascal[start - 1].isLetterOrNumber() || pascal[start - 1] == u'_')) --start;
                return pascal.mid(start, i - start);
            }
        }
        return {};
    }
    // The variable that the line assigns to ("x := ...", "x[i] := ..."), or null.
    const SourceMap::Variable* AssignedVariable() const {
        // Allows at most one bracket group that holds no "]". So "a[i] := 1" gives "a", but
        // "a[b[1]] := 1" does not match and gives null. A match whose name is not in the map also
        // gives null.
        static const QRegularExpression assignment(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*(\\[[^\\]]*\\])?\\s*:="));
        const QRegularExpressionMatch match = assignment.match(pascal);
        return match.hasMatch() ? map.FindVariable(match.captured(1)) : nullptr;
    }
    bool IsCondition() const {
        // Matches the lower-case keywords followed by a space, case-sensitively, at the start of
        // the trimmed Pascal line.
        const QString line = Trimmed();
        return line.startsWith(QLatin1String("if ")) || line.startsWith(QLatin1String("while ")) ||
               line.startsWith(QLatin1String("until ")) || line.startsWith(QLatin1String("end else if "));
    }
    // The ΓΛΩΣΣΑ name of a Pascal variable, or the name itself.
    QString GlossaName(const QString& pascalName) const {
        const SourceMap::Variable* variable = map.FindVariable(pascalName);
        return variable ? variable->glossaName : pascalName;
    }
};

// The checks run in a fixed order, and the first that applies decides. Example: ΓΛΩΣΣΑ "κ ← α / 2"
// as Pascal "k := a / 2", got Double, expected LongInt. This gives Real into Integer, which is not
// a condition, not in brackets and not a for. The ΓΛΩΣΣΑ text holds "/", so the hint names DIV.
// The target k is Integer, which equals the expected kind, so the mismatch branch is skipped. The
// ":=" then gives "a REAL value cannot be assigned to an INTEGER variable" plus the hint.
QString IncompatibleTypes(const Context& c, ValueKind got, ValueKind expected) {
    if (expected == ValueKind::Logical && c.IsCondition())
        return u"η συνθήκη πρέπει να είναι ΛΟΓΙΚΗ (για παράδειγμα κ > 0), όχι "_s + KindWord(got);
    if (c.InsideBrackets())
        return u"ο δείκτης ενός πίνακα πρέπει να είναι ΑΚΕΡΑΙΟΣ, όχι "_s + KindWord(got);
    if (c.Trimmed().startsWith(QLatin1String("for ")))
        return u"η ΓΙΑ θέλει ΑΚΕΡΑΙΕΣ τιμές για την αρχή, το τέλος και το βήμα, όχι "_s + KindWord(got);
    QString hint;
    if (got == ValueKind::Real && expected == ValueKind::Integer)
        hint = c.glossa.contains(u'/') ? u" (η / δίνει πάντα ΠΡΑΓΜΑΤΙΚΗ τιμή· η ακέραιη διαίρεση είναι η DIV)"_s
                                       : u" (το ακέραιο μέρος της το δίνει η Α_Μ)"_s;
    const SourceMap::Variable* target = c.AssignedVariable();
    // When the assigned variable's kind differs from the expected kind, the clash lies inside the
    // right-hand side, in a comparison or an operation, so the message speaks of both sides rather
    // than of the assignment. An expected Array is left to the assignment wording.
    if (target && expected != ValueKind::Array && KindOfVariable(target->kind) != expected)
        return u"δεν ταιριάζουν "_s + KindWord(got) + u" και "_s + KindWord(expected) +
               u": οι δύο πλευρές μιας σύγκρισης ή μιας πράξης πρέπει να είναι του ίδιου είδους"_s;
    if (target || c.Trimmed().contains(QLatin1String(":=")))
        return AValue(got) + u" δεν μπορεί να εκχωρηθεί "_s + IntoVariable(expected) + hint;
    return u"εδώ χρειάζεται "_s + KindWord(expected) + u", όχι "_s + KindWord(got) + hint;
}

QString WrongArgument(const Context& c, ValueKind got, ValueKind expected) {
    // The name comes from the parenthesis around the column, spelled in ΓΛΩΣΣΑ. Real and Integer
    // both read as "a number". For example, sqrt given AnsiString where Double is expected reads
    // "η Τ_Ρ θέλει αριθμό, όχι κείμενο". With no enclosing name, the generic "wrong kind inside
    // the parentheses" wording is used.
    const QString function = c.EnclosingFunction();
    const QString name = function.isEmpty() ? QString() : GlossaWord(function);
    const QString wanted = expected == ValueKind::Real || expected == ValueKind::Integer
                               ? u"αριθμό"_s : KindWord(expected);
    if (name.isEmpty()) return u"λάθος είδος τιμής μέσα στις παρενθέσεις: δόθηκε "_s + KindWord(got) + u", χρειάζεται "_s + wanted;
    return u"η "_s + name + u" θέλει "_s + wanted + u", όχι "_s + KindWord(got);
}

// Uses the shorter wording when both sides are of the same kind. For example, "mod" with Double on
// both sides gives "η πράξη MOD δεν γίνεται με ΠΡΑΓΜΑΤΙΚΗ τιμή".
QString NotApplicable(const QString& op, ValueKind left, ValueKind right) {
    const QString word = GlossaWord(op);
    if (left == right)
        return u"η πράξη "_s + word + u" δεν γίνεται με "_s + KindWord(left);
    return u"η πράξη "_s + word + u" δεν γίνεται ανάμεσα σε "_s + KindWord(left) + u" και "_s + KindWord(right);
}

QString RangeOfConstant(const Context& c, const QString& value, const QString& low, const QString& high) {
    // Inside brackets the constant is an index. For "(11 must be between 1 and 10)" this gives "η
    // θέση 11 είναι έξω από τα όρια του πίνακα (1 έως 10)".
    if (c.InsideBrackets())
        return u"η θέση "_s + value + u" είναι έξω από τα όρια του πίνακα ("_s + low + u" έως "_s + high + u")"_s;
    return u"ο αριθμός "_s + value + u" δεν χωράει εδώ (επιτρέπονται τιμές από "_s + low + u" έως "_s + high + u")"_s;
}

using Handler = std::function<QString(const Context&, const QRegularExpressionMatch&)>;
struct Entry {
    QRegularExpression pattern;  // matched against the message text
    Handler explain;
};

// Each pattern is anchored at both ends and matched against the whole message text,
// case-sensitively except for "unreachable code". ExplainCompilerMessage takes the first entry
// that matches, so an entry placed earlier overrides any later one that would also match.
const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = {
        {QRegularExpression(R"re(^Incompatible types: got "(.+)" expected "(.+)"$)re"),
         [](const Context& c, const QRegularExpressionMatch& m) {
             // Both captures are the type names exactly as the compiler quotes them, turned into
             // kinds by KindOfType.
             return IncompatibleTypes(c, KindOfType(m.captured(1)), KindOfType(m.captured(2)));
         }},
        {QRegularExpression(R"re(^Incompatible type for arg no\. \d+: Got "(.+)", expected "(.+)"$)re"),
         [](const Context& c, const QRegularExpressionMatch& m) {
             return WrongArgument(c, KindOfType(m.captured(1)), KindOfType(m.captured(2)));
         }},
        {QRegularExpression(R"re(^Operator is not overloaded: "(.+)" (\S+) "(.+)"$)re"),
         [](const Context&, const QRegularExpressionMatch& m) {
             return NotApplicable(m.captured(2), KindOfType(m.captured(1)), KindOfType(m.captured(3)));
         }},
        {QRegularExpression(R"re(^Operation "(.+)" not supported for types "(.+)" and "(.+)"$)re"),
         [](const Context&, const QRegularExpressionMatch& m) {
             return NotApplicable(m.captured(1), KindOfType(m.captured(2)), KindOfType(m.captured(3)));
         }},
        {QRegularExpression(R"re(^Operator is not overloaded: (\S+) "(.+)"$)re"),
         [](const Context&, const QRegularExpressionMatch& m) {
             return u"η πράξη "_s + GlossaWord(m.captured(1)) + u" δεν γίνεται με "_s + KindWord(KindOfType(m.captured(2)));
         }},
        {QRegularExpression(R"re(^Division by zero$)re"),
         [](const Context&, const QRegularExpressionMatch&) {
             return u"διαίρεση με το μηδέν: ο διαιρέτης μιας DIV, MOD ή / είναι 0"_s;
         }},
        {QRegularExpression(R"re(^range check error while evaluating constants \((.+) must be between (.+) and (.+)\)$)re"),
         [](const Context& c, const QRegularExpressionMatch& m) {
             return RangeOfConstant(c, m.captured(1), m.captured(2), m.captured(3));
         }},
        {QRegularExpression(R"re(^Illegal assignment to for-loop variable "(.+)"$)re"),
         [](const Context& c, const QRegularExpressionMatch& m) {
             return u"ο μετρητής "_s + c.GlossaName(m.captured(1)) +
                    u" μιας ΓΙΑ δεν μπορεί να αλλάξει τιμή μέσα στην ίδια τη ΓΙΑ"_s;
         }},
        {QRegularExpression(R"re(^Variable "(.+)" does not seem to be initialized$)re"),
         [](const Context& c, const QRegularExpressionMatch& m) {
             return u"η μεταβλητή "_s + c.GlossaName(m.captured(1)) + u" χρησιμοποιείται πριν πάρει τιμή"_s;
         }},
        {QRegularExpression(R"re(^Ordinal expression expected$)re"),
         [](const Context& c, const QRegularExpressionMatch&) {
             if (c.Trimmed().startsWith(QLatin1String("for ")))
                 return u"ο μετρητής μιας ΓΙΑ πρέπει να είναι ΑΚΕΡΑΙΑ μεταβλητή"_s;
             return u"εδώ χρειάζεται ΑΚΕΡΑΙΑ τιμή"_s;
         }},
        {QRegularExpression(R"re(^Ordinal or string expression expected$)re"),
         [](const Context&, const QRegularExpressionMatch&) {
             return u"η ΕΠΙΛΕΞΕ δουλεύει με ΑΚΕΡΑΙΑ τιμή ή κείμενο, όχι με ΠΡΑΓΜΑΤΙΚΗ"_s;
         }},
        {QRegularExpression(R"re(^(Constant and CASE types do not match|String expression expected)$)re"),
         [](const Context&, const QRegularExpressionMatch&) {
             return u"η τιμή της ΠΕΡΙΠΤΩΣΗ δεν είναι του ίδιου είδους με την έκφραση της ΕΠΙΛΕΞΕ"_s;
         }},
        {QRegularExpression(R"re(^duplicate case label$)re"),
         [](const Context&, const QRegularExpressionMatch&) {
             return u"η ίδια τιμή υπάρχει σε δύο ΠΕΡΙΠΤΩΣΗ της ίδιας ΕΠΙΛΕΞΕ"_s;
         }},
        {QRegularExpression(R"re(^Can't read or write variables of this type$)re"),
         [](const Context& c, const QRegularExpressionMatch&) {
             if (c.Trimmed().startsWith(QLatin1String("readln")))
                 return u"η ΔΙΑΒΑΣΕ διαβάζει ΑΚΕΡΑΙΕΣ, ΠΡΑΓΜΑΤΙΚΕΣ μεταβλητές και ΧΑΡΑΚΤΗΡΕΣ, όχι ΛΟΓΙΚΕΣ ή ολόκληρο πίνακα"_s;
             return u"η ΓΡΑΨΕ δεν γράφει ολόκληρο πίνακα: γράψτε τα στοιχεία του ένα ένα"_s;
         }},
        {QRegularExpression(R"re(^Variable identifier expected$)re"),
         [](const Context&, const QRegularExpressionMatch&) {
             return u"εδώ χρειάζεται μεταβλητή· μια σταθερά δεν αλλάζει τιμή"_s;
         }},
        {QRegularExpression(R"re(^Illegal qualifier$)re"),
         [](const Context&, const QRegularExpressionMatch&) {
             return u"δείκτης σε [ ] μετά από όνομα που δεν είναι πίνακας, ή περισσότεροι δείκτες από όσους έχει ο πίνακας"_s;
         }},
        {QRegularExpression(R"re(^Wrong number of parameters specified for call to "(.+)"$)re"),
         [](const Context& c, const QRegularExpressionMatch& m) {
             // A user's function is first renamed through the map. A built-in such as "sqrt"
             // passes GlossaName unchanged and is then spelled "Τ_Ρ" by GlossaWord.
             return u"λάθος πλήθος τιμών στις παρενθέσεις της "_s + GlossaWord(c.GlossaName(m.captured(1)));
         }},
        {QRegularExpression(R"re(^Function result does not seem to be set$)re"),
         [](const Context&, const QRegularExpressionMatch&) {
             return u"η ΣΥΝΑΡΤΗΣΗ δεν δίνει πουθενά τιμή στο όνομά της"_s;
         }},
        {QRegularExpression(R"re(^unreachable code$)re", QRegularExpression::CaseInsensitiveOption),
         [](const Context&, const QRegularExpressionMatch&) {
             return u"αυτή η εντολή δεν θα εκτελεστεί ποτέ"_s;
         }},
        {QRegularExpression(R"re(^Comparison might be always (true|false) due to range of constant and expression$)re"),
         [](const Context&, const QRegularExpressionMatch& m) {
             // The capture is the compiler's lower-case "true" or "false"; anything other than
             // "true" reads as ΨΕΥΔΗΣ.
             return u"αυτή η σύγκριση βγαίνει πάντα "_s +
                    (m.captured(1) == QLatin1String("true") ? u"ΑΛΗΘΗΣ"_s : u"ΨΕΥΔΗΣ"_s);
         }},
        {QRegularExpression(R"re(^Identifier not found "(.+)"$)re"),
         [](const Context& c, const QRegularExpressionMatch& m) {
             return u"το όνομα "_s + c.GlossaName(m.captured(1)) + u" δεν έχει δηλωθεί"_s;
         }},
    };
    return table;
}

const QRegularExpression& MessagePattern() {
    static const QRegularExpression pattern(QStringLiteral("^(.*)\\((\\d+),(\\d+)\\) (Error|Warning|Fatal|Hint): (.*)$"));
    return pattern;
}

}  // namespace

std::optional<CompilerMessage> ParseCompilerMessage(const QString& line) {
    const QRegularExpressionMatch match = MessagePattern().match(line);
    if (!match.hasMatch()) return std::nullopt;
    bool lineOk = false, columnOk = false;
    CompilerMessage message;
    message.file = match.captured(1).trimmed();
    message.line = match.captured(2).toInt(&lineOk);
    message.column = match.captured(3).toInt(&columnOk);
    // toInt fails on digit runs too long for an int, and such a line is then treated as plain
    // output.
    if (!lineOk || !columnOk) return std::nullopt;
    message.kind = match.captured(4);
    message.text = match.captured(5).trimmed();
    return message;
}

Explanation ExplainCompilerMessage(const CompilerMessage& message, const QStringList& pascalLines,
                                   const SourceMap& map) {
    Explanation explanation;
    // A ΓΛΩΣΣΑ line of 0 or less means unknown; ExplanationLine then names the Pascal line
    // instead.
    explanation.glossaLine = map.GlossaLine(message.line);
    // Hints are worded like warnings; Error and Fatal are both errors.
    explanation.warning = message.kind == QLatin1String("Warning") || message.kind == QLatin1String("Hint");
    // QStringList::value gives an empty string when the compiler's line number lies outside the
    // Pascal lines, so the Context helpers then see an empty line.
    const Context context{message, pascalLines.value(message.line - 1), map.GlossaText(explanation.glossaLine), map};
    for (const Entry& entry : Table()) {
        const QRegularExpressionMatch match = entry.pattern.match(message.text);
        if (!match.hasMatch()) continue;
        explanation.text = entry.explain(context, match);
        return explanation;
    }
    // A message that no pattern matches still gets an explanation line, worded by its kind,
    // pointing back at the compiler's message.
    explanation.text = explanation.warning
                           ? u"ο μεταγλωττιστής προειδοποιεί για κάτι ύποπτο σε αυτή τη γραμμή (δείτε το μήνυμα από πάνω)"_s
                           : u"ο μεταγλωττιστής βρήκε λάθος σε αυτή τη γραμμή (δείτε το μήνυμα από πάνω)"_s;
    return explanation;
}

QString ExplanationLine(const Explanation& explanation, int pascalLine) {
    // For example, "Γραμμή 5: …" when the ΓΛΩΣΣΑ line is known, or "Γραμμή Pascal 12, προσοχή: …"
    // for a warning on an unmapped line. Both forms begin with "Γραμμή ", which IsExplanationLine
    // relies on.
    QString line = explanation.glossaLine > 0 ? u"Γραμμή "_s + QString::number(explanation.glossaLine)
                                              : u"Γραμμή Pascal "_s + QString::number(pascalLine);
    line += explanation.warning ? u", προσοχή: "_s : u": "_s;
    return line + explanation.text;
}

QString ExplanationIndent() {
    return QStringLiteral("    ");
}

bool IsAboutFile(const CompilerMessage& message, const QString& pascalFile) {
    // Only the last path part is compared, after either separator and case-sensitively. So
    // "C:\work\prog.pas" and "/tmp/prog.pas" both count as "prog.pas". Messages about other files
    // are kept but get no explanation.
    const auto name = [](const QString& path) { return path.section(u'/', -1).section(u'\\', -1); };
    return name(message.file) == name(pascalFile);
}

QString ExplainCompilerOutput(const QString& output, const QString& pascalFile, const QStringList& pascalLines,
                              const SourceMap& map) {
    // CR LF becomes LF before splitting. A trailing line break gives a final empty line, which is
    // kept, so join puts the break back.
    const QStringList lines = QString(output).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    QStringList explained;
    for (const QString& line : lines) {
        explained << line;
        const std::optional<CompilerMessage> message = ParseCompilerMessage(line);
        if (message && IsAboutFile(*message, pascalFile))
            explained << ExplanationIndent() + ExplanationLine(ExplainCompilerMessage(*message, pascalLines, map), message->line);
    }
    return explained.join(u'\n');
}

// Expects the exact indent from ExplanationIndent followed by the prefix that both forms of
// ExplanationLine start with. A compiler line that happens to begin the same way would also be
// taken for an explanation.
bool IsExplanationLine(const QString& line) {
    return line.startsWith(ExplanationIndent() + u"Γραμμή "_s);
}

}  // namespace vireska
