// Statement lines: a checked ΓΛΩΣΣΑ statement becomes one indented Pascal
// line (two for a case label that closes the label before it), and the block
// counters and levels follow the block words.
#include <algorithm>

#include "Expression.h"
#include "Statement.h"
#include "Text.h"
#include "TranslationState.h"

namespace vireska {

namespace {

constexpr Cp1253Text kExpected = " αναμένεται"_cp;
constexpr Cp1253Text kThenExpected = "'ΤΟΤΕ' αναμένεται"_cp;
constexpr Cp1253Text kFromExpected = "'ΑΠΟ' αναμένεται"_cp;
constexpr Cp1253Text kToExpected = "'ΜΕΧΡΙ' αναμένεται"_cp;
constexpr Cp1253Text kRepeatExpected = "'ΕΠΑΝΑΛΑΒΕ' αναμένεται"_cp;
constexpr Cp1253Text kThen = "ΤΟΤΕ"_cp;
constexpr Cp1253Text kSpaceRepeat = " ΕΠΑΝΑΛΑΒΕ"_cp;
constexpr Cp1253Text kSpaceFrom = " ΑΠΟ "_cp;
constexpr Cp1253Text kSpaceTo = " ΜΕΧΡΙ "_cp;
constexpr Cp1253Text kTo = "ΜΕΧΡΙ"_cp;
constexpr Cp1253Text kDownwardStep = "ΜΕ_ΒΗΜΑ -1"_cp;
constexpr Cp1253Text kTan = "ΕΦ("_cp;
constexpr Cp1253Text kWriteOnly = "ΓΡΑΦΕ"_cp;

// The counters that a block word moves.
enum class TCounter { None, If, Loop, Repeat, Select };

// The words that an opening line must hold besides its block word.
enum class TCompanion { None, Then, FromTo, Repeat };

// One row of the block words: a line that begins with `word` (as a whole
// word, so "ΑΝ" alone opens a conditional too) moves `counter` by `step`
// and must hold its `companion` words.
struct TBlockWord {
    Cp1253Text word;
    TCounter counter;
    int step;
    TCompanion companion;
};

constexpr TBlockWord kBlockWords[] = {
    {"ΑΝ"_cp, TCounter::If, +1, TCompanion::Then},
    {"ΑΛΛΙΩΣ_ΑΝ"_cp, TCounter::None, 0, TCompanion::Then},
    {"ΤΕΛΟΣ_ΑΝ"_cp, TCounter::If, -1, TCompanion::None},
    {"ΓΙΑ"_cp, TCounter::Loop, +1, TCompanion::FromTo},
    {"ΟΣΟ"_cp, TCounter::Loop, +1, TCompanion::Repeat},
    {"ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"_cp, TCounter::Loop, -1, TCompanion::None},
    {"ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"_cp, TCounter::Repeat, +1, TCompanion::None},
    {"ΜΕΧΡΙΣ_ΟΤΟΥ"_cp, TCounter::Repeat, -1, TCompanion::None},
    {"ΕΠΙΛΕΞΕ"_cp, TCounter::Select, +1, TCompanion::None},
    {"ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"_cp, TCounter::Select, -1, TCompanion::None},
};

// The statement words that must be followed by a space for their phrase to
// apply; written straight before a bracket or a sign they get one.
constexpr Cp1253Text kLeadingWords[] = {
    "ΑΝ"_cp,      "ΑΛΛΙΩΣ_ΑΝ"_cp, "ΓΙΑ"_cp,   "ΟΣΟ"_cp,       "ΜΕΧΡΙΣ_ΟΤΟΥ"_cp,
    "ΔΙΑΒΑΣΕ"_cp, "ΓΡΑΨΕ"_cp,     "ΓΡΑΦΕ"_cp, "ΕΠΙΛΕΞΕ"_cp,   "ΠΕΡΙΠΤΩΣΗ"_cp,
};

// The statement words that an expression must follow, up to `end` (or to
// the line's end): "ΑΝ ΤΟΤΕ" or "ΕΠΙΛΕΞΕ" alone would give Pascal without
// its condition or selector.
struct TExpressionFrame {
    Cp1253Text word;
    Cp1253Text end;
};

constexpr TExpressionFrame kExpressionFrames[] = {
    {"ΑΝ"_cp, "ΤΟΤΕ"_cp},         {"ΑΛΛΙΩΣ_ΑΝ"_cp, "ΤΟΤΕ"_cp}, {"ΟΣΟ"_cp, "ΕΠΑΝΑΛΑΒΕ"_cp},
    {"ΜΕΧΡΙΣ_ΟΤΟΥ"_cp, ""_cp},    {"ΕΠΙΛΕΞΕ"_cp, ""_cp},       {"ΠΕΡΙΠΤΩΣΗ"_cp, ""_cp},
    {"ΓΙΑ"_cp, ""_cp},  // its counter, start and end value: see below
};
constexpr Cp1253Text kFor = "ΓΙΑ"_cp;
constexpr Cp1253Text kExpressionExpected = "Έκφραση αναμένεται"_cp;

// The words that begin a statement other than an assignment.
constexpr Cp1253Text kStatementWords[] = {
    "ΔΙΑΒΑΣΕ"_cp,         "ΓΡΑΨΕ"_cp,           "ΓΡΑΦΕ"_cp,       "ΑΝ"_cp,
    "ΑΛΛΙΩΣ_ΑΝ"_cp,       "ΑΛΛΙΩΣ"_cp,          "ΤΕΛΟΣ_ΑΝ"_cp,    "ΓΙΑ"_cp,
    "ΟΣΟ"_cp,             "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"_cp, "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"_cp, "ΜΕΧΡΙΣ_ΟΤΟΥ"_cp,
    "ΕΠΙΛΕΞΕ"_cp,         "ΠΕΡΙΠΤΩΣΗ"_cp,       "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"_cp,
};
constexpr Cp1253Text kAssignmentExpected = "'<-' αναμένεται"_cp;
constexpr Cp1253Text kArrowMisuse = "Ακατάλληλη χρήση του '<-'"_cp;

// The block words that make a line of their own: "ΤΕΛΟΣ_ΑΝ Α" or
// "ΑΛΛΙΩΣ ΑΝ Α > 0 ΤΟΤΕ" would give Pascal with a stray statement after the
// block word.
constexpr Cp1253Text kStandAloneWords[] = {
    "ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ"_cp,  "ΑΛΛΙΩΣ"_cp,         "ΤΕΛΟΣ_ΑΝ"_cp,
    "ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"_cp, "ΑΡΧΗ_ΕΠΑΝΑΛΗΨΗΣ"_cp, "ΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ"_cp,
};
constexpr Cp1253Text kElse = "ΑΛΛΙΩΣ"_cp;
constexpr Cp1253Text kElseIf = "ΑΛΛΙΩΣ_ΑΝ"_cp;
constexpr Cp1253Text kSpaceIf = " ΑΝ"_cp;

// The words that close a statement line and must have a space before them.
constexpr Cp1253Text kTrailingWords[] = {"ΤΟΤΕ"_cp, "ΕΠΑΝΑΛΑΒΕ"_cp, "ΜΕ_ΒΗΜΑ -1"_cp};

bool IsWordByte(char c) { return IsWordChar(static_cast<unsigned char>(c)); }

bool EndsWithWord(std::string_view text, std::string_view word) {
    if (!text.ends_with(word)) return false;
    size_t before = text.size() - word.size();
    return before == 0 || !IsWordByte(word.front()) || !IsWordByte(text[before - 1]);
}

std::string Indentation(int32_t level) { return std::string(std::max(level, 0) * 2, ' '); }

// A statement word written straight against a bracket or sign ("ΑΝ(Α > 0)",
// "ΓΡΑΨΕ(Α)", "(Α > 0)ΤΟΤΕ") is spaced off, so that it reads as the
// statement word it is.
std::string SpaceStatementWords(std::string line) {
    for (const Cp1253Text& word : kLeadingWords) {
        std::string_view text = word.view();
        if (line.size() > text.size() && line.starts_with(text) &&
            !IsWordByte(line[text.size()]) && line[text.size()] != ' ') {
            line.insert(text.size(), " ");
            break;
        }
    }
    for (const Cp1253Text& word : kTrailingWords) {
        std::string_view text = word.view();
        if (EndsWithWord(line, text) && line.size() > text.size()) {
            char before = line[line.size() - text.size() - 1];
            if (before != ' ' && !IsWordByte(before)) line.insert(line.size() - text.size(), " ");
            break;
        }
    }
    return line;
}

int32_t& CounterOf(TTranslationState& state, TCounter counter) {
    switch (counter) {
    case TCounter::If: return state.IfDepth;
    case TCounter::Loop: return state.LoopDepth;
    case TCounter::Repeat: return state.RepeatDepth;
    default: return state.SelectDepth;
    }
}

// A line that begins with a block word opens or closes its block; the
// opening lines of ΑΝ, ΑΛΛΙΩΣ_ΑΝ, ΓΙΑ and ΟΣΟ must hold their companion
// words. A missing companion is reported, the line is translated all the
// same.
void CountBlockWords(TTranslationState& state, const std::string& line, int32_t lineNumber) {
    const TBlockWord* row = std::find_if(std::begin(kBlockWords), std::end(kBlockWords),
                                         [&](const TBlockWord& block) {
                                             return BeginsWithWord(line, block.word.view());
                                         });
    if (row == std::end(kBlockWords)) return;
    if (row->counter != TCounter::None) CounterOf(state, row->counter) += row->step;
    switch (row->companion) {
    case TCompanion::Then:
        if (!EndsWithWord(line, kThen.view())) ReportError(state, kThenExpected.str(), lineNumber);
        break;
    case TCompanion::FromTo:
        if (line.find(kSpaceFrom.view()) == std::string::npos)
            ReportError(state, kFromExpected.str(), lineNumber);
        if (line.find(kSpaceTo.view()) == std::string::npos)
            ReportError(state, kToExpected.str(), lineNumber);
        break;
    case TCompanion::Repeat:
        if (!line.ends_with(kSpaceRepeat.view()))
            ReportError(state, kRepeatExpected.str(), lineNumber);
        break;
    case TCompanion::None: break;
    }
}

// A block word that makes a line of its own must stand alone; what follows
// it is reported, naming the word ("ΑΛΛΙΩΣ ΑΝ" names "ΑΛΛΙΩΣ_ΑΝ").
void CheckStandAloneWord(TTranslationState& state, const std::string& line, int32_t lineNumber) {
    for (const Cp1253Text& word : kStandAloneWords) {
        if (!BeginsWithWord(line, word.view())) continue;
        if (line.size() == word.size) return;
        bool elseIf = word.view() == kElse.view() &&
                      BeginsWithWord(std::string_view(line).substr(word.size), kSpaceIf.view());
        ReportError(state, Quote((elseIf ? kElseIf : word).view()) + kExpected.str(),
                    lineNumber);
        return;
    }
}

// How many times `text` occurs in the line outside its literals.
size_t CountInCode(std::string_view line, std::string_view text) {
    size_t count = 0;
    bool inLiteral = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\'') inLiteral = !inLiteral;
        if (!inLiteral && line.substr(i).starts_with(text)) ++count;
    }
    return count;
}

