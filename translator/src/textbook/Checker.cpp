// Names, types and the rules a program must keep to compile and to mean
// what ΓΛΩΣΣΑ means. Every fault is reported on its ΓΛΩΣΣΑ line.
#include "textbook/Checker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "Cp1253Literal.h"
#include "Text.h"
#include "textbook/Names.h"

namespace vireska::textbook {

namespace {

// Turns a message piece into a std::string so pieces can be joined with +.
std::string Msg(std::string_view cp1253) { return std::string(cp1253); }

// A value folded at check time. `type` says which of i, r, s or b holds it; a default value has
// Type::Error and stands for a value that could not be computed.
struct ConstValue {
    Type type = Type::Error;
    long long i = 0;
    double r = 0;
    std::string s;
    bool b = false;
    // Gives either numeric form as a double, so mixed Integer and Real arithmetic and zero tests
    // need no branching; for Text or Logical it returns r, which stays 0.
    double Real() const { return type == Type::Integer ? static_cast<double>(i) : r; }
};

// Result is the entry a function has for its own name inside its body.
enum class SymbolKind { Constant, Variable, Result };

// One declared name of a unit: pascal is the unique Latin name Declare gives it, dims the array
// sizes (empty for a scalar), value matters only for constants, and param ties a variable to its
// place in the unit's parameter list.
struct Symbol {
    SymbolKind kind = SymbolKind::Variable;
    std::string name;
    std::string pascal;
    Type type = Type::Error;
    std::vector<long long> dims;
    ConstValue value;
    int param = -1;  // the parameter's position, or -1
};

// The names of one unit, at the same index as the unit in tree_.units. symbols is keyed by folded
// key; taken holds Pascal names already used in this unit; changedParams collects parameter
// positions that an assignment, a read or a ΓΙΑ counter writes, which DecideByReference turns into
// by-reference passing.
struct Scope {
    int unit = 0;
    std::map<std::string, Symbol> symbols;
    std::set<std::string> taken;
    std::vector<std::string> counters;  // the ΓΙΑ counters of the loops being checked
    bool resultAssigned = false;
    std::set<int> changedParams;
};

// A checked procedure call, kept until every unit is checked because by-reference decisions need
// all bodies first. counters is a copy of the loop counters open at the call, since the scope's
// list changes as loops close.
struct CallSite {
    Stmt* stmt = nullptr;
    int caller = 0;
    int callee = 0;
    std::vector<Expr*> args;
    int line = 0;
    std::vector<std::string> counters;
};

bool IsNumeric(Type t) { return t == Type::Integer || t == Type::Real; }

// The short word inside array type names made by ArrayTypeName, for example array_int_10; "x" for
// Type::Error.
const char* TypeWord(Type t) {
    switch (t) {
        case Type::Integer: return "int";
        case Type::Real: return "real";
        case Type::Text: return "text";
        case Type::Logical: return "bool";
        default: return "x";
    }
}

// A value of type `from` may be stored where `to` is expected.
bool Assignable(Type to, Type from) {
    // Only integer-to-real widening is allowed: Assignable(Real, Integer) is true,
    // Assignable(Integer, Real) false.
    return to == from || (to == Type::Real && from == Type::Integer);
}

// A real value going into an integer gets its own message; every other mismatch gets the general
// one.
std::string AssignMessage(Type to, Type from) {
    if (to == Type::Integer && from == Type::Real)
        return Msg("Πραγματική τιμή σε ακέραια μεταβλητή"_cp);
    return Msg("Ασύμβατος τύπος τιμής στην εκχώρηση"_cp);
}

// Walks the ProgramTree unit by unit, annotating expressions with types and Pascal names,
// reporting through Diagnostics and filling a CheckResult with helpers, array types and variables.
// Unit 0 is the main program and never enters subs_; the later units are subprograms found through
// subs_ by folded key.
class Checker {
public:
    Checker(ProgramTree& tree, Diagnostics& diag) : tree_(tree), diag_(diag) {}

    // The order matters: unit names first, so Declare can refuse a subprogram's name as a
    // variable; every unit's declarations before any body, since a call may reach a unit defined
    // later and reads its parameter types; by-reference decisions only after all bodies, when
    // changedParams is complete.
    CheckResult Run() {
        NameUnits();
        scopes_.resize(tree_.units.size());
        // DeclareUnit fills paramTypes, paramDims and paramByRef of each unit, which
        // CheckArguments and CheckCallSite read for any callee.
        for (std::size_t u = 0; u < tree_.units.size(); ++u) DeclareUnit(static_cast<int>(u));
        for (std::size_t u = 0; u < tree_.units.size(); ++u) {
            current_ = &scopes_[u];
            // current_ is the scope every CheckExpr, CheckTarget and ConstEval call uses while
            // this body is checked.
            CheckBlock(tree_.units[u].body);
            Unit& unit = tree_.units[u];
            // resultVariable was set by CheckExpr when the body read the function's own name.
            if (unit.resultVariable) KeepResultInVariable(unit);
            // The missing assignment is reported only for a function whose unit has a nonzero
            // endLine.
            if (unit.kind == UnitKind::Function && !current_->resultAssigned && unit.endLine)
                diag_.Report(unit.line, Msg("Η συνάρτηση "_cp) + Quote(unit.name) +
                                            Msg(" δεν παίρνει ποτέ τιμή (εκχώρηση στο όνομά της)"_cp));
        }
        // Call sites are checked only after this, because whether an argument must be a variable
        // depends on the final paramByRef flags.
        DecideByReference();
        for (const CallSite& call : calls_) CheckCallSite(call);
        // Runs last: the array arguments recorded during the body checks decide which arrays get a
        // named type.
        ListVariables();
        return std::move(result_);
    }

private:
    void Report(int line, const std::string& message) { diag_.Report(line, message); }

    // A function that reads its own value inside it: in Pascal that would
    // be a call, so the value lives in a variable of its own, given to the
    // function's name at its end.
    void KeepResultInVariable(Unit& unit) {
        // The extra variable has the function's result type and joins the unit's temps; every read
        // and write of the function's name in the body is then pointed at it.
        unit.temps.emplace_back("glossa_result", unit.result);
        for (Stmt& s : unit.body.stmts) RenameResult(s, unit.key);
    }

    static void RenameResult(Expr& e, const std::string& key) {
        // Only pascal changes: key and type stay, so the types already checked still hold. Nested
        // names in indices and call arguments are reached through args.
        if (e.kind == ExprKind::Name && e.key == key) e.pascal = "glossa_result";
        for (ExprPtr& a : e.args) RenameResult(*a, key);
    }

    static void RenameResult(Block& block, const std::string& key) {
        for (Stmt& s : block.stmts) RenameResult(s, key);
    }

    // Visits every place a statement keeps an expression or a block: its own expressions, branch
    // conditions and bodies, both ends of each case label, and the loop body.
    static void RenameResult(Stmt& s, const std::string& key) {
        for (ExprPtr& e : s.exprs)
            if (e) RenameResult(*e, key);
        for (Branch& b : s.branches) {
            if (b.condition) RenameResult(*b.condition, key);
            if (b.body) RenameResult(*b.body, key);
        }
        for (auto& labels : s.labels)
            for (CaseLabel& label : labels) {
                if (label.first) RenameResult(*label.first, key);
                if (label.second) RenameResult(*label.second, key);
            }
        if (s.body) RenameResult(*s.body, key);
    }

