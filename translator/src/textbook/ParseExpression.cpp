// Expressions, by ΓΛΩΣΣΑ's precedence: Η, ΚΑΙ, ΟΧΙ, comparisons, + -, * / DIV
// MOD, signs, ^ (right to left), then the primaries.
#include "textbook/Cursor.h"
#include "textbook/Parser.h"

namespace vireska::textbook {

namespace {

// Creates a node with no operands; callers push into args themselves.
ExprPtr MakeNode(ExprKind kind, std::string text, int line) {
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->text = std::move(text);
    e->line = line;
    return e;
}

// The node takes the line of its left operand. Callers loop over it, so chains associate to the
// left: a - b - c becomes Binary("-", Binary("-", a, b), c).
ExprPtr Binary(std::string op, ExprPtr left, ExprPtr right) {
    auto e = MakeNode(ExprKind::Binary, std::move(op), left->line);
    e->args.push_back(std::move(left));
    e->args.push_back(std::move(right));
    return e;
}

// Brackets, signs, ΟΧΙ and powers nest through the call stack: a limit far
// beyond any real expression keeps a pathological line from exhausting it.
class Nesting {
public:
    // The count is shared by every guard of one parser, so it measures the current chain of
    // guarded frames (Or, Not, Signed). The 401st level throws, which abandons the whole
    // expression.
    explicit Nesting(int& depth) : depth_(depth) {
        if (++depth_ > 400) throw LineError{"Πολύ σύνθετη έκφραση"_cp.str()};
    }
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& depth_;
};

// Each method parses one precedence level and calls the next tighter one for its operands. Each
// ParseExpression call builds a fresh parser, so depth_ starts at zero for every expression.
class ExpressionParser {
public:
    explicit ExpressionParser(Cursor& c) : c_(c) {}

    // Entry point, and the place brackets, argument lists and index lists come back to. It is
    // guarded because that re-entry is what makes bracket nesting unbounded.
    ExprPtr Or() {
        Nesting nesting(depth_);
        ExprPtr left = And();
        while (c_.AcceptKw(Kw::Or)) left = Binary("or", std::move(left), And());
        return left;
    }

private:
    ExprPtr And() {
        ExprPtr left = Not();
        while (c_.AcceptKw(Kw::And)) left = Binary("and", std::move(left), Not());
        return left;
    }

    ExprPtr Not() {
        Nesting nesting(depth_);
        if (c_.IsKw(Kw::Not)) {
            const int line = c_.Next().line;
            auto e = MakeNode(ExprKind::Unary, "not", line);
            e->args.push_back(Not());
            return e;
        }
        return Comparison();
    }

    // Comparisons do not chain: a single operator is taken, and another comparison right after its
    // right side throws. For example, "a < b < c" parses a < b, then sees "<" and fails.
    ExprPtr Comparison() {
        ExprPtr left = Additive();
        for (std::string_view op : {"=", "<>", "<", ">", "<=", ">="}) {
            if (c_.AcceptSym(op)) {
                ExprPtr right = Additive();
                for (std::string_view again : {"=", "<>", "<", ">", "<=", ">="})
                    if (c_.IsSym(again))
                        throw LineError{"Δύο συγκρίσεις στη σειρά: χρησιμοποιήστε ΚΑΙ"_cp.str()};
                return Binary(std::string(op), std::move(left), std::move(right));
            }
        }
        return left;
    }

    ExprPtr Additive() {
        ExprPtr left = Term();
        while (true) {
            if (c_.AcceptSym("+")) left = Binary("+", std::move(left), Term());
            else if (c_.AcceptSym("-")) left = Binary("-", std::move(left), Term());
            else return left;
        }
    }

    ExprPtr Term() {
        ExprPtr left = Signed();
        while (true) {
            if (c_.AcceptSym("*")) left = Binary("*", std::move(left), Signed());
            else if (c_.AcceptSym("/")) left = Binary("/", std::move(left), Signed());
            else if (c_.AcceptKw(Kw::Div)) left = Binary("div", std::move(left), Signed());
            else if (c_.AcceptKw(Kw::Mod)) left = Binary("mod", std::move(left), Signed());
            else return left;
        }
    }

