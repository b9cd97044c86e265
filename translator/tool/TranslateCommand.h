// What vireska-translate does with its files, apart from main(): each file
// is read, translated and written out, and the worst outcome is the exit code.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "CommandLine.h"

namespace vireska::tool {

// Translates one file ("-" for standard input) and writes the Pascal text to
// `out` and the messages to `err`, both in UTF-8. Returns its exit code.
ExitCode TranslateOneFile(const std::string& path, bool utf8, bool textbook, std::istream& in,
                          std::ostream& out,
                          std::ostream& err);

// Runs the whole command line (already parsed): help, version or the files
// in turn, each headed by "==> FILE <==" when there are several, on both
// streams so that each reads alone; once only when `sameDestination` says
// that both streams end up in the same place (one terminal, one file).
// Returns the exit code.
int RunTool(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
            bool sameDestination = false);

// The full run from raw arguments (without the program's name), usage
// errors included: what main() calls.
int RunToolWithArguments(const std::vector<std::string>& arguments, std::istream& in,
                         std::ostream& out, std::ostream& err, bool sameDestination = false);

}  // namespace vireska::tool
