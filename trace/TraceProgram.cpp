// The trace build works on the shapes of the translator's statement lines:
// one statement per line, every block closed by its own "end", conditions
// between "if"/"while"/"until" and "then begin"/"do begin"/";".
#include "TraceProgram.h"

#include <string_view>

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

class TInstrumenter {
public:
    explicit TInstrumenter(const TranslationResult& result) : variables_(result.variables) {}

    std::vector<std::string> Build(const std::vector<TPaneLine>& lines) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TPaneLine& line = lines[i];
            const std::string code = Trim(line.code);
            const std::string indent = line.code.substr(0, line.code.find_first_not_of(' '));
            std::string traced = inBody_ ? BodyLine(code, line.source) : HeadLine(code, lines, i);
            out.push_back(traced.empty() && !code.empty() ? line.code + line.comment
                                                          : indent + traced + line.comment);
            if (code == "begin" && indent.empty()) inBody_ = true;
            if (code == "end.") inBody_ = false;
        }
        return out;
    }

private:
    // Before the body only the unit is added: after the heading, or into
    // the uses clause that follows it.
    std::string HeadLine(const std::string& code, const std::vector<TPaneLine>& lines,
                         std::size_t i) {
        const std::string unit = TraceUnitName;
        if (code.starts_with("uses ") && code.ends_with(";"))
            return code.substr(0, code.size() - 1) + ", " + unit + ";";
        if (code.starts_with("program ")) {
            const bool usesNext = i + 1 < lines.size() && Trim(lines[i + 1].code).starts_with("uses ");
            if (!usesNext) return code + " uses " + unit + ";";
        }
        return {};
    }

    // The call that records the value a target (a variable or an element
    // "p[i]", "p[i, j]") holds; empty for a target that is not a variable.
    std::string RecordTarget(const std::string& target) const {
        const std::size_t open = target.find('[');
        const std::string name = Trim(target.substr(0, open));
        for (std::size_t k = 0; k < variables_.size(); ++k) {
            const DeclaredVariable& variable = variables_[k];
            if (variable.pascalName != name || !variable.scope.empty()) continue;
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

    // A simple statement: a step of its own, then the values it gave.
    std::string Statement(const std::string& code, int source) const {
        std::string records;
        if (code.starts_with("readln(") && code.ends_with(");")) {
            for (const std::string& target : SplitTopLevel(Between(code, 7, 2)))
                records += " " + RecordTarget(target);
        } else if (!code.starts_with("write") && !code.starts_with("readln")) {
            const std::size_t assign = AssignmentAt(code);
            if (assign != std::string::npos) records = " " + RecordTarget(code.substr(0, assign));
        }
        return Step(source) + code + records;
    }

    const std::vector<DeclaredVariable>& variables_;
    std::vector<TBlock> blocks_;
    bool inBody_ = false;
};

}  // namespace

std::vector<std::string> BuildTracedProgram(const TranslationResult& result) {
    return TInstrumenter(result).Build(PaneLines(result));
}

}  // namespace vireska
