// The program's frame, declarations and statements. Each statement line is
// parsed from its tokens; block statements read the lines of their blocks
// recursively. A faulty line is reported and skipped; a block opener whose
// own line is faulty still reads its block, so that its closer matches.
#include "textbook/Parser.h"

#include <algorithm>
#include <initializer_list>

#include "textbook/Cursor.h"

namespace vireska::textbook {

namespace {

// Keywords that end a block or a unit: a line that begins with one of them
// belongs to an enclosing statement, never to the block being read.
constexpr Kw Closers[] = {Kw::ElseIf, Kw::Else,       Kw::EndIf,        Kw::EndLoop,
                          Kw::Until,  Kw::Case,       Kw::EndSelect,    Kw::EndProgram,
                          Kw::EndProcedure, Kw::EndFunction, Kw::Procedure, Kw::Function};

// Linear search over the short closer table.
bool IsCloser(Kw k) { return std::find(std::begin(Closers), std::end(Closers), k) != std::end(Closers); }

// Gives None for a line with no tokens or whose first token is a name, number, text or symbol.
Kw FirstKeyword(const LogicalLine& line) {
    if (line.tokens.empty() || line.tokens.front().kind != Tok::Keyword) return Kw::None;
    return line.tokens.front().keyword;
}

// Takes a possibly null Peek result. It is true only for keywords marked as built-in functions.
bool IsFunctionWord(const Token* t) {
    if (!t || t->kind != Tok::Keyword) return false;
    const KeywordEntry* entry = FindKeyword(t->key);
    return entry && entry->builtinFunction;
}

// A line with no tokens and no lexical error can only hold a comment, because the lexer yields no
// line for empty ones. A token-less line with an error is not a comment line.
bool IsCommentLine(const LogicalLine& line) {
    return line.tokens.empty() && line.error.empty();
}

// Maps both the plural group words and the singular type words. Each caller then rejects whichever
// of the two forms it does not accept.
Type GroupType(Kw k) {
    switch (k) {
        case Kw::Integers: case Kw::IntegerType: return Type::Integer;
        case Kw::Reals: case Kw::RealType: return Type::Real;
        case Kw::Texts: case Kw::TextType: return Type::Text;
        case Kw::Logicals: case Kw::LogicalType: return Type::Logical;
        default: return Type::Error;
    }
}

// The phases of one unit, in the order they come.
enum class Phase { Header, Sections, Constants, Variables, Body, Ended };

// Walks lines_ with a single index, at_. Every parse method consumes the lines it handles by
// advancing at_, and leaves a line unconsumed when an enclosing method must read it. awaited_
// stacks the closer sets of all open blocks.
class ProgramParser {
public:
    ProgramParser(const std::vector<LogicalLine>& lines, int lastLine, Diagnostics& diag)
        : lines_(lines), lastLine_(lastLine), diag_(diag) {}

    // The first unit is always parsed as the program, even when its first line is wrong;
    // HeaderLine reports that. Subprogram units follow.
    ProgramTree Run() {
        ProgramTree tree;
        Unit program;
        program.kind = UnitKind::Program;
        ParseUnit(program);
        tree.units.push_back(std::move(program));
        std::vector<std::pair<int, std::string>> comments;
        while (!AtEnd()) {
            const LogicalLine& line = Line();
            const Kw first = FirstKeyword(line);
            if (first == Kw::Procedure || first == Kw::Function) {
                Unit unit;
                unit.kind = first == Kw::Procedure ? UnitKind::Procedure : UnitKind::Function;
                // Comment lines collected since the previous unit become this unit's leading
                // comments.
                unit.leadingComments = std::move(comments);
                comments.clear();
                ParseUnit(unit);
                tree.units.push_back(std::move(unit));
                continue;
            }
            // Text after the program that is no subprogram is ignored.
            if (IsCommentLine(line)) comments.emplace_back(line.firstLine, line.comment);
            // A stray non-comment line is dropped without a report and does not clear the comments
            // collected so far.
            ++at_;
        }
        tree.trailingComments = std::move(comments);
        return tree;
    }

private:
    bool AtEnd() const { return at_ >= lines_.size(); }
    const LogicalLine& Line() const { return lines_[at_]; }
    void Report(int line, const std::string& message) { diag_.Report(line, message); }

