// Pascal text in the shapes the default level writes: one statement per
// line, two spaces per level, "if … then begin" / "end" / "else … begin" /
// "end;", "while … do begin", "repeat" … "until …;". Comments of statement
// lines and comment lines go along; those of the frame and declaration lines
// are dropped, as the default level drops them.
#include "textbook/Emitter.h"

#include "Cp1253Literal.h"

namespace vireska::textbook {

namespace {

// The text of a comment inside braces: a brace of its own would end it.
std::string CommentText(const std::string& text) {
    // Only the two brace characters change; every other byte is kept, so "x{1}" becomes "x(1)".
    std::string result = text;
    for (char& c : result) {
        if (c == '{') c = '(';
        if (c == '}') c = ')';
    }
    return result;
}

// Pascal escapes an apostrophe by doubling it, so it's is written as 'it''s'.
std::string PascalString(const std::string& text) {
    std::string result = "'";
    for (char c : text) {
        result += c;
        if (c == '\'') result += '\'';
    }
    return result + "'";
}

bool IsNot(const Expr& e) { return e.kind == ExprKind::Unary && e.text == "not"; }

// The trig built-ins become calls to the emitted helpers, which convert degrees with x * pi / 180;
// the rest map to Pascal's own functions, with the logarithm as ln. The empty default is what any
// keyword outside this list gets.
std::string BuiltinName(Kw k) {
    switch (k) {
        case Kw::Sin: return HelperName(Helper::Sin);
        case Kw::Cos: return HelperName(Helper::Cos);
        case Kw::Tan: return HelperName(Helper::Tan);
        case Kw::Sqrt: return "sqrt";
        case Kw::Log: return "ln";
        case Kw::Exp: return "exp";
        case Kw::Trunc: return "trunc";
        case Kw::Abs: return "abs";
        default: return "";
    }
}

// Declared ahead because List and Operand call back into it for nested expressions.
std::string ExprText(const Expr& e);

// Joins items with ", ", so the arguments [i, j + 1] give "i, j + 1".
std::string List(const std::vector<ExprPtr>& items) {
    std::string result;
    for (std::size_t i = 0; i < items.size(); ++i) result += (i ? ", " : "") + ExprText(*items[i]);
    return result;
}

// An operand of "and" / "or": Pascal ranks them with * and +, so each
// operand is bracketed, except a "not", which binds tighter anyway, and
// another "and" / "or", whose own operands are.
std::string Operand(const Expr& e) {
    // For example, a = 1 ΚΑΙ ΟΧΙ b becomes "(a = 1) and not (b)".
    const bool logical = e.kind == ExprKind::Binary && (e.text == "and" || e.text == "or");
    return IsNot(e) || logical ? ExprText(e) : "(" + ExprText(e) + ")";
}

// Works recursively on the tree. Literals are written from e.text as held, names and calls use
// their Pascal spelling in e.pascal, and the operator of a unary or binary node is written from
// e.text.
std::string ExprText(const Expr& e) {
    switch (e.kind) {
        case ExprKind::Integer: case ExprKind::Real: case ExprKind::Logical: return e.text;
        case ExprKind::Text: return PascalString(e.text);
        case ExprKind::Paren: return "(" + ExprText(*e.args[0]) + ")";
        case ExprKind::Name:
            // An indexed name keeps all its indices in one bracket, as M[i, j].
            return e.indexed ? e.pascal + "[" + List(e.args) + "]" : e.pascal;
        case ExprKind::Call:
            if (e.builtin != Kw::None) return BuiltinName(e.builtin) + "(" + List(e.args) + ")";
            // A call with no arguments is written as the bare name, without "()".
            return e.args.empty() ? e.pascal : e.pascal + "(" + List(e.args) + ")";
        case ExprKind::Unary:
            // The operand of not is always bracketed, as in "not (x > 0)", because Pascal's not
            // binds tighter than the comparisons.
            if (e.text == "not") return "not (" + ExprText(*e.args[0]) + ")";
            // Any other unary operator is written directly before its operand, with no space:
            // "-x".
            return e.text + ExprText(*e.args[0]);
        case ExprKind::Binary: {
            const Expr& a = *e.args[0];
            const Expr& b = *e.args[1];
            if (e.text == "and" || e.text == "or") return Operand(a) + " " + e.text + " " + Operand(b);
            // Pascal has no power operator, so "^" becomes a call to the integer or the real power
            // helper, chosen by the type the checker gave the expression.
            if (e.text == "^") {
                const char* f = HelperName(e.type == Type::Integer ? Helper::IntPower : Helper::RealPower);
                return std::string(f) + "(" + ExprText(a) + ", " + ExprText(b) + ")";
            }
            // This covers every other binary operator: left operand, operator, right operand,
            // separated by single spaces.
            return ExprText(a) + " " + e.text + " " + ExprText(b);
        }
    }
    return "";
}

// What ΓΡΑΨΕ writes for one item: reals in plain decimal, logicals in Greek.
std::string WriteItem(const Expr& e) {
    // Reals and logicals pass through helper functions. Integers and texts are left to Pascal's
    // own write.
    if (e.type == Type::Real) return std::string(HelperName(Helper::RealText)) + "(" + ExprText(e) + ")";
    if (e.type == Type::Logical) return std::string(HelperName(Helper::LogicalText)) + "(" + ExprText(e) + ")";
    return ExprText(e);
}

// Walks the checked tree once. It appends each Pascal line and its source line to out_, and writes
// the indentation level of each source line into lineIndent_. Run moves out_ away, so each Emitter
// is used for one Run only.
class Emitter {
public:
    Emitter(const ProgramTree& tree, const CheckResult& checked, std::vector<int>& lineIndent)
        : tree_(tree), checked_(checked), lineIndent_(lineIndent) {}

