// The line dispatch and everything before the program's body: comment
// lines, the header, the sections, constants and variable declarations.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1253Literal.h"
#include "Keywords.h"
#include "Text.h"
#include "TranslationState.h"
#include "vireska/Translator.h"

namespace vireska {
namespace {

// A variable group keyword, the Pascal type of its names and their type.
struct TVariableGroup {
    Cp1253Text keyword;
    std::string_view pascalType;
    DeclaredVariable::Type type;
};

// Tested in this order.
constexpr TVariableGroup VariableGroups[] = {
    {"ΑΚΕΡΑΙΕΣ"_cp, "longint", DeclaredVariable::Type::Integer},
    {"ΠΡΑΓΜΑΤΙΚΕΣ"_cp, "double", DeclaredVariable::Type::Real},
    {"ΧΑΡΑΚΤΗΡΕΣ"_cp, "string", DeclaredVariable::Type::Text},
    {"ΛΟΓΙΚΕΣ"_cp, "boolean", DeclaredVariable::Type::Logical},
};

// The most static data the arrays of a program may take together.
constexpr long long MaxArrayBytes = 1LL << 30;

// The longest text a Pascal string constant may hold.
constexpr std::size_t MaxConstantTextLength = 255;

bool BeginsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

void SetLineIndent(TTranslationState& state, int32_t lineNumber, int32_t level) {
    if (lineNumber < 1) return;
    if (state.LineIndent.size() < static_cast<size_t>(lineNumber))
        state.LineIndent.resize(lineNumber, 0);
    state.LineIndent[lineNumber - 1] = level;
}

std::string Indent(int32_t level) {
    return level > 0 ? std::string(2 * static_cast<size_t>(level), ' ') : std::string();
}

// A comment line becomes a Pascal comment, indented with the statements in
// the body. Braces in its text would end (or nest) the Pascal comment early,
// so they are written as parentheses.
std::string TranslateCommentLine(TTranslationState& state, const std::string& s,
                                 int32_t lineNumber) {
    std::string text = s.substr(1);
    for (char& c : text) {
        if (c == '{') c = '(';
        if (c == '}') c = ')';
    }
    const int32_t level = state.InBody ? state.IndentLevel : 0;
    SetLineIndent(state, lineNumber, level);
    return Indent(level) + "{" + text + "}";
}

// The first line that is neither empty nor a comment is the header line,
// whatever it holds; a header names the program after "ΠΡΟΓΡΑΜΜΑ".
std::string TranslateHeader(TTranslationState& state, std::string s, int32_t lineNumber) {
    std::string pascal;
    if (BeginsWith(s, "ΠΡΟΓΡΑΜΜΑ"_cp)) {
        s = CompactLine(state, StripComment(s.size() > 10 ? s.substr(10) : std::string()), 'x',
                        lineNumber);
        DeclareName(state, s, lineNumber);
        pascal = "program " + s + ";";
    } else {
        ReportError(state, "'ΠΡΟΓΡΑΜΜΑ' αναμένεται"_cp.str(), lineNumber);
    }
    state.ExpectHeader = false;
    state.InSections = true;
    SetLineIndent(state, lineNumber, 0);
    return pascal;
}

// The line without its comment, which starts at the first "!" outside a
// string literal, and without the blanks outside literals.
std::string CompactConstantLine(std::string_view line) {
    std::string result;
    bool inLiteral = false;
    for (char c : line) {
        if (c == '\'') inLiteral = !inLiteral;
        if (!inLiteral && c == '!') break;
        if (!inLiteral && c == ' ') continue;
        result += c;
    }
    return result;
}

// A Pascal string literal: apostrophes at both ends, any inside doubled, and
// no more text than a Pascal string constant holds.
bool IsStringLiteral(std::string_view value) {
    if (value.size() < 2 || value.front() != '\'' || value.back() != '\'') return false;
    std::size_t length = 0;
    for (std::size_t i = 1; i + 1 < value.size(); ++i, ++length) {
        if (value[i] != '\'') continue;
        if (value[i + 1] != '\'' || i + 2 == value.size()) return false;
        ++i;
    }
    return length <= MaxConstantTextLength;
}

// A number as statement lines write it (digits, with at most one decimal
// point between digits), or a constant declared before; either may carry a
// sign when it is a number.
bool IsNumberOrConstant(const TTranslationState& state, std::string_view value) {
    const bool signedValue = !value.empty() && (value[0] == '+' || value[0] == '-');
    const std::string_view rest = signedValue ? value.substr(1) : value;
    auto constant = state.ConstantNames.find(FoldName(rest));
    if (constant != state.ConstantNames.end()) return constant->second || !signedValue;
    std::size_t digitsBefore = 0, digitsAfter = 0, points = 0;
    for (char c : rest) {
        if (c == '.') ++points;
        else if (c < '0' || c > '9') return false;
        else if (points == 0) ++digitsBefore;
        else ++digitsAfter;
    }
    return digitsBefore > 0 && (points == 0 || (points == 1 && digitsAfter > 0));
}

bool IsNumberText(std::string_view value) {
    if (!value.empty() && (value[0] == '+' || value[0] == '-')) value.remove_prefix(1);
    return !value.empty() && (value[0] >= '0' && value[0] <= '9');
}

// A constant's value must be something Pascal takes as a constant: a number,
// a text between apostrophes, ΑΛΗΘΗΣ or ΨΕΥΔΗΣ, or a constant declared
// before. The logical words are written in their Pascal form.
std::string PascalConstantValue(TTranslationState& state, const std::string& value,
                                int32_t lineNumber) {
    if (value.empty()) {
        ReportError(state, "Τιμή σταθεράς αναμένεται"_cp.str(), lineNumber);
        return value;
    }
    if (value == "ΑΛΗΘΗΣ"_cp.view()) return "true";
    if (value == "ΨΕΥΔΗΣ"_cp.view()) return "false";
    if (!IsStringLiteral(value) && !IsNumberOrConstant(state, value))
        ReportError(state, "Ακατάλληλη τιμή σταθεράς: "_cp.str() + Quote(value), lineNumber);
    return value;
}

// "name = value" after "ΣΤΑΘΕΡΕΣ" defines a constant. Blanks go, except
// inside a text value, which keeps its blanks and may hold a "!".
std::string TranslateConstant(TTranslationState& state, const std::string& line,
                              int32_t lineNumber) {
    const std::string text = CompactConstantLine(line);
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) {
        ReportError(state, "'=' αναμένεται"_cp.str(), lineNumber);
        return {};
    }
    const std::string name = text.substr(0, equals);
    DeclareName(state, name, lineNumber);
    SetLineIndent(state, lineNumber, 1);
    const std::string value = PascalConstantValue(state, text.substr(equals + 1), lineNumber);
    state.ConstantNames.emplace(FoldName(name), IsNumberText(value));
    state.NoConstantYet = false;
    return "  " + name + " = " + value + ";";
}

// Between the header and "ΜΕΤΑΒΛΗΤΕΣ": the section words and the constant
// definitions. Returns true when the line is done with.
bool TranslateSectionLine(TTranslationState& state, std::string& s, int32_t lineNumber,
                          std::string& pascal) {
    const std::string line = s;
    s = CompactLine(state, StripComment(s), 'x', lineNumber);
    if (s == "ΣΤΑΘΕΡΕΣ"_cp.view()) {
        // A repeated "ΣΤΑΘΕΡΕΣ" goes on with the section already open: an
        // empty Pascal "const" section would not compile.
        if (!state.InConstants) pascal = "const";
        state.InConstants = true;
        SetLineIndent(state, lineNumber, 0);
        return true;
    }
    if (s == "ΜΕΤΑΒΛΗΤΕΣ"_cp.view()) {
        if (state.InConstants && state.NoConstantYet) {
            ReportError(state, "Δήλωση σταθεράς αναμένεται"_cp.str(), lineNumber);
            return false;
        }
        state.InSections = false;
        state.InVariables = true;
        pascal = "var";
        SetLineIndent(state, lineNumber, 0);
        return true;
    }
    if (state.InConstants) {
        pascal = TranslateConstant(state, line, lineNumber);
    } else {
        ReportError(state, "'ΣΤΑΘΕΡΕΣ ή ΜΕΤΑΒΛΗΤΕΣ' αναμένεται"_cp.str(), lineNumber);
    }
    return false;
}

long long ArraySize(std::string_view text);

// The variables of a group line's list ("Α,Π[10],Β[3,4]"), in the order
// they are written, for the translation's list of variables. Only a
// translation without errors hands the list on, so the entries need no
// checks of their own.
void RecordVariables(TTranslationState& state, std::string_view list,
                     const TVariableGroup& group) {
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= list.size(); ++i) {
        const char c = i < list.size() ? list[i] : ',';
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (c != ',' || depth > 0) continue;
        const std::string_view entry = list.substr(start, i - start);
        start = i + 1;
        if (entry.empty()) continue;
        DeclaredVariable variable;
        const std::size_t open = entry.find('[');
        variable.glossaName = std::string(entry.substr(0, open));
        variable.pascalName = TransliterateLine(variable.glossaName);
        variable.type = group.type;
        if (open != std::string_view::npos) {
            std::string_view sizes = entry.substr(open + 1);
            if (sizes.ends_with(']')) sizes.remove_suffix(1);
            for (std::size_t from = 0; from <= sizes.size();) {
                const std::size_t comma = std::min(sizes.find(',', from), sizes.size());
                variable.dimensions.push_back(
                    static_cast<int>(ArraySize(sizes.substr(from, comma - from))));
                from = comma + 1;
            }
        }
        state.Variables.push_back(std::move(variable));
    }
}