    // Runs `parse` over the current line's tokens; a LineError is reported
    // on the line. Returns false on an error.
    template <typename F>
    bool OnLine(const LogicalLine& line, F parse) {
        // A lexical error is reported on its own errorLine, and the tokens are not parsed.
        if (!line.error.empty()) {
            Report(line.errorLine, line.error);
            return false;
        }
        // pos belongs to this call, so each line is parsed from its first token.
        std::size_t pos = 0;
        Cursor cursor(line.tokens, pos);
        try {
            parse(cursor);
        } catch (const LineError& error) {
            // Parse errors are reported on the first physical line of the logical line.
            Report(line.firstLine, error.message);
            return false;
        }
        return true;
    }

    // ---- units --------------------------------------------------------

    void ParseUnit(Unit& unit) {
        // HeaderLine and DeclarationLine each return the next phase. They advance at_ themselves,
        // or leave the line in place to be re-read in the new phase. The loop ends once the body
        // has begun.
        Phase phase = Phase::Header;
        while (!AtEnd() && phase != Phase::Body) {
            const LogicalLine& line = Line();
            // Comments before the header go to leadingComments. Later ones become Comment
            // declarations, so that they keep their place among the declarations.
            if (IsCommentLine(line)) {
                if (phase == Phase::Header) {
                    unit.leadingComments.emplace_back(line.firstLine, line.comment);
                } else {
                    Decl d;
                    d.kind = DeclKind::Comment;
                    d.line = line.firstLine;
                    d.comment = line.comment;
                    unit.decls.push_back(std::move(d));
                }
                ++at_;
                continue;
            }
            phase = phase == Phase::Header ? HeaderLine(unit, line) : DeclarationLine(unit, line, phase);
        }
        // The lines ran out before the body. Phase is still Header only when no header line was
        // found at all.
        if (phase != Phase::Body) {
            Report(lastLine_, Expected(KeywordSpelling(phase == Phase::Header ? Kw::Program : Kw::Begin)));
            return;
        }
        const Kw end = unit.kind == UnitKind::Program     ? Kw::EndProgram
                       : unit.kind == UnitKind::Procedure ? Kw::EndProcedure
                                                          : Kw::EndFunction;
        // Only `end` is awaited here, because no block is open around a unit. So found differs
        // from it only when the text ran out.
        const Kw found = ParseBlock(unit.body, {end});
        if (found != end) {
            Report(AtEnd() ? lastLine_ : Line().firstLine, Expected(KeywordSpelling(end)));
            return;
        }
        const LogicalLine& line = Line();
        unit.endLine = line.firstLine;
        unit.endComment = line.comment;
        unit.endHasComment = line.hasComment;
        // The end line may repeat the program name, compared by folded key. A built-in function
        // word is allowed there, as it is in the header. Subprogram end lines must hold the
        // keyword alone.
        OnLine(line, [&](Cursor& c) {
            c.Next();
            if (unit.kind == UnitKind::Program && (c.IsName() || IsFunctionWord(c.Peek()))) {
                const Token& name = c.Next();
                if (name.key != unit.key)
                    throw LineError{"Το όνομα μετά το 'ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ' πρέπει να είναι "_cp.str() +
                                    Quote(unit.name)};
            }
            c.ExpectEnd();
        });
        // The end line is consumed even when faulty, so that Run continues after it.
        ++at_;
    }

