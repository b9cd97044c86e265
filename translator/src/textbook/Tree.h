// The textbook level's program tree: what the parser builds, the checker
// annotates with types and names, and the emitter writes as Pascal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "textbook/Lexer.h"

namespace vireska::textbook {

enum class Type { Integer, Real, Text, Logical, Error };

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

enum class ExprKind { Integer, Real, Text, Logical, Name, Call, Unary, Binary, Paren };

// Binary and unary operators. Comparison operators keep their ΓΛΩΣΣΑ
// spelling in `op`; arithmetic uses "+", "-", "*", "/", "^", "div", "mod";
// logical "and", "or", "not".
struct Expr {
    ExprKind kind = ExprKind::Integer;
    std::string text;          // literal text, operator, or the name as written
    std::string key;           // folded name
    Kw builtin = Kw::None;     // a built-in function call
    std::vector<ExprPtr> args;  // operands, indices or arguments
    bool indexed = false;      // Name with [ ]
    bool called = false;       // Name with ( )
    int line = 0;
    // Filled by the checker.
    Type type = Type::Error;
    std::string pascal;        // Pascal name of a Name / Call
    bool isArrayWhole = false; // a whole array (an argument)
};

struct Block;

enum class StmtKind { Comment, Assign, Read, Write, If, While, Repeat, For, Select, Call };

struct Branch {  // one ΑΝ/ΑΛΛΙΩΣ_ΑΝ/ΑΛΛΙΩΣ part
    ExprPtr condition;  // null for ΑΛΛΙΩΣ
    int line = 0;
    std::string comment;
    bool hasComment = false;
    std::unique_ptr<Block> body;
};

enum class LabelKind { Value, Range, Compare };

struct CaseLabel {
    LabelKind kind = LabelKind::Value;
    std::string op;  // for Compare
    ExprPtr first, second;
};

struct Stmt {
    StmtKind kind = StmtKind::Comment;
    int line = 0;
    int lastLine = 0;  // the statement line's last line (continued with &)
    int endLine = 0;  // the closing line of a block statement
    std::string comment;
    bool hasComment = false;
    std::string endComment;
    bool endHasComment = false;
    std::vector<ExprPtr> exprs;  // Assign: target, value; Read/Write: items; Call: args;
                                 // While/Repeat/Select: condition/selector; For: counter, from, to, step
    std::string name;            // Call: subprogram as written
    std::string key;
    bool newline = true;         // ΓΡΑΨΕ versus ΓΡΑΦΕ
    std::vector<Branch> branches;  // If; Select: one per ΠΕΡΙΠΤΩΣΗ
    std::vector<std::vector<CaseLabel>> labels;  // Select: labels of each branch (empty for ΑΛΛΙΩΣ)
    std::unique_ptr<Block> body;  // While, Repeat, For
    // Filled by the checker.
    std::string pascal;  // Call: Pascal name
    std::vector<std::string> copyTemps;  // Call: per argument, the variable that carries it, or ""
    bool caseForm = false;  // Select: a Pascal case statement serves
    std::string selectTemp;  // Select: the variable that holds a selector calling a function
    bool stepIsConstant = false;
    double stepValue = 0;
};

struct Block {
    std::vector<Stmt> stmts;
};

enum class UnitKind { Program, Procedure, Function };

enum class DeclKind { Comment, ConstSection, VarSection, Constant, Group };

struct VarDecl {
    std::string name;
    std::string key;
    std::vector<ExprPtr> sizes;
    int line = 0;
    // Filled by the checker.
    std::string pascal;
    std::vector<long long> dims;
    bool isParam = false;
    std::string shapeType;  // the named array type it is declared with, if any
};

struct Decl {
    DeclKind kind = DeclKind::Comment;
    int line = 0;
    std::string comment;
    bool hasComment = false;
    Type type = Type::Integer;     // Group
    std::vector<VarDecl> vars;     // Group; Constant: one entry (name)
    ExprPtr value;                 // Constant
};

struct Unit {
    UnitKind kind = UnitKind::Program;
    std::string name;
    std::string key;
    int line = 0;  // header line
    std::string headerComment;
    bool headerHasComment = false;
    std::vector<std::pair<int, std::string>> leadingComments;  // comment lines before the header
    std::vector<std::string> params;  // as written
    std::vector<std::string> paramKeys;
    Type result = Type::Error;  // Function
    std::vector<Decl> decls;
    int beginLine = 0;
    std::string beginComment;
    bool beginHasComment = false;
    Block body;
    int endLine = 0;
    std::string endComment;
    bool endHasComment = false;
    // Filled by the checker.
    std::string pascal;
    std::vector<std::string> paramPascal;
    std::vector<Type> paramTypes;
    std::vector<std::vector<long long>> paramDims;
    std::vector<std::string> paramTypeNames;  // Pascal type of each parameter
    std::vector<bool> paramByRef;             // a procedure's parameter that it changes
    std::vector<std::pair<std::string, Type>> temps;  // variables that carry shared arguments
    bool resultVariable = false;  // a function that reads its own value keeps it in glossa_result
};

struct ProgramTree {
    std::vector<Unit> units;  // the program first, then the subprograms in source order
    std::vector<std::pair<int, std::string>> trailingComments;
};

}  // namespace vireska::textbook