// A group line declares its names with the group's Pascal type; an empty
// list is an error unless the line declared arrays.
std::string TranslateGroupLine(TTranslationState& state, std::string& s,
                               const TVariableGroup& group, int32_t lineNumber) {
    s = CompactLine(state, StripComment(s), ':', lineNumber);
    state.NoTypeYet = false;
    if (const std::size_t colon = s.find(':'); colon != std::string::npos)
        RecordVariables(state, std::string_view(s).substr(colon + 1), group);
    DeclareNames(state, s, std::string(group.pascalType), lineNumber);
    s = ReplaceAll(s, ",", ", ");
    if (!s.empty()) return "  " + s + ": " + std::string(group.pascalType) + ";";
    if (!state.ArrayDeclared)
        ReportError(state, "Δήλωση μεταβλητής αναμένεται"_cp.str(), lineNumber);
    return {};
}

// "ΑΡΧΗ" begins the body, even when it is written wrongly or no group line
// came before it; the names declared so far become the ones statements use.
std::string TranslateBeginLine(TTranslationState& state, std::string& s, int32_t lineNumber) {
    s = CompactLine(state, StripComment(s), 'x', lineNumber);
    if (s != "ΑΡΧΗ"_cp.view()) ReportError(state, "'ΑΡΧΗ' αναμένεται"_cp.str(), lineNumber);
    if (state.NoTypeYet) ReportError(state, "Tύπος μεταβλητών αναμένεται"_cp.str(), lineNumber);
    state.InVariables = false;
    state.InBody = true;
    SetLineIndent(state, lineNumber, 0);
    state.DeclaredNameArray.Assign(state.Names.Entries());
    return "begin";
}