    // ---- names and declarations ----------------------------------------

    void NameUnits() {
        // `none` is an empty set; global_ is passed here and again in Declare, so subprogram names
        // and local names are made unique through the same set.
        std::set<std::string> none;
        for (std::size_t u = 0; u < tree_.units.size(); ++u) {
            Unit& unit = tree_.units[u];
            // A unit with an empty key gets neither a subs_ entry nor a Pascal name.
            if (unit.key.empty()) continue;
            if (u > 0) {
                // A second subprogram with an earlier subprogram's key, or with the main program's
                // key, is reported and skipped; the first keeps its entry in subs_.
                if (subs_.count(unit.key) || unit.key == tree_.units[0].key) {
                    Report(unit.line, Msg("Διπλή δήλωση υποπρογράμματος: "_cp) + Quote(unit.name));
                    continue;
                }
                subs_[unit.key] = static_cast<int>(u);
            }
            unit.pascal = UniquePascalName(LatinName(unit.name), none, global_);
        }
    }

    // Folds an expression to a value, or nullopt when it is not constant. Calls, variables,
    // comparisons, and/or and ^ all give nullopt. Used for constant values, array sizes, ΓΙΑ
    // steps, case labels and the compile-time checks of indices, divisors and builtin arguments.
    std::optional<ConstValue> ConstEval(const Expr& e, const Scope& scope) {
        ConstValue v;
        switch (e.kind) {
            case ExprKind::Integer:
                v.type = Type::Integer;
                try {
                    // stoll throws for a literal beyond the range of long long, such as
                    // 9223372036854775808, which becomes nullopt instead of a wrong value.
                    v.i = std::stoll(e.text);
                } catch (...) {
                    return std::nullopt;
                }
                return v;
            case ExprKind::Real:
                v.type = Type::Real;
                // strtod does not fail on overflow; a huge literal becomes infinity.
                v.r = std::strtod(e.text.c_str(), nullptr);
                return v;
            case ExprKind::Text: v.type = Type::Text; v.s = e.text; return v;
            // Any literal text other than "true" folds to false.
            case ExprKind::Logical: v.type = Type::Logical; v.b = e.text == "true"; return v;
            case ExprKind::Paren: return ConstEval(*e.args[0], scope);
            case ExprKind::Name: {
                auto it = scope.symbols.find(e.key);
                // Symbols are added in declaration order, so a constant can use only constants
                // declared above it; a constant referring to itself, or to one declared later,
                // gives nullopt.
                if (it == scope.symbols.end() || it->second.kind != SymbolKind::Constant || e.indexed)
                    return std::nullopt;
                return it->second.value;
            }
            case ExprKind::Unary: {
                auto a = ConstEval(*e.args[0], scope);
                if (!a) return std::nullopt;
                if (e.text == "not") {
                    if (a->type != Type::Logical) return std::nullopt;
                    a->b = !a->b;
                    return a;
                }
                if (!IsNumeric(a->type)) return std::nullopt;
                if (e.text == "-") {
                    // Both fields are negated because only the one matching `type` is meaningful;
                    // a unary operator other than "-" leaves the value as it is.
                    a->i = -a->i;
                    a->r = -a->r;
                }
                return a;
            }
            case ExprKind::Binary: return ConstBinary(e, scope);
            default: return std::nullopt;
        }
    }

    // Only numeric arithmetic folds; both operands must fold to numbers, and any operator not
    // handled below gives nullopt.
    std::optional<ConstValue> ConstBinary(const Expr& e, const Scope& scope) {
        auto a = ConstEval(*e.args[0], scope);
        auto b = ConstEval(*e.args[1], scope);
        if (!a || !b || !IsNumeric(a->type) || !IsNumeric(b->type)) return std::nullopt;
        ConstValue v;
        const bool ints = a->type == Type::Integer && b->type == Type::Integer;
        const std::string& op = e.text;
        if (op == "div" || op == "mod") {
            // A constant zero divisor gives nullopt here; CheckConstantArithmetic reports it when
            // the expression is checked.
            if (!ints || b->i == 0) return std::nullopt;
            v.type = Type::Integer;
            // C++ division truncates toward zero, so -7 div 2 gives -3 and -7 mod 2 gives -1.
            v.i = op == "div" ? a->i / b->i : a->i % b->i;
        } else if (op == "/") {
            if (b->Real() == 0) return std::nullopt;
            v.type = Type::Real;
            v.r = a->Real() / b->Real();
        } else if (op == "+" || op == "-" || op == "*") {
            // With a real operand the result is Real: 2 + 0.5 goes through Real() and gives 2.5.
            v.type = ints ? Type::Integer : Type::Real;
            if (ints) v.i = op == "+" ? a->i + b->i : op == "-" ? a->i - b->i : a->i * b->i;
            else v.r = op == "+" ? a->Real() + b->Real() : op == "-" ? a->Real() - b->Real() : a->Real() * b->Real();
        } else {
            return std::nullopt;
        }
        return v;
    }

    // A constant's value may use literals, other constants and + - * /
    // DIV MOD: what Pascal accepts in a constant declaration.
    bool PascalConstant(const Expr& e) {
        switch (e.kind) {
            case ExprKind::Integer: case ExprKind::Real: case ExprKind::Text: case ExprKind::Logical:
            // Any non-indexed name is accepted here; ConstEval has already refused names that are
            // not constants.
            case ExprKind::Name: return !e.indexed;
            case ExprKind::Paren: case ExprKind::Unary: case ExprKind::Binary:
                // A "^" anywhere inside makes the whole value refused, even 2 ^ 3, which ConstEval
                // would not fold either.
                if (e.text == "^") return false;
                return std::all_of(e.args.begin(), e.args.end(), [&](const ExprPtr& a) { return PascalConstant(*a); });
            default: return false;
        }
    }

    // A key already in the scope, or the main program's own key in unit 0, is reported and the
    // symbol is not added.
    void Declare(Scope& scope, const std::string& name, const std::string& key, Symbol symbol, int line) {
        if (scope.symbols.count(key) || (scope.unit == 0 && key == tree_.units[0].key)) {
            Report(line, Msg("Διπλή δήλωση μεταβλητής: "_cp) + Quote(name));
            return;
        }
        // Inside a subprogram its own name passes this test; for a function, DeclareUnit then
        // reports it as a duplicate of the result entry.
        if (subs_.count(key) && !(scope.unit > 0 && tree_.units[scope.unit].key == key)) {
            Report(line, Msg("Το όνομα "_cp) + Quote(name) + Msg(" είναι όνομα υποπρογράμματος"_cp));
            return;
        }
        symbol.name = name;
        // The Pascal name must avoid global_ and the names already taken in this scope.
        symbol.pascal = UniquePascalName(LatinName(name), global_, scope.taken);
        scope.symbols[key] = std::move(symbol);
    }

