/*
 * Turns fuzz input bytes into a program in the Greek teaching language, either valid or damaged,
 * as a list of lines. ProgramWriter takes one choice per byte through Choices. It writes the
 * declarations, then at the textbook level a pool of subprograms, then the main block, and after
 * the program's end each subprogram's body. Throughout, it keeps the names in scope so that each
 * statement uses declared names of a fitting type. Depth, line and power guards, together with
 * choice 0 always being the simplest option, keep every program finite. GenerateProgram may then
 * re-read the same bytes to damage lines, and finally converts each UTF-8 line to code page 1253.
 */
#include "ProgramGenerator.h"

#include <algorithm>
#include <set>

#include "GeneratorParts.h"
#include "vireska/Codepage.h"

namespace vireska::fuzz {
namespace {

// At this depth Statement draws only choices 0 to 4 (assignment, input, output, comment, call),
// none of which opens a block, so nesting stops here.
constexpr int kMaxDepth = 3;          // blocks inside blocks
// Full is tested only between statements, so a program can pass this count while blocks already
// begun are closed.
constexpr size_t kMaxLines = 260;     // statement lines of one program
constexpr std::array<std::string_view, 5> kTexts = {"ναι", "Α", "τιμή: ", "x y", "Τέλος"};
constexpr std::array<const char*, 6> kComparisons = {" = ", " <> ", " < ", " > ", " <= ", " >= "};
constexpr std::array<std::string_view, 7> kRealFunctions = {"ΗΜ", "ΣΥΝ", "ΕΦ", "Τ_Ρ", "ΛΟΓ", "Ε", "Α_Τ"};

Variable Simple(std::string name, Type type, bool counter = false) {
    Variable variable;
    variable.name = std::move(name);
    variable.type = type;
    variable.counter = counter;
    return variable;
}

// Without written texts each size is written as its number: sizes {2, 2, 2} are declared as "2, 2,
// 2".
Variable Array(std::string name, Type type, std::vector<int> sizes, std::vector<std::string> written = {}) {
    Variable variable = Simple(std::move(name), type);
    variable.sizes = std::move(sizes);
    if (written.empty())
        for (int size : variable.sizes) written.push_back(std::to_string(size));
    variable.written = std::move(written);
    return variable;
}

std::string_view GroupWord(Type type) {
    switch (type) {
        case Type::Integer: return "ΑΚΕΡΑΙΕΣ";
        case Type::Real: return "ΠΡΑΓΜΑΤΙΚΕΣ";
        case Type::Text: return "ΧΑΡΑΚΤΗΡΕΣ";
        case Type::Logical: break;
    }
    return "ΛΟΓΙΚΕΣ";
}

std::string_view ResultWord(Type type) {
    switch (type) {
        case Type::Integer: return "ΑΚΕΡΑΙΑ";
        case Type::Real: return "ΠΡΑΓΜΑΤΙΚΗ";
        case Type::Text: return "ΧΑΡΑΚΤΗΡΑΣ";
        case Type::Logical: break;
    }
    return "ΛΟΓΙΚΗ";
}

// Writes one valid program, line by line, at one language level.
class ProgramWriter {
public:
    ProgramWriter(Choices& choices, LanguageLevel level)
        : choices_(choices), textbook_(level == LanguageLevel::Textbook) {}

