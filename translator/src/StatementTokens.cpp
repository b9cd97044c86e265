// The token passes of statement lines: the order of operands and operators
// is checked, and the operands of ΚΑΙ, Ή and ΟΧΙ are grouped, because
// ΓΛΩΣΣΑ evaluates comparisons before ΟΧΙ, ΚΑΙ and Ή while Pascal binds not,
// and, or tighter than comparisons.
#include <algorithm>
#include <vector>

#include "Expression.h"
#include "Statement.h"
#include "Text.h"

namespace vireska {

namespace {

enum class TokenKind { Literal, Space, Word, Open, Close, Separator, Other };

struct TToken {
    TokenKind kind;
    std::string text;
};

constexpr Cp1253Text kAnd = "ΚΑΙ"_cp;
constexpr Cp1253Text kOr = "Ή"_cp;
constexpr Cp1253Text kNot = "ΟΧΙ"_cp;

constexpr size_t kNoItem = static_cast<size_t>(-1);

// The expression words that are operators, values or functions; every other
// expression word ("ΑΝ", "ΤΟΤΕ", "ΑΠΟ", "ΓΡΑΨΕ", ...) frames the expressions
// of a statement and so separates them.
bool IsOperandWord(std::string_view word) {
    static constexpr std::size_t kOperandWords[] = {2,  3,  4,  5,  6,  20, 21,
                                                    22, 23, 24, 25, 26, 27, 32, 33};
    return std::any_of(std::begin(kOperandWords), std::end(kOperandWords),
                       [&](std::size_t index) { return ExpressionWords[index] == word; });
}

// Splits the line into literals, runs of spaces, words, brackets, the
// separators (",", "<-" and the framing words) and single other characters.
std::vector<TToken> Tokenise(std::string_view line) {
    std::vector<TToken> tokens;
    size_t i = 0;
    while (i < line.size()) {
        unsigned char c = line[i];
        size_t start = i;
        TokenKind kind = TokenKind::Other;
        if (c == '\'') {
            size_t close = line.find('\'', i + 1);
            i = close == std::string_view::npos ? line.size() : close + 1;
            kind = TokenKind::Literal;
        } else if (c == ' ') {
            while (i < line.size() && line[i] == ' ') ++i;
            kind = TokenKind::Space;
        } else if (IsWordChar(c)) {
            while (i < line.size() && IsWordChar(line[i])) ++i;
            // A decimal number is one operand.
            if (i + 1 < line.size() && line[i] == '.' && IsDigit(line[i + 1]) &&
                AllDigits(line.substr(start, i - start))) {
                ++i;
                while (i < line.size() && IsWordChar(line[i])) ++i;
            }
            kind = IsExpressionWord(line.substr(start, i - start)) &&
                           !IsOperandWord(line.substr(start, i - start))
                       ? TokenKind::Separator
                       : TokenKind::Word;
        } else {
            ++i;
            if (c == '(' || c == '[') kind = TokenKind::Open;
            if (c == ')' || c == ']') kind = TokenKind::Close;
            if (c == ',') kind = TokenKind::Separator;
            if (c == '<' && i < line.size() && line[i] == '-') {
                ++i;
                kind = TokenKind::Separator;
            } else if (i < line.size() && ((c == '<' && (line[i] == '=' || line[i] == '>')) ||
                                           (c == '>' && line[i] == '=') ||
                                           (c == '.' && line[i] == '.'))) {
                ++i;  // "<=", ">=", "<>" and the range "..": one operator
            }
        }
        tokens.push_back({kind, std::string(line.substr(start, i - start))});
    }
    return tokens;
}

bool IsWord(const TToken& token, const Cp1253Text& word) {
    return token.kind == TokenKind::Word && token.text == word.view();
}

// One item of an expression: a token, or a whole bracket from its opening
// to its closing token (both indices into the line's tokens).
struct TItem {
    size_t first;
    size_t last;
};

// How the line is written out: text put before and after a token, a token
// written differently or not at all. Edits by position keep the pass linear
// however deep the brackets nest.
struct TEdits {
    explicit TEdits(const std::vector<TToken>& tokens)
        : tokens(tokens), before(tokens.size()), after(tokens.size()),
          replaced(tokens.size()), isReplaced(tokens.size(), false) {}

