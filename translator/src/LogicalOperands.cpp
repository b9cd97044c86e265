// The precedence pass of statement lines: ΓΛΩΣΣΑ evaluates comparisons
// before ΟΧΙ, ΚΑΙ and Ή, Pascal binds not, and, or tighter than comparisons.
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
            }
        }
        tokens.push_back({kind, std::string(line.substr(start, i - start))});
    }
    return tokens;
}

bool IsWord(const TToken& token, const Cp1253Text& word) {
    return token.kind == TokenKind::Word && token.text == word.view();
}

// One expression between separators, as texts: tokens and whole
// (already rewritten) bracket groups.
using TSegment = std::vector<TToken>;

// Writes one operand of a logical operator: a Pascal not for each of its
// ΟΧΙ words, then the rest in parentheses of its own.
std::string OperandText(int negations, const std::string& rest) {
    std::string text;
    for (int i = 0; i < negations; ++i) text += "not ";
    return text + "(" + TrimBoth(rest) + ")";
}

// Rewrites one expression whose top level holds ΚΑΙ, Ή or ΟΧΙ, writing the
// Pascal operators itself: the phrase rows of ΚΑΙ, Ή and ΟΧΙ need spaces
// around the word, which "(ΟΧΙ Λ)" or "ΓΡΑΨΕ ΟΧΙ Λ" do not leave them.
std::string GroupSegment(const TSegment& segment) {
    size_t first = 0, last = segment.size();
    while (first < last && segment[first].kind == TokenKind::Space) ++first;
    while (last > first && segment[last - 1].kind == TokenKind::Space) --last;
    std::string result;
    std::string operand;
    int negations = 0;
    bool operandStarted = false;
    for (size_t i = first; i < last; ++i) {
        const TToken& token = segment[i];
        if (IsWord(token, kAnd) || IsWord(token, kOr)) {
            result += OperandText(negations, operand) + (IsWord(token, kAnd) ? " and " : " or ");
            operand.clear();
            negations = 0;
            operandStarted = false;
        } else if (IsWord(token, kNot) && !operandStarted) {
            ++negations;
        } else if (IsWord(token, kNot)) {
            operand += " " + token.text + " ";
        } else {
            operand += token.text;
            operandStarted = operandStarted || token.kind != TokenKind::Space;
        }
    }
    result += OperandText(negations, operand);
    std::string leading, trailing;
    for (size_t i = 0; i < first; ++i) leading += segment[i].text;
    for (size_t i = last; i < segment.size(); ++i) trailing += segment[i].text;
    return leading + result + trailing;
}

std::string FlushSegment(TSegment& segment) {
    bool logical = std::any_of(segment.begin(), segment.end(), [](const TToken& token) {
        return IsWord(token, kAnd) || IsWord(token, kOr) || IsWord(token, kNot);
    });
    std::string text;
    if (logical) {
        text = GroupSegment(segment);
    } else {
        for (const TToken& token : segment) text += token.text;
    }
    segment.clear();
    return text;
}

// Rewrites the tokens from `pos` to the ")" or "]" that closes the current
// bracket (or to the end), leaving `pos` on that closing token.
std::string RewriteLevel(const std::vector<TToken>& tokens, size_t& pos) {
    std::string out;
    TSegment segment;
    while (pos < tokens.size() && tokens[pos].kind != TokenKind::Close) {
        const TToken& token = tokens[pos++];
        if (token.kind == TokenKind::Open) {
            std::string group = token.text + RewriteLevel(tokens, pos);
            if (pos < tokens.size()) group += tokens[pos++].text;
            segment.push_back({TokenKind::Other, group});
        } else if (token.kind == TokenKind::Separator) {
            out += FlushSegment(segment) + token.text;
        } else if (token.kind == TokenKind::Space && !segment.empty() &&
                   IsFunctionWord(segment.back().text) && pos < tokens.size() &&
                   tokens[pos].kind == TokenKind::Open && tokens[pos].text == "(") {
            continue;  // "ΗΜ (Χ)": the function word meets its "("
        } else {
            segment.push_back(token);
        }
    }
    return out + FlushSegment(segment);
}

}  // namespace

std::string GroupLogicalOperands(std::string_view line) {
    std::vector<TToken> tokens = Tokenise(line);
    std::string out;
    size_t pos = 0;
    while (true) {
        out += RewriteLevel(tokens, pos);
        if (pos >= tokens.size()) break;
        out += tokens[pos++].text;  // a stray closing bracket
    }
    return out;
}

}  // namespace vireska