    // Declarations are taken in written order, so an array size or a constant sees only constants
    // above it.
    void DeclareUnit(int u) {
        Unit& unit = tree_.units[u];
        Scope& scope = scopes_[u];
        scope.unit = u;
        // The subprogram's own Pascal name is reserved in its scope, so no local name gets it.
        if (u > 0) scope.taken.insert(unit.pascal);
        for (Decl& decl : unit.decls) {
            if (decl.kind == DeclKind::Constant) DeclareConstant(scope, decl);
            if (decl.kind == DeclKind::Group) DeclareGroup(scope, decl);
        }
        // The result entry reuses the unit's Pascal name, so an assignment to the function's name
        // writes that name.
        if (unit.kind == UnitKind::Function && !unit.key.empty()) {
            Symbol result;
            result.kind = SymbolKind::Result;
            result.type = unit.result;
            result.name = unit.name;
            result.pascal = unit.pascal;
            if (!scope.symbols.count(unit.key)) scope.symbols[unit.key] = result;
            else Report(unit.line, Msg("Διπλή δήλωση μεταβλητής: "_cp) + Quote(unit.name));
        }
        // Parameters must also be declared as variables; their types and shapes come from those
        // declarations. A missing one gets "x" and Type::Error entries, keeping one entry per
        // parameter in every list, and CheckArguments skips Error types for it.
        for (std::size_t p = 0; p < unit.params.size(); ++p) {
            auto it = scope.symbols.find(unit.paramKeys[p]);
            if (it == scope.symbols.end() || it->second.kind != SymbolKind::Variable) {
                Report(unit.line, Msg("Η παράμετρος "_cp) + Quote(unit.params[p]) +
                                      Msg(" δεν δηλώνεται στις 'ΜΕΤΑΒΛΗΤΕΣ'"_cp));
                unit.paramPascal.push_back("x");
                unit.paramTypes.push_back(Type::Error);
                unit.paramDims.emplace_back();
                unit.paramTypeNames.emplace_back("x");
                continue;
            }
            // A repeated parameter is reported but still recorded; its symbol ends with the later
            // position in param.
            for (std::size_t q = 0; q < p; ++q)
                if (unit.paramKeys[q] == unit.paramKeys[p])
                    Report(unit.line, Msg("Διπλή παράμετρος: "_cp) + Quote(unit.params[p]));
            Symbol& s = it->second;
            s.param = static_cast<int>(p);
            unit.paramPascal.push_back(s.pascal);
            unit.paramTypes.push_back(s.type);
            unit.paramDims.push_back(s.dims);
            // An array parameter gets a named type, and ListVariables gives the same type to the
            // arrays passed to it.
            unit.paramTypeNames.push_back(s.dims.empty() ? PascalType(s.type) : ArrayTypeName(s.type, s.dims));
        }
        // Every parameter starts as passed by value; DecideByReference raises the flags.
        unit.paramByRef.assign(unit.params.size(), false);
        // Mark the declarations of parameters, which the parameter list holds.
        for (Decl& decl : unit.decls)
            for (VarDecl& var : decl.vars)
                if (decl.kind == DeclKind::Group) {
                    auto it = scope.symbols.find(var.key);
                    // The pascal comparison matches only the declaration that made the symbol; a
                    // duplicate declaration, whose pascal DeclareGroup never sets, is not marked.
                    if (it != scope.symbols.end() && it->second.param >= 0 && it->second.pascal == var.pascal)
                        var.isParam = true;
                }
    }

    // The value is folded before the name is declared, so it cannot use the constant itself. A
    // refused value becomes a Type::Error value that is still declared, so later uses do not
    // report an unknown name.
    void DeclareConstant(Scope& scope, Decl& decl) {
        VarDecl& var = decl.vars[0];
        Symbol symbol;
        symbol.kind = SymbolKind::Constant;
        auto value = ConstEval(*decl.value, scope);
        if (!value || !PascalConstant(*decl.value)) {
            Report(decl.line, Msg("Η τιμή μιας σταθεράς πρέπει να είναι σταθερή έκφραση"_cp));
            value = ConstValue{};
        }
        symbol.type = value->type;
        symbol.value = *value;
        Declare(scope, var.name, var.key, symbol, decl.line);
        if (scope.symbols.count(var.key)) var.pascal = scope.symbols[var.key].pascal;
        // Names in the value get their Pascal names and types even when the value was refused, so
        // the output can still write it.
        CheckConstExprNames(*decl.value, scope);
    }

    // Annotates without reporting: an unknown name keeps its fields, and only names, integer and
    // real literals get a type here.
    void CheckConstExprNames(Expr& e, Scope& scope) {
        if (e.kind == ExprKind::Name) {
            auto it = scope.symbols.find(e.key);
            if (it != scope.symbols.end()) {
                e.pascal = it->second.pascal;
                e.type = it->second.type;
            }
        }
        if (e.kind == ExprKind::Integer) e.type = Type::Integer;
        if (e.kind == ExprKind::Real) e.type = Type::Real;
        for (ExprPtr& a : e.args) CheckConstExprNames(*a, scope);
    }

    // Each variable of the group gets the group's type; its sizes are folded in the scope as
    // declared so far.
    void DeclareGroup(Scope& scope, Decl& decl) {
        for (VarDecl& var : decl.vars) {
            Symbol symbol;
            symbol.type = decl.type;
            // The running product of accepted sizes, which caps the whole array at 10,000,000
            // elements.
            long long elements = 1;
            for (ExprPtr& size : var.sizes) {
                auto value = ConstEval(*size, scope);
                CheckConstExprNames(*size, scope);
                // A refused size becomes 1, so the array keeps its number of dimensions and later
                // index checks still run.
                if (!value || value->type != Type::Integer || value->i <= 0) {
                    Report(decl.line, Msg("Θετικός ακέραιος ή ακέραια σταθερά αναμένεται ως μέγεθος πίνακα"_cp));
                    symbol.dims.push_back(1);
                } else if (value->i > 10000000 / elements) {
                    Report(decl.line, Msg("Πολύ μεγάλος πίνακας: "_cp) + Quote(var.name));
                    symbol.dims.push_back(1);
                } else {
                    symbol.dims.push_back(value->i);
                    elements *= value->i;
                }
            }
            // Looked up before Declare: for a duplicate, var.pascal and var.dims are left unset,
            // and ListVariables skips it.
            const bool known = scope.symbols.count(var.key) != 0;
            Declare(scope, var.name, var.key, symbol, decl.line);
            if (known) continue;
            const Symbol& s = scope.symbols[var.key];
            var.pascal = s.pascal;
            var.dims = s.dims;
        }
    }

    // The named type of an array parameter's shape, made on first use.
    std::string ArrayTypeName(Type type, const std::vector<long long>& dims) {
        // Dims {3, 4} of Integer give the name array_int_3x4 and the definition array[1..3, 1..4]
        // of int64.
        std::string name = std::string("array_") + TypeWord(type);
        std::string bounds;
        for (std::size_t i = 0; i < dims.size(); ++i) {
            name += (i ? "x" : "_") + std::to_string(dims[i]);
            bounds += (i ? ", 1.." : "1..") + std::to_string(dims[i]);
        }
        // Each shape is defined once, in the order first met.
        auto& types = result_.arrayTypes;
        if (std::none_of(types.begin(), types.end(), [&](const auto& t) { return t.first == name; }))
            types.emplace_back(name, "array[" + bounds + "] of " + PascalType(type));
        return name;
    }

