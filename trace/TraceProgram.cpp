// The trace build works on the shapes of the translator's statement lines:
// one statement per line, every block closed by its own "end", conditions
// between "if"/"while"/"until" and "then begin"/"do begin"/";".
#include "TraceProgram.h"

#include <map>
#include <string_view>

#include "TranslationState.h"

namespace vireska {

const char* const TraceUnitName = "vireskatrace";

namespace {

// One Code pane line: its code, and the comment that ends it (from the
// first "{" outside a literal), kept as written.
struct TPaneLine {
    std::string code;
    std::string comment;
    int source = 0;
};

TPaneLine SplitComment(const std::string& line, int source) {
    bool inLiteral = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\'') inLiteral = !inLiteral;
        if (line[i] == '{' && !inLiteral) return {line.substr(0, i), line.substr(i), source};
    }
    return {line, {}, source};
}

std::vector<TPaneLine> PaneLines(const TranslationResult& result) {
    std::vector<TPaneLine> lines;
    std::size_t index = 0;
    for (const std::string& entry : result.pascalLines) {
        std::size_t from = 0;
        while (true) {
            const std::size_t at = entry.find("\r\n", from);
            const int source =
                index < result.codeLineSource.size() ? result.codeLineSource[index] : 0;
            ++index;
            lines.push_back(SplitComment(entry.substr(from, at - from), source));
            if (at == std::string::npos) break;
            from = at + 2;
        }
    }
    return lines;
}

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The parts of `text` between the commas that stand outside literals and
// brackets, each trimmed.
std::vector<std::string> SplitTopLevel(std::string_view text) {
    std::vector<std::string> parts;
    int depth = 0;
    bool inLiteral = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ',';
        if (c == '\'') inLiteral = !inLiteral;
        if (inLiteral) continue;
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
        if (c == ',' && depth == 0) {
            parts.push_back(Trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    return parts;
}

// Where " := " stands outside literals, or npos.
std::size_t AssignmentAt(std::string_view code) {
    bool inLiteral = false;
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        if (code[i] == '\'') inLiteral = !inLiteral;
        if (!inLiteral && code[i] == ':' && code[i + 1] == '=') return i;
    }
    return std::string_view::npos;
}

const char* RecordRoutine(DeclaredVariable::Type type) {
    switch (type) {
    case DeclaredVariable::Type::Integer: return "vireska_int";
    case DeclaredVariable::Type::Real: return "vireska_real";
    case DeclaredVariable::Type::Text: return "vireska_text";
    case DeclaredVariable::Type::Logical: return "vireska_bool";
    }
    return "vireska_int";
}

// The kind of block a line opened, and for a counted loop its line.
struct TBlock {
    enum Kind { Other, Case, For } kind = Other;
    int line = 0;
};

// The Pascal type that holds a variable's value for comparison.
std::string ShadowType(const DeclaredVariable& variable) {
    std::string element;
    switch (variable.type) {
    case DeclaredVariable::Type::Integer: element = "int64"; break;
    case DeclaredVariable::Type::Real: element = "double"; break;
    case DeclaredVariable::Type::Text: element = "shortstring"; break;
    case DeclaredVariable::Type::Logical: element = "boolean"; break;
    }
    if (variable.dimensions.empty()) return element;
    std::string bounds;
    for (std::size_t d = 0; d < variable.dimensions.size() && d < 2; ++d)
        bounds += (d ? ", 1.." : "1..") + std::to_string(variable.dimensions[d]);
    return "array[" + bounds + "] of " + element;
}

// A scope's comparison routine: a copy of every variable, and
// "vireska_snap(vireska_show)" that records (when asked) every variable or element
// that differs from its copy, then takes the copy again. It follows a call
// of a procedure, which may change the caller's variables through its
// parameters. Written on the line of the scope's "begin".
std::string SnapshotRoutine(const std::vector<DeclaredVariable>& variables,
                            const std::string& scope) {
    std::string shadows, body;
    for (std::size_t k = 0; k < variables.size(); ++k) {
        const DeclaredVariable& v = variables[k];
        if (v.scope != scope || v.dimensions.size() > 2) continue;
        const std::string copy = "vireska_h" + std::to_string(k);
        shadows += copy + ": " + ShadowType(v) + "; ";
        const std::string routine = RecordRoutine(v.type);
        const std::string index = std::to_string(k);
        if (v.dimensions.empty()) {
            body += "if vireska_show and (" + v.pascalName + " <> " + copy + ") then " + routine + "(" +
                    index + ", " + v.pascalName + "); " + copy + " := " + v.pascalName + "; ";
            continue;
        }
        const bool two = v.dimensions.size() == 2;
        const std::string element = v.pascalName + (two ? "[vireska_i, vireska_j]" : "[vireska_i]");
        const std::string copied = copy + (two ? "[vireska_i, vireska_j]" : "[vireska_i]");
        body += "for vireska_i := 1 to " + std::to_string(v.dimensions[0]) + " do ";
        body += two ? "for vireska_j := 1 to " + std::to_string(v.dimensions[1]) + " do " : "";
        body += "begin if vireska_show and (" + element + " <> " + copied + ") then " + routine + "e(" +
                index + ", vireska_i, " + (two ? "vireska_j" : "0") + ", " + element + "); " +
                copied + " := " + element + "; end; ";
    }
    return (shadows.empty() ? std::string() : "var " + shadows) +
           "procedure vireska_snap(vireska_show: boolean); var vireska_i, vireska_j: longint; begin " +
           body + "end; ";
}

class TInstrumenter {
public:
    explicit TInstrumenter(const TranslationResult& result) : variables_(result.variables) {
        for (const DeclaredVariable& variable : variables_)
            if (!variable.scope.empty()) scopes_.emplace(TransliterateLine(variable.scope), variable.scope);
    }

    std::vector<std::string> Build(const std::vector<TPaneLine>& lines) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TPaneLine& line = lines[i];
            const std::string code = Trim(line.code);
            const std::string indent = line.code.substr(0, line.code.find_first_not_of(' '));
            const bool atMargin = indent.empty() && !code.empty();
            std::string traced;
            if (atMargin && (code == "end;" || code == "end.") && inBody_) {
                traced = EndOfScope(code, line.source, out);
            } else if (inBody_ && !helper_) {
                traced = BodyLine(code, line.source);
            } else if (!inBody_) {
                traced = HeadLine(code, lines, i);
            }
            out.push_back(traced.empty() && !code.empty() ? line.code + line.comment
                                                          : indent + traced + line.comment);
            if (atMargin && code == "begin") {
                inBody_ = true;
                scopeBegin_ = out.size() - 1;
                if (!helper_ && !scopeName_.empty()) {
                    out.back() += " vireska_enter(" + std::to_string(headingSource_) + ", '" +
                                  Literal(scopeName_) + "');";
                    for (const std::string& parameter : parameters_)
                        if (const std::string record = RecordTarget(parameter); !record.empty())
                            out.back() += " " + record;
                }
            }
        }
        return out;
    }