    // A sign covers a whole power, so -2^2 parses as -(2^2). Repeated signs such as "- -x" nest
    // one Unary per sign.
    ExprPtr Signed() {
        Nesting nesting(depth_);
        if (c_.IsSym("-") || c_.IsSym("+")) {
            const Token& sign = c_.Next();
            auto e = MakeNode(ExprKind::Unary, sign.text, sign.line);
            e->args.push_back(Signed());
            return e;
        }
        return Power();
    }

    // The exponent goes through Signed, so powers group to the right and may carry a sign: 2^3^2
    // is 2^(3^2), and 2^-1 is accepted.
    ExprPtr Power() {
        ExprPtr base = Primary();
        if (c_.AcceptSym("^")) return Binary("^", std::move(base), Signed());
        return base;
    }

    // At least one item is required, since an empty item fails in Primary. NameOrCall checks for
    // "()" before calling this.
    std::vector<ExprPtr> List(std::string_view close) {
        std::vector<ExprPtr> items;
        do {
            items.push_back(Or());
        } while (c_.AcceptSym(","));
        c_.ExpectSym(close);
        return items;
    }

    // Peek gives null at the end of the line, for example after a trailing operator.
    ExprPtr Primary() {
        const Token* t = c_.Peek();
        if (!t) throw LineError{"Έκφραση αναμένεται"_cp.str()};
        switch (t->kind) {
            case Tok::Integer: return MakeNode(ExprKind::Integer, c_.Next().text, t->line);
            case Tok::Real: return MakeNode(ExprKind::Real, c_.Next().text, t->line);
            case Tok::Text: return MakeNode(ExprKind::Text, c_.Next().text, t->line);
            case Tok::Name: return NameOrCall();
            case Tok::Keyword: return KeywordPrimary();
            case Tok::Symbol:
                if (c_.AcceptSym("(")) {
                    auto e = MakeNode(ExprKind::Paren, "", t->line);
                    e->args.push_back(Or());
                    c_.ExpectSym(")");
                    return e;
                }
                break;
        }
        throw LineError{"Έκφραση αναμένεται"_cp.str()};
    }

    // The truth words become Logical literals. Built-in functions need a bracketed list of at
    // least one argument, and any other keyword here is an error. The keyword id goes into builtin
    // for later steps.
    ExprPtr KeywordPrimary() {
        const Token& t = c_.Next();
        if (t.keyword == Kw::True || t.keyword == Kw::False)
            return MakeNode(ExprKind::Logical, t.keyword == Kw::True ? "true" : "false", t.line);
        const KeywordEntry* entry = FindKeyword(t.key);
        if (!entry || !entry->builtinFunction)
            throw LineError{"Απροσδόκητο "_cp.str() + Quote(t.text)};
        auto e = MakeNode(ExprKind::Call, t.text, t.line);
        e->builtin = t.keyword;
        e->called = true;
        c_.ExpectSym("(");
        e->args = List(")");
        return e;
    }

    // At most one suffix is read: "[" makes an indexed name, and "(" turns the node into a call,
    // whose arguments may be empty. Anything after that suffix is left to the caller.
    ExprPtr NameOrCall() {
        const Token& t = c_.Next();
        auto e = MakeNode(ExprKind::Name, t.text, t.line);
        e->key = t.key;
        if (c_.AcceptSym("[")) {
            e->indexed = true;
            e->args = List("]");
        } else if (c_.AcceptSym("(")) {
            e->kind = ExprKind::Call;
            e->called = true;
            if (!c_.AcceptSym(")")) e->args = List(")");
        }
        return e;
    }

    Cursor& c_;
    int depth_ = 0;
};

}  // namespace

// Stops at the first token that cannot extend the expression. pos is left on that token, for
// example a closing bracket or a keyword, for the caller to check.
ExprPtr ParseExpression(const std::vector<Token>& tokens, std::size_t& pos) {
    Cursor cursor(tokens, pos);
    ExpressionParser parser(cursor);
    return parser.Or();
}

}  // namespace vireska::textbook
