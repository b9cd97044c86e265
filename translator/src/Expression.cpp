// Expression checking: the one left-to-right scan that accepts or rejects a
// statement line before it is rewritten, and finds its powers and comment.
#include <algorithm>

#include "Cp1253Literal.h"
#include "Expression.h"
#include "Text.h"
#include "TranslationState.h"

namespace vireska {

namespace {

constexpr Cp1253Text kLiteralMisuse = "Ακατάλληλη χρήση αλφαριθμητικού"_cp;
constexpr Cp1253Text kUnknownName = "Άγνωστο αναγνωριστικό: "_cp;
constexpr Cp1253Text kStepWord = "ΜΕ_ΒΗΜΑ"_cp;
constexpr Cp1253Text kStepExpected = "'ΜΕ_ΒΗΜΑ -1' αναμένεται"_cp;
constexpr Cp1253Text kBadCharacter = "Ακατάλληλος χαρακτήρας: "_cp;
constexpr Cp1253Text kUseParentheses =
    "  Συμβουλή: χρησιμοποιήστε παρενθέσεις για σύνθετες εκφράσεις"_cp;
constexpr Cp1253Text kUnclosedLiteral = "Ημιτελής σειρά χαρακτήρων: ' αναμένεται"_cp;
constexpr Cp1253Text kCloseParenExpected = "')' αναμένεται"_cp;
constexpr Cp1253Text kOpenParenExpected = "'(' αναμένεται"_cp;
constexpr Cp1253Text kCloseBracketExpected = "']' αναμένεται"_cp;
constexpr Cp1253Text kOpenBracketExpected = "'[' αναμένεται"_cp;

constexpr size_t kNone = std::string::npos;

// For every bracket of the line outside literals and before a comment, the
// position of the bracket that pairs with it (kNone when it has none):
// one pass, so that finding a power's operands never walks the line again.
std::vector<size_t> PairBrackets(const std::string& line) {
    std::vector<size_t> partner(line.size(), kNone);
    std::vector<size_t> parens, brackets;
    bool inLiteral = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\'') inLiteral = !inLiteral;
        if (inLiteral || c == '\'') continue;
        if (c == '!') break;
        std::vector<size_t>& open = c == '(' || c == ')' ? parens : brackets;
        if (c == '(' || c == '[') {
            open.push_back(i);
        } else if ((c == ')' || c == ']') && !open.empty()) {
            partner[i] = open.back();
            partner[open.back()] = i;
            open.pop_back();
        }
    }
    return partner;
}

// The working values of one scan.
struct TScan {
    TTranslationState& state;
    const std::string& line;
    TLineContext& context;
    bool result = true;
    std::string token;
    int parenDepth = 0, bracketDepth = 0;
    int lowestParenDepth = 0, lowestBracketDepth = 0;
    bool baseExpected = false, exponentExpected = false;
    size_t latestPower = 0;      // 0-based position of the latest "^"
    std::vector<size_t> powers;  // 0-based positions of every "^", in order

    TScan(TTranslationState& s, const std::string& l, TLineContext& c)
        : state(s), line(l), context(c) {}

    void Report(const std::string& message) {
        ReportError(state, message, context.LineNumber);
        result = false;
    }
    void ReportOperand(unsigned char c) {
        Report(kBadCharacter.str() + Quote(std::string(1, static_cast<char>(c))) +
               kUseParentheses.str());
    }
};

// The first position of the base of the power at `caret`: a name or number
// (a decimal number whole), or a parenthesised group together with the
// built-in function name written before it. kNone when there is no such
// operand.
size_t BaseStart(const std::string& line, const std::vector<size_t>& partner, size_t caret) {
    if (caret == 0) return kNone;
    size_t start = caret;
    if (line[caret - 1] == ')') {
        size_t open = partner[caret - 1];
        if (open == kNone) return kNone;
        start = open;
        while (start > 0 && IsWordChar(line[start - 1])) --start;
        return IsFunctionWord(std::string_view(line).substr(start, open - start)) ? start : open;
    }
    while (start > 0 && IsWordChar(line[start - 1])) --start;
    if (start == caret) return kNone;
    // The digits after a decimal point belong to the number before it.
    if (start >= 2 && line[start - 1] == '.' && IsDigit(line[start - 2]) &&
        AllDigits(std::string_view(line).substr(start, caret - start))) {
        start -= 1;
        while (start > 0 && IsWordChar(line[start - 1])) --start;
    }
    return start;
}

