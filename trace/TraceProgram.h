// The trace build: the Pascal of a successful translation with calls that
// record every step of a run (the ΓΛΩΣΣΑ line, the values it gives, the
// conditions it tests) for the trace table. The Code pane keeps the clean
// translation; this text is built and run in a work folder of its own,
// beside the run-time unit that does the recording.
//
// How a traced program talks to the unit: the unit's routines are named
// "vireska_..." and its record file, input file, step limit and seconds
// are the program's four arguments (see TraceTable.h for the records).
#pragma once

#include <string>
#include <vector>

#include "vireska/Translator.h"

namespace vireska {

// The name of the run-time unit (and of its source file, with ".pas").
extern const char* const TraceUnitName;

// The Pascal source of the run-time unit (ASCII).
std::string TraceUnitSource();

// The traced program: one entry per Code pane line of `result` (which must
// be a translation without errors), in the translator's code page, with
// the recording calls added on the lines they belong to, so that a compiler
// message still names the line of the clean translation.
std::vector<std::string> BuildTracedProgram(const TranslationResult& result);

}  // namespace vireska