// A line that begins with no statement word is an assignment and must hold
// the arrow once: "Χ = 5" or a lone expression would give Pascal that is no
// statement. Any other statement holds no arrow ("ΑΝ Α<-1 ΤΟΤΕ" would
// assign inside the condition).
void CheckStatementForm(TTranslationState& state, const std::string& line, int32_t lineNumber) {
    size_t arrows = CountInCode(line, "<-");
    bool statementWord = std::any_of(
        std::begin(kStatementWords), std::end(kStatementWords),
        [&](const Cp1253Text& word) { return BeginsWithWord(line, word.view()); });
    if (!statementWord && arrows == 0)
        ReportError(state, kAssignmentExpected.str(), lineNumber);
    else if (arrows > (statementWord ? 0u : 1u))
        ReportError(state, kArrowMisuse.str(), lineNumber);
}

// A statement word that an expression must follow has one: the text between
// the word and the word that ends the expression is not blank. In a counted
// loop the start and end values are tested as well.
void CheckExpressionPresent(TTranslationState& state, const std::string& line,
                            int32_t lineNumber) {
    for (const TExpressionFrame& frame : kExpressionFrames) {
        if (!BeginsWithWord(line, frame.word.view())) continue;
        std::string_view rest = std::string_view(line).substr(frame.word.size);
        std::vector<std::string_view> parts;
        if (frame.word.view() == kFor.view()) {
            size_t from = rest.find(kSpaceFrom.view()), to = rest.find(kSpaceTo.view());
            if (from == std::string_view::npos || to == std::string_view::npos || to < from)
                return;  // the missing companion word is reported already
            std::string_view last = rest.substr(to + kSpaceTo.size);
            if (last.ends_with(kDownwardStep.view()))
                last.remove_suffix(kDownwardStep.size);
            parts = {rest.substr(0, from), rest.substr(from + kSpaceFrom.size,
                                                       to - from - kSpaceFrom.size),
                     last};
        } else {
            if (frame.end.size > 0 && EndsWithWord(rest, frame.end.view()))
                rest.remove_suffix(frame.end.size);
            parts = {rest};
        }
        for (std::string_view part : parts)
            if (TrimBoth(part).empty()) ReportError(state, kExpressionExpected.str(), lineNumber);
        return;
    }
}