    // The first line of a unit: its header.
    Phase HeaderLine(Unit& unit, const LogicalLine& line) {
        // The line and comments are recorded even when the header is wrong, so the unit still has
        // a position.
        unit.line = line.firstLine;
        unit.headerComment = line.comment;
        unit.headerHasComment = line.hasComment;
        const Kw want = unit.kind == UnitKind::Program     ? Kw::Program
                        : unit.kind == UnitKind::Procedure ? Kw::Procedure
                                                           : Kw::Function;
        const Kw first = FirstKeyword(line);
        // On a wrong first word the unit goes on unnamed. A section or ΑΡΧΗ line is left
        // unconsumed for DeclarationLine; any other line is dropped.
        if (first != want) {
            Report(line.firstLine, Expected(KeywordSpelling(want)));
            // A section or the body keyword is read in its own right.
            if (first == Kw::Constants || first == Kw::Variables || first == Kw::Begin)
                return Phase::Sections;
            ++at_;
            return Phase::Sections;
        }
        OnLine(line, [&](Cursor& c) {
            c.Next();
            // The program's name is never used again: even a built-in
            // function's name (Ε) will do.
            const Token& name = unit.kind == UnitKind::Program && IsFunctionWord(c.Peek())
                                    ? c.Next()
                                    : c.ExpectName();
            unit.name = name.text;
            unit.key = name.key;
            if (unit.kind == UnitKind::Program) {
                c.ExpectEnd();
                return;
            }
            // No brackets and "()" both give no parameters; "(a, b)" gives two. A parameter must
            // be a name.
            if (c.AcceptSym("(") && !c.AcceptSym(")")) {
                do {
                    const Token& p = c.ExpectName();
                    unit.params.push_back(p.text);
                    unit.paramKeys.push_back(p.key);
                } while (c.AcceptSym(","));
                c.ExpectSym(")");
            }
            // A function's result must be a singular type word. The plural group words, any other
            // token, and the end of the line all throw. The type token is consumed only after the
            // check.
            if (unit.kind == UnitKind::Function) {
                c.ExpectSym(":");
                const Token* t = c.Peek();
                const Type type = t && t->kind == Tok::Keyword ? GroupType(t->keyword) : Type::Error;
                if (type == Type::Error || t->keyword == Kw::Integers || t->keyword == Kw::Reals ||
                    t->keyword == Kw::Texts || t->keyword == Kw::Logicals)
                    throw LineError{"Τύπος συνάρτησης αναμένεται: ΑΚΕΡΑΙΑ, ΠΡΑΓΜΑΤΙΚΗ, ΧΑΡΑΚΤΗΡΑΣ ή ΛΟΓΙΚΗ"_cp.str()};
                c.Next();
                unit.result = type;
            }
            c.ExpectEnd();
        });
        ++at_;
        return Phase::Sections;
    }