    // ---- statements ---------------------------------------------------

    template <typename F>
    void OnLine(int line, F check) {
        // A LineError stops the rest of this check and becomes one report on `line`; other
        // exceptions pass through.
        try {
            check();
        } catch (const LineError& error) {
            Report(line, error.message);
        }
    }

    void CheckBlock(Block& block) {
        for (Stmt& s : block.stmts) CheckStmt(s);
    }

    void CheckCondition(Expr* e, int line) {
        // A missing condition is skipped, and one already typed Error is not reported again.
        if (!e) return;
        OnLine(line, [&] {
            if (CheckExpr(*e) != Type::Logical && e->type != Type::Error)
                throw LineError{Msg("Η συνθήκη πρέπει να είναι λογική έκφραση"_cp)};
        });
    }

    void CheckStmt(Stmt& s) {
        // If, While, Repeat, For and Select check their headers in OnLine calls of their own, so a
        // fault in a condition still lets the body be checked.
        switch (s.kind) {
            case StmtKind::Comment: return;
            case StmtKind::Assign: return OnLine(s.line, [&] { CheckAssign(s); });
            case StmtKind::Read:
                return OnLine(s.line, [&] {
                    for (ExprPtr& target : s.exprs) {
                        CheckTarget(*target);
                        // Read targets go through the same rules as assignment targets; a logical
                        // variable is refused.
                        if (target->type == Type::Logical)
                            throw LineError{Msg("Η 'ΔΙΑΒΑΣΕ' δεν διαβάζει λογικές τιμές"_cp)};
                    }
                });
            case StmtKind::Write:
                return OnLine(s.line, [&] {
                    for (ExprPtr& item : s.exprs) {
                        const Type t = CheckExpr(*item);
                        // Writing a real or a logical value records the helper that formats it.
                        if (t == Type::Real) Use(Helper::RealText);
                        if (t == Type::Logical) Use(Helper::LogicalText);
                    }
                });
            case StmtKind::Call: return OnLine(s.line, [&] { CheckProcedureCall(s); });
            case StmtKind::If:
                for (Branch& b : s.branches) {
                    CheckCondition(b.condition.get(), b.line);
                    CheckBlock(*b.body);
                }
                return;
            case StmtKind::While:
                if (!s.exprs.empty()) CheckCondition(s.exprs[0].get(), s.line);
                CheckBlock(*s.body);
                return;
            case StmtKind::Repeat:
                CheckBlock(*s.body);
                // The condition is reported at the statement's endLine, where it is written.
                if (!s.exprs.empty()) CheckCondition(s.exprs[0].get(), s.endLine);
                return;
            case StmtKind::For: return CheckFor(s);
            case StmtKind::Select: return CheckSelect(s);
        }
    }

    // exprs[0] is the target and exprs[1] the value; when either is Error, no second message is
    // given.
    void CheckAssign(Stmt& s) {
        const Type to = CheckTarget(*s.exprs[0]);
        const Type from = CheckExpr(*s.exprs[1]);
        if (to != Type::Error && from != Type::Error && !Assignable(to, from))
            throw LineError{AssignMessage(to, from)};
    }

    // A variable that a statement changes: no constant, no whole array, not
    // the counter of a loop it is in.
    Type CheckTarget(Expr& e) {
        // Only the current unit's symbols count: an unknown target is reported before anything
        // else.
        auto it = current_->symbols.find(e.key);
        if (it == current_->symbols.end())
            throw LineError{Msg("Άγνωστο αναγνωριστικό: "_cp) + Quote(e.text)};
        Symbol& s = it->second;
        if (s.kind == SymbolKind::Constant)
            throw LineError{Msg("Η σταθερά "_cp) + Quote(e.text) + Msg(" δεν αλλάζει τιμή"_cp)};
        // Writing the function's name marks the result assigned, which Run checks at the end of
        // the unit.
        if (s.kind == SymbolKind::Result) {
            if (e.indexed) throw LineError{Msg("Η "_cp) + Quote(e.text) + Msg(" δεν είναι πίνακας"_cp)};
            current_->resultAssigned = true;
            e.pascal = s.pascal;
            return e.type = s.type;
        }
        // counters holds the loops of this unit around the statement, innermost last.
        if (std::count(current_->counters.begin(), current_->counters.end(), e.key))
            throw LineError{Msg("Ο μετρητής "_cp) + Quote(e.text) + Msg(" της 'ΓΙΑ' δεν αλλάζει μέσα στον βρόχο της"_cp)};
        // A parameter written here becomes a candidate for by-reference passing, whether by
        // assignment, read or ΓΙΑ counter.
        if (s.param >= 0) current_->changedParams.insert(s.param);
        // Whole arrays are refused as targets; elements pass with their index checks.
        return CheckName(e, s, false);
    }

    // exprs holds counter, start, end and an optional step; with fewer than three the header is
    // not checked, though the body still is.
    void CheckFor(Stmt& s) {
        OnLine(s.line, [&] {
            if (s.exprs.size() < 3) return;
            Expr& counter = *s.exprs[0];
            // The counter goes through CheckTarget, so a nested loop reusing an enclosing loop's
            // counter is refused.
            const Type ct = CheckTarget(counter);
            if (ct != Type::Integer && ct != Type::Real)
                throw LineError{Msg("Ο μετρητής της 'ΓΙΑ' πρέπει να είναι αριθμητική μεταβλητή"_cp)};
            for (std::size_t i = 1; i < s.exprs.size(); ++i) {
                const Type t = CheckExpr(*s.exprs[i]);
                if (t != Type::Error && !IsNumeric(t))
                    throw LineError{Msg("Οι τιμές της 'ΓΙΑ' πρέπει να είναι αριθμοί"_cp)};
                // A real counter accepts integer bounds, but an integer counter refuses real ones.
                if (ct == Type::Integer && t == Type::Real)
                    throw LineError{Msg("Πραγματική τιμή σε ακέραιο μετρητή της 'ΓΙΑ'"_cp)};
            }
            // The step defaults to 1; a constant fourth expression gives its value (a step of -2
            // gives -2.0) and a computed one clears stepIsConstant. Zero is refused only when it
            // is constant.
            s.stepIsConstant = true;
            s.stepValue = 1;
            if (s.exprs.size() == 4) {
                auto step = ConstEval(*s.exprs[3], *current_);
                s.stepIsConstant = step.has_value();
                if (step) s.stepValue = step->Real();
                if (step && s.stepValue == 0)
                    throw LineError{Msg("Το βήμα της 'ΓΙΑ' δεν μπορεί να είναι 0"_cp)};
            }
        });
        // The counter is pushed even if the header failed, so the body still cannot change it; it
        // is popped after the body.
        if (!s.exprs.empty()) current_->counters.push_back(s.exprs[0]->key);
        CheckBlock(*s.body);
        if (!s.exprs.empty()) current_->counters.pop_back();
    }

