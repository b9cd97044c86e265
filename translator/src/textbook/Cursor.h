// A reading position in one logical line's tokens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Cp1253Literal.h"
#include "Text.h"
#include "textbook/Diagnostics.h"
#include "textbook/Lexer.h"

namespace vireska::textbook {

// "'X' αναμένεται" for a keyword or symbol X.
inline std::string Expected(std::string_view what) {
    return Quote(what) + " αναμένεται"_cp.str();
}

// Borrows both the token list and the position by reference, so every advance moves the caller's
// own index, and both must outlive the cursor.
class Cursor {
public:
    Cursor(const std::vector<Token>& tokens, std::size_t& pos) : tokens_(tokens), pos_(pos) {}

    bool AtEnd() const { return pos_ >= tokens_.size(); }
    // Yields null past the end rather than reading out of range, so every Is test below is simply
    // false there.
    const Token* Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < tokens_.size() ? &tokens_[pos_ + ahead] : nullptr;
    }
    // Has no bounds check, so call it only after Peek or an Is test has confirmed a token.
    const Token& Next() { return tokens_[pos_++]; }
    std::size_t& Position() { return pos_; }
    const std::vector<Token>& Tokens() const { return tokens_; }
    bool IsKw(Kw k, std::size_t ahead = 0) const {
        const Token* t = Peek(ahead);
        return t && t->kind == Tok::Keyword && t->keyword == k;
    }
    bool IsSym(std::string_view s, std::size_t ahead = 0) const {
        const Token* t = Peek(ahead);
        return t && t->kind == Tok::Symbol && t->text == s;
    }
    bool IsName(std::size_t ahead = 0) const {
        const Token* t = Peek(ahead);
        return t && t->kind == Tok::Name;
    }
    // Consumes the token only when it matches and reports no error otherwise, which makes it
    // suited to optional syntax.
    bool AcceptKw(Kw k) {
        if (!IsKw(k)) return false;
        ++pos_;
        return true;
    }
    bool AcceptSym(std::string_view s) {
        if (!IsSym(s)) return false;
        ++pos_;
        return true;
    }
    // Throws a LineError whose message Expected builds from the keyword's spelling.
    void ExpectKw(Kw k) {
        if (!AcceptKw(k)) throw LineError{Expected(KeywordSpelling(k))};
    }
    void ExpectSym(std::string_view s) {
        if (!AcceptSym(s)) throw LineError{Expected(s)};
    }
    // A declared name (not a keyword).
    const Token& ExpectName() {
        // A keyword is tested first so that a reserved word gets its own message instead of the
        // generic one.
        const Token* t = Peek();
        if (t && t->kind == Tok::Keyword)
            throw LineError{"Ακατάλληλο όνομα: "_cp.str() + Quote(t->text) +
                            " (λέξη της ΓΛΩΣΣΑΣ)"_cp.str()};
        if (!t || t->kind != Tok::Name) throw LineError{"Όνομα αναμένεται"_cp.str()};
        return Next();
    }
    void ExpectEnd() const {
        // Any leftover token is an error; a text token is shown wrapped in its quotes, so text abc
        // reads as 'abc'.
        if (const Token* t = Peek())
            throw LineError{"Απροσδόκητο "_cp.str() + Quote(t->kind == Tok::Text ? "'" + t->text + "'" : t->text)};
    }

private:
    const std::vector<Token>& tokens_;
    std::size_t& pos_;
};

}  // namespace vireska::textbook