    // The emitted order follows Pascal's rule of declaration before use: heading, directives,
    // array types, helpers, forward headings, subprograms, then the main program's declarations
    // and body.
    EmittedProgram Run() {
        const Unit& program = tree_.units[0];
        for (const auto& [line, text] : program.leadingComments) Comment(0, text, line);
        Add(0, "program " + program.pascal + ";", program.line);
        Indent(program.line, 0);
        // These are Free Pascal switches for complete boolean evaluation, range checks, overflow
        // checks and stack checks. Like the other generated lines, this line has source 0.
        Add(0, "{$B+,R+,Q+,S+}", 0);
        if (!checked_.arrayTypes.empty()) {
            Add(0, "type", 0);
            for (const auto& [name, text] : checked_.arrayTypes) Add(1, name + " = " + text + ";", 0);
        }
        Helpers();
        // Forward headings are written only when there are two or more subprograms, since units[0]
        // is the main program. This lets the subprograms call one another whatever order they are
        // written in.
        if (tree_.units.size() > 2)
            for (std::size_t u = 1; u < tree_.units.size(); ++u)
                Add(0, Heading(tree_.units[u]) + " forward;", tree_.units[u].line);
        // The subprograms come before the main program's var section, so the main program's
        // variables are outside their scope.
        for (std::size_t u = 1; u < tree_.units.size(); ++u) Subprogram(tree_.units[u]);
        Declarations(program);
        Body(program, "end.");
        for (const auto& [line, text] : tree_.trailingComments) Comment(0, text, line);
        return std::move(out_);
    }

private:
    // Lines and source are kept parallel, one entry each. A negative level is clamped to zero
    // indentation.
    void Add(int level, const std::string& text, int source) {
        out_.lines.push_back(std::string(static_cast<std::size_t>(2 * std::max(level, 0)), ' ') + text);
        out_.source.push_back(source);
    }
    void Indent(int line, int level) {
        // Out-of-range line numbers are ignored, including the 0 used for generated lines.
        if (line >= 1 && line <= static_cast<int>(lineIndent_.size())) lineIndent_[line - 1] = level;
    }
    static std::string Trailing(bool has, const std::string& comment) {
        return has ? " {" + CommentText(comment) + "}" : "";
    }
    void Comment(int level, const std::string& text, int line) {
        Add(level, "{" + CommentText(text) + "}", line);
        Indent(line, level);
    }