    void CheckSelect(Stmt& s) {
        // Stays Error when the selector is missing or fails, which turns off the label type checks
        // below.
        Type selector = Type::Error;
        OnLine(s.line, [&] {
            if (!s.exprs.empty()) selector = CheckExpr(*s.exprs[0]);
        });
        for (std::size_t b = 0; b < s.branches.size(); ++b) {
            OnLine(s.branches[b].line, [&] {
                for (CaseLabel& label : s.labels[b]) {
                    for (Expr* e : {label.first.get(), label.second.get()}) {
                        if (!e) continue;
                        const Type t = CheckExpr(*e);
                        // A label or selector of type Error is skipped, since it was already
                        // reported.
                        if (selector == Type::Error || t == Type::Error) continue;
                        // Numeric types mix freely: an integer selector accepts a real label.
                        if (!(t == selector || (IsNumeric(t) && IsNumeric(selector))))
                            throw LineError{Msg("Η τιμή της περίπτωσης δεν είναι του τύπου της 'ΕΠΙΛΕΞΕ'"_cp)};
                        // A logical selector takes value labels, and comparison labels only with =
                        // or <>.
                        if (selector == Type::Logical && label.kind != LabelKind::Value &&
                            label.op != "=" && label.op != "<>")
                            throw LineError{Msg("Οι λογικές τιμές συγκρίνονται μόνο με = και <>"_cp)};
                    }
                }
            });
            CheckBlock(*s.branches[b].body);
        }
        // The Pascal case form is used only for an integer selector with distinct constant labels;
        // otherwise the output tests the cases in order.
        s.caseForm = selector == Type::Integer && CaseLabelsAreDistinctConstants(s);
        // The if-chain tests the selector once per case: a selector that
        // calls a function (which may write or read) is computed once.
        if (!s.caseForm && selector != Type::Error && !s.exprs.empty() && CallsFunction(*s.exprs[0])) {
            Unit& unit = tree_.units[current_->unit];
            // Numbered from the unit's temps: a unit with two temps already gets glossa_select3,
            // so names never repeat within the unit.
            s.selectTemp = "glossa_select" + std::to_string(unit.temps.size() + 1);
            unit.temps.emplace_back(s.selectTemp, selector);
        }
    }

    static bool CallsFunction(const Expr& e) {
        // Only user functions count; builtins do not. A bare name that CheckCall turned into a
        // call is found too, since the selector is already checked.
        if (e.kind == ExprKind::Call && e.builtin == Kw::None) return true;
        return std::any_of(e.args.begin(), e.args.end(), [](const ExprPtr& a) { return CallsFunction(*a); });
    }

    // Pascal's case needs constant labels that never overlap; ΓΛΩΣΣΑ runs
    // only the first match, so overlapping or computed labels take the
    // if-chain instead.
    bool CaseLabelsAreDistinctConstants(const Stmt& s) {
        // Every label must fold to an Integer range. With 1..3 and then 3..5, 3 > 3 is false and 5
        // < 1 is false, so they overlap and the function returns false; 1..3 and 4..5 pass.
        std::vector<std::pair<long long, long long>> ranges;
        for (const auto& labels : s.labels) {
            for (const CaseLabel& label : labels) {
                if (label.kind == LabelKind::Compare) return false;
                auto first = ConstEval(*label.first, *current_);
                auto last = label.second ? ConstEval(*label.second, *current_) : first;
                if (!first || !last || first->type != Type::Integer || last->type != Type::Integer) return false;
                // A reversed range such as 5..1 also takes the if-chain.
                if (first->i > last->i) return false;
                for (const auto& r : ranges)
                    if (!(last->i < r.first || first->i > r.second)) return false;
                ranges.emplace_back(first->i, last->i);
            }
        }
        return true;
    }

    // ---- expressions --------------------------------------------------

    void Use(Helper h) {
        // A set, so a helper used many times is recorded once.
        result_.helpers.insert(h);
    }

    // pascal is set before any test, so a throw below still leaves the name annotated.
    // allowWholeArray is true only for an argument going to an array parameter.
    Type CheckName(Expr& e, const Symbol& s, bool allowWholeArray) {
        e.pascal = s.pascal;
        if (s.kind == SymbolKind::Constant) {
            if (e.indexed) throw LineError{Msg("Η "_cp) + Quote(e.text) + Msg(" δεν είναι πίνακας"_cp)};
            return e.type = s.type;
        }
        if (s.dims.empty()) {
            if (e.indexed) throw LineError{Msg("Η "_cp) + Quote(e.text) + Msg(" δεν είναι πίνακας"_cp)};
            return e.type = s.type;
        }
        if (!e.indexed) {
            if (!allowWholeArray)
                throw LineError{Msg("Ο πίνακας "_cp) + Quote(e.text) + Msg(" χρειάζεται δείκτες"_cp)};
            e.isArrayWhole = true;
            return e.type = s.type;
        }
        // The index count must match the dimensions exactly.
        if (e.args.size() != s.dims.size())
            throw LineError{Msg("Ο πίνακας "_cp) + Quote(e.text) + Msg(" έχει "_cp) +
                            std::to_string(s.dims.size()) +
                            Msg(s.dims.size() == 1 ? " δείκτη"_cp : " δείκτες"_cp)};
        for (std::size_t k = 0; k < e.args.size(); ++k) {
            const Type t = CheckExpr(*e.args[k]);
            if (t != Type::Integer && t != Type::Error)
                throw LineError{Msg("Ο δείκτης πίνακα πρέπει να είναι ακέραιος"_cp)};
            // Only a constant index is bound-checked: for a 10-element array Π[0] and Π[11] are
            // reported, Π[i] is not.
            auto value = ConstEval(*e.args[k], *current_);
            if (value && value->type == Type::Integer && (value->i < 1 || value->i > s.dims[k]))
                throw LineError{Msg("Ο δείκτης "_cp) + std::to_string(value->i) +
                                Msg(" είναι έξω από τα όρια του πίνακα "_cp) + Quote(e.text) + " (1.." +
                                std::to_string(s.dims[k]) + ")"};
        }
        return e.type = s.type;
    }