private:
    static std::string Literal(const std::string& text) {
        std::string literal;
        for (char c : text) literal += c == '\'' ? std::string("''") : std::string(1, c);
        return literal;
    }

    // Before a body: the unit goes after the heading or into the uses
    // clause that follows it; a subprogram's heading names the scope of the
    // body that follows (the translator's own helpers, made from no source
    // line, are left as they are).
    std::string HeadLine(const std::string& code, const std::vector<TPaneLine>& lines,
                         std::size_t i) {
        const std::string unit = TraceUnitName;
        if (code.starts_with("uses ") && code.ends_with(";"))
            return code.substr(0, code.size() - 1) + ", " + unit + ";";
        if (code.starts_with("program ")) {
            // "result" names a function's value, for its return's record.
            const bool usesNext = i + 1 < lines.size() && Trim(lines[i + 1].code).starts_with("uses ");
            return "{$modeswitch result}" + code + (usesNext ? "" : " uses " + unit + ";");
        }
        const bool heading = code.starts_with("function ") || code.starts_with("procedure ");
        if (heading && !code.ends_with(" forward;") && lines[i].code.starts_with(code.substr(0, 1))) {
            const std::size_t nameStart = code.find(' ') + 1;
            const std::size_t nameEnd = code.find_first_of("(:;", nameStart);
            const std::string name = Trim(code.substr(nameStart, nameEnd - nameStart));
            helper_ = lines[i].source == 0;
            headingSource_ = lines[i].source;
            parameters_ = Parameters(code);
            returnRoutine_ = code.starts_with("function ") ? ReturnRoutine(code) : std::string();
            const auto found = scopes_.find(name);
            scope_ = found != scopes_.end() ? found->second : std::string();
            scopeName_ = found != scopes_.end() ? found->second : name;
        }
        return {};
    }

    // The routine that records a function's value at its return, by the
    // result type of its heading; empty for a type it cannot show.
    static std::string ReturnRoutine(const std::string& heading) {
        const std::size_t close = heading.rfind(')');
        const std::size_t colon = heading.find(':', close == std::string::npos ? 0 : close);
        if (colon == std::string::npos) return {};
        const std::string type = Trim(heading.substr(colon + 1, heading.find(';', colon) - colon - 1));
        if (type == "int64" || type == "longint" || type == "integer") return "vireska_returnint";
        if (type == "double" || type == "real") return "vireska_returnreal";
        if (type == "string" || type == "shortstring") return "vireska_returntext";
        if (type == "boolean") return "vireska_returnbool";
        return {};
    }

    // The names of a heading's parameters: "(a, b: longint; var c: double)".
    static std::vector<std::string> Parameters(const std::string& heading) {
        std::vector<std::string> names;
        const std::size_t open = heading.find('('), close = heading.find(')');
        if (open == std::string::npos || close == std::string::npos) return names;
        std::string group;
        for (std::size_t i = open + 1; i <= close; ++i) {
            if (heading[i] != ';' && heading[i] != ')') {
                group += heading[i];
                continue;
            }
            std::string list = Trim(group.substr(0, group.find(':')));
            if (list.starts_with("var ")) list = Trim(list.substr(4));
            if (list.starts_with("const ")) list = Trim(list.substr(6));
            for (const std::string& name : SplitTopLevel(list)) names.push_back(name);
            group.clear();
        }
        return names;
    }

    // The "end;" of a subprogram or the "end." of the program: the scope's
    // comparison routine goes before its "begin" if a statement used it.
    std::string EndOfScope(const std::string& code, int source, std::vector<std::string>& out) {
        std::string traced;
        if (!helper_ && code == "end;")
            traced = (returnRoutine_.empty()
                          ? "vireska_leave(" + std::to_string(source) + ");"
                          : returnRoutine_ + "(" + std::to_string(source) + ", result);") +
                     " end;";
        if (snapshotUsed_) out[scopeBegin_] = SnapshotRoutine(variables_, scope_) + out[scopeBegin_];
        inBody_ = helper_ = snapshotUsed_ = false;
        scope_.clear();
        scopeName_.clear();
        blocks_.clear();
        return traced;
    }

    // The call that records the value a target (a variable or an element
    // "p[i]", "p[i, j]") holds; empty for a target that is not a variable.
    std::string RecordTarget(const std::string& target) const {
        const std::size_t open = target.find('[');
        const std::string name = Trim(target.substr(0, open));
        for (std::size_t k = 0; k < variables_.size(); ++k) {
            const DeclaredVariable& variable = variables_[k];
            if (variable.pascalName != name || variable.scope != scope_) continue;
            const std::string index = std::to_string(k);
            if (open == std::string::npos) {
                if (!variable.dimensions.empty()) return {};
                return std::string(RecordRoutine(variable.type)) + "(" + index + ", " + name +
                       ");";
            }
            std::vector<std::string> indices =
                SplitTopLevel(target.substr(open + 1, target.rfind(']') - open - 1));
            if (indices.size() == 1) indices.push_back("0");
            if (indices.size() != 2) return {};
            return std::string(RecordRoutine(variable.type)) + "e(" + index + ", " + indices[0] +
                   ", " + indices[1] + ", " + target + ");";
        }
        return {};
    }
    std::string Step(int source) const { return "vireska_line(" + std::to_string(source) + "); "; }

    static std::string Between(const std::string& code, std::size_t front, std::size_t back) {
        return code.substr(front, code.size() - front - back);
    }

    std::string Condition(const char* head, const std::string& condition, const char* tail,
                          int source) const {
        return std::string(head) + "vireska_cond(" + std::to_string(source) + ", " + condition +
               ")" + tail;
    }

    std::string Test(int source, bool value) const {
        return "vireska_test(" + std::to_string(source) + (value ? ", true);" : ", false);");
    }

    std::string BodyLine(const std::string& code, int source) {
        if (code.empty()) return {};
        if (code.starts_with("if ") && code.ends_with(" then begin")) {
            blocks_.push_back({});
            return Condition("if ", Between(code, 3, 11), " then begin", source);
        }
        if (code.starts_with("else if ") && code.ends_with(" then begin")) {
            blocks_.push_back({});
            return Condition("else if ", Between(code, 8, 11), " then begin", source);
        }
        if (code.starts_with("while ") && code.ends_with(" do begin")) {
            blocks_.push_back({});
            return Condition("while ", Between(code, 6, 9), " do begin", source);
        }
        if (code.starts_with("until ") && code.ends_with(";")) {
            if (!blocks_.empty()) blocks_.pop_back();
            return Condition("until ", Between(code, 6, 1), ";", source);
        }
        if (code.starts_with("for ") && code.ends_with(" do begin")) {
            blocks_.push_back({TBlock::For, source});
            const std::size_t assign = AssignmentAt(code);
            const std::string counter = Trim(code.substr(4, assign - 4));
            return code + " " + Test(source, true) + " " + RecordTarget(counter);
        }
        if (code.starts_with("case ") && code.ends_with(" of")) {
            blocks_.push_back({TBlock::Case, 0});
            return {};
        }
        if (code == "repeat") {
            blocks_.push_back({});
            return {};
        }
        if (code.ends_with("begin")) {
            // A case label ("1: begin", "else begin" after the labels) is
            // the chosen case; an "else begin" of a conditional tests nothing.
            const bool label = !blocks_.empty() && blocks_.back().kind == TBlock::Case;
            blocks_.push_back({});
            return label ? code + " " + Test(source, true) : std::string();
        }
        if (code == "end;" || code == "end") {
            if (blocks_.empty()) return {};
            const TBlock block = blocks_.back();
            blocks_.pop_back();
            return block.kind == TBlock::For ? code + " " + Test(block.line, false)
                                             : std::string();
        }
        return Statement(code, source);
    }

    // Simple statements (one, or several on one line): a step of their
    // own, then the values they gave. Any other statement (a procedure's
    // call) is followed by a comparison of the scope's variables.
    std::string Statement(const std::string& code, int source) {
        std::string traced = Step(source);
        for (const std::string& statement : SplitStatements(code)) {
            std::string records;
            if (statement.starts_with("readln(") && statement.ends_with(")")) {
                for (const std::string& target :
                     SplitTopLevel(statement.substr(7, statement.size() - 8)))
                    records += " " + RecordTarget(target);
            } else if (statement.starts_with("write") || statement.starts_with("readln") ||
                       statement.starts_with("if ")) {
            } else if (const std::size_t assign = AssignmentAt(statement);
                       assign != std::string::npos && !statement.starts_with("if ")) {
                records = " " + RecordTarget(statement.substr(0, assign));
            } else {
                snapshotUsed_ = true;
                traced += "vireska_snap(false); ";
                records = " vireska_snap(true);";
            }
            traced += statement + ";" + records + " ";
        }
        return traced.substr(0, traced.size() - 1);
    }

    // The statements of a line: its parts between the semicolons that stand
    // outside literals and brackets.
    static std::vector<std::string> SplitStatements(const std::string& code) {
        std::vector<std::string> statements;
        int depth = 0;
        bool inLiteral = false;
        std::size_t start = 0;
        for (std::size_t i = 0; i < code.size(); ++i) {
            const char c = code[i];
            if (c == '\'') inLiteral = !inLiteral;
            if (inLiteral) continue;
            if (c == '(' || c == '[') ++depth;
            if (c == ')' || c == ']') --depth;
            if (c == ';' && depth == 0) {
                if (const std::string part = Trim(code.substr(start, i - start)); !part.empty())
                    statements.push_back(part);
                start = i + 1;
            }
        }
        if (const std::string part = Trim(code.substr(start)); !part.empty())
            statements.push_back(part);
        return statements;
    }

    const std::vector<DeclaredVariable>& variables_;
    // Subprograms by their Pascal name, with their ΓΛΩΣΣΑ name.
    std::map<std::string, std::string> scopes_;
    std::vector<TBlock> blocks_;
    bool inBody_ = false;
    bool helper_ = false;        // the body of a helper the translator added
    bool snapshotUsed_ = false;  // a statement of this body compares the variables
    std::string scope_;          // "" for the main program
    std::string scopeName_;      // the subprogram's ΓΛΩΣΣΑ name (its Pascal one if unknown)
    std::size_t scopeBegin_ = 0;
    int headingSource_ = 0;
    std::string returnRoutine_;  // a function's, by its result type
    std::vector<std::string> parameters_;
};

}  // namespace

std::vector<std::string> BuildTracedProgram(const TranslationResult& result) {
    return TInstrumenter(result).Build(PaneLines(result));
}

}  // namespace vireska