    // Writes only the helpers named in checked_.helpers. Tangent is computed as the sine over the
    // cosine of the same converted angle.
    void Helpers() {
        const auto& h = checked_.helpers;
        const struct {
            Helper helper;
            const char* func;
        } trig[] = {{Helper::Sin, "sin(x * pi / 180)"}, {Helper::Cos, "cos(x * pi / 180)"},
                    {Helper::Tan, "sin(x * pi / 180) / cos(x * pi / 180)"}};
        for (const auto& t : trig) {
            if (!h.count(t.helper)) continue;
            const std::string name = HelperName(t.helper);
            Add(0, "function " + name + "(x: double): double;", 0);
            Add(0, "begin", 0);
            Add(1, name + " := " + t.func + ";", 0);
            Add(0, "end;", 0);
        }
        // With a negative exponent, a zero base is a run-time error. A base other than 1 or -1
        // gives 0, and -1 to an odd power gives -1. The loop is then skipped because e < 0, so 2 ^
        // -1 = 0 and (-1) ^ -2 = 1. For e > 0 it multiplies e times: 2 ^ 3 = 8.
        if (h.count(Helper::IntPower)) {
            for (const char* line : {
                     "function glossa_power(b, e: int64): int64;", "var", "  r: int64;", "begin",
                     "  r := 1;", "  if e < 0 then begin", "    if b = 0 then RunError(200);",
                     "    if (b <> 1) and (b <> -1) then r := 0;",
                     "    if (b = -1) and odd(e) then r := -1;", "  end;",
                     "  while e > 0 do begin", "    r := r * b;", "    e := e - 1;", "  end;",
                     "  glossa_power := r;", "end;"})
                Add(0, line, 0);
        }
        // Trace of 2.0 ^ 5: n = 5 is odd, so r = 2; n = 2, b = 4. Next n is even, n = 1, b = 16.
        // Then n is odd, r = 32, n = 0, and b is not squared again. For 2.0 ^ -2, r reaches 4 and
        // is inverted to 0.25.
        if (h.count(Helper::RealPower)) {
            // Whole exponents by repeated squaring (a negative base allowed;
            // the base is not squared past the last bit, so 10.0 ^ 300 does not
            // overflow on the way), others through exp and ln (a positive base).
            for (const char* line : {
                     "function glossa_rpower(b, e: double): double;", "var", "  r: double;",
                     "  n: int64;", "begin", "  r := 1;", "  if (e = int(e)) and (abs(e) < 1e18) then begin",
                     "    n := trunc(abs(e));", "    while n > 0 do begin",
                     "      if odd(n) then r := r * b;", "      n := n div 2;",
                     "      if n > 0 then b := b * b;", "    end;", "    if e < 0 then begin", "      if r = 0 then RunError(200);",
                     "      r := 1 / r;", "    end;", "  end", "  else if b > 0 then begin",
                     "    r := exp(e * ln(b));", "  end", "  else if (b = 0) and (e > 0) then begin",
                     "    r := 0;", "  end", "  else begin", "    RunError(207);", "  end;",
                     "  glossa_rpower := r;", "end;"})
                Add(0, line, 0);
        }
        // Trace for 0.5: the mantissa digits trim to m = "5" and k = -1, which gives "0." followed
        // by 5. For 19.6349375: m = "196349375" and k = 1, and since k + 1 < 9 the point goes
        // after two digits. For 2: m = "2" and k = 0, which gives "2". A zero mantissa clears the
        // sign, so no "-0" appears.
        if (h.count(Helper::RealText)) {
            // Fifteen significant digits in plain decimal form, without
            // trailing zeros: 2, 0.5, 0.333333333333333, 19.6349375. Str in
            // E-notation rounds to 15 digits; the point is then moved by the
            // exponent and zeros pad the rest. An ansistring holds the longest
            // forms (about 1e308 and 5e-324, over 300 characters).
            for (const char* line : {
                     "function glossa_real(x: double): ansistring;", "var", "  e: shortstring;",
                     "  m, s: ansistring;", "  p, k, code: longint;", "begin", "  Str(x:22, e);",
                     "  while e[1] = ' ' do begin", "    Delete(e, 1, 1);", "  end;",
                     "  p := Pos('E', e);", "  if p = 0 then begin", "    glossa_real := e;",
                     "    exit;", "  end;", "  Val(Copy(e, p + 1, Length(e) - p), k, code);",
                     "  s := '';", "  if e[1] = '-' then begin", "    s := '-';",
                     "    Delete(e, 1, 1);", "    p := p - 1;", "  end;",
                     "  m := Copy(e, 1, 1) + Copy(e, 3, p - 3);",
                     "  while (Length(m) > 1) and (m[Length(m)] = '0') do begin",
                     "    Delete(m, Length(m), 1);", "  end;", "  if m = '0' then begin",
                     "    s := '';", "  end;", "  if (m = '0') or (k + 1 >= Length(m)) then begin",
                     "    s := s + m + StringOfChar('0', k + 1 - Length(m));", "  end",
                     "  else if k < 0 then begin",
                     "    s := s + '0.' + StringOfChar('0', -k - 1) + m;", "  end",
                     "  else begin", "    s := s + Copy(m, 1, k + 1) + '.' + Copy(m, k + 2, Length(m));",
                     "  end;", "  glossa_real := s;", "end;"})
                Add(0, line, 0);
        }
        // The Greek words go through the _cp literal, like the other Greek text this file writes.
        if (h.count(Helper::LogicalText)) {
            Add(0, "function glossa_logical(b: boolean): string;", 0);
            Add(0, "begin", 0);
            Add(1, "if b then begin", 0);
            Add(2, "glossa_logical := 'ΑΛΗΘΗΣ';"_cp.str(), 0);
            Add(1, "end", 0);
            Add(1, "else begin", 0);
            Add(2, "glossa_logical := 'ΨΕΥΔΗΣ';"_cp.str(), 0);
            Add(1, "end;", 0);
            Add(0, "end;", 0);
        }
    }