    // Returns the expression's type and stores it in e.type.
    Type CheckExpr(Expr& e, bool allowWholeArray = false) {
        switch (e.kind) {
            case ExprKind::Integer: {
                // errno is cleared first, since only an ERANGE set by this call counts; strtoll
                // sets it for 9223372036854775808, for example.
                errno = 0;
                const long long v = std::strtoll(e.text.c_str(), nullptr, 10);
                if (errno == ERANGE || v > std::numeric_limits<long long>::max())
                    throw LineError{Msg("Πολύ μεγάλος ακέραιος: "_cp) + e.text};
                return e.type = Type::Integer;
            }
            case ExprKind::Real: return e.type = Type::Real;
            case ExprKind::Text: return e.type = Type::Text;
            case ExprKind::Logical: return e.type = Type::Logical;
            case ExprKind::Paren: return e.type = CheckExpr(*e.args[0]);
            case ExprKind::Name: {
                auto it = current_->symbols.find(e.key);
                if (it == current_->symbols.end()) {
                    // A bare name that is not a symbol but is a subprogram is checked as a call
                    // without arguments.
                    if (subs_.count(e.key)) return CheckCall(e);
                    throw LineError{Msg("Άγνωστο αναγνωριστικό: "_cp) + Quote(e.text)};
                }
                if (it->second.kind == SymbolKind::Result) {
                    if (e.indexed) throw LineError{Msg("Η "_cp) + Quote(e.text) + Msg(" δεν είναι πίνακας"_cp)};
                    // Reading the function's name inside it sets resultVariable; Run then moves
                    // the value into a variable of its own.
                    tree_.units[current_->unit].resultVariable = true;
                    return e.type = it->second.type;
                }
                return CheckName(e, it->second, allowWholeArray);
            }
            case ExprKind::Call: return e.builtin != Kw::None ? CheckBuiltin(e) : CheckCall(e);
            case ExprKind::Unary: return CheckUnary(e);
            case ExprKind::Binary: return CheckBinary(e);
        }
        return Type::Error;
    }

    // not needs a logical operand; unary minus keeps its operand's type, so -3 stays Integer.
    Type CheckUnary(Expr& e) {
        const Type t = CheckExpr(*e.args[0]);
        if (e.text == "not") {
            if (t != Type::Logical) throw LineError{Msg("Οι ΚΑΙ, Η, ΟΧΙ θέλουν λογικές τιμές"_cp)};
            return e.type = Type::Logical;
        }
        if (!IsNumeric(t)) throw LineError{Msg("Αριθμητική πράξη σε τιμή που δεν είναι αριθμός"_cp)};
        return e.type = t;
    }

    // Both operands are checked before the operator, so their own errors come first.
    Type CheckBinary(Expr& e) {
        const Type a = CheckExpr(*e.args[0]);
        const Type b = CheckExpr(*e.args[1]);
        const std::string& op = e.text;
        if (op == "and" || op == "or") {
            if (a != Type::Logical || b != Type::Logical)
                throw LineError{Msg("Οι ΚΑΙ, Η, ΟΧΙ θέλουν λογικές τιμές"_cp)};
            // Records that and/or appear, for the output pass.
            result_.usesAndOr = true;
            return e.type = Type::Logical;
        }
        if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
            // Integer and real compare with each other; text with text and logical with logical.
            const bool same = (IsNumeric(a) && IsNumeric(b)) || (a == b && a != Type::Error);
            if (!same) throw LineError{Msg("Σύγκριση τιμών διαφορετικού τύπου"_cp)};
            if (a == Type::Logical && op != "=" && op != "<>")
                throw LineError{Msg("Οι λογικές τιμές συγκρίνονται μόνο με = και <>"_cp)};
            return e.type = Type::Logical;
        }
        if (!IsNumeric(a) || !IsNumeric(b)) {
            if (a == Type::Text || b == Type::Text)
                throw LineError{Msg("Αριθμητική πράξη με χαρακτήρες"_cp)};
            throw LineError{Msg("Αριθμητική πράξη σε τιμή που δεν είναι αριθμός"_cp)};
        }
        const bool ints = a == Type::Integer && b == Type::Integer;
        // Runs only once both operands are known to be numeric.
        CheckConstantArithmetic(e);
        if (op == "div" || op == "mod") {
            if (!ints) throw LineError{Msg("Οι DIV και MOD θέλουν ακέραιους"_cp)};
            return e.type = Type::Integer;
        }
        // Division always gives Real: 4 / 2 is Real.
        if (op == "/") return e.type = Type::Real;
        if (op == "^") {
            // 2 ^ 3 stays Integer with the integer helper; a constant negative exponent, as in 2 ^
            // (-1), gives Real with the real helper; a computed integer exponent is taken as
            // non-negative.
            auto exponent = ConstEval(*e.args[1], *current_);
            const bool negative = exponent && exponent->Real() < 0;
            if (ints && !negative) {
                Use(Helper::IntPower);
                return e.type = Type::Integer;
            }
            Use(Helper::RealPower);
            return e.type = Type::Real;
        }
        return e.type = ints ? Type::Integer : Type::Real;
    }

    // What Free Pascal would compute while compiling must not fail there:
    // a division by a constant 0, an integer overflow of constants.
    void CheckConstantArithmetic(const Expr& e) {
        // Only operands that fold to constants are tested; anything computed passes.
        const std::string& op = e.text;
        if (op == "div" || op == "mod" || op == "/") {
            auto divisor = ConstEval(*e.args[1], *current_);
            if (divisor && IsNumeric(divisor->type) && divisor->Real() == 0)
                throw LineError{Msg("Διαίρεση με το μηδέν"_cp)};
        }
        if (op != "+" && op != "-" && op != "*") return;
        auto a = ConstEval(*e.args[0], *current_);
        auto b = ConstEval(*e.args[1], *current_);
        // Overflow is checked only when both operands are integers.
        if (!a || !b || a->type != Type::Integer || b->type != Type::Integer) return;
        long long r = 0;
        // The GCC and Clang builtins return true when the exact result does not fit, e.g.
        // 9223372036854775807 + 1.
        const bool overflow = op == "+"   ? __builtin_add_overflow(a->i, b->i, &r)
                              : op == "-" ? __builtin_sub_overflow(a->i, b->i, &r)
                                          : __builtin_mul_overflow(a->i, b->i, &r);
        if (overflow) throw LineError{Msg("Υπερχείλιση: το αποτέλεσμα δεν χωρά σε ακέραιο"_cp)};
    }

    // Every builtin takes exactly one numeric argument.
    Type CheckBuiltin(Expr& e) {
        if (e.args.size() != 1)
            throw LineError{Msg("Η "_cp) + Quote(KeywordSpelling(e.builtin)) + Msg(" θέλει ένα όρισμα"_cp)};
        const Type t = CheckExpr(*e.args[0]);
        if (!IsNumeric(t))
            throw LineError{Msg("Η "_cp) + Quote(KeywordSpelling(e.builtin)) + Msg(" θέλει αριθμητικό όρισμα"_cp)};
        // A constant argument is tested against the domain: SQRT of -4 or LOG of 0 is reported.
        if (auto value = ConstEval(*e.args[0], *current_)) {
            if ((e.builtin == Kw::Sqrt && value->Real() < 0) || (e.builtin == Kw::Log && value->Real() <= 0))
                throw LineError{Msg("Η "_cp) + Quote(KeywordSpelling(e.builtin)) +
                                Msg(" δεν ορίζεται για την τιμή "_cp) + (value->type == Type::Integer ? std::to_string(value->i) : std::to_string(value->r))};
        }
        // Sin, Cos and Tan need helpers; Trunc gives Integer, Abs keeps its argument's type, and
        // any other builtin gives Real.
        switch (e.builtin) {
            case Kw::Sin: Use(Helper::Sin); break;
            case Kw::Cos: Use(Helper::Cos); break;
            case Kw::Tan: Use(Helper::Tan); break;
            case Kw::Trunc: return e.type = Type::Integer;
            case Kw::Abs: return e.type = t;
            default: break;
        }
        return e.type = Type::Real;
    }