    void Replace(size_t index, std::string text) {
        replaced[index] = std::move(text);
        isReplaced[index] = true;
    }
    std::string Write() const {
        std::string out;
        for (size_t i = 0; i < tokens.size(); ++i)
            out += before[i] + (isReplaced[i] ? replaced[i] : tokens[i].text) + after[i];
        return out;
    }

    const std::vector<TToken>& tokens;
    std::vector<std::string> before, after, replaced;
    std::vector<bool> isReplaced;
};

bool IsLogicalWord(const TToken& token) {
    return IsWord(token, kAnd) || IsWord(token, kOr) || IsWord(token, kNot);
}

// Gives one expression whose top level holds ΚΑΙ, Ή or ΟΧΙ Pascal's
// operators and parentheses: each operand of ΚΑΙ and Ή, after its ΟΧΙ
// words, gets parentheses of its own, and the spaces around the operators
// become single ones. The Pascal operators are written here because the
// phrase rows of ΚΑΙ, Ή and ΟΧΙ need spaces around the word, which
// "(ΟΧΙ Λ)" or "ΓΡΑΨΕ ΟΧΙ Λ" do not leave them.
void GroupSegment(const std::vector<TItem>& items, TEdits& edits) {
    const std::vector<TToken>& tokens = edits.tokens;
    size_t first = 0, last = items.size();
    auto isSpace = [&](const TItem& item) { return tokens[item.first].kind == TokenKind::Space; };
    while (first < last && isSpace(items[first])) ++first;
    while (last > first && isSpace(items[last - 1])) --last;
    std::string negations;      // "not " for each ΟΧΙ of the operand
    size_t operandFirst = 0;    // token where the operand begins
    size_t operandLast = 0;     // token where it ends so far
    bool operandStarted = false;
    size_t pendingSpace = kNoItem;  // a space inside the operand, kept if more follows
    auto endOperand = [&](size_t nextToken, const std::string& operatorText) {
        if (operandStarted) {
            edits.before[operandFirst] = negations + "(" + edits.before[operandFirst];
            edits.after[operandLast] += ")";
        } else {
            edits.before[nextToken] += negations + "()";
        }
        if (!operatorText.empty()) edits.Replace(nextToken, operatorText);
        negations.clear();
        operandStarted = false;
        pendingSpace = kNoItem;
    };
    for (size_t i = first; i < last; ++i) {
        const TItem& item = items[i];
        const TToken& token = tokens[item.first];
        if (IsWord(token, kAnd) || IsWord(token, kOr)) {
            if (pendingSpace != kNoItem) edits.Replace(pendingSpace, "");
            endOperand(item.first, IsWord(token, kAnd) ? " and " : " or ");
        } else if (IsWord(token, kNot) && !operandStarted) {
            negations += "not ";
            edits.Replace(item.first, "");
        } else if (isSpace(item) && !operandStarted) {
            edits.Replace(item.first, "");
        } else if (isSpace(item)) {
            pendingSpace = item.first;
        } else {
            if (!operandStarted) operandFirst = item.first;
            operandStarted = true;
            operandLast = item.last;
            pendingSpace = kNoItem;
        }
    }
    if (pendingSpace != kNoItem) edits.Replace(pendingSpace, "");
    if (operandStarted) {
        endOperand(operandFirst, "");
    } else if (first < last) {
        edits.after[items[last - 1].last] += negations + "()";
    }
}

void FlushSegment(std::vector<TItem>& items, TEdits& edits) {
    bool logical = std::any_of(items.begin(), items.end(), [&](const TItem& item) {
        return IsLogicalWord(edits.tokens[item.first]);
    });
    if (logical) GroupSegment(items, edits);
    items.clear();
}

constexpr Cp1253Text kExpressionExpected = "Έκφραση αναμένεται"_cp;
constexpr Cp1253Text kOperatorExpected = "Τελεστής αναμένεται"_cp;
constexpr Cp1253Text kOpenParenExpected = "'(' αναμένεται"_cp;
constexpr Cp1253Text kVariableExpected = "Μεταβλητή αναμένεται"_cp;
constexpr Cp1253Text kRead = "ΔΙΑΒΑΣΕ"_cp;
constexpr Cp1253Text kFor = "ΓΙΑ"_cp;
constexpr Cp1253Text kFrom = "ΑΠΟ"_cp;

// What a token is to the order of operands and operators.
enum class TRole { Space, Operand, Function, SignOrNot, Binary };

TRole RoleOf(const TToken& token) {
    static constexpr Cp1253Text kBinaryWords[] = {"ΚΑΙ"_cp, "Ή"_cp, "DIV"_cp, "MOD"_cp};
    switch (token.kind) {
    case TokenKind::Space: return TRole::Space;
    case TokenKind::Literal: return TRole::Operand;
    case TokenKind::Word:
        if (IsWord(token, kNot)) return TRole::SignOrNot;
        for (const Cp1253Text& word : kBinaryWords)
            if (token.text == word.view()) return TRole::Binary;
        return IsFunctionWord(token.text) ? TRole::Function : TRole::Operand;
    default:
        if (token.text == "+" || token.text == "-") return TRole::SignOrNot;
        return TRole::Binary;  // * / ^ : . .. = < > <= >= <>
    }
}

// Follows one expression between separators: operands and operators must
// alternate, a sign or ΟΧΙ may stand before an operand, a function word
// takes its arguments in parentheses and a name its index in brackets.
// Returns the first problem, or the empty text.
std::string ExpressionOrderProblem(const std::vector<TToken>& tokens,
                                   const std::vector<TItem>& items) {
    bool expectOperand = true, empty = true;
    const TToken* previous = nullptr;  // the last operand or function word
    for (const TItem& item : items) {
        const TToken& token = tokens[item.first];
        TRole role = RoleOf(token);
        if (role == TRole::Space) continue;
        bool group = item.last != item.first;
        empty = false;
        if (previous && RoleOf(*previous) == TRole::Function && !(group && token.text == "("))
            return kOpenParenExpected.str();
        if (group && !expectOperand && previous &&
            (RoleOf(*previous) == TRole::Function ||
             (token.text == "[" && RoleOf(*previous) == TRole::Operand))) {
            previous = &token;  // a call's arguments or an element's index
            continue;
        }
        if (group || role == TRole::Operand || role == TRole::Function) {
            if (!expectOperand) return kOperatorExpected.str();
            expectOperand = false;
            previous = &token;
        } else if (role == TRole::SignOrNot) {
            if (!expectOperand && IsWord(token, kNot)) return kOperatorExpected.str();
            expectOperand = true;
        } else {
            if (expectOperand) return kExpressionExpected.str();
            expectOperand = true;
        }
    }
    if (previous && RoleOf(*previous) == TRole::Function) return kOpenParenExpected.str();
    if (!empty && expectOperand) return kExpressionExpected.str();
    return {};
}

// A variable: a name, or an array element (a name and its index), maybe in
// parentheses; the tokens [first, last) are tested.
bool IsVariable(const std::vector<TToken>& tokens, size_t first, size_t last) {
    while (true) {
        while (first < last && tokens[first].kind == TokenKind::Space) ++first;
        while (last > first && tokens[last - 1].kind == TokenKind::Space) --last;
        if (first == last) return false;
        if (tokens[first].text != "(" || tokens[last - 1].text != ")") break;
        int depth = 0;  // the outer parentheses must enclose the rest whole
        for (size_t i = first; i + 1 < last; ++i) {
            if (tokens[i].kind == TokenKind::Open) ++depth;
            if (tokens[i].kind == TokenKind::Close && --depth == 0) return false;
        }
        ++first;
        --last;
    }
    const TToken& name = tokens[first];
    if (name.kind != TokenKind::Word || RoleOf(name) != TRole::Operand ||
        IsDigit(name.text[0]) || IsExpressionWord(name.text))
        return false;
    size_t index = first + 1;
    while (index < last && tokens[index].kind == TokenKind::Space) ++index;
    if (index == last) return true;
    if (tokens[index].text != "[") return false;
    int depth = 0;  // the index runs to the end
    for (size_t i = index; i < last; ++i) {
        if (tokens[i].kind == TokenKind::Open) ++depth;
        if (tokens[i].kind == TokenKind::Close && --depth == 0) return i + 1 == last;
    }
    return false;
}

bool IsBlank(const std::vector<TToken>& tokens, const std::vector<TItem>& items) {
    return std::all_of(items.begin(), items.end(), [&](const TItem& item) {
        return tokens[item.first].kind == TokenKind::Space;
    });
}

}  // namespace

std::string ExpressionSyntaxProblem(std::string_view line) {
    std::vector<TToken> tokens = Tokenise(line);
    bool readList = BeginsWithWord(line, kRead.view());
    std::vector<std::vector<TItem>> segments(1);
    std::vector<size_t> opens;
    std::string problem;
    // The separator before the current expression ("" at the start of the
    // line or of a bracket), saved for each open bracket.
    std::string before;
    std::vector<std::string> savedBefore;
    auto endSegment = [&](const std::string& after) {
        std::vector<TItem>& items = segments.back();
        bool listBefore = before == "," || before == "<-";
        bool listAfter = after == "," || after == "<-";
        bool topLevel = segments.size() == 1;
        bool variable = topLevel && (after == "<-" || (before == kFor.view() && after == kFrom.view()) ||
                                     (readList && (before == "," || before == kRead.view())));
        if (problem.empty() && (listBefore || listAfter) && IsBlank(tokens, items))
            problem = kExpressionExpected.str();
        if (problem.empty()) problem = ExpressionOrderProblem(tokens, items);
        if (problem.empty() && variable && !IsBlank(tokens, items) &&
            !IsVariable(tokens, items.front().first, items.back().last + 1))
            problem = kVariableExpected.str();
        items.clear();
    };
    for (size_t pos = 0; pos < tokens.size() && problem.empty(); ++pos) {
        const TToken& token = tokens[pos];
        if (token.kind == TokenKind::Open) {
            opens.push_back(pos);
            savedBefore.push_back(before);
            segments.emplace_back();
            before.clear();
        } else if (token.kind == TokenKind::Close && !opens.empty()) {
            // A bracket holds at least one expression.
            if (problem.empty() && IsBlank(tokens, segments.back()))
                problem = kExpressionExpected.str();
            endSegment("");
            segments.pop_back();
            segments.back().push_back({opens.back(), pos});
            opens.pop_back();
            before = savedBefore.back();
            savedBefore.pop_back();
        } else if (token.kind == TokenKind::Separator || token.kind == TokenKind::Close) {
            endSegment(token.text);
            before = token.text;
        } else {
            segments.back().push_back({pos, pos});
        }
    }
    if (problem.empty()) endSegment("");
    return problem;
}

std::string GroupLogicalOperands(std::string_view line) {
    std::vector<TToken> tokens = Tokenise(line);
    TEdits edits(tokens);
    // The expression being collected at each open bracket, the line's own
    // first; `opens` holds the index of each open bracket's token.
    std::vector<std::vector<TItem>> segments(1);
    std::vector<size_t> opens;
    for (size_t pos = 0; pos < tokens.size(); ++pos) {
        const TToken& token = tokens[pos];
        if (token.kind == TokenKind::Open) {
            opens.push_back(pos);
            segments.emplace_back();
        } else if (token.kind == TokenKind::Close && !opens.empty()) {
            FlushSegment(segments.back(), edits);
            segments.pop_back();
            segments.back().push_back({opens.back(), pos});
            opens.pop_back();
        } else if (token.kind == TokenKind::Separator || token.kind == TokenKind::Close) {
            FlushSegment(segments.back(), edits);
        } else if (token.kind == TokenKind::Space && !segments.back().empty() &&
                   IsFunctionWord(tokens[segments.back().back().last].text) &&
                   pos + 1 < tokens.size() && tokens[pos + 1].text == "(") {
            edits.Replace(pos, "");  // "ΗΜ (Χ)": the function word meets its "("
        } else {
            segments.back().push_back({pos, pos});
        }
    }
    // Brackets left open (the checker reports them) close at the line's end.
    while (!opens.empty()) {
        FlushSegment(segments.back(), edits);
        segments.pop_back();
        segments.back().push_back({opens.back(), tokens.size() - 1});
        opens.pop_back();
    }
    FlushSegment(segments.back(), edits);
    return edits.Write();
}

}  // namespace vireska