    // The same text serves both the forward heading and the real heading, which Pascal requires to
    // match. A missing paramByRef entry means a value parameter. The parentheses appear only when
    // there are parameters, as in "procedure P(var a: T; b: T);".
    static std::string Heading(const Unit& unit) {
        std::string params;
        for (std::size_t i = 0; i < unit.paramPascal.size(); ++i) {
            params += i ? "; " : "";
            if (i < unit.paramByRef.size() && unit.paramByRef[i]) params += "var ";
            params += unit.paramPascal[i] + ": " + unit.paramTypeNames[i];
        }
        if (!params.empty()) params = "(" + params + ")";
        if (unit.kind == UnitKind::Function)
            return "function " + unit.pascal + params + ": " + PascalType(unit.result) + ";";
        return "procedure " + unit.pascal + params + ";";
    }

    // A subprogram is laid out like the main program, but its body ends with "end;".
    void Subprogram(const Unit& unit) {
        for (const auto& [line, text] : unit.leadingComments) Comment(0, text, line);
        Add(0, Heading(unit), unit.line);
        Indent(unit.line, 0);
        Declarations(unit);
        Body(unit, "end;");
    }

    // Headers are written lazily. "const" appears with the first constant, on its section's line,
    // and "var" appears with the first group that declares something. An empty section writes
    // nothing but still sets the indentation of its line.
    void Declarations(const Unit& unit) {
        bool varOpen = false;
        const Decl* constSection = nullptr;  // written with its first constant
        bool constOpen = false;
        for (const Decl& decl : unit.decls) {
            switch (decl.kind) {
                case DeclKind::Comment: Comment(0, decl.comment, decl.line); break;
                case DeclKind::ConstSection:
                    constSection = &decl;
                    Indent(decl.line, 0);
                    break;
                case DeclKind::VarSection:
                    Indent(decl.line, 0);
                    break;
                case DeclKind::Constant:
                    if (!constOpen && constSection)
                        Add(0, "const", constSection->line);
                    constOpen = true;
                    Add(1, decl.vars[0].pascal + " = " + ExprText(*decl.value) + ";", decl.line);
                    Indent(decl.line, 1);
                    break;
                case DeclKind::Group: Group(decl, varOpen); break;
            }
        }
        // Temporaries are declared last, with source 0, and open a var section only if no group
        // already has.
        if (!unit.temps.empty() && !varOpen) Add(0, "var", 0);
        for (const auto& [name, type] : unit.temps) Add(1, name + ": " + PascalType(type) + ";", 0);
    }