// Writes every power of a piece as a call of power, in one pass: each
// power opens "power(" where its base begins, its "^" becomes ", " and it
// closes where its exponent ends. Powers nest (a chained exponent, a power
// inside a bracket), so their calls nest the same way.
std::string RewritePowers(const std::string& piece) {
    std::vector<size_t> carets;
    for (size_t i = 0; i < piece.size(); ++i)
        if (piece[i] == '^') carets.push_back(i);
    if (carets.empty()) return piece;
    std::vector<int> opens(piece.size() + 1, 0), closes(piece.size() + 1, 0);
    std::vector<bool> isCaret(piece.size(), false);
    for (const TPowerSpan& span : FindPowerSpans(piece, carets, piece.size())) {
        if (span.start == std::string::npos || span.end == std::string::npos) continue;
        ++opens[span.start];
        ++closes[span.end];
        isCaret[span.caret] = true;
    }
    std::string result;
    result.reserve(piece.size() + 8 * carets.size());
    for (size_t i = 0; i <= piece.size(); ++i) {
        result.append(closes[i], ')');
        for (int k = 0; k < opens[i]; ++k) result += "power(";
        if (i == piece.size()) break;
        if (isCaret[i])
            result += ", ";
        else
            result += piece[i];
    }
    return result;
}