// Between "ΜΕΤΑΒΛΗΤΕΣ" and "ΑΡΧΗ": group lines, then "ΑΡΧΗ". Returns true
// when the line is done with.
bool TranslateVariablesLine(TTranslationState& state, std::string& s, int32_t lineNumber,
                            std::string& pascal) {
    state.ArrayDeclared = false;
    SetLineIndent(state, lineNumber, 1);
    for (const TVariableGroup& group : VariableGroups) {
        if (BeginsWith(s, group.keyword)) {
            pascal = TranslateGroupLine(state, s, group, lineNumber);
            return false;
        }
    }
    if (BeginsWith(s, "ΑΡΧΗ"_cp)) {
        pascal = TranslateBeginLine(state, s, lineNumber);
        return true;
    }
    ReportError(state, "Tύπος μεταβλητών αναμένεται"_cp.str(), lineNumber);
    return false;
}

// A line that begins with "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ" ends the program, even when
// more follows the word; every later line is ignored.
std::string TranslateEndLine(TTranslationState& state, std::string& s, int32_t lineNumber) {
    s = CompactLine(state, StripComment(s), 'x', lineNumber);
    if (s != "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"_cp.view())
        ReportError(state, "'ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ' αναμένεται"_cp.str(), lineNumber);
    state.InBody = false;
    state.ProgramEnded = true;
    SetLineIndent(state, lineNumber, 0);
    return "end.";
}

