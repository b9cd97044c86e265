// The words and character classes of statement-line expressions.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Keywords.h"

namespace vireska {

namespace detail {

constexpr std::array<std::string_view, 35> MakeExpressionWords() {
    std::array<std::string_view, 35> words{};
    for (std::size_t i = 0; i < FirstFrameKeyword; ++i) words[i] = ReservedWords[i];
    words[34] = ReservedWords[43];  // "ΓΡΑΦΕ" comes after the frame keywords
    return words;
}

}  // namespace detail

// `ExpressionWords`: the words a statement token may be besides a number or
// a declared name: the reserved words other than the program's frame
// keywords, in their table order.
inline constexpr std::array<std::string_view, 35> ExpressionWords =
    detail::MakeExpressionWords();
static_assert(ExpressionWords[0] == ReservedWords[0] && ExpressionWords[33] == ReservedWords[33]);

// `ExpressionDelimiters`: the characters that end a token.
constexpr bool IsExpressionDelimiter(unsigned char c) {
    return std::string_view(" ()*+,-./:<=>[]^").find(static_cast<char>(c)) !=
           std::string_view::npos;
}

// `LiteralLeadChars`: what may stand just before an opening apostrophe.
constexpr bool IsLiteralLeadChar(unsigned char c) {
    return std::string_view(" (+,-<=>").find(static_cast<char>(c)) != std::string_view::npos;
}

// `LiteralTrailChars`: what may stand just after a closing apostrophe.
constexpr bool IsLiteralTrailChar(unsigned char c) {
    return std::string_view(" )+,<=>").find(static_cast<char>(c)) != std::string_view::npos;
}

// A character that belongs to a token: everything that neither ends a token
// nor opens a literal or a comment (letters, digits, "_", ...).
constexpr bool IsWordChar(unsigned char c) {
    return !IsExpressionDelimiter(c) && c != '\'' && c != '!';
}

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// True when every character is a digit 0-9; true for the empty text.
bool AllDigits(std::string_view text);

// True when the token is exactly one of the ExpressionWords.
bool IsExpressionWord(std::string_view token);

// Where a power stands: its base is [start, caret), its exponent
// (caret, end); start or end is std::string::npos when that operand is
// missing. In a chain (Α^Β^2) the exponent runs to the end of the chain,
// while the operand written after the "^" alone ends at `operandEnd`.
struct TPowerSpan {
    std::size_t start;
    std::size_t caret;
    std::size_t end;
    std::size_t operandEnd;
};

// The operands of the powers at `carets` (positions of "^" outside
// literals, rising) in the text before `limit`.
std::vector<TPowerSpan> FindPowerSpans(const std::string& text,
                                       const std::vector<std::size_t>& carets, std::size_t limit);

// True for the names of the built-in functions, "ΗΜ" to "Α_Τ".
bool IsFunctionWord(std::string_view token);

}  // namespace vireska
