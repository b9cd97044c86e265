// `vireska-run --trace`: a ΓΛΩΣΣΑ program translated, run traced on the
// given input, and its trace table printed as tab-separated text (see
// TraceToTsv): the header row, then a row per step. The exit status is that
// of a plain run: 0 the program ran to its end, 1 translation errors (told
// on `err`), 3 no compiler or an internal fault, 4 compile errors (the
// compiler's messages on `err`), 5 a run-time error or no more input, 6 the
// time limit or the row limit ended it. The last row of the table tells
// every early end.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "TraceTable.h"
#include "vireska/Translator.h"

namespace vireska {

// `sourceLines` in Windows-1253; `input` what ΔΙΑΒΑΣΕ reads (UTF-8, one
// value per line).
int TraceCommand(const std::vector<std::string>& sourceLines, const std::string& documentName,
                 LanguageLevel level, const std::string& input, const TraceLimits& limits,
                 std::ostream& out, std::ostream& err);

}  // namespace vireska
