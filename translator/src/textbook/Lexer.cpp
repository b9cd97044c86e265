/*
 * Turns the program's source lines into tokens grouped by logical line. LexLine scans one physical
 * line: it skips blanks, takes everything after "!" as the line's comment, and reads quoted texts,
 * numbers, words and one- or two-character symbols. Each word is folded to a key and looked up in
 * a keyword table that is built once on first use. LexProgram then drops empty lines and merges
 * lines joined by "&" into one LogicalLine, which keeps the first and last physical line numbers,
 * the joined comment and only the earliest error found.
 */
#include "textbook/Lexer.h"

#include "Cp1253Literal.h"
#include "Text.h"

namespace vireska::textbook {

namespace {

// Keywords and the built-in functions, by their spelling in capitals without
// accents. "Η" and "Ή" both fold to the same key: the logical OR.
constexpr struct {
    Kw id;
    Cp1253Text spelling;
    bool builtinFunction;
} KeywordTable[] = {
    {Kw::Program, "ΠΡΟΓΡΑΜΜΑ"_cp, false},
    {Kw::EndProgram, "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"_cp, false},
    {Kw::Constants, "ΣΤΑΘΕΡΕΣ"_cp, false},
    {Kw::Variables, "ΜΕΤΑΒΛΗΤΕΣ"_cp, false},
    {Kw::Begin, "ΑΡΧΗ"_cp, false},
    {Kw::Integers, "ΑΚΕΡΑΙΕΣ"_cp, false},
    {Kw::Reals, "ΠΡΑΓΜΑΤΙΚΕΣ"_cp, false},
    {Kw::Texts, "ΧΑΡΑΚΤΗΡΕΣ"_cp, false},
    {Kw::Logicals, "ΛΟΓΙΚΕΣ"_cp, false},
    {Kw::Procedure, "ΔΙΑΔΙΚΑΣΙΑ"_cp, false},
    {Kw::EndProcedure, "ΤΕΛΟΣ_ΔΙΑΔΙΚΑΣΙΑΣ"_cp, false},
    {Kw::Function, "ΣΥΝΑΡΤΗΣΗ"_cp, false},
    {Kw::EndFunction, "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"_cp, false},
    {Kw::Call, "ΚΑΛΕΣΕ"_cp, false},
    {Kw::IntegerType, "ΑΚΕΡΑΙΑ"_cp, false},
    {Kw::RealType, "ΠΡΑΓΜΑΤΙΚΗ"_cp, false},
    {Kw::TextType, "ΧΑΡΑΚΤΗΡΑΣ"_cp, false},
    {Kw::LogicalType, "ΛΟΓΙΚΗ"_cp, false},
    {Kw::Read, "ΔΙΑΒΑΣΕ"_cp, false},
    {Kw::Write, "ΓΡΑΨΕ"_cp, false},
    {Kw::WriteNoNewline, "ΓΡΑΦΕ"_cp, false},
    {Kw::True, "ΑΛΗΘΗΣ"_cp, false},
    {Kw::False, "ΨΕΥΔΗΣ"_cp, false},
    {Kw::And, "ΚΑΙ"_cp, false},
    {Kw::Or, "Η"_cp, false},
    {Kw::Not, "ΟΧΙ"_cp, false},
    {Kw::Div, "DIV"_cp, false},
    {Kw::Mod, "MOD"_cp, false},
    {Kw::If, "ΑΝ"_cp, false},
    {Kw::Then, "ΤΟΤΕ"_cp, false},
    {Kw::ElseIf, "ΑΛΛΙΩΣ_ΑΝ"_cp, false},
    {Kw::Else, "ΑΛΛΙΩΣ"_cp, false},
    {Kw::EndIf, "ΤΕΛΟΣ_ΑΝ"_cp, false},
    {Kw::For, "ΓΙΑ"_cp, false},
    {Kw::From, "ΑΠΟ"_cp, false},
    {Kw::To, "ΜΕΧΡΙ"_cp, false},
    {Kw::Step, "ΜΕ_ΒΗΜΑ"_cp, false},
    {Kw::EndLoop, "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"_cp, false},
    {Kw::While, "ΟΣΟ"_cp, false},
    {Kw::Repeat, "ΕΠΑΝΑΛΑΒΕ"_cp, false},
    {Kw::RepeatBegin, "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"_cp, false},
    {Kw::Until, "ΜΕΧΡΙΣ_ΟΤΟΥ"_cp, false},
    {Kw::Select, "ΕΠΙΛΕΞΕ"_cp, false},
    {Kw::Case, "ΠΕΡΙΠΤΩΣΗ"_cp, false},
    {Kw::EndSelect, "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"_cp, false},
    {Kw::Sin, "ΗΜ"_cp, true},
    {Kw::Cos, "ΣΥΝ"_cp, true},
    {Kw::Tan, "ΕΦ"_cp, true},
    {Kw::Sqrt, "Τ_Ρ"_cp, true},
    {Kw::Log, "ΛΟΓ"_cp, true},
    {Kw::Exp, "Ε"_cp, true},
    {Kw::Trunc, "Α_Μ"_cp, true},
    {Kw::Abs, "Α_Τ"_cp, true},
};

// Each entry pairs the folded key with the entry FindKeyword returns, so a lookup compares keys
// without folding them again.
struct FoldedKeyword {
    std::string key;
    KeywordEntry entry;
};

const std::vector<FoldedKeyword>& FoldedKeywords() {
    // The table is built on the first call only. Pointers that FindKeyword returns into it stay
    // valid for the rest of the program.
    static const std::vector<FoldedKeyword> table = [] {
        std::vector<FoldedKeyword> result;
        for (const auto& k : KeywordTable)
            result.push_back({FoldKey(k.spelling.view()), {k.id, k.spelling.view(), k.builtinFunction}});
        return result;
    }();
    return table;
}

bool IsWordByte(unsigned char c) {
    // ASCII letters, digits and "_" count as word bytes, and so do the high bytes in the listed
    // ranges.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '_' || c == 0xA2 || (c >= 0xB8 && c <= 0xBF && c != 0xBB && c != 0xBD) ||
           (c >= 0xC0 && c <= 0xFE && c != 0xD2);
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// The closing quote of an opening one: ' and " close themselves, the
// typographic quotes their partner.
char ClosingQuote(unsigned char c) {
    // Returning 0 for any other byte lets the caller use the result directly as a test for an
    // opening quote.
    switch (c) {
        case '\'': return '\'';
        case '"': return '"';
        case 0x91: return static_cast<char>(0x92);  // ‘ ’
        case 0x93: return static_cast<char>(0x94);  // “ ”
        default: return 0;
    }
}

// Two-character symbols first.
constexpr std::string_view Symbols2[] = {"<-", "<=", ">=", "<>", ".."};
// These are checked only after the two-character symbols, so "<-" and "<=" are never split into
// "<" followed by another symbol.
constexpr std::string_view Symbols1 = "+-*/^()[],:=<>&";

// Tokenises one physical line into `out`.
void LexLine(const std::string& text, int lineNumber, LogicalLine& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (IsBlankOrControl(c)) {
            ++i;
            continue;
        }
        // Everything after "!" becomes the comment, and the rest of the line is not tokenised.
        if (c == '!') {
            out.comment += text.substr(i + 1);
            out.hasComment = true;
            return;
        }
        Token token;
        token.line = lineNumber;
        if (char close = ClosingQuote(c)) {
            // A quote written twice inside the text stands for itself.
            std::size_t end = i + 1;
            // A doubled closing quote is stepped over, so 'it''s' ends at the last quote and its
            // text becomes it's.
            while (true) {
                end = text.find(close, end);
                if (end == std::string::npos || end + 1 >= text.size() || text[end + 1] != close) break;
                end += 2;
            }
            if (end == std::string::npos) {
                // Only the first error of a line is kept. An unclosed quote also drops the rest of
                // the line.
                if (out.error.empty()) {
                    out.error = "Ασυμπλήρωτη συμβολοσειρά: λείπει το κλείσιμο των εισαγωγικών"_cp.str();
                    out.errorLine = lineNumber;
                }
                return;
            }
            token.kind = Tok::Text;
            token.text = ReplaceAll(text.substr(i + 1, end - i - 1), std::string(2, close), std::string(1, close));
            i = end + 1;
        } else if (IsDigit(c)) {
            std::size_t end = i;
            while (end < text.size() && IsDigit(static_cast<unsigned char>(text[end]))) ++end;
            token.kind = Tok::Integer;
            // A digit must follow the point, so "1..5" gives the integer 1, the symbol "..", and
            // the integer 5.
            if (end + 1 < text.size() && text[end] == '.' &&
                IsDigit(static_cast<unsigned char>(text[end + 1]))) {
                ++end;
                while (end < text.size() && IsDigit(static_cast<unsigned char>(text[end]))) ++end;
                token.kind = Tok::Real;
            }
            // A number running into a word byte, as in "3x", is reported, but the number token is
            // still kept.
            if (end < text.size() && IsWordByte(static_cast<unsigned char>(text[end])) &&
                out.error.empty()) {
                out.error = "Ακατάλληλος χαρακτήρας: "_cp.str() + Quote(text.substr(end, 1));
                out.errorLine = lineNumber;
            }
            token.text = text.substr(i, end - i);
            i = end;
        } else if (IsWordByte(c)) {
            std::size_t end = i;
            while (end < text.size() && IsWordByte(static_cast<unsigned char>(text[end]))) ++end;
            token.text = text.substr(i, end - i);
            token.key = FoldKey(token.text);
            const KeywordEntry* keyword = FindKeyword(token.key);
            token.kind = keyword ? Tok::Keyword : Tok::Name;
            if (keyword) token.keyword = keyword->id;
            i = end;
        } else {
            token.kind = Tok::Symbol;
            // Every two-character symbol is tried. compare reads only what is left of the line, so
            // a symbol's first byte at the very end does not overrun.
            for (std::string_view s : Symbols2)
                if (text.compare(i, 2, s) == 0) token.text = std::string(s);
            if (token.text.empty() && Symbols1.find(static_cast<char>(c)) != std::string_view::npos)
                token.text = std::string(1, static_cast<char>(c));
            // An unknown byte is reported and skipped, and scanning goes on with the next byte.
            if (token.text.empty()) {
                if (out.error.empty()) {
                    out.error = "Ακατάλληλος χαρακτήρας: "_cp.str() + Quote(text.substr(i, 1));
                    out.errorLine = lineNumber;
                }
                ++i;
                continue;
            }
            i += token.text.size();
        }
        out.tokens.push_back(std::move(token));
    }
}

bool IsAmpersand(const Token& t) { return t.kind == Tok::Symbol && t.text == "&"; }

}  // namespace

std::string FoldKey(std::string_view word) {
    // After FoldName, the accented letters listed are mapped to their plain forms, so accented and
    // unaccented spellings of a keyword get the same key.
    std::string result = FoldName(word);
    for (char& ch : result) {
        switch (static_cast<unsigned char>(ch)) {
            case 0xDC: ch = static_cast<char>(0xE1); break;  // ά
            case 0xDD: ch = static_cast<char>(0xE5); break;  // έ
            case 0xDE: ch = static_cast<char>(0xE7); break;  // ή
            case 0xDF: case 0xFA: case 0xC0: ch = static_cast<char>(0xE9); break;  // ί ϊ ΐ
            case 0xFB: case 0xFD: case 0xE0: ch = static_cast<char>(0xF5); break;  // ϋ ύ ΰ
            case 0xFC: ch = static_cast<char>(0xEF); break;  // ό
            case 0xFE: ch = static_cast<char>(0xF9); break;  // ώ
            default: break;
        }
    }
    return result;
}

const KeywordEntry* FindKeyword(std::string_view key) {
    // The search is linear through the folded table and returns the first entry whose key matches.
    for (const FoldedKeyword& k : FoldedKeywords())
        if (k.key == key) return &k.entry;
    return nullptr;
}

std::string KeywordSpelling(Kw id) {
    // This is the reverse lookup. It returns an empty string for an id not in the table.
    for (const FoldedKeyword& k : FoldedKeywords())
        if (k.entry.id == id) return std::string(k.entry.spelling);
    return {};
}

// A line that ends with "&" goes on with the next one; a line that begins
// with "&" goes on from the previous one.
std::vector<LogicalLine> LexProgram(const std::vector<std::string>& lines) {
    std::vector<LogicalLine> result;
    bool continues = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int lineNumber = static_cast<int>(n) + 1;
        LogicalLine physical;
        physical.firstLine = physical.lastLine = lineNumber;
        LexLine(lines[n], lineNumber, physical);
        const bool empty = physical.tokens.empty() && !physical.hasComment && physical.error.empty();
        // A blank line is skipped before continues is updated, so a trailing "&" still joins
        // across it.
        if (empty) continue;
        const bool leadingAmp = !physical.tokens.empty() && IsAmpersand(physical.tokens.front());
        if (leadingAmp) physical.tokens.erase(physical.tokens.begin());
        const bool trailingAmp = !physical.tokens.empty() && IsAmpersand(physical.tokens.back());
        if (trailingAmp) physical.tokens.pop_back();
        // A leading "&" on the very first non-empty line has nothing to join, so that line starts
        // a logical line of its own.
        if ((continues || leadingAmp) && !result.empty()) {
            LogicalLine& into = result.back();
            into.lastLine = lineNumber;
            for (Token& t : physical.tokens) into.tokens.push_back(std::move(t));
            if (physical.hasComment) {
                into.comment += physical.comment;
                into.hasComment = true;
            }
            // The earliest error is kept, along with its physical line number, across all the
            // joined lines.
            if (into.error.empty() && !physical.error.empty()) {
                into.error = physical.error;
                into.errorLine = physical.errorLine;
            }
        } else {
            result.push_back(std::move(physical));
        }
        continues = trailingAmp;
    }
    return result;
}

}  // namespace vireska::textbook