    // Returning Body without advancing at_ means ParseBlock re-reads the line as the first
    // statement.
    Phase DeclarationLine(Unit& unit, const LogicalLine& line, Phase phase) {
        const Kw first = FirstKeyword(line);
        Decl decl;
        decl.line = line.firstLine;
        decl.comment = line.comment;
        decl.hasComment = line.hasComment;
        // ΑΡΧΗ is accepted in any phase after the header, so both sections are optional.
        if (first == Kw::Begin) {
            OnLine(line, [](Cursor& c) {
                c.Next();
                c.ExpectEnd();
            });
            unit.beginLine = line.firstLine;
            unit.beginComment = line.comment;
            unit.beginHasComment = line.hasComment;
            ++at_;
            return Phase::Body;
        }
        // ΣΤΑΘΕΡΕΣ after ΜΕΤΑΒΛΗΤΕΣ is an error, and so is a repeated section. Either way the
        // section is recorded and the phase switched, so the lines below it are still read as its
        // entries.
        if (first == Kw::Constants || first == Kw::Variables) {
            const bool constants = first == Kw::Constants;
            OnLine(line, [&](Cursor& c) {
                c.Next();
                c.ExpectEnd();
                if (constants && phase == Phase::Variables)
                    throw LineError{"Οι 'ΣΤΑΘΕΡΕΣ' γράφονται πριν από τις 'ΜΕΤΑΒΛΗΤΕΣ'"_cp.str()};
                if (constants ? phase == Phase::Constants : phase == Phase::Variables)
                    throw LineError{"Απροσδόκητο "_cp.str() + Quote(line.tokens.front().text)};
            });
            decl.kind = constants ? DeclKind::ConstSection : DeclKind::VarSection;
            unit.decls.push_back(std::move(decl));
            ++at_;
            return constants ? Phase::Constants : Phase::Variables;
        }
        // A plural group word starts a variable group. Outside the Variables phase the error is
        // thrown before any name is read, so the declaration is dropped.
        const Type group = GroupType(first);
        if (group != Type::Error && first != Kw::IntegerType && first != Kw::RealType &&
            first != Kw::TextType && first != Kw::LogicalType) {
            decl.kind = DeclKind::Group;
            decl.type = group;
            const bool ok = OnLine(line, [&](Cursor& c) {
                if (phase != Phase::Variables) throw LineError{Expected(KeywordSpelling(Kw::Variables))};
                ParseGroup(c, decl);
            });
            // The names of a faulty line are still declared, so that their
            // uses raise no further errors.
            if (ok || !decl.vars.empty()) unit.decls.push_back(std::move(decl));
            ++at_;
            return phase;
        }
        // In the Constants phase, a line that does not begin with a keyword is read as name =
        // expression. A faulty constant is dropped entirely.
        if (phase == Phase::Constants && first == Kw::None) {
            decl.kind = DeclKind::Constant;
            const bool ok = OnLine(line, [&](Cursor& c) {
                const Token& name = c.ExpectName();
                VarDecl var;
                var.name = name.text;
                var.key = name.key;
                var.line = name.line;
                decl.vars.push_back(std::move(var));
                c.ExpectSym("=");
                decl.value = Expression(c);
                c.ExpectEnd();
            });
            if (ok) unit.decls.push_back(std::move(decl));
            ++at_;
            return phase;
        }
        // A closer, a line not starting with a keyword outside Constants, or any unmatched keyword
        // inside Variables. Only the first two end the declarations, with the line left
        // unconsumed; other keywords under ΜΕΤΑΒΛΗΤΕΣ are skipped and the phase kept.
        if (IsCloser(first) || first == Kw::None || phase == Phase::Variables) {
            // A statement or a closer before "ΑΡΧΗ": the body began without it.
            Report(line.firstLine, phase == Phase::Variables || phase == Phase::Constants
                                       ? Expected(KeywordSpelling(Kw::Begin))
                                       : "'ΣΤΑΘΕΡΕΣ ή ΜΕΤΑΒΛΗΤΕΣ' αναμένεται"_cp.str());
            if (first == Kw::None || IsCloser(first)) return Phase::Body;
            ++at_;
            return phase;
        }
        // A statement keyword such as a write or a loop in the Sections or Constants phase. The
        // body is taken to start at it, and the line is re-read as a statement.
        Report(line.firstLine, Expected(KeywordSpelling(Kw::Begin)));
        return Phase::Body;
    }

    // Reads the group word, ":", then comma-separated names, each with optional bracketed
    // dimension expressions. A keyword in a name's place is skipped together with any bracketed
    // part, and its error is saved. The rest of the line is still declared into decl, which the
    // caller keeps on failure.
    void ParseGroup(Cursor& c, Decl& decl) {
        c.Next();
        c.ExpectSym(":");
        std::string keywordName;  // a keyword used as a name: reported after the line
        do {
            // Only the first keyword is skipped this way. A second one reaches the plain
            // ExpectName below and throws at once.
            if (const Token* t = c.Peek(); t && t->kind == Tok::Keyword && keywordName.empty()) {
                try {
                    c.ExpectName();
                } catch (const LineError& error) {
                    keywordName = error.message;
                }
                c.Next();
                if (c.AcceptSym("[")) {
                    while (!c.AtEnd() && !c.AcceptSym("]")) c.Next();
                }
                continue;
            }
            const Token& name = c.ExpectName();
            VarDecl var;
            var.name = name.text;
            var.key = name.key;
            var.line = name.line;
            if (c.AcceptSym("[")) {
                do {
                    // The dimension is parsed on the cursor's own tokens and position, so the
                    // cursor continues after the expression.
                    var.sizes.push_back(ParseExpression(c.Tokens(), c.Position()));
                } while (c.AcceptSym(","));
                c.ExpectSym("]");
            }
            decl.vars.push_back(std::move(var));
        } while (c.AcceptSym(","));
        // A trailing-token error takes precedence over the saved keyword error, which is thrown
        // only once the rest of the line is well formed.
        c.ExpectEnd();
        if (!keywordName.empty()) throw LineError{keywordName};
    }