// One array entry of a group line: where its "[" and "]" stand (npos for
// a "[" without "]").
struct TArrayBracket {
    std::size_t open;
    std::size_t close = std::string::npos;
};

// Every "[" of the list with the last "]" that follows it before the next
// "["; a "]" before the first "[" belongs to none.
std::vector<TArrayBracket> FindArrayBrackets(const std::string& list) {
    std::vector<TArrayBracket> brackets;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == '[') brackets.push_back({i});
        else if (list[i] == ']' && !brackets.empty()) brackets.back().close = i;
    }
    return brackets;
}

// A size reads as a whole number above 0 that fits 32 bits, in decimal or
// in Pascal's "$" hexadecimal, with an optional sign. Returns its value, or
// 0 when it does not read so.
long long ArraySize(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text[0] == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    if (text.empty()) return 0;
    long long value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return 0;
        value = value * base + digit;
        if (value > 2147483648LL) return 0;
    }
    return !negative && value <= 2147483647LL ? value : 0;
}

// The bytes one element of a group's type takes in the compiled program.
long long ElementBytes(const std::string& typeName) {
    if (typeName == "double") return 8;
    if (typeName == "string") return 256;
    if (typeName == "boolean") return 1;
    return 4;
}

// The compiled program keeps its arrays in one static data area, which
// cannot outgrow what the linker can address: all arrays together must stay
// within MaxArrayBytes.
void CountArrayBytes(TTranslationState& state, const std::string& name, long long elements,
                     const std::string& typeName, int32_t lineNumber) {
    const long long bytes = elements * ElementBytes(typeName);
    if (bytes > MaxArrayBytes - state.ArrayBytes) {
        ReportError(state, "Πολύ μεγάλος πίνακας: "_cp.str() + Quote(name), lineNumber);
        return;
    }
    state.ArrayBytes += bytes;
}

// Declares one array of a group line and appends its Pascal declaration:
// one size, or two separated by a comma. Returns the entry's text.
std::string DeclareArray(TTranslationState& state, const std::string& list,
                         const TArrayBracket& bracket, const std::string& typeName,
                         int32_t lineNumber) {
    std::size_t start = 0, nameStart = 0;
    for (std::size_t p = bracket.open; p-- > 1;) {
        if (list[p] == ',') {
            start = p;
            nameStart = p + 1;
            break;
        }
    }
    const std::string name = list.substr(nameStart, bracket.open - nameStart);
    DeclareName(state, name, lineNumber);
    const bool closed = bracket.close != std::string::npos;
    const std::string entry = closed ? list.substr(start, bracket.close + 1 - start) : "";
    const std::string sizes =
        closed ? list.substr(bracket.open + 1, bracket.close - bracket.open - 1) : "";
    const std::size_t comma = sizes.find(',');
    std::string range;
    long long elements;
    if (comma == std::string::npos) {
        elements = ArraySize(sizes);
        range = "1.." + sizes;
    } else {
        const std::string first = sizes.substr(0, comma), second = sizes.substr(comma + 1);
        elements = ArraySize(first) * ArraySize(second);
        range = "1.." + first + ", 1.." + second;
    }
    if (elements == 0) {
        ReportError(state, "Θετικός αριθμός αναμένεται"_cp.str(), lineNumber);
    } else {
        CountArrayBytes(state, name, elements, typeName, lineNumber);
    }
    state.PascalLines.push_back("  " + name + ": array[" + range + "] of " + typeName + ";");
    return entry;
}

}  // namespace