// The Pascal ending of a rewritten line, and what the line's beginning
// says about case labels.
struct TEnding {
    std::string text = ";";
    bool isCaseLabel = false;
    bool closesSelection = false;
};

TEnding ChooseEnding(TTranslationState& state, std::string& line) {
    TEnding ending;
    if (line.starts_with("readln(") || line.starts_with("writeln(") ||
        line.starts_with("write(")) {
        ending.text = ");";
    } else if (line.starts_with("for ") || line.starts_with("while ")) {
        ending.text = " do begin";
    } else if (line.starts_with("if ") || line.starts_with("else ") ||
               BeginsWithWord(line, "end else") || BeginsWithWord(line, "repeat")) {
        ending.text.clear();
    } else if (line.starts_with("case ")) {
        ending.text = " of";
        state.InCaseLabel = true;
    } else if (line.starts_with("end;")) {
        ending.text = ": begin";
        ending.isCaseLabel = true;
        line.erase(0, 4);
    } else if (BeginsWithWord(line, "end end")) {
        ending.closesSelection = true;
    }
    return ending;
}

// The items of "readln(" + items: split at the commas outside brackets.
std::vector<std::string> ReadItems(std::string_view items) {
    std::vector<std::string> result(1);
    int depth = 0;
    for (char c : items) {
        if (c == '[' || c == '(') ++depth;
        if (c == ']' || c == ')') --depth;
        if (c == ',' && depth == 0) {
            result.emplace_back();
            continue;
        }
        result.back() += c;
    }
    for (std::string& item : result) item = TrimBoth(item);
    return result;
}

// A text read with readln takes the rest of its line, so a text followed by
// other items would swallow them: then every item gets a readln of its own
// ("readln(a); readln(praxi); readln(v);"). Other reads stay as they are.
std::string ReadLinePerItem(const TTranslationState& state, const std::string& text) {
    const std::vector<std::string> items = ReadItems(std::string_view(text).substr(7));
    bool textBeforeOthers = false;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const std::string name = items[i].substr(0, items[i].find('['));
        if (state.TextNames.count(FoldName(TrimBoth(name)))) textBeforeOthers = true;
    }
    if (!textBeforeOthers) return text;
    std::string result;
    for (std::size_t i = 0; i < items.size(); ++i)
        result += (i ? "); readln(" : "readln(") + items[i];
    return result;
}

// A line that opens a block raises the level of the lines after it.
bool OpensBlock(std::string_view text) {
    return text.starts_with("for ") || text.starts_with("while ") || text.starts_with("if ") ||
           BeginsWithWord(text, "else") || BeginsWithWord(text, "end else") ||
           BeginsWithWord(text, "repeat") || text.starts_with("case ");
}

// A comment becomes a Pascal comment; braces inside it would end or nest
// the Pascal comment early, so they become parentheses.
std::string PascalComment(std::string_view comment) {
    std::string text(comment.substr(1));
    std::replace(text.begin(), text.end(), '{', '(');
    std::replace(text.begin(), text.end(), '}', ')');
    return " {" + text + "}";
}

