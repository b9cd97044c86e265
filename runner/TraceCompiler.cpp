// The compiler side of traced runs, apart from the translator's headers.
#include <optional>

#include "BuildRunner.h"
#include "FreePascal.h"

namespace vireska {


// Looked for again as long as it is incomplete, as the build does.
QString TraceCompiler() {
    static std::optional<CompilerSetup> setup;
    if (!setup || FirstMissingFile(*setup)) setup = LocateFreePascal();
    return FirstMissingFile(*setup) ? QString() : setup->Program;
}

QString TraceCompilerMissingMessage() { return BuildMessages::ProgramFilesMissing(); }

QString TraceCompilationErrorsMessage() { return BuildMessages::CompilationErrors(); }

}  // namespace vireska