    // The arguments of a call to subprogram `callee`.
    void CheckArguments(const Unit& callee, std::vector<ExprPtr>& args, const std::string& written) {
        // The count is checked first; the message uses the name as the caller wrote it.
        if (args.size() != callee.params.size())
            throw LineError{Msg("Η "_cp) + Quote(written) + Msg(" θέλει "_cp) +
                            std::to_string(callee.params.size()) +
                            Msg(callee.params.size() == 1 ? " όρισμα"_cp : " ορίσματα"_cp)};
        for (std::size_t i = 0; i < args.size(); ++i) {
            Expr& arg = *args[i];
            // An array parameter allows a whole-array argument, which CheckName would otherwise
            // refuse.
            const bool array = !callee.paramDims[i].empty();
            const Type t = CheckExpr(arg, array);
            const std::string bad = Msg("Ασύμβατο όρισμα "_cp) + std::to_string(i + 1) +
                                    Msg(" στην κλήση της "_cp) + Quote(written);
            if (array) {
                auto it = current_->symbols.find(arg.key);
                if (!arg.isArrayWhole || it == current_->symbols.end() || it->second.dims != callee.paramDims[i] ||
                    t != callee.paramTypes[i])
                    throw LineError{bad + Msg(": πίνακας ίδιου τύπου και μεγέθους αναμένεται"_cp)};
                // Records the caller's array, so ListVariables gives it the parameter's named
                // type.
                arrayArgs_.insert({current_->unit, arg.key});
            } else if (callee.paramTypes[i] != Type::Error && t != Type::Error &&
                       !Assignable(callee.paramTypes[i], t)) {
                throw LineError{bad};
            }
        }
    }

    // Checks a function call, including a bare name of a function.
    Type CheckCall(Expr& e) {
        auto sub = subs_.find(e.key);
        auto own = current_->symbols.find(e.key);
        // A variable written like a call gets its own message: an array is told to use brackets.
        if (own != current_->symbols.end() && own->second.kind == SymbolKind::Variable) {
            if (!own->second.dims.empty())
                throw LineError{Msg("Οι δείκτες πίνακα γράφονται σε αγκύλες [ ]"_cp)};
            throw LineError{Msg("Η "_cp) + Quote(e.text) + Msg(" δεν είναι συνάρτηση"_cp)};
        }
        // A function's own name, a Result entry, falls through to subs_, so a function can call
        // itself with arguments.
        if (sub == subs_.end()) throw LineError{Msg("Άγνωστο αναγνωριστικό: "_cp) + Quote(e.text)};
        Unit& callee = tree_.units[sub->second];
        if (callee.kind != UnitKind::Function)
            throw LineError{Msg("Η διαδικασία "_cp) + Quote(e.text) + Msg(" καλείται με 'ΚΑΛΕΣΕ'"_cp)};
        CheckArguments(callee, e.args, e.text);
        e.pascal = callee.pascal;
        // The kind is set to Call, so a bare name is written as a call and CallsFunction finds it.
        e.kind = ExprKind::Call;
        return e.type = callee.result;
    }

    // A call statement must name a procedure; a function is refused here.
    void CheckProcedureCall(Stmt& s) {
        auto sub = subs_.find(s.key);
        if (sub == subs_.end()) throw LineError{Msg("Άγνωστη διαδικασία: "_cp) + Quote(s.name)};
        Unit& callee = tree_.units[sub->second];
        if (callee.kind != UnitKind::Procedure)
            throw LineError{Msg("Η συνάρτηση "_cp) + Quote(s.name) + Msg(" χρησιμοποιείται μέσα σε έκφραση, όχι με 'ΚΑΛΕΣΕ'"_cp)};
        CheckArguments(callee, s.exprs, s.name);
        s.pascal = callee.pascal;
        // Recorded only when the arguments passed, so a call with an error takes no part in
        // by-reference decisions.
        CallSite site;
        site.stmt = &s;
        site.caller = current_->unit;
        site.callee = sub->second;
        site.line = s.line;
        // Copied, since the scope's counters change as loops close.
        site.counters = current_->counters;
        for (ExprPtr& a : s.exprs) site.args.push_back(a.get());
        calls_.push_back(std::move(site));
    }

    // ---- procedure parameters -----------------------------------------

    // A parameter that its procedure changes (directly or through another
    // procedure) is passed by reference, so that its value returns to the
    // caller; the others are copied in, as values.
    void DecideByReference() {
        // Only procedures' parameters can become by-reference; a function's changed parameters are
        // never marked.
        for (std::size_t u = 1; u < tree_.units.size(); ++u)
            if (tree_.units[u].kind == UnitKind::Procedure)
                for (int p : scopes_[u].changedParams)
                    if (p < static_cast<int>(tree_.units[u].paramByRef.size())) tree_.units[u].paramByRef[p] = true;
        // Repeats until nothing changes: if A passes its parameter X to B and B changes its own, X
        // becomes by-reference in A, and a later sweep does the same for whoever passes a
        // parameter to A. Flags only go from false to true, so the loop ends.
        for (bool changed = true; changed;) {
            changed = false;
            for (const CallSite& call : calls_) {
                Unit& callee = tree_.units[call.callee];
                Unit& caller = tree_.units[call.caller];
                if (caller.kind != UnitKind::Procedure) continue;
                for (std::size_t i = 0; i < call.args.size() && i < callee.paramByRef.size(); ++i) {
                    // A name argument, whole or indexed, raises the flag of the caller's parameter
                    // it names; other expressions cannot carry a change back.
                    if (!callee.paramByRef[i] || call.args[i]->kind != ExprKind::Name) continue;
                    auto it = scopes_[call.caller].symbols.find(call.args[i]->key);
                    if (it == scopes_[call.caller].symbols.end() || it->second.param < 0) continue;
                    if (!caller.paramByRef[it->second.param]) {
                        caller.paramByRef[it->second.param] = true;
                        changed = true;
                    }
                }
            }
        }
    }

    // The variable an argument names (its array for an element), or "".
    static std::string BaseOf(const Expr& e) { return e.kind == ExprKind::Name ? e.key : ""; }

    // Collects every name in the tree, including nested indices and call arguments.
    static void NamesIn(const Expr& e, std::set<std::string>& names) {
        if (e.kind == ExprKind::Name) names.insert(e.key);
        for (const ExprPtr& a : e.args) NamesIn(*a, names);
    }