// Rewrites the line's code between its literals, leaving the literals as
// they are.
std::string RewriteAroundLiterals(const std::string& line, const TLineContext& context) {
    if (context.QuoteCount == 0) return TranslateCodePiece(line, context);
    std::string result;
    size_t start = 0;
    bool inLiteral = false;
    while (true) {
        size_t quote = line.find('\'', start);
        std::string piece = line.substr(start, quote == std::string::npos ? quote : quote - start);
        result += inLiteral ? piece : TranslateCodePiece(piece, context);
        if (quote == std::string::npos) break;
        result += '\'';
        inLiteral = !inLiteral;
        start = quote + 1;
    }
    return result;
}

void RecordLineIndent(TTranslationState& state, int32_t lineNumber) {
    if (lineNumber < 1) return;
    if (state.LineIndent.size() < static_cast<size_t>(lineNumber))
        state.LineIndent.resize(lineNumber, 0);
    state.LineIndent[lineNumber - 1] = state.IndentLevel;
}

}  // namespace

bool BeginsWithWord(std::string_view text, std::string_view word) {
    if (word.empty() || !text.starts_with(word)) return false;
    return text.size() == word.size() || !IsWordByte(word.back()) ||
           !IsWordByte(text[word.size()]);
}

std::string ReplaceWholeWords(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    bool checkBefore = IsWordByte(from.front()), checkAfter = IsWordByte(from.back());
    std::string result;
    size_t pos = 0;
    for (size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, found + 1)) {
        if (found < pos) continue;
        size_t end = found + from.size();
        if (checkBefore && found > 0 && IsWordByte(text[found - 1])) continue;
        if (checkAfter && end < text.size() && IsWordByte(text[end])) continue;
        result.append(text.substr(pos, found - pos)).append(to);
        pos = end;
        found = end - 1;
    }
    return result.append(text.substr(pos));
}

// A piece of statement code without literals becomes Pascal: powers become
// calls of power, a downward loop counts with downto, then the phrase rows.
std::string TranslateCodePiece(const std::string& piece, const TLineContext& context) {
    std::string text = context.PowerCount > 0 ? RewritePowers(piece) : piece;
    if (text.ends_with(kDownwardStep.view())) text = ReplaceWholeWords(text, kTo.view(), "downto");
    for (size_t k = 0; k < GlossaPhrases.size(); ++k)
        text = ReplaceWholeWords(text, GlossaPhrases[k], PascalPhrases[k]);
    return text;
}

// A statement line of the body becomes its Pascal line, indented at the
// current level; block words move the counters and the level.
std::string TranslateStatement(TTranslationState& state, const std::string& line,
                               TLineContext& context) {
    context.CommentFound = false;
    context.CommentPos = -1;
    if (!CheckExpression(state, line, context.LineNumber, context)) return {};
    std::string text = line;
    std::string commentText;
    if (context.CommentFound) {
        size_t cut = static_cast<size_t>(context.CommentPos - 1);
        commentText = PascalComment(std::string_view(line).substr(cut));
        text = TrimRight(std::string_view(line).substr(0, cut));
    }
    text = SpaceStatementWords(text);
    CountBlockWords(state, text, context.LineNumber);
    CheckStandAloneWord(state, text, context.LineNumber);
    CheckExpressionPresent(state, text, context.LineNumber);
    CheckStatementForm(state, text, context.LineNumber);
    if (std::string problem = ExpressionSyntaxProblem(text); !problem.empty())
        ReportError(state, problem, context.LineNumber);
    text = GroupLogicalOperands(text);
    if (text.find(kTan.view()) != std::string::npos || context.PowerCount > 0)
        state.UsesMath = true;
    // "ΓΡΑΦΕ" alone writes nothing: it has no phrase of its own.
    text = text == kWriteOnly.view() ? "write" : RewriteAroundLiterals(text, context);

    TEnding ending = ChooseEnding(state, text);
    if (text.starts_with("readln(")) text = ReadLinePerItem(state, text);
    if (BeginsWithWord(text, "end") || BeginsWithWord(text, "until"))
        --state.IndentLevel;
    else if (ending.isCaseLabel && !state.InCaseLabel)
        --state.IndentLevel;
    if (ending.closesSelection) --state.IndentLevel;
    RecordLineIndent(state, context.LineNumber);

    std::string caseClose;
    if (ending.isCaseLabel) {
        if (state.InCaseLabel)
            state.InCaseLabel = false;  // the first label has none before it to close
        else
            caseClose = Indentation(state.IndentLevel) + "end;\r\n";
    }
    std::string body = caseClose + Indentation(state.IndentLevel) + text;
    if (OpensBlock(TrimLeft(body)) || ending.isCaseLabel) ++state.IndentLevel;
    return body + ending.text + commentText;
}

}  // namespace vireska
