// The trace table (πίνακας τιμών) of a recorded run, as pupils draw it: one
// row per executed line that gave a value, tested a condition or wrote
// something; a column per variable in declaration order (array elements
// added as they are first set, "Π[3]"), then the condition and the output;
// a cell holds a value only on the row where it was given.
//
// The records that a traced run writes (see TraceProgram.h), one per line:
//   L<line>                  a step begins at that ΓΛΩΣΣΑ line
//   C<0|1>                   the step's condition was false / true
//   V<var> <i> <j> <value>   variable number <var> (its index in the
//                            translation's list) or its element [i] / [i, j]
//                            (i = j = 0 for a simple variable) was given a
//                            value: an integer in decimal, a real as the
//                            decimal of its 64 bits, a logical 0/1, a text
//                            as <length>:<bytes>
//   O<length>:<bytes>        the step wrote these bytes
//   R<code>                  a run-time error ended the run
//   E<kind>                  the end: 0 normal, s step limit, t time limit,
//                            i no more input, r run-time error
//   P<line> <length>:<name>  (after L) the step enters subprogram <name>
//   Q                        (after L) the step returns from the subprogram
// The values of a subprogram's locals name variables whose scope is that
// subprogram.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vireska/Translator.h"

namespace vireska {

// Why a traced run ended.
enum class TraceEnding { Normal, StepLimit, TimeLimit, OutOfInput, RuntimeError, NoEnd };

// The limits a run was given, for the texts of its last row.
struct TraceLimits {
    long long steps = 10000;
    int seconds = 5;
};

struct TraceColumn {
    std::string title;  // UTF-8: "Α", "Π[3]", "ΠΙΝ[1, 2]"
    std::string scope;  // UTF-8: the subprogram of a local, "" for the main program's
    int variable = 0;   // index into the translation's variables
    int i = 0, j = 0;   // the element, 0 for a simple variable
};

struct TraceCell {
    int column = 0;  // index into TraceTable::columns
    std::string text;
};

struct TraceRow {
    enum class Kind { Step, Call, Return, End };
    Kind kind = Kind::Step;
    int line = 0;                  // the ΓΛΩΣΣΑ line
    int depth = 0;                 // subprogram calls open at this row (0: the main program)
    std::string scope;             // a call's or return's subprogram (UTF-8)
    std::vector<TraceCell> cells;  // the values given on this row, by column
    std::string condition;         // "", "ΑΛΗΘΗΣ" or "ΨΕΥΔΗΣ"
    std::string output;            // what the row wrote, without its line end
    std::string message;           // a call, a return, or the account of an early end
};

struct TraceTable {
    std::vector<TraceColumn> columns;  // the variable columns only
    std::vector<TraceRow> rows;
    TraceEnding ending = TraceEnding::NoEnd;
    int runtimeError = 0;

    // "Γραμμή", the variable columns (a local as "ΥΠΟΠΡΟΓΡΑΜΜΑ: Χ"),
    // "Συνθήκη", "Έξοδος".
    std::vector<std::string> Header() const;
    // The text of one cell of the whole table (columns as in Header).
    std::string Cell(std::size_t row, std::size_t column) const;
    // The value of every variable column after `row`: what it was given
    // last at or before that row ("" for none yet); a subprogram's locals
    // as its innermost open call has them.
    std::vector<std::string> ValuesAt(std::size_t row) const;
};

// The table of a run from its record file. `ending` is used when the
// records have no end (the run was stopped from outside: `TimeLimit`, or
// it ended unexpectedly: `NoEnd`).
TraceTable ReadTrace(std::string_view records, const std::vector<DeclaredVariable>& variables,
                     const TraceLimits& limits, TraceEnding missingEnd = TraceEnding::NoEnd);

// A real as ΓΛΩΣΣΑ writes it: plain decimal, at most 15 significant
// digits, no exponent, no trailing zeros ("2.5", "3", "-0.001").
std::string FormatReal(double value);

// The Greek account of a run-time error code of the compiled program.
std::string RuntimeErrorText(int code);

// The table as tab-separated text: the header, then a line per row; tabs
// and line breaks inside a cell become blanks.
std::string TraceToTsv(const TraceTable& table);
// The table as CSV (RFC 4180: commas, CR LF, quotes where needed), UTF-8
// with a byte-order mark so that spreadsheets read the Greek.
std::string TraceToCsv(const TraceTable& table);

}  // namespace vireska
