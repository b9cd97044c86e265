// The textbook level's lexer: each logical line of ΓΛΩΣΣΑ becomes one token
// list, which every later step reads. Keywords are recognised whatever their
// letter case and accents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vireska::textbook {

enum class Kw {
    None,
    Program, EndProgram, Constants, Variables, Begin,
    Integers, Reals, Texts, Logicals,
    Procedure, EndProcedure, Function, EndFunction, Call,
    IntegerType, RealType, TextType, LogicalType,
    Read, Write, WriteNoNewline,
    True, False, And, Or, Not, Div, Mod,
    If, Then, ElseIf, Else, EndIf,
    For, From, To, Step, EndLoop, While, Repeat, RepeatBegin, Until,
    Select, Case, EndSelect,
    Sin, Cos, Tan, Sqrt, Log, Exp, Trunc, Abs,
};

// One keyword: its identity, the spelling messages use, and what kind of
// word it is.
struct KeywordEntry {
    Kw id;
    std::string_view spelling;  // Windows-1253, capitals without accents
    bool builtinFunction;
};

// The keyword whose folded spelling is `key`, or nullptr.
const KeywordEntry* FindKeyword(std::string_view key);
// The spelling of a keyword, for messages.
std::string KeywordSpelling(Kw id);

// The form of a word that keyword and name identity use: small letters, no
// accents, final sigma as sigma.
std::string FoldKey(std::string_view word);

enum class Tok { Name, Keyword, Integer, Real, Text, Symbol };

struct Token {
    Tok kind = Tok::Symbol;
    Kw keyword = Kw::None;
    std::string text;  // as written; a Text token's contents without quotes
    std::string key;   // folded form of a name or keyword
    int line = 0;      // the 1-based source line the token is on
};

// One logical line: physical lines joined by "&", without its comment.
struct LogicalLine {
    int firstLine = 0;  // 1-based
    int lastLine = 0;
    std::vector<Token> tokens;
    std::string comment;      // text after "!" (without it), or empty
    bool hasComment = false;
    std::string error;        // a lexical error, reported on firstLine
    int errorLine = 0;
};

// Splits the physical lines into logical lines; empty lines yield none.
std::vector<LogicalLine> LexProgram(const std::vector<std::string>& lines);

}  // namespace vireska::textbook