// One past the last position of the exponent that follows the "^" at
// `caret`: a parenthesised group, or a name or number (a decimal number
// whole) with the call arguments or array index written after it. kNone
// when there is no such operand before `limit`.
size_t OperandEnd(const std::string& line, const std::vector<size_t>& partner, size_t caret,
                  size_t limit) {
    size_t start = caret + 1;
    if (start >= limit) return kNone;
    if (line[start] == '(') {
        size_t close = partner[start];
        return close == kNone || close >= limit ? kNone : close + 1;
    }
    if (!IsWordChar(line[start])) return kNone;
    size_t end = start;
    while (end < limit && IsWordChar(line[end])) ++end;
    if (end + 1 < limit && line[end] == '.' && IsDigit(line[end + 1]) &&
        AllDigits(std::string_view(line).substr(start, end - start))) {
        ++end;
        while (end < limit && IsWordChar(line[end])) ++end;
    }
    if (end < limit && (line[end] == '(' || line[end] == '[')) {
        size_t close = partner[end];
        if (close == kNone || close >= limit) return kNone;
        end = close + 1;
    }
    return end;
}

// Tests the token that has just ended, in the order that decides which
// message the user sees.
void TestToken(TScan& scan) {
    const std::string& token = scan.token;
    if (!token.empty() && !AllDigits(token) && !IsExpressionWord(token) &&
        !scan.state.DeclaredNameArray.Matches(token))
        scan.Report(kUnknownName.str() + Quote(token));
    if (token == kStepWord.view() && !scan.line.ends_with(kStepWord.str() + " -1"))
        scan.Report(kStepExpected.str());
    if (scan.baseExpected) {
        scan.baseExpected = false;
        scan.exponentExpected = true;
        if (!token.empty()) return;
        // A base in parentheses ends at the ")" before the "^". A "^" first
        // on the line has no character before it: name the "^".
        size_t caret = scan.latestPower;
        if (caret == 0 || scan.line[caret - 1] != ')')
            scan.ReportOperand(scan.line[caret > 0 ? caret - 1 : caret]);
    } else if (scan.exponentExpected) {
        scan.exponentExpected = false;
        if (!token.empty()) return;
        // An exponent in parentheses begins right after the "^".
        size_t caret = scan.latestPower;
        if (scan.line[caret + 1] != '(') scan.ReportOperand(scan.line[caret + 1]);
    }
}

// The balance tests at the end of the scanned text: an unclosed literal,
// then parentheses, then brackets. A closing bracket met before any opening
// one counts as unbalanced even when a later opening one evens the sum.
void TestBalance(TScan& scan) {
    if (scan.context.QuoteCount % 2 != 0)
        scan.Report(kUnclosedLiteral.str());
    else if (scan.parenDepth > 0)
        scan.Report(kCloseParenExpected.str());
    else if (scan.parenDepth < 0 || scan.lowestParenDepth < 0)
        scan.Report(kOpenParenExpected.str());
    else if (scan.bracketDepth > 0)
        scan.Report(kCloseBracketExpected.str());
    else if (scan.bracketDepth < 0 || scan.lowestBracketDepth < 0)
        scan.Report(kOpenBracketExpected.str());
}

// Reports a power whose operand is missing or holds a literal. A chained
// power's operand is the one written after its "^" (Α^Β^2: exponents Β and
// 2); the powers after it apply to that operand.
void CheckPowerOperands(TScan& scan, size_t limit) {
    for (const TPowerSpan& span : FindPowerSpans(scan.line, scan.powers, limit)) {
        if (span.start == kNone || span.end == kNone) {
            // Mostly reported already by the token tests; what remains is a
            // "^" last in the text or a base cut off by an unmatched ")".
            if (scan.result) scan.ReportOperand('^');
            continue;
        }
        std::string base = scan.line.substr(span.start, span.caret - span.start);
        std::string exponent =
            scan.line.substr(span.caret + 1, span.operandEnd - span.caret - 1);
        if (base.find('\'') != kNone || exponent.find('\'') != kNone)
            scan.Report(kLiteralMisuse.str());
    }
}