    // Parameters, and variables with no Pascal name, are skipped. Each array gets its own line,
    // using shapeType when the checker gave one and an inline array[1..n, ...] otherwise. Plain
    // variables are gathered into one "a, b: T;" line written after the arrays. The declaration's
    // source line is indented even if nothing is written.
    void Group(const Decl& decl, bool& varOpen) {
        Indent(decl.line, 1);
        std::string simple;
        std::vector<std::string> lines;
        for (const VarDecl& var : decl.vars) {
            if (var.isParam || var.pascal.empty()) continue;
            if (var.dims.empty()) {
                simple += (simple.empty() ? "" : ", ") + var.pascal;
                continue;
            }
            std::string type = var.shapeType;
            if (type.empty()) {
                std::string bounds;
                for (std::size_t i = 0; i < var.sizes.size(); ++i)
                    bounds += (i ? ", 1.." : "1..") + ExprText(*var.sizes[i]);
                type = "array[" + bounds + "] of " + PascalType(decl.type);
            }
            lines.push_back(var.pascal + ": " + type + ";");
        }
        if (!simple.empty()) lines.push_back(simple + ": " + PascalType(decl.type) + ";");
        if (lines.empty()) return;
        if (!varOpen) {
            Add(0, "var", decl.line);
            varOpen = true;
        }
        for (const std::string& line : lines) Add(1, line, decl.line);
    }

    // A function with a result variable copies glossa_result into its own name just before the
    // end. Both lines map to endLine.
    void Body(const Unit& unit, const char* end) {
        Add(0, "begin", unit.beginLine);
        Indent(unit.beginLine, 0);
        BlockText(unit.body, 1);
        if (unit.resultVariable) Add(1, unit.pascal + " := glossa_result;", unit.endLine);
        Add(0, end, unit.endLine);
        Indent(unit.endLine, 0);
    }

    void BlockText(const Block& block, int level) {
        for (const Stmt& s : block.stmts) Statement(s, level);
    }

    void Line(int level, const std::string& text, const Stmt& s) {
        Add(level, text + Trailing(s.hasComment, s.comment), s.line);
        Indent(s.line, level);
        for (int continued = s.line + 1; continued <= s.lastLine; ++continued) Indent(continued, level + 1);
    }
    // The closing line carries its own comment and source line, separate from those of the opening
    // line.
    void Closer(int level, const std::string& text, const Stmt& s) {
        Add(level, text + Trailing(s.endHasComment, s.endComment), s.endLine);
        Indent(s.endLine, level);
    }

    void Statement(const Stmt& s, int level) {
        switch (s.kind) {
            case StmtKind::Comment: return Comment(level, s.comment, s.line);
            case StmtKind::Assign:
                return Line(level, ExprText(*s.exprs[0]) + " := " + ExprText(*s.exprs[1]) + ";", s);
            case StmtKind::Read: return Line(level, ReadText(s), s);
            case StmtKind::Write: return Line(level, WriteText(s), s);
            case StmtKind::Call: return Line(level, CallText(s), s);
            case StmtKind::If: return IfText(s, level);
            case StmtKind::While:
                Line(level, "while " + ExprText(*s.exprs[0]) + " do begin", s);
                BlockText(*s.body, level + 1);
                return Closer(level, "end;", s);
            case StmtKind::Repeat:
                Line(level, "repeat", s);
                BlockText(*s.body, level + 1);
                return Closer(level, "until " + ExprText(*s.exprs[0]) + ";", s);
            case StmtKind::For: return ForText(s, level);
            case StmtKind::Select: return s.caseForm ? CaseText(s, level) : SelectChain(s, level);
        }
    }

    // An argument that has a copy temporary is passed through it, and the temporary is copied back
    // after the call, all on one Pascal line. With temp t for A[i] this gives "t := A[i]; P(t);
    // A[i] := t;".
    static std::string CallText(const Stmt& s) {
        if (s.exprs.empty()) return s.pascal + ";";
        std::string before, args, after;
        for (std::size_t i = 0; i < s.exprs.size(); ++i) {
            const std::string arg = ExprText(*s.exprs[i]);
            const std::string temp = i < s.copyTemps.size() ? s.copyTemps[i] : "";
            args += (i ? ", " : "") + (temp.empty() ? arg : temp);
            if (temp.empty()) continue;
            before += temp + " := " + arg + "; ";
            after += " " + arg + " := " + temp + ";";
        }
        return before + s.pascal + "(" + args + ");" + after;
    }