    // ---- statements ---------------------------------------------------

    // Reads statements until a line that closes this block or an enclosing
    // one; returns that line's keyword (the line is not consumed), or
    // Kw::None at the end of the text.
    Kw ParseBlock(Block& block, std::initializer_list<Kw> ends) {
        // Blocks nest through the call stack: beyond a depth no program
        // needs, the rest of the text is one error.
        if (awaited_.size() >= MaxBlockDepth) {
            // Moving at_ to the end stops all parsing. Each enclosing block then finds the text
            // ended and reports its own missing closer at lastLine_.
            Report(AtEnd() ? lastLine_ : Line().firstLine, "Πάρα πολλές εντολές η μία μέσα στην άλλη"_cp.str());
            at_ = lines_.size();
            return Kw::None;
        }
        // A closer matches if any open block awaits it. For example, in ΑΝ ... ΟΣΟ ... ΤΕΛΟΣ_ΑΝ,
        // the loop body stops at ΤΕΛΟΣ_ΑΝ, the loop reports its missing closer, and ΤΕΛΟΣ_ΑΝ still
        // closes the ΑΝ.
        awaited_.emplace_back(ends);
        Kw found = Kw::None;
        while (!AtEnd()) {
            const LogicalLine& line = Line();
            if (IsCommentLine(line)) {
                Stmt s;
                s.kind = StmtKind::Comment;
                s.line = line.firstLine;
                s.comment = line.comment;
                s.hasComment = true;
                block.stmts.push_back(std::move(s));
                ++at_;
                continue;
            }
            const Kw first = FirstKeyword(line);
            // A line with a lexical error never closes a block. It goes on to ParseStatement,
            // where OnLine reports the error and the line is skipped.
            if (line.error.empty() && IsCloser(first)) {
                const bool awaited = std::any_of(awaited_.begin(), awaited_.end(), [&](const auto& set) {
                    return std::find(set.begin(), set.end(), first) != set.end();
                });
                if (awaited) {
                    found = first;
                    break;
                }
                // A closer that no open block awaits is reported and dropped, and reading
                // continues.
                Report(line.firstLine, "Απροσδόκητο "_cp.str() + Quote(KeywordSpelling(first)));
                ++at_;
                continue;
            }
            ParseStatement(block, line);
        }
        // Popped on every path out of the loop, so enclosing blocks see only their own sets.
        awaited_.pop_back();
        return found;
    }

    Stmt StartStmt(StmtKind kind, const LogicalLine& line) {
        Stmt s;
        s.kind = kind;
        s.line = line.firstLine;
        s.lastLine = line.lastLine;
        s.comment = line.comment;
        s.hasComment = line.hasComment;
        return s;
    }

    // The closing line of a block statement: it must be `closer` alone.
    void CloseBlock(Stmt& s, Kw found, Kw closer) {
        if (found != closer) {
            Report(AtEnd() ? lastLine_ : Line().firstLine, Expected(KeywordSpelling(closer)));
            return;
        }
        const LogicalLine& line = Line();
        s.endLine = line.firstLine;
        s.endComment = line.comment;
        s.endHasComment = line.hasComment;
        // The ΜΕΧΡΙΣ_ΟΤΟΥ line holds the loop's condition, which ParseRepeat has already parsed
        // and checked.
        if (closer != Kw::Until) {
            OnLine(line, [](Cursor& c) {
                c.Next();
                c.ExpectEnd();
            });
        }
        // The closer line is consumed even when faulty.
        ++at_;
    }