// The text before the first "!"; the comment is dropped.
std::string StripComment(std::string_view line) {
    return std::string(line.substr(0, line.find('!')));
}

// Mode 'x' removes every blank; mode ':' keeps the text up to the first
// colon and removes the blanks after it, and a line without a colon is an
// error.
std::string CompactLine(TTranslationState& state, std::string_view line, char mode,
                        int32_t lineNumber) {
    if (mode == 'x') return ReplaceAll(line, " ", "");
    if (mode != ':') return std::string(line);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        ReportError(state, "':' αναμένεται"_cp.str(), lineNumber);
        return std::string(line);
    }
    return std::string(line.substr(0, colon + 1)) + ReplaceAll(line.substr(colon + 1), " ", "");
}

// The names of one group line: each array gets a declaration line of its
// own at once, and the list keeps the simple names, separated by commas.
void DeclareNames(TTranslationState& state, std::string& list, const std::string& typeName,
                  int32_t lineNumber) {
    const std::size_t colon = list.find(':');
    if (colon != std::string::npos) list.erase(0, colon + 1);
    const std::vector<TArrayBracket> brackets = FindArrayBrackets(list);
    if (!brackets.empty()) {
        std::vector<std::string> entries;
        for (const TArrayBracket& bracket : brackets) {
            entries.push_back(DeclareArray(state, list, bracket, typeName, lineNumber));
            if (typeName == "string") state.TextNames.insert(FoldName(state.CurrentName));
        }
        for (const std::string& entry : entries) {
            const std::size_t at = entry.empty() ? std::string::npos : list.find(entry);
            if (at != std::string::npos) list.erase(at, entry.size());
        }
        if (!list.empty() && list[0] == ',') list.erase(0, 1);
        state.ArrayDeclared = true;
    }
    if (list.empty()) return;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        DeclareName(state, list.substr(start, comma - start), lineNumber);
        if (typeName == "string") state.TextNames.insert(FoldName(state.CurrentName));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// Every declared name is checked, added (a duplicate ends the line) and
// must keep a Pascal form of its own.
void DeclareName(TTranslationState& state, const std::string& name, int32_t lineNumber) {
    state.CurrentName = name;
    CheckName(state, name, lineNumber);
    state.Names.Add(name);
    RecordPascalName(state, name, lineNumber);
}

// One source line: empty lines and lines after the end are ignored, comment
// lines are copied, the header, sections and declarations are taken here and
// the lines of the body are statements.
std::string TranslateLine(TTranslationState& state, const std::string& line, int32_t lineNumber) {
    std::string s = TrimBoth(line);
    if (s.empty() || state.ProgramEnded) return {};
    if (s[0] == '!') return TranslateCommentLine(state, s, lineNumber);
    if (state.ExpectHeader) return TranslateHeader(state, s, lineNumber);

    std::string pascal;
    if (state.InSections && TranslateSectionLine(state, s, lineNumber, pascal)) return pascal;
    if (state.InVariables && TranslateVariablesLine(state, s, lineNumber, pascal)) return pascal;
    if (BeginsWith(s, "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"_cp)) return TranslateEndLine(state, s, lineNumber);
    if (state.InBody) {
        TLineContext context;
        context.LineNumber = lineNumber;
        pascal = TranslateStatement(state, s, context);
    }
    return pascal;
}

}  // namespace vireska