    // Checks each call once the by-reference flags are final: every argument passed by reference
    // must suit a value that comes back.
    void CheckCallSite(const CallSite& call) {
        const Unit& callee = tree_.units[call.callee];
        const Scope& scope = scopes_[call.caller];
        OnLine(call.line, [&] {
            // Counting by key: Π[j - 1] and Π[j] both count for Π, giving 2.
            std::map<std::string, int> refBases;  // variable → how many changed arguments name it
            for (std::size_t i = 0; i < call.args.size() && i < callee.paramByRef.size(); ++i) {
                if (!callee.paramByRef[i]) continue;
                const Expr& arg = *call.args[i];
                // Must be a variable or an element of one; a constant or a computed value is
                // refused.
                auto it = scope.symbols.find(BaseOf(arg));
                if (it == scope.symbols.end() || it->second.kind != SymbolKind::Variable)
                    throw LineError{Msg("Το όρισμα "_cp) + std::to_string(i + 1) + Msg(" της "_cp) + Quote(callee.name) +
                                    Msg(" αλλάζει μέσα στη διαδικασία: μεταβλητή αναμένεται"_cp)};
                // The type must match exactly, so an integer variable cannot go to a real
                // parameter passed by reference.
                if (arg.type != callee.paramTypes[i])
                    throw LineError{Msg("Ασύμβατο όρισμα "_cp) + std::to_string(i + 1) + Msg(" στην κλήση της "_cp) +
                                    Quote(callee.name) + Msg(": μεταβλητή ίδιου τύπου αναμένεται"_cp)};
                // Uses the counters open at the call, not those of the end of the body.
                if (std::count(call.counters.begin(), call.counters.end(), arg.key))
                    throw LineError{Msg("Ο μετρητής "_cp) + Quote(arg.text) + Msg(" της 'ΓΙΑ' δεν αλλάζει μέσα στον βρόχο της"_cp)};
                ++refBases[arg.key];
            }
            // An element's index may not use a variable that this call also passes by reference:
            // in P(j, Π[j]), with both passed by reference, j could change while Π[j] is being
            // returned.
            for (std::size_t i = 0; i < call.args.size() && i < callee.paramByRef.size(); ++i) {
                if (!callee.paramByRef[i] || !call.args[i]->indexed) continue;
                std::set<std::string> used;
                for (const ExprPtr& index : call.args[i]->args) NamesIn(*index, used);
                for (const std::string& name : used)
                    if (refBases.count(name))
                        throw LineError{Msg("Ο δείκτης του ορίσματος "_cp) + std::to_string(i + 1) +
                                        Msg(" αλλάζει μέσα στη διαδικασία"_cp)};
            }
            // Runs only when every argument passed the checks above.
            CarrySharedArguments(call, refBases);
        });
    }

    // Changed arguments that share a variable (Π[j - 1] and Π[j], or Χ
    // twice) travel in variables of their own, copied in before the call
    // and back after it, left to right: the value-result passing of ΓΛΩΣΣΑ,
    // which Pascal's var would turn into sharing.
    void CarrySharedArguments(const CallSite& call, const std::map<std::string, int>& refBases) {
        // copyTemps gets one entry per argument; "" means the argument is passed directly.
        const Unit& callee = tree_.units[call.callee];
        Unit& caller = tree_.units[call.caller];
        call.stmt->copyTemps.assign(call.args.size(), "");
        for (std::size_t i = 0; i < call.args.size() && i < callee.paramByRef.size(); ++i) {
            const Expr& arg = *call.args[i];
            // Only by-reference arguments whose variable is counted at least twice get their own
            // variable.
            if (!callee.paramByRef[i] || refBases.at(arg.key) < 2) continue;
            // A whole array passed twice is refused rather than copied.
            if (arg.isArrayWhole)
                throw LineError{Msg("Ο πίνακας "_cp) + Quote(arg.text) +
                                Msg(" δίνεται δύο φορές σε παραμέτρους που αλλάζουν"_cp)};
            // Numbered from the caller's temps, so the first temp of a unit with none is
            // glossa_copy1; its type is the argument's, the element type for an element.
            const std::string name = "glossa_copy" + std::to_string(caller.temps.size() + 1);
            caller.temps.emplace_back(name, arg.type);
            call.stmt->copyTemps[i] = name;
        }
    }

    // Lists accepted variable declarations, unit by unit in written order, and then names the
    // shape type of each array that is a parameter or was passed whole to one.
    void ListVariables() {
        for (std::size_t u = 0; u < tree_.units.size(); ++u) {
            const Unit& unit = tree_.units[u];
            for (const Decl& decl : unit.decls) {
                if (decl.kind != DeclKind::Group) continue;
                for (const VarDecl& var : decl.vars) {
                    // An empty pascal marks a refused duplicate, which is left out.
                    if (var.pascal.empty()) continue;
                    DeclaredVariable v;
                    v.glossaName = var.name;
                    v.pascalName = var.pascal;
                    // Any type other than Integer, Real or Text is listed as Logical.
                    v.type = decl.type == Type::Integer ? DeclaredVariable::Type::Integer
                             : decl.type == Type::Real  ? DeclaredVariable::Type::Real
                             : decl.type == Type::Text  ? DeclaredVariable::Type::Text
                                                        : DeclaredVariable::Type::Logical;
                    // Each size is at most 10,000,000 after DeclareGroup, so it fits in int.
                    for (long long d : var.dims) v.dimensions.push_back(static_cast<int>(d));
                    // Main-program variables get an empty scope; others get their unit's name.
                    v.scope = u == 0 ? "" : unit.name;
                    result_.variables.push_back(std::move(v));
                }
            }
        }
        // Arrays of the main program handed to a subprogram take its
        // parameter's named type, so that Pascal sees the same type.
        for (std::size_t u = 0; u < tree_.units.size(); ++u)
            for (Decl& decl : tree_.units[u].decls)
                for (VarDecl& var : decl.vars)
                    if (decl.kind == DeclKind::Group && !var.dims.empty() &&
                        (var.isParam || arrayArgs_.count({static_cast<int>(u), var.key})))
                        var.shapeType = ArrayTypeName(decl.type, var.dims);
    }

    ProgramTree& tree_;
    Diagnostics& diag_;
    CheckResult result_;
    // Folded key to unit index, for subprograms only.
    std::map<std::string, int> subs_;
    std::set<std::string> global_;
    // One scope per unit, at the unit's index; resized once in Run, so current_ stays valid.
    std::vector<Scope> scopes_;
    Scope* current_ = nullptr;
    // Procedure calls in the order they were checked.
    std::vector<CallSite> calls_;
    // Pairs of unit index and array key for arrays passed whole as arguments.
    std::set<std::pair<int, std::string>> arrayArgs_;
};

}  // namespace

// Type::Error falls back to int64.
const char* PascalType(Type type) {
    switch (type) {
        case Type::Integer: return "int64";
        case Type::Real: return "double";
        case Type::Text: return "string";
        case Type::Logical: return "boolean";
        default: return "int64";
    }
}

// The Pascal routine each helper is written as; "" only for a value outside the enum.
const char* HelperName(Helper helper) {
    switch (helper) {
        case Helper::Sin: return "glossa_sin";
        case Helper::Cos: return "glossa_cos";
        case Helper::Tan: return "glossa_tan";
        case Helper::IntPower: return "glossa_power";
        case Helper::RealPower: return "glossa_rpower";
        case Helper::RealText: return "glossa_real";
        case Helper::LogicalText: return "glossa_logical";
    }
    return "";
}

// One Checker per program: the tree is annotated in place and the collected result is returned.
CheckResult CheckProgram(ProgramTree& tree, Diagnostics& diag) {
    Checker checker(tree, diag);
    return checker.Run();
}

}  // namespace vireska::textbook