    // Block statements are read by their own parsers, which consume their lines. Every other line
    // is a simple statement: a faulty one is dropped, but its line is still consumed.
    void ParseStatement(Block& block, const LogicalLine& line) {
        switch (FirstKeyword(line)) {
            case Kw::If: return ParseIf(block, line);
            case Kw::While: return ParseWhile(block, line);
            case Kw::RepeatBegin: return ParseRepeat(block, line);
            case Kw::For: return ParseFor(block, line);
            case Kw::Select: return ParseSelect(block, line);
            default: break;
        }
        // Assign is only a starting kind; SimpleStatement sets the actual one.
        Stmt s = StartStmt(StmtKind::Assign, line);
        const bool ok = OnLine(line, [&](Cursor& c) { SimpleStatement(c, s); });
        ++at_;
        if (ok) block.stmts.push_back(std::move(s));
    }

    ExprPtr Expression(Cursor& c) { return ParseExpression(c.Tokens(), c.Position()); }

    // An assignable place: a name with optional indexes, never a call.
    ExprPtr Target(Cursor& c) {
        const Token& name = c.ExpectName();
        auto e = std::make_unique<Expr>();
        e->kind = ExprKind::Name;
        e->text = name.text;
        e->key = name.key;
        e->line = name.line;
        if (c.AcceptSym("[")) {
            e->indexed = true;
            do {
                e->args.push_back(Expression(c));
            } while (c.AcceptSym(","));
            c.ExpectSym("]");
        }
        return e;
    }

    void SimpleStatement(Cursor& c, Stmt& s) {
        // A token is always present here, because token-less lines are comments or are rejected by
        // OnLine before this runs.
        const Token& first = *c.Peek();
        if (first.kind == Tok::Name) {
            // Looks one token ahead: a name directly followed by "(" is a procedure call written
            // without the call keyword.
            if (c.IsSym("(", 1)) throw LineError{"Μια διαδικασία καλείται με 'ΚΑΛΕΣΕ'"_cp.str()};
            s.kind = StmtKind::Assign;
            s.exprs.push_back(Target(c));
            if (!c.AcceptSym("<-")) throw LineError{Expected("<-")};
            s.exprs.push_back(Expression(c));
            c.ExpectEnd();
            return;
        }
        if (first.kind != Tok::Keyword) throw LineError{"Εντολή αναμένεται"_cp.str()};
        switch (first.keyword) {
            case Kw::Read:
                c.Next();
                s.kind = StmtKind::Read;
                // With nothing after the keyword, exprs stays empty; the same holds for the write
                // statements below.
                if (!c.AtEnd()) {
                    do {
                        s.exprs.push_back(Target(c));
                    } while (c.AcceptSym(","));
                }
                break;
            case Kw::Write:
            case Kw::WriteNoNewline:
                c.Next();
                s.kind = StmtKind::Write;
                // The two write keywords share StmtKind::Write; newline tells them apart.
                s.newline = first.keyword == Kw::Write;
                if (!c.AtEnd()) {
                    do {
                        s.exprs.push_back(Expression(c));
                    } while (c.AcceptSym(","));
                }
                break;
            case Kw::Call: {
                c.Next();
                s.kind = StmtKind::Call;
                const Token& name = c.ExpectName();
                s.name = name.text;
                s.key = name.key;
                // Arguments follow the header rule: none, "()", or a bracketed list of
                // expressions.
                if (c.AcceptSym("(") && !c.AcceptSym(")")) {
                    do {
                        s.exprs.push_back(Expression(c));
                    } while (c.AcceptSym(","));
                    c.ExpectSym(")");
                }
                break;
            }
            default:
                throw LineError{"Απροσδόκητο "_cp.str() + Quote(first.text)};
        }
        c.ExpectEnd();
    }