    // Each item gets its own readln, so each value comes from its own input line: "readln(a);
    // readln(b);". With no items, a bare readln skips one line.
    static std::string ReadText(const Stmt& s) {
        if (s.exprs.empty()) return "readln;";
        std::string text;
        for (const ExprPtr& e : s.exprs) text += (text.empty() ? "" : " ") + ("readln(" + ExprText(*e) + ");");
        return text;
    }

    // Items are separated by a space literal, so ΓΡΑΨΕ a, b becomes "writeln(a, ' ', b);". The
    // newline flag chooses writeln or write.
    static std::string WriteText(const Stmt& s) {
        const std::string call = s.newline ? "writeln" : "write";
        if (s.exprs.empty()) return call + ";";
        std::string items;
        for (const ExprPtr& e : s.exprs) items += (items.empty() ? "" : ", ' ', ") + WriteItem(*e);
        return call + "(" + items + ");";
    }

    // A branch after the first closes the previous one with "end", without a semicolon because
    // Pascal forbids one before else, and prefixes its own head with "else". A branch with no
    // condition gives "else begin". Closer writes the final "end;".
    void IfText(const Stmt& s, int level) {
        for (std::size_t b = 0; b < s.branches.size(); ++b) {
            const Branch& branch = s.branches[b];
            std::string head = branch.condition ? "if " + ExprText(*branch.condition) + " then begin" : "begin";
            if (b > 0) {
                Add(level, "end", branch.line);
                head = "else " + head;
            }
            Add(level, head + Trailing(branch.hasComment, branch.comment), branch.line);
            Indent(branch.line, level);
            BlockText(*branch.body, level + 1);
        }
        Closer(level, "end;", s);
    }

    // ΓΙΑ as its ΟΣΟ loop: the counter ends one step past the limit.
    void ForText(const Stmt& s, int level) {
        const std::string counter = ExprText(*s.exprs[0]);
        const std::string limit = ExprText(*s.exprs[2]);
        Line(level, counter + " := " + ExprText(*s.exprs[1]) + ";", s);
        std::string next = counter + " := " + counter + " + 1;";
        // A literal negative step is written as a subtraction, so a step of -2 gives "i := i - 2;"
        // rather than "i := i + -2;".
        if (s.exprs.size() == 4) {
            const Expr& step = *s.exprs[3];
            const bool negated = step.kind == ExprKind::Unary && step.text == "-";
            next = negated ? counter + " := " + counter + " - " + ExprText(*step.args[0]) + ";"
                           : counter + " := " + counter + " + " + ExprText(step) + ";";
        }
        // When the step is not a constant, it is re-evaluated at run time. A zero step stops the
        // program, and the comparison in the loop condition follows the step's sign. A constant
        // step picks <= or >= once, from stepValue.
        if (!s.stepIsConstant) {
            const std::string step = "(" + ExprText(*s.exprs[3]) + ")";
            Line(level, "if " + step + " = 0 then RunError(250);", s);
            Line(level, "while ((" + step + " > 0) and (" + counter + " <= " + limit + ")) or ((" + step +
                            " < 0) and (" + counter + " >= " + limit + ")) do begin", s);
        } else {
            Line(level, "while " + counter + (s.stepValue > 0 ? " <= " : " >= ") + limit + " do begin", s);
        }
        BlockText(*s.body, level + 1);
        // The increment goes last in the loop body and maps to the header line. ΓΙΑ i ΑΠΟ 1 ΜΕΧΡΙ
        // 3 therefore leaves i = 4 after the loop.
        Add(level + 1, next, s.line);
        Closer(level, "end;", s);
    }

    // A range label uses Pascal's a..b form, so it can stand directly in a case list.
    static std::string LabelText(const CaseLabel& label) {
        if (label.kind == LabelKind::Range) return ExprText(*label.first) + ".." + ExprText(*label.second);
        return ExprText(*label.first);
    }