    // The order matters. The declarations fill scope_ and constants_ that the main block draws
    // from, and the pool is built before ΑΡΧΗ so the main block can call it. Subprogram bodies
    // come after ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ. An empty scope means no variables were declared, so the body
    // only writes constants.
    std::vector<std::string> Write() {
        MainDeclarations();
        if (textbook_) SubprogramPool();
        Line(Word("ΑΡΧΗ"));
        ++indent_;
        if (scope_.empty()) {
            ConstantOutput();
        } else {
            Block(0);
        }
        --indent_;
        std::string end(Word("ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
        if (textbook_ && choices_.OneIn(2)) end += " Δοκιμή";
        Line(end);
        for (const Subprogram& subprogram : subprograms_) WriteSubprogram(subprogram);
        return lines_;
    }

private:
    // ---- words and lines

    // A keyword; at the textbook level now and then in another spelling.
    std::string Word(std::string_view upper) {
        // At the textbook level one call can use up to three choices. Because OneIn is false once
        // the bytes are used up, exhausted input always gets the upper-case spelling.
        if (textbook_) {
            if (upper == "Ή" && choices_.OneIn(3)) return "Η";
            if (upper == "ΜΕ_ΒΗΜΑ" && choices_.OneIn(4)) return "ΜΕ ΒΗΜΑ";
            if (choices_.OneIn(3))
                for (const Spelling& spelling : kSpellings)
                    if (spelling.upper == upper) return std::string(spelling.other);
        }
        return std::string(upper);
    }

    std::string Quoted(std::string_view text) {
        // Double quotes appear only at the textbook level, with a chance of one in three.
        const char quote = textbook_ && choices_.OneIn(3) ? '"' : '\'';
        return quote + std::string(text) + quote;
    }

    // Each indent level is two spaces; Line prefixes every line, continuation lines included.
    void Line(const std::string& text) { lines_.push_back(std::string(static_cast<size_t>(indent_) * 2, ' ') + text); }

    bool Full() const { return lines_.size() >= kMaxLines; }

    // ---- declarations

    void MainDeclarations() {
        Line(Word("ΠΡΟΓΡΑΜΜΑ") + " Δοκιμή");
        // The sizes of Μ and Τ stay consistent with their written texts. Ν is ΟΡΙΟ DIV 2 = 10 DIV
        // 2 = 5, so "Ν" and "5" give Μ the same size. ΔΙΠΛΟ is (5 + 1) * 2 = 12, which is why rows
        // becomes 12 when Τ is declared with it.
        int size = 5;     // the size of Μ
        int rows = 3;     // Τ's first size
        std::string sizeText = "5", rowsText = "3";
        // The textbook level always declares the constants without taking a choice; the default
        // level declares them with a chance of one half.
        if (textbook_ || choices_.OneIn(2)) {
            constants_.push_back({"ΟΡΙΟ", Type::Integer, "10", 10});
            constants_.push_back({"ΜΙΣΟ", Type::Real, "0.5", 0});
            constants_.push_back({"ΤΙΤΛΟΣ", Type::Text, Quoted("Αποτελέσματα"), 0});
            constants_.push_back({"ΝΑΙ", Type::Logical, Word("ΑΛΗΘΗΣ"), 0});
            if (textbook_) {
                constants_.push_back({"Ν", Type::Integer, "ΟΡΙΟ DIV 2", 5});
                constants_.push_back({"ΦΠΑ", Type::Real, "24 / 100", 0});
                constants_.push_back({"ΔΙΠΛΟ", Type::Integer, "(Ν + 1) * 2", 12});
                sizeText = choices_.Next(2) ? "Ν" : "5";
                rows = 12;
                rowsText = "ΔΙΠΛΟ";
            }
        }
        // Only the textbook level can leave out the variables. scope_ then stays empty, and a
        // ΜΕΤΑΒΛΗΤΕΣ line may still be written with no groups under it.
        const bool noVariables = textbook_ && choices_.OneIn(8);
        if (!noVariables) {
            // ι and κ are marked as counters, so Targets never offers them and only ΓΙΑ assigns
            // them.
            scope_ = {Simple("Α", Type::Integer), Simple("Β", Type::Integer), Simple("ΠΟΣΟ", Type::Integer),
                      Simple("ι", Type::Integer, true), Simple("κ", Type::Integer, true),
                      Array("Μ", Type::Integer, {size}, {sizeText}), Simple("Χ", Type::Real),
                      Simple("Υ", Type::Real), Array("Π", Type::Real, {10}),
                      Array("Τ", Type::Real, {rows, 4}, {rowsText, "4"}), Simple("ΟΝΟΜΑ", Type::Text),
                      Array("ΛΕΞΗ", Type::Text, {3}), Simple("ΒΡΕΘΗΚΕ", Type::Logical),
                      Simple("Λ", Type::Logical)};
            if (textbook_) {
                scope_.push_back(Simple("ρ", Type::Real, true));
                scope_.push_back(Array("ΚΥΒΟΣ", Type::Integer, {2, 2, 2}));
            }
        }
        if (!constants_.empty() || (textbook_ && choices_.OneIn(6))) {
            Line(Word("ΣΤΑΘΕΡΕΣ"));
            for (const Constant& constant : constants_) Line("  " + constant.name + " = " + constant.value);
        }
        if (!noVariables || choices_.OneIn(2)) Line(Word("ΜΕΤΑΒΛΗΤΕΣ"));
        VariableGroups(scope_);
    }

    // The variables in groups of their type, each group on its own line
    // (the order of the groups varies).
    void VariableGroups(const std::vector<Variable>& variables) {
        // Rotating by the choice sets the group order: a choice of 2 gives Text, Logical, Integer,
        // Real. Types with no variables write no line.
        std::array<Type, 4> order = {Type::Integer, Type::Real, Type::Text, Type::Logical};
        std::rotate(order.begin(), order.begin() + choices_.Next(4), order.end());
        for (Type type : order) {
            std::string names;
            for (const Variable& variable : variables) {
                if (variable.type != type) continue;
                if (!names.empty()) names += ", ";
                names += variable.name;
                if (variable.sizes.empty()) continue;
                names += "[";
                // The written texts are used rather than the sizes, so Μ may be declared as
                // "Μ[Ν]".
                for (size_t i = 0; i < variable.written.size(); ++i)
                    names += (i ? ", " : "") + variable.written[i];
                names += "]";
            }
            if (!names.empty()) Line("  " + Word(GroupWord(type)) + ": " + names);
        }
    }

    // ---- subprograms (textbook level)

    void SubprogramPool() {
        // The name, kind, result type, parameters, locals, pattern and constants are given in that
        // order. Only the three patterned functions are written from fixed text.
        Subprogram factorial{"ΠΑΡΑΓ", true, Type::Integer, {Simple("Ν1", Type::Integer)}, {}, "factorial", {}};
        Subprogram even{"ΑΡΤΙΟΣ", true, Type::Logical, {Simple("Ν2", Type::Integer)}, {}, "even", {}};
        Subprogram odd{"ΠΕΡΙΤΤΟΣ", true, Type::Logical, {Simple("Ν3", Type::Integer)}, {}, "odd", {}};
        Subprogram average{"ΜΕΣΟΣ", true, Type::Real,
                           {Array("ΠΙΝ", Type::Real, {10}), Simple("ΠΛ", Type::Integer)},
                           {Simple("ΣΥΝ1", Type::Real), Simple("λ", Type::Integer, true)}, "", {}};
        Subprogram swap{"ΑΛΛΑΓΗ", false, Type::Integer, {Simple("Κ1", Type::Integer), Simple("Κ2", Type::Integer)},
                        {Simple("ΠΡ", Type::Integer), Simple("μ", Type::Integer, true)}, "", {}};
        Subprogram check{"ΕΛΕΓΧΟΣ", true, Type::Logical, {Simple("Σ1", Type::Text), Simple("Ρ1", Type::Real)},
                         {Simple("ΑΠ", Type::Logical)}, "", {}};
        Subprogram naming{"ΟΝΟΜΑΣΙΑ", true, Type::Text, {Simple("Κ3", Type::Integer)}, {}, "", {}};
        Subprogram greet{"ΧΑΙΡΕΤΑ", false, Type::Integer, {}, {Simple("ΜΕΤΡ", Type::Integer)}, "", {}};
        // Its parameters stay unchanged, so its arguments may be expressions.
        Subprogram print{"ΤΥΠΩΣΕ", false, Type::Integer, {Simple("Τ1", Type::Real), Simple("Τ2", Type::Text)},
                         {Simple("Τ3", Type::Real)}, "", {}};
        print.constants.push_back({"ΔΙΠ", Type::Integer, "2", 2});
        for (Variable& parameter : print.parameters) parameter.readOnly = true;
        Subprogram fill{"ΓΕΜΙΣΕ", false, Type::Integer,
                        {Array("ΠΙΝ2", Type::Real, {10}), Simple("ΚΕΙΜ", Type::Text)},
                        {Simple("ν", Type::Integer, true), Simple("ΤΙΜ", Type::Real)}, "", {}};
        // Each subprogram is kept with a chance of two in three. ΠΕΡΙΤΤΟΣ is instead kept exactly
        // when ΑΡΤΙΟΣ was, since each calls the other, and it is listed after it so that choice is
        // already made. With exhausted input none is kept. This list order also decides which
        // subprogram may call which, through Callable.
        for (Subprogram* subprogram : {&swap, &average, &fill, &factorial, &check, &greet, &even, &naming, &print, &odd})
            if (subprogram->pattern == "odd" ? HasSubprogram("ΑΡΤΙΟΣ") : choices_.Next(3) != 0)
                subprograms_.push_back(*subprogram);
        // A function's parameters become read-only, so no function body assigns or reads into
        // them.
        for (Subprogram& subprogram : subprograms_)
            for (Variable& parameter : subprogram.parameters) parameter.readOnly |= subprogram.function;
    }

    bool HasSubprogram(std::string_view name) const {
        return std::any_of(subprograms_.begin(), subprograms_.end(),
                           [&](const Subprogram& s) { return s.name == name; });
    }

    // Parameters and locals are declared together, in one set of type groups under ΜΕΤΑΒΛΗΤΕΣ.
    void WriteSubprogram(const Subprogram& subprogram) {
        std::string header = Word(subprogram.function ? "ΣΥΝΑΡΤΗΣΗ" : "ΔΙΑΔΙΚΑΣΙΑ") + " " + subprogram.name;
        if (!subprogram.parameters.empty()) {
            header += "(";
            for (size_t i = 0; i < subprogram.parameters.size(); ++i)
                header += (i ? ", " : "") + subprogram.parameters[i].name;
            header += ")";
        }
        if (subprogram.function) header += ": " + Word(ResultWord(subprogram.result));
        Line(header);
        if (!subprogram.constants.empty()) {
            Line(Word("ΣΤΑΘΕΡΕΣ"));
            for (const Constant& constant : subprogram.constants) Line("  " + constant.name + " = " + constant.value);
        }
        std::vector<Variable> variables = subprogram.parameters;
        variables.insert(variables.end(), subprogram.locals.begin(), subprogram.locals.end());
        Line(Word("ΜΕΤΑΒΛΗΤΕΣ"));
        VariableGroups(variables);
        Line(Word("ΑΡΧΗ"));
        ++indent_;
        if (subprogram.pattern.empty()) {
            // The main names are moved out and restored afterwards, so a generated body sees only
            // its own parameters, locals and constants. Setting current_ limits Callable to later
            // subprograms and applies the function rules in Statement and Assignment.
            const std::vector<Variable> mainScope = std::move(scope_);
            const std::vector<Constant> mainConstants = std::move(constants_);
            scope_ = variables;
            constants_ = subprogram.constants;
            current_ = &subprogram;
            // The function's name receives a value before the generated block.
            if (subprogram.function) Line(subprogram.name + " <- " + Expression(subprogram.result, 1));
            Block(1);
            current_ = nullptr;
            scope_ = mainScope;
            constants_ = mainConstants;
        } else {
            GuardedRecursion(subprogram);
        }
        --indent_;
        Line(Word(subprogram.function ? "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ" : "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"));
    }

    // Recursion that ends: the factorial, and ΑΡΤΙΟΣ/ΠΕΡΙΤΤΟΣ calling each
    // other with a smaller argument down to 0.
    void GuardedRecursion(const Subprogram& subprogram) {
        // For ΠΑΡΑΓ this writes "ΑΝ Ν1 <= 0 ΤΟΤΕ", "ΠΑΡΑΓ <- 1", "ΑΛΛΙΩΣ", "ΠΑΡΑΓ <- Ν1 * ΠΑΡΑΓ(Ν1
        // - 1)". Every call lowers the argument by 1, so it reaches the guard. ΑΡΤΙΟΣ(2) calls
        // ΠΕΡΙΤΤΟΣ(1), which calls ΑΡΤΙΟΣ(0), which is ΑΛΗΘΗΣ. The two spaces indent the branches
        // one level past indent_.
        const std::string& n = subprogram.parameters[0].name;
        const std::string& self = subprogram.name;
        Line(Word("ΑΝ") + " " + n + " <= 0 " + Word("ΤΟΤΕ"));
        if (subprogram.pattern == "factorial") {
            Line("  " + self + " <- 1");
            Line(Word("ΑΛΛΙΩΣ"));
            Line("  " + self + " <- " + n + " * " + self + "(" + n + " - 1)");
        } else {
            Line("  " + self + " <- " + Word(subprogram.pattern == "even" ? "ΑΛΗΘΗΣ" : "ΨΕΥΔΗΣ"));
            Line(Word("ΑΛΛΙΩΣ"));
            const char* other = subprogram.pattern == "even" ? "ΠΕΡΙΤΤΟΣ" : "ΑΡΤΙΟΣ";
            Line("  " + self + " <- " + other + "(" + n + " - 1)");
        }
        Line(Word("ΤΕΛΟΣ_ΑΝ"));
    }

    // ---- expressions

    std::vector<const Variable*> Variables(Type type, bool arrays) const {
        // `arrays` selects variables with sizes, otherwise simple ones. The pointers point into
        // scope_ and hold only until scope_ is replaced.
        std::vector<const Variable*> found;
        for (const Variable& variable : scope_)
            if (variable.type == type && variable.sizes.empty() != arrays) found.push_back(&variable);
        return found;
    }

    // An element of the array; with `literal`, at whole-number indices.
    std::string Index(const Variable& array, bool literal = false) {
        // Each index is either a simple integer variable of the scope or a whole number from 1 to
        // that size: Τ with sizes {12, 4} can give "Τ[ι, 3]". With `literal` every index is a
        // number.
        std::string text = array.name + "[";
        for (size_t i = 0; i < array.sizes.size(); ++i) {
            text += i ? ", " : "";
            std::vector<const Variable*> integers = Variables(Type::Integer, false);
            if (!literal && !integers.empty() && choices_.OneIn(2))
                text += choices_.Pick(integers)->name;
            else
                text += std::to_string(1 + choices_.Next(static_cast<unsigned>(array.sizes[i])));
        }
        return text + "]";
    }

    // A variable, an array element, a constant or a literal of the type.
    std::string Primary(Type type) {
        // Every option is built before one is picked, so the Index calls use up choices even for
        // elements that are not picked. The literal always comes last.
        std::vector<std::string> options;
        for (const Variable* variable : Variables(type, false)) options.push_back(variable->name);
        for (const Variable* array : Variables(type, true)) options.push_back(Index(*array));
        for (const Constant& constant : constants_)
            if (constant.type == type) options.push_back(constant.name);
        switch (type) {
            case Type::Integer: options.push_back(std::to_string(choices_.Next(20))); break;
            case Type::Real: options.push_back(choices_.OneIn(2) ? "2.5" : "0.125"); break;
            case Type::Text: options.push_back(Quoted(choices_.Pick(kTexts))); break;
            case Type::Logical: options.push_back(Word(choices_.Next(2) ? "ΑΛΗΘΗΣ" : "ΨΕΥΔΗΣ")); break;
        }
        // Past the input's end the literal is picked: it is always there.
        return choices_.Exhausted() ? options.back() : choices_.Pick(options);
    }

    // A variable or an element: something Free Pascal cannot fold into a
    // constant (a constant ln(0) or sqrt(-1) would stop the compile).
    std::string VariablePart(Type type) {
        // Returns an empty string when the scope has no variable of the type; every caller then
        // falls back to another form.
        std::vector<std::string> options;
        for (const Variable* variable : Variables(type, false)) options.push_back(variable->name);
        for (const Variable* array : Variables(type, true)) options.push_back(Index(*array));
        if (options.empty()) return {};
        return choices_.Pick(options);
    }

    std::string Expression(Type type, int depth) {
        switch (type) {
            case Type::Integer: return IntegerExpression(depth);
            case Type::Real: return RealExpression(depth);
            case Type::Text: return TextExpression();
            case Type::Logical: break;
        }
        return LogicalExpression(depth);
    }

    // An integer expression inside a real one keeps its own grouping:
    // "Χ * Α DIV 2" would take DIV on the real Χ * Α.
    static std::string Grouped(const std::string& text) {
        // Wraps the text in parentheses when it has a space outside quotes and brackets. "Α DIV 2"
        // becomes "(Α DIV 2)", while "Μ[Α, 2]" and "(Α + Β)" stay as they are.
        int depth = 0;
        char quote = 0;
        for (char c : text) {
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '(' || c == '[') {
                ++depth;
            } else if (c == ')' || c == ']') {
                --depth;
            } else if (c == ' ' && depth == 0) {
                return "(" + text + ")";
            }
        }
        return text;
    }

    // A literal divisor is always a whole number from 1 to 9.
    std::string Divisor() {
        std::string variable = VariablePart(Type::Integer);
        if (!variable.empty() && choices_.OneIn(2)) return variable;
        return std::to_string(1 + choices_.Next(9));
    }

    std::string IntegerExpression(int depth) {
        // Depth 3 forces choice 0, a primary, so each recursive case ends after at most three
        // levels. Exhausted input also gives 0. Case 7 falls back to a primary when no function
        // fits.
        const unsigned choice = depth >= 3 ? 0 : choices_.Next(8);
        switch (choice) {
            case 1: return IntegerExpression(depth + 1) + choices_.Pick(std::array{" + ", " - ", " * "}) +
                           IntegerExpression(depth + 1);
            // DIV and MOD take a Divisor on the right, never a nested expression.
            case 2: return IntegerExpression(depth + 1) + " " + Word(choices_.Next(2) ? "DIV" : "MOD") + " " + Divisor();
            case 3: return "(" + IntegerExpression(depth + 1) + ")";
            case 4: return "Α_Τ(" + IntegerExpression(depth + 1) + ")";
            case 5: return "Α_Μ(" + RealExpression(depth + 1) + ")";
            case 6: return "(-" + Primary(Type::Integer) + ")";
            case 7: if (std::string call = FunctionCall(Type::Integer, depth); !call.empty()) return call; break;
            default: break;
        }
        return Primary(Type::Integer);
    }

    std::string RealExpression(int depth) {
        // Choices 0 and 8, and any case that cannot be built, end in a primary. That primary is an
        // integer with a chance of one in three and a real otherwise, which exhausted input always
        // makes real.
        const unsigned choice = depth >= 3 ? 0 : choices_.Next(9);
        switch (choice) {
            case 1: return RealExpression(depth + 1) + choices_.Pick(std::array{" + ", " - ", " * "}) +
                           RealExpression(depth + 1);
            case 2: return RealExpression(depth + 1) + " / " + (choices_.Next(2) ? "4" : Divisor());
            case 3: return "(" + RealExpression(depth + 1) + ")";
            case 4: {
                // Needs a simple real variable or a real element of the scope; without one the
                // case falls back to a primary.
                std::string argument = VariablePart(Type::Real);
                if (argument.empty()) break;
                if (choices_.OneIn(2)) argument += " + " + RealExpression(depth + 1);
                return std::string(choices_.Pick(kRealFunctions)) + "(" + argument + ")";
            }
            case 5: if (!noPower_) return Power(depth); break;
            // The integer part keeps the current depth and is grouped so that it binds as one
            // operand.
            case 6: return Grouped(IntegerExpression(depth));
            case 7: if (std::string call = FunctionCall(Type::Real, depth); !call.empty()) return call; break;
            default: break;
        }
        return Primary(choices_.OneIn(3) ? Type::Integer : Type::Real);
    }

    // A power: its base a name, a whole number or a group; its exponent a
    // name, a whole number or a group; no power inside either.
    std::string Power(int depth) {
        // Raising noPower_ blocks case 5 of RealExpression, and with it every power reached
        // through the base, the exponent, Α_Μ and function arguments. Results look like "Χ^2" or
        // "3^(Α MOD 4)".
        noPower_ = true;
        std::string base, exponent;
        std::vector<const Variable*> bases = Variables(Type::Real, false);
        if (!bases.empty() && choices_.OneIn(2))
            base = choices_.Pick(bases)->name;
        else if (choices_.OneIn(2))
            base = std::to_string(2 + choices_.Next(4));
        else
            base = "(" + RealExpression(depth + 1) + ")";
        std::vector<const Variable*> exponents = Variables(Type::Integer, false);
        if (!exponents.empty() && choices_.OneIn(3))
            exponent = choices_.Pick(exponents)->name;
        else if (choices_.OneIn(2))
            exponent = std::to_string(1 + choices_.Next(3));
        else
            exponent = "(" + IntegerExpression(depth + 1) + ")";
        noPower_ = false;
        return base + "^" + exponent;
    }

    std::string TextExpression() {
        if (std::string call = choices_.OneIn(6) ? FunctionCall(Type::Text, 2) : ""; !call.empty()) return call;
        return Primary(Type::Text);
    }

    std::string Comparison(int depth) {
        // One comparison in four is between texts; the others compare real expressions, whose
        // primaries may be integers.
        if (choices_.OneIn(4)) return TextExpression() + choices_.Pick(kComparisons) + TextExpression();
        return RealExpression(depth + 1) + choices_.Pick(kComparisons) + RealExpression(depth + 1);
    }

    std::string LogicalExpression(int depth) {
        // Choices 0 and 6, depth 3 and a case 5 with no fitting function all end in a logical
        // primary.
        const unsigned choice = depth >= 3 ? 0 : choices_.Next(7);
        switch (choice) {
            case 1: return Comparison(depth);
            case 2: return LogicalExpression(depth + 1) + " " + Word(choices_.Next(2) ? "ΚΑΙ" : "Ή") + " " +
                           LogicalExpression(depth + 1);
            case 3: {
                std::string operand = VariablePart(Type::Logical);
                if (operand.empty() || choices_.OneIn(2)) operand = "(" + LogicalExpression(depth + 1) + ")";
                return Word("ΟΧΙ") + " " + operand;
            }
            case 4: return "(" + LogicalExpression(depth + 1) + ")";
            case 5: if (std::string call = FunctionCall(Type::Logical, depth); !call.empty()) return call; break;
            default: break;
        }
        return Primary(Type::Logical);
    }

    // A call of one of the program's functions of the type, with arguments
    // of the parameters' types (a whole array for an array parameter).
    // Inside a subprogram only the ones written after it, so that nothing
    // recurses without a guard.
    std::string FunctionCall(Type type, int depth) {
        // At depth 2 or more no call is made, so calls appear only near the top of an expression.
        // An array parameter needs an array of the same type and sizes in scope, or the call is
        // dropped. For example, ΜΕΣΟΣ in the main block takes Π, whose size is {10}.
        std::vector<const Subprogram*> callable = Callable(true);
        std::erase_if(callable, [&](const Subprogram* s) { return s->result != type; });
        if (callable.empty() || depth >= 2) return {};
        const Subprogram& function = *choices_.Pick(callable);
        std::string call = function.name + "(";
        for (size_t i = 0; i < function.parameters.size(); ++i) {
            const Variable& parameter = function.parameters[i];
            std::string argument;
            if (!parameter.sizes.empty()) {
                argument = WholeArray(parameter);
                if (argument.empty()) return {};
            } else if (parameter.type == Type::Integer && function.pattern.size()) {
                // Only the patterned subprograms have a pattern, so only the recursive functions
                // get this bounded argument form.
                argument = "Α_Τ(" + IntegerExpression(depth + 1) + ") MOD 8";  // a small recursion depth
            } else {
                argument = Expression(parameter.type, depth + 1);
            }
            call += (i ? ", " : "") + argument;
        }
        return call + ")";
    }

    // Outside subprograms every one of the kind is returned. Inside one, only those listed after
    // current_ are returned, so calls always go forward in the list and never form a cycle. The
    // match is by address, so current_ must point into subprograms_, as Write's loop ensures.
    std::vector<const Subprogram*> Callable(bool functions) const {
        std::vector<const Subprogram*> found;
        bool after = current_ == nullptr;
        for (const Subprogram& subprogram : subprograms_) {
            if (after && subprogram.function == functions) found.push_back(&subprogram);
            if (&subprogram == current_) after = true;
        }
        return found;
    }

    // An array of the scope with the parameter's type and sizes.
    std::string WholeArray(const Variable& parameter) {
        // Matches on the sizes, not the written text, so an array declared "Μ[Ν]" matches a
        // parameter of size 5.
        for (const Variable* array : Variables(parameter.type, true))
            if (array->sizes == parameter.sizes) return array->name;
        return {};
    }

    // ---- statements

    // Variables and elements that may be assigned or read into. A
    // procedure's argument is an element at whole-number indices: an index
    // that the procedure changes would be refused.
    std::vector<std::string> Targets(Type type, bool literalIndex = false) {
        // Counters and read-only simple variables are left out, and a read-only array is left out
        // whole.
        std::vector<std::string> targets;
        for (const Variable* variable : Variables(type, false))
            if (!variable->counter && !variable->readOnly) targets.push_back(variable->name);
        for (const Variable* array : Variables(type, true))
            if (!array->readOnly) targets.push_back(Index(*array, literalIndex));
        return targets;
    }

    void Block(int depth) {
        // Writes at least one statement. It continues with a chance of 11 in 12 at depth 0 and 2
        // in 3 deeper, and exhausted input stops after one.
        do {
            Statement(depth);
        } while (!Full() && choices_.Next(depth == 0 ? 12 : 3) != 0);
    }

    void Statement(int depth) {
        // At the maximum depth, or once the program is full, only the non-nesting choices 0 to 4
        // remain.
        const unsigned choice = depth >= kMaxDepth || Full() ? choices_.Next(5) : choices_.Next(12);
        const bool inFunction = current_ && current_->function;  // a function reads and writes nothing
        // In a function, input and output (choices 1 and 2) become assignments; comments and calls
        // stay.
        switch (inFunction && choice < 3 ? 0 : choice) {
            case 1: Input(); return;
            case 2: Output(); return;
            case 3: Line("! σχόλιο"); return;
            case 4: if (textbook_ && Call()) return; break;
            case 5: If(depth); return;
            case 6: For(depth); return;
            case 7: While(depth); return;
            case 8: Repeat(depth); return;
            case 9: Select(depth); return;
            default: break;
        }
        Assignment();
    }

    void Assignment() {
        static constexpr std::array<Type, 4> kTypes = {Type::Integer, Type::Real, Type::Logical, Type::Text};
        Type type = choices_.Pick(kTypes);
        std::vector<std::string> targets = Targets(type);
        // In a function, when the chosen type is the result type or has no target, the function's
        // own name joins the targets; with ΜΕΣΟΣ this can write "ΜΕΣΟΣ <- ...".
        if (current_ && current_->function && (current_->result == type || targets.empty())) {
            type = current_->result;
            targets = Targets(type);
            targets.push_back(current_->name);
        }
        // With no target at all an output line is written instead, so the statement still produces
        // a line.
        if (targets.empty()) return Output();
        std::string line = choices_.Pick(targets) + " <- " + Expression(type, 0);
        if (choices_.OneIn(6)) line += " ! σχόλιο";
        Line(line);
    }

    void Input() {
        std::vector<std::string> targets;
        // Input reads into integer, real and text targets only, never logical ones. Each further
        // target is added with a chance of one half and may repeat an earlier one.
        for (Type type : {Type::Integer, Type::Real, Type::Text})
            for (std::string& target : Targets(type)) targets.push_back(std::move(target));
        if (targets.empty()) return Output();
        std::string line = Word("ΔΙΑΒΑΣΕ") + " " + choices_.Pick(targets);
        while (choices_.OneIn(2)) line += ", " + choices_.Pick(targets);
        Line(line);
    }

    void Output() {
        static constexpr std::array<Type, 4> kTypes = {Type::Text, Type::Integer, Type::Real, Type::Logical};
        // ΓΡΑΦΕ is written as it stands, not through Word, with a chance of one in five.
        std::string command = choices_.OneIn(5) ? "ΓΡΑΦΕ" : Word("ΓΡΑΨΕ");
        std::vector<std::string> items{Expression(choices_.Pick(kTypes), 1)};
        while (choices_.OneIn(2)) items.push_back(Expression(choices_.Pick(kTypes), 1));
        std::string line = command + " " + items[0];
        for (size_t i = 1; i < items.size(); ++i) {
            // With `leading`, the line ends in "," and the next begins "    & Β"; otherwise the
            // line ends in ", &" and the next begins with the item itself.
            if (textbook_ && choices_.OneIn(3)) {  // continued on the next line
                const bool leading = choices_.OneIn(2);  // "&" ending this line or opening the next
                Line(line + (leading ? "," : ", &"));
                line = (leading ? "    & " : "    ") + items[i];
            } else {
                line += ", " + items[i];
            }
        }
        Line(line);
    }

    // A program without variables writes constant values.
    void ConstantOutput() {
        // constants_.front() is ΟΡΙΟ whenever constants exist, so a line can read "ΓΡΑΨΕ 'ναι',
        // ΟΡΙΟ * 2".
        do {
            std::string item = Quoted(choices_.Pick(kTexts));
            if (!constants_.empty() && choices_.OneIn(2)) item += ", " + constants_.front().name + " * 2";
            Line(Word("ΓΡΑΨΕ") + " " + item);
        } while (!Full() && choices_.Next(3) != 0);
    }

    // A procedure call. Its arguments are what the procedure may change:
    // variables or elements of each parameter's type (the same one twice
    // now and then: what comes back is copied in order), or whole arrays.
    bool Call() {
        // Read-only parameters, which only ΤΥΠΩΣΕ has, take any expression. Other simple
        // parameters take an assignable target with whole-number indices, and array parameters
        // take a whole matching array that is not read-only. If any parameter has no option
        // nothing is written, and Statement falls back to an assignment.
        std::vector<const Subprogram*> callable = Callable(false);
        if (callable.empty()) return false;
        const Subprogram& procedure = *choices_.Pick(callable);
        std::string call = Word("ΚΑΛΕΣΕ") + " " + procedure.name;
        if (procedure.parameters.empty()) {
            // ΧΑΙΡΕΤΑ has no parameters, so its call is written without parentheses.
            Line(call);
            return true;
        }
        call += "(";
        for (size_t i = 0; i < procedure.parameters.size(); ++i) {
            const Variable& parameter = procedure.parameters[i];
            std::vector<std::string> options;
            if (parameter.readOnly) {
                options.push_back(Expression(parameter.type, 1));
            } else if (parameter.sizes.empty()) {
                options = Targets(parameter.type, true);
            } else {
                for (const Variable* array : Variables(parameter.type, true))
                    if (!array->readOnly && array->sizes == parameter.sizes) options.push_back(array->name);
            }
            if (options.empty()) return false;
            call += (i ? ", " : "") + choices_.Pick(options);
        }
        Line(call + ")");
        return true;
    }

    void Nested(int depth) {
        ++indent_;
        Block(depth + 1);
        --indent_;
    }

    void If(int depth) {
        // Each ΑΛΛΙΩΣ_ΑΝ is added with a chance of one in three and the ΑΛΛΙΩΣ with one half.
        // Every condition starts again at depth 0.
        Line(Word("ΑΝ") + " " + LogicalExpression(0) + " " + Word("ΤΟΤΕ"));
        Nested(depth);
        while (choices_.OneIn(3)) {
            Line(Word("ΑΛΛΙΩΣ_ΑΝ") + " " + LogicalExpression(0) + " " + Word("ΤΟΤΕ"));
            Nested(depth);
        }
        if (choices_.OneIn(2)) {
            Line(Word("ΑΛΛΙΩΣ"));
            Nested(depth);
        }
        Line(Word("ΤΕΛΟΣ_ΑΝ"));
    }

    void For(int depth) {
        // Only counter-marked variables can drive a loop, and real ones (ρ) only at the textbook
        // level. Dropping read-only counters excludes those already driving an enclosing loop.
        // With none left, an assignment is written instead.
        std::vector<Variable*> counters;
        for (Variable& variable : scope_)
            if (variable.counter && (variable.type == Type::Integer || textbook_)) counters.push_back(&variable);
        std::erase_if(counters, [](const Variable* v) { return v->readOnly; });  // busy: a loop runs on it
        if (counters.empty()) return Assignment();
        Variable& counter = *counters[choices_.Next(static_cast<unsigned>(counters.size()))];
        std::string line = Word("ΓΙΑ") + " " + counter.name + " " + Word("ΑΠΟ") + " ";
        if (counter.type == Type::Real) {
            // The real loops have fixed bounds: 0 to 2 by 0.25 runs 9 times, and 1.5 down to -1 by
            // -0.5 runs 6 times.
            line += choices_.Next(2) ? "0 " + Word("ΜΕΧΡΙ") + " 2 " + Word("ΜΕ_ΒΗΜΑ") + " 0.25"
                                     : "1.5 " + Word("ΜΕΧΡΙ") + " -1 " + Word("ΜΕ_ΒΗΜΑ") + " -0.5";
        } else {
            line += IntegerExpression(1) + " " + Word("ΜΕΧΡΙ") + " " + IntegerExpression(1);
            if (textbook_) {
                static constexpr std::array<std::string_view, 6> kSteps = {"", "2", "-1", "-3", "variable", "sum"};
                std::string step(choices_.Pick(kSteps));
                if (step == "variable" || step == "sum") {  // a step known only when the program runs
                    const std::string variable = VariablePart(Type::Integer);
                    step = step == "sum" ? "(" + variable + " + 1)" : variable;
                }
                if (!step.empty()) line += " " + Word("ΜΕ_ΒΗΜΑ") + " " + step;
            } else if (choices_.OneIn(2)) {
                // The default level writes this step literally, not through Word, with a chance of
                // one half.
                line += " ΜΕ_ΒΗΜΑ -1";
            }
        }
        Line(line);
        // While the body is written, the counter is kept from being assigned, read into or reused
        // by a nested loop; it is released after.
        counter.readOnly = true;
        Nested(depth);
        counter.readOnly = false;
        Line(Word("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"));
    }

    void While(int depth) {
        Line(Word("ΟΣΟ") + " " + LogicalExpression(0) + " " + Word("ΕΠΑΝΑΛΑΒΕ"));
        Nested(depth);
        Line(Word("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"));
    }

    void Repeat(int depth) {
        Line(Word("ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"));
        Nested(depth);
        Line(Word("ΜΕΧΡΙΣ_ΟΤΟΥ") + " " + LogicalExpression(0));
    }

    void Select(int depth) {
        Type type = Type::Integer;
        // The default level always selects on an integer; the textbook level may use any of the
        // four types.
        if (textbook_) type = choices_.Pick(std::array{Type::Integer, Type::Real, Type::Text, Type::Logical});
        Line(Word("ΕΠΙΛΕΞΕ") + " " + Expression(type, 1));
        std::set<std::string> used;  // the default level's labels are distinct values
        do {
            std::string label = CaseLabel(type, used);
            if (label.empty()) break;
            Line("  " + Word("ΠΕΡΙΠΤΩΣΗ") + " " + label);
            indent_ += 1;
            Nested(depth);
            indent_ -= 1;
        } while (choices_.OneIn(2) && !Full());
        // The ΑΛΛΙΩΣ case is forced when no label was recorded, so every selection has at least
        // one case.
        if (choices_.OneIn(2) || used.empty()) {
            Line("  " + Word("ΠΕΡΙΠΤΩΣΗ") + " " + Word("ΑΛΛΙΩΣ"));
            // The extra level, added to Nested's own, places the case bodies two levels below
            // ΕΠΙΛΕΞΕ.
            indent_ += 1;
            Nested(depth);
            indent_ -= 1;
        }
        Line(Word("ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"));
    }

    // One case's values: a list of whole numbers at the default level; at
    // the textbook level also ranges, comparisons and texts.
    std::string CaseLabel(Type type, std::set<std::string>& used) {
        // Logical and text labels record a marker rather than their values, so `used` is never
        // empty after them and their values are not checked for overlap.
        if (type == Type::Logical) {
            used.insert("logical");
            return Word(choices_.Next(2) ? "ΑΛΗΘΗΣ" : "ΨΕΥΔΗΣ");
        }
        if (type == Type::Text) {
            used.insert("text");
            if (choices_.OneIn(3)) return "< " + Quoted("μ");
            if (choices_.OneIn(3)) return Quoted("α") + ".." + Quoted("μ") + ", " + Quoted("ω");
            std::string label = Quoted(choices_.Pick(kTexts));
            if (choices_.OneIn(2)) label += ", " + Quoted(choices_.Pick(kTexts));
            return label;
        }
        // Textbook forms such as "2..7" or "< 4" are recorded only as "form", so their values are
        // not checked against other labels.
        if (textbook_ && choices_.OneIn(2)) {
            used.insert("form");
            switch (choices_.Next(4)) {
                case 3: return "0, 5..9, > 100";
                case 0: return std::to_string(choices_.Next(5)) + ".." + std::to_string(5 + choices_.Next(5));
                case 1: return std::string(choices_.Pick(std::array{"< ", ">= ", "<> "})) + std::to_string(choices_.Next(10));
                default: return type == Type::Real ? "0.5, 1.5" : "-1, 0";
            }
        }
        std::string label;
        for (int values = 0; values < 3; ++values) {
            // A value drawn again is skipped, and the loop still spends one of its three turns on
            // it. With exhausted input every draw is 0, so once 0 is used the label comes back
            // empty and Select stops adding cases.
            std::string value = std::to_string(choices_.Next(30));
            if (used.contains(value)) continue;
            used.insert(value);
            label += (label.empty() ? "" : ", ") + value;
            if (!choices_.OneIn(3)) break;
        }
        return label;
    }

    Choices& choices_;
    const bool textbook_;
    std::vector<std::string> lines_;
    int indent_ = 0;
    bool noPower_ = false;
    std::vector<Variable> scope_;
    std::vector<Constant> constants_;
    std::vector<Subprogram> subprograms_;
    const Subprogram* current_ = nullptr;  // the subprogram being written
};

// ---- damage

constexpr std::array<std::string_view, 8> kDamage = {"'", "(", ")", "[", "]", "!", "!σχόλιο", "$"};
// Operands for the damaged lines; they are not checked against any scope.
constexpr std::array<std::string_view, 12> kOperands = {
    "Α", "Β", "Χ", "ι", "2", "3.5", "'κείμενο'", "ΑΛΗΘΗΣ", "Π[ι]", "(Α + Β)", "Τ_Ρ(Χ)", "Ζ"};
constexpr std::array<std::string_view, 16> kOperators = {
    " + ", " - ", " * ", " / ", " DIV ", " MOD ", "^", " ^ ", " = ", " <> ", " < ", " >= ",
    " ΚΑΙ ", " Ή ", " ΟΧΙ ", ""};

// One operand followed by 0 to 3 operator and operand pairs. The empty operator glues two operands
// together, as in "ΑΒ".
std::string LooseExpression(Choices& choices) {
    std::string text(choices.Pick(kOperands));
    for (unsigned i = choices.Next(4); i > 0; --i) {
        text += choices.Pick(kOperators);
        text += choices.Pick(kOperands);
    }
    return text;
}

// A statement from the language that ignores names, types and blocks.
std::string LooseStatement(Choices& choices) {
    // Entries ending in a space or "(" get an expression after them, and the ΑΝ and ΑΛΛΙΩΣ_ΑΝ
    // lines get " ΤΟΤΕ".
    static constexpr std::array<std::string_view, 14> kLines = {
        "Χ <- ", "ΓΡΑΨΕ ", "ΑΝ ", "ΑΛΛΙΩΣ_ΑΝ ", "ΟΣΟ ", "ΜΕΧΡΙΣ_ΟΤΟΥ ", "ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ ",
        "ΕΠΙΛΕΞΕ ", "ΠΕΡΙΠΤΩΣΗ ", "ΚΑΛΕΣΕ ΑΛΛΑΓΗ(", "ΤΕΛΟΣ_ΑΝ", "ΑΛΛΙΩΣ", "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ",
        "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"};
    std::string line(choices.Pick(kLines));
    if (line.ends_with(' ') || line.ends_with('(')) line += LooseExpression(choices);
    if (line.starts_with("ΑΝ") || line.starts_with("ΑΛΛΙΩΣ_ΑΝ")) line += " ΤΟΤΕ";
    return line;
}

// At least one line is damaged, the first when the choices run out.
void Damage(Choices& choices, std::vector<std::string>& lines) {
    // Before the first damage, each line is skipped with a chance of five in six, but the last
    // line is never skipped. After the first, further lines are damaged with a chance of one in
    // six while bytes last. Exhausted input damages the first line only.
    bool damaged = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (damaged && (choices.Exhausted() || choices.Next(6) != 0)) continue;
        if (!damaged && i + 1 < lines.size() && choices.Next(6) != 0) continue;
        damaged = true;
        std::string& line = lines[i];
        switch (choices.Next(7)) {
            // Insertion and truncation work at byte offsets, so they can split a multi-byte UTF-8
            // character.
            case 0: line.insert(choices.Next(static_cast<unsigned>(line.size()) + 1), choices.Pick(kDamage)); break;
            case 1: line.resize(choices.Next(static_cast<unsigned>(line.size()) + 1)); break;
            case 2: line = "  " + line + "  ! τέλος"; break;
            // After the erase the next line moves into position i, and the loop's increment passes
            // over it.
            case 3: lines.erase(lines.begin() + static_cast<long>(i)); break;
            // ++i steps past the copy just inserted, so the loop does not visit it again.
            case 4: lines.insert(lines.begin() + static_cast<long>(i), line); ++i; break;
            case 5: if (i + 1 < lines.size()) std::swap(lines[i], lines[i + 1]); break;
            default: line = LooseStatement(choices); break;
        }
    }
}

}  // namespace

std::vector<std::string> GenerateProgram(const uint8_t* data, size_t size, LanguageLevel level,
                                         ProgramKind kind) {
    Choices choices(data, size);
    std::vector<std::string> utf8 = ProgramWriter(choices, level).Write();
    if (kind == ProgramKind::Damaged) {
        // A new Choices starts again at the first byte, so the damage reads the same bytes the
        // writer used.
        Choices damage(data, size);  // the same bytes, read afresh
        Damage(damage, utf8);
    }
    std::vector<std::string> lines;
    lines.reserve(utf8.size());
    // A line that fails conversion becomes empty, so the number of lines stays the same.
    for (const std::string& line : utf8) lines.push_back(Utf8ToCp1253(line).value_or(""));
    return lines;
}

}  // namespace vireska::fuzz