    // Seeding found with If makes the first pass treat the opening line as a condition branch.
    // Each pass parses one header line, consumes it, then reads that branch's body.
    void ParseIf(Block& block, const LogicalLine& line) {
        Stmt s = StartStmt(StmtKind::If, line);
        Kw found = Kw::If;
        const LogicalLine* current = &line;
        while (found == Kw::If || found == Kw::ElseIf || found == Kw::Else) {
            Branch branch;
            branch.line = current->firstLine;
            branch.comment = current->comment;
            branch.hasComment = current->hasComment;
            const bool isElse = found == Kw::Else;
            OnLine(*current, [&](Cursor& c) {
                c.Next();
                if (!isElse) {
                    branch.condition = Expression(c);
                    c.ExpectKw(Kw::Then);
                }
                c.ExpectEnd();
            });
            ++at_;
            branch.body = std::make_unique<Block>();
            // An else branch awaits only ΤΕΛΟΣ_ΑΝ. Other branches also stop at ΑΛΛΙΩΣ_ΑΝ or
            // ΑΛΛΙΩΣ, which then start the next pass.
            found = isElse ? ParseBlock(*branch.body, {Kw::EndIf})
                           : ParseBlock(*branch.body, {Kw::ElseIf, Kw::Else, Kw::EndIf});
            s.branches.push_back(std::move(branch));
            // The closer line just found becomes the header of the next branch.
            if (found == Kw::ElseIf || found == Kw::Else) current = &Line();
            // After an else branch, anything but ΤΕΛΟΣ_ΑΝ belongs to an enclosing statement. The
            // loop ends, and CloseBlock reports the missing ΤΕΛΟΣ_ΑΝ.
            if (isElse && found != Kw::EndIf) break;
        }
        CloseBlock(s, found, Kw::EndIf);
        block.stmts.push_back(std::move(s));
    }

    // exprs[0] is the condition, followed by the repeat keyword. The body is read even when this
    // line is faulty, so that its closer still matches.
    void ParseWhile(Block& block, const LogicalLine& line) {
        Stmt s = StartStmt(StmtKind::While, line);
        OnLine(line, [&](Cursor& c) {
            c.Next();
            s.exprs.push_back(Expression(c));
            c.ExpectKw(Kw::Repeat);
            c.ExpectEnd();
        });
        ++at_;
        s.body = std::make_unique<Block>();
        CloseBlock(s, ParseBlock(*s.body, {Kw::EndLoop}), Kw::EndLoop);
        block.stmts.push_back(std::move(s));
    }

    void ParseRepeat(Block& block, const LogicalLine& line) {
        Stmt s = StartStmt(StmtKind::Repeat, line);
        OnLine(line, [](Cursor& c) {
            c.Next();
            c.ExpectEnd();
        });
        ++at_;
        s.body = std::make_unique<Block>();
        // The condition is parsed from the closer line before CloseBlock consumes it. If that line
        // is faulty or missing, exprs stays empty.
        const Kw found = ParseBlock(*s.body, {Kw::Until});
        if (found == Kw::Until) {
            OnLine(Line(), [&](Cursor& c) {
                c.Next();
                s.exprs.push_back(Expression(c));
                c.ExpectEnd();
            });
        }
        CloseBlock(s, found, Kw::Until);
        block.stmts.push_back(std::move(s));
    }

    // Compares a name token with a word by folded key, for phrases the lexer gives as plain names.
    bool IsWord(const Token* t, std::string_view upper) {
        return t && t->kind == Tok::Name && t->key == FoldKey(upper);
    }

    // exprs holds the counter, start and end, plus the step when present: three or four entries.
    // The step may follow the step keyword, or the two-word form below, which the lexer yields as
    // two names.
    void ParseFor(Block& block, const LogicalLine& line) {
        Stmt s = StartStmt(StmtKind::For, line);
        OnLine(line, [&](Cursor& c) {
            c.Next();
            s.exprs.push_back(Target(c));
            if (s.exprs[0]->indexed)
                throw LineError{"Ο μετρητής της 'ΓΙΑ' πρέπει να είναι απλή μεταβλητή"_cp.str()};
            c.ExpectKw(Kw::From);
            s.exprs.push_back(Expression(c));
            c.ExpectKw(Kw::To);
            s.exprs.push_back(Expression(c));
            if (c.AcceptKw(Kw::Step)) {
                s.exprs.push_back(Expression(c));
            } else if (IsWord(c.Peek(), "ΜΕ"_cp.view()) && IsWord(c.Peek(1), "ΒΗΜΑ"_cp.view())) {
                c.Next();
                c.Next();
                s.exprs.push_back(Expression(c));
            }
            c.ExpectEnd();
        });
        ++at_;
        s.body = std::make_unique<Block>();
        CloseBlock(s, ParseBlock(*s.body, {Kw::EndLoop}), Kw::EndLoop);
        block.stmts.push_back(std::move(s));
    }