    // A branch's labels are joined with ", ", as in "1, 3..5: begin". An empty label list makes
    // the else branch. The branch before else closes with "end" and the others with "end;". The
    // last branch is closed at endLine, and Closer then closes the case itself.
    void CaseText(const Stmt& s, int level) {
        Line(level, "case " + ExprText(*s.exprs[0]) + " of", s);
        for (std::size_t b = 0; b < s.branches.size(); ++b) {
            const Branch& branch = s.branches[b];
            const bool isElse = s.labels[b].empty();
            if (b > 0) Add(level + 1, isElse ? "end" : "end;", branch.line);
            std::string head = "else begin";
            if (!isElse) {
                head.clear();
                for (const CaseLabel& label : s.labels[b]) head += (head.empty() ? "" : ", ") + LabelText(label);
                head += ": begin";
            }
            Add(level + 1, head + Trailing(branch.hasComment, branch.comment), branch.line);
            Indent(branch.line, level + 1);
            BlockText(*branch.body, level + 2);
        }
        if (!s.branches.empty()) Add(level + 1, "end;", s.endLine);
        Closer(level, "end;", s);
    }

    // A compare label writes its own operator, so a label > 5 gives "x > 5". A range gives "(x >=
    // 1) and (x <= 9)".
    static std::string LabelCondition(const std::string& selector, const CaseLabel& label) {
        switch (label.kind) {
            case LabelKind::Value: return selector + " = " + ExprText(*label.first);
            case LabelKind::Compare: return selector + " " + label.op + " " + ExprText(*label.first);
            case LabelKind::Range:
                return "(" + selector + " >= " + ExprText(*label.first) + ") and (" + selector +
                       " <= " + ExprText(*label.second) + ")";
        }
        return "";
    }

    // ΕΠΙΛΕΞΕ that Pascal's case cannot hold: the first matching
    // ΠΕΡΙΠΤΩΣΗ runs, as in an if-chain.
    void SelectChain(const Stmt& s, int level) {
        // With a select temporary, the selector is evaluated once into it and every condition
        // tests the temporary. Without one, the ΕΠΙΛΕΞΕ line is kept only as a comment.
        std::string selector = ExprText(*s.exprs[0]);
        Indent(s.line, level);
        if (s.selectTemp.empty()) {
            Add(level, "{" + CommentText("ΕΠΙΛΕΞΕ "_cp.str() + selector) + "}" + Trailing(s.hasComment, s.comment), s.line);
        } else {
            Add(level, s.selectTemp + " := " + selector + ";" + Trailing(s.hasComment, s.comment), s.line);
            selector = s.selectTemp;
        }
        bool opened = false;
        for (std::size_t b = 0; b < s.branches.size(); ++b) {
            const Branch& branch = s.branches[b];
            std::string condition;
            const auto& labels = s.labels[b];
            for (const CaseLabel& label : labels) {
                const std::string one = LabelCondition(selector, label);
                // A single label is written unbracketed. Several labels are bracketed and joined
                // with "or": "(x = 1) or (x > 5)".
                condition += labels.size() == 1 ? one : (condition.empty() ? "" : " or ") + ("(" + one + ")");
            }
            std::string head = labels.empty() ? "begin" : "if " + condition + " then begin";
            if (opened) {
                Add(level, "end", branch.line);
                head = "else " + head;
            } else if (labels.empty()) {
                head = "if true then begin";
            }
            opened = true;
            Add(level, head + Trailing(branch.hasComment, branch.comment), branch.line);
            Indent(branch.line, level);
            BlockText(*branch.body, level + 1);
        }
        // With no branches nothing was opened, so nothing is closed.
        if (opened) Closer(level, "end;", s);
    }

    // These references are held for the Emitter's whole life, so the tree, the check result and
    // the indentation vector must outlive it.
    const ProgramTree& tree_;
    const CheckResult& checked_;
    std::vector<int>& lineIndent_;
    EmittedProgram out_;
};

}  // namespace

// Each call uses a fresh Emitter, because Run hands over the output it built.
EmittedProgram EmitProgram(const ProgramTree& tree, const CheckResult& checked,
                           std::vector<int>& lineIndent) {
    Emitter emitter(tree, checked, lineIndent);
    return emitter.Run();
}

}  // namespace vireska::textbook