// Handles the apostrophe at `i`: whether the literal it opens or closes
// stands where an operand can stand.
void ScanApostrophe(TScan& scan, size_t i) {
    const std::string& line = scan.line;
    ++scan.context.QuoteCount;
    if (scan.context.QuoteCount % 2 != 0) {
        if (i == 0 || !IsLiteralLeadChar(line[i - 1])) scan.Report(kLiteralMisuse.str());
    } else if (i + 1 < line.size() && !IsLiteralTrailChar(line[i + 1])) {
        scan.Report(kLiteralMisuse.str());
    }
}

// Handles a delimiter: powers and the bracket depths.
void ScanDelimiter(TScan& scan, size_t i, unsigned char c) {
    TLineContext& context = scan.context;
    switch (c) {
    case '^':
        ++context.PowerCount;
        scan.latestPower = i;
        scan.baseExpected = true;
        scan.powers.push_back(i);
        break;
    case '(': ++scan.parenDepth; break;
    case ')': scan.lowestParenDepth = std::min(scan.lowestParenDepth, --scan.parenDepth); break;
    case '[': ++scan.bracketDepth; break;
    case ']':
        scan.lowestBracketDepth = std::min(scan.lowestBracketDepth, --scan.bracketDepth);
        break;
    default: break;
    }
}

}  // namespace

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsDigit(static_cast<unsigned char>(c)); });
}

bool IsFunctionWord(std::string_view token) {
    constexpr size_t kFirstFunction = 20, kLastFunction = 27;  // "ΗΜ" .. "Α_Τ"
    return std::find(ExpressionWords.begin() + kFirstFunction,
                     ExpressionWords.begin() + kLastFunction + 1,
                     token) != ExpressionWords.begin() + kLastFunction + 1;
}

bool IsExpressionWord(std::string_view token) {
    return std::find(ExpressionWords.begin(), ExpressionWords.end(), token) !=
           ExpressionWords.end();
}

// The operands of every power: a decimal base whole, a function call with
// its name, a call or array element as exponent, and, because "^" groups
// from the right, a power whose exponent is itself the base of the next
// power takes that whole power as its exponent.
std::vector<TPowerSpan> FindPowerSpans(const std::string& text, const std::vector<size_t>& carets,
                                       size_t limit) {
    std::vector<size_t> partner = PairBrackets(text);
    std::vector<TPowerSpan> spans(carets.size());
    for (size_t k = carets.size(); k-- > 0;) {
        size_t caret = carets[k];
        size_t operandEnd = OperandEnd(text, partner, caret, limit);
        size_t end = operandEnd;
        if (end != kNone && end < limit && text[end] == '^') {
            auto next = std::lower_bound(carets.begin(), carets.end(), end);
            if (next != carets.end() && *next == end) end = spans[next - carets.begin()].end;
        }
        spans[k] = {BaseStart(text, partner, caret), caret, end, operandEnd};
    }
    return spans;
}

// A statement line passes when every token is a number, an expression word
// or a declared name, its literals stand where operands can and are closed,
// its brackets balance and every power has both operands.
bool CheckExpression(TTranslationState& state, const std::string& line, int32_t lineNumber,
                     TLineContext& context) {
    context.LineNumber = lineNumber;
    context.QuoteCount = 0;
    context.PowerCount = 0;
    TScan scan(state, line, context);
    size_t limit = line.size();
    for (size_t i = 0; i < line.size(); ++i) {
        unsigned char c = line[i];
        if (c == '\'') {
            ScanApostrophe(scan, i);
            continue;
        }
        if (context.QuoteCount % 2 != 0) continue;
        bool tokenEnds = false;
        if (c == '!') {
            context.CommentFound = true;
            context.CommentPos = static_cast<int32_t>(i + 1);
            tokenEnds = true;
        } else if (IsExpressionDelimiter(c)) {
            tokenEnds = true;
            ScanDelimiter(scan, i, c);
        } else {
            scan.token += static_cast<char>(c);
        }
        if (i + 1 == line.size()) tokenEnds = true;
        if (!tokenEnds) continue;
        TestToken(scan);
        scan.token.clear();
        if (context.CommentFound) {
            limit = i;
            break;
        }
    }
    // The balance tests hold for the statement before a trailing comment
    // too: the comment is cut off and the statement must stand alone.
    TestBalance(scan);
    CheckPowerOperands(scan, limit);
    return scan.result;
}

}  // namespace vireska