    // Each label is either an operator and an expression (Compare), an expression (Value), or an
    // expression, "..", and an expression (Range). For example, "1..5, >10" gives Range(1, 5) and
    // Compare(">", 10).
    std::vector<CaseLabel> Labels(Cursor& c) {
        std::vector<CaseLabel> labels;
        do {
            CaseLabel label;
            for (std::string_view op : {"<=", ">=", "<>", "<", ">", "="}) {
                if (c.AcceptSym(op)) {
                    label.kind = LabelKind::Compare;
                    label.op = std::string(op);
                    break;
                }
            }
            label.first = Expression(c);
            // Only a label without an operator can become a range.
            if (label.kind == LabelKind::Value && c.AcceptSym("..")) {
                label.kind = LabelKind::Range;
                label.second = Expression(c);
            }
            labels.push_back(std::move(label));
        } while (c.AcceptSym(","));
        c.ExpectEnd();
        return labels;
    }

    // Lines before the first case are parsed into a throwaway block, and each non-comment
    // statement there is reported. Comments there are lost.
    void ParseSelect(Block& block, const LogicalLine& line) {
        Stmt s = StartStmt(StmtKind::Select, line);
        OnLine(line, [&](Cursor& c) {
            c.Next();
            s.exprs.push_back(Expression(c));
            c.ExpectEnd();
        });
        ++at_;
        Block before;
        Kw found = ParseBlock(before, {Kw::Case, Kw::EndSelect});
        for (const Stmt& stray : before.stmts)
            if (stray.kind != StmtKind::Comment)
                Report(stray.line, Expected(KeywordSpelling(Kw::Case)));
        bool elseSeen = false;
        while (found == Kw::Case) {
            const LogicalLine& caseLine = Line();
            Branch branch;
            branch.line = caseLine.firstLine;
            branch.comment = caseLine.comment;
            branch.hasComment = caseLine.hasComment;
            std::vector<CaseLabel> labels;
            // Copied before the lambda sets elseSeen, so the else case itself is not flagged.
            const bool wasElse = elseSeen;
            OnLine(caseLine, [&](Cursor& c) {
                c.Next();
                if (wasElse) throw LineError{"Η 'ΠΕΡΙΠΤΩΣΗ ΑΛΛΙΩΣ' είναι η τελευταία περίπτωση"_cp.str()};
                if (c.AcceptKw(Kw::Else)) {
                    elseSeen = true;
                    c.ExpectEnd();
                    return;
                }
                labels = Labels(c);
            });
            ++at_;
            branch.body = std::make_unique<Block>();
            found = ParseBlock(*branch.body, {Kw::Case, Kw::EndSelect});
            s.branches.push_back(std::move(branch));
            // Branches and labels are pushed in pairs, so branches[i] goes with labels[i]. Empty
            // labels mark the else case, or a case line that failed to parse.
            s.labels.push_back(std::move(labels));
        }
        CloseBlock(s, found, Kw::EndSelect);
        block.stmts.push_back(std::move(s));
    }

    // The depth counts open blocks across all units, through awaited_.
    static constexpr std::size_t MaxBlockDepth = 200;
    const std::vector<LogicalLine>& lines_;
    std::size_t at_ = 0;
    int lastLine_;
    Diagnostics& diag_;
    // One entry per open block, holding that block's closers, innermost last.
    std::vector<std::vector<Kw>> awaited_;
};

}  // namespace

// lastLine is the line used for errors found at the end of the text.
ProgramTree ParseProgram(const std::vector<LogicalLine>& lines, int lastLine, Diagnostics& diag) {
    ProgramParser parser(lines, lastLine, diag);
    return parser.Run();
}

}  // namespace vireska::textbook
