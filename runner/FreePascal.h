// The Free Pascal compiler as the build uses it: where it lies, the files it
// needs to compile a translated program, and its command line.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "WorkFiles.h"

namespace vireska {

struct CompilerSetup {
    QString Program;            // the compiler to start (full path), e.g. /usr/bin/fpc
    QString FilesFolder;        // the folder that RequiredFiles are relative to
    QStringList RequiredFiles;  // tested in this order before every compile
};

// The run-time units that a translated program pulls in, by name ("math").
// A source file of the same name beside the program would be taken for the
// unit itself.
QStringList RuntimeUnitNames();

// Finds the "fpc" on the search path and, through its own answers (version,
// processor, system), the real compiler and the run-time units that a
// translated program uses (system, objpas, math, sysutils and theirs).
// Without an fpc, Program is empty.
CompilerSetup LocateFreePascal();

// The first of the compiler's files that is missing: the compiler program,
// then RequiredFiles in order. Nothing when all are there.
std::optional<QString> FirstMissingFile(const CompilerSetup& setup);

// "-l -vi -Xs", the run-time checks (range, overflow, input/output, stack)
// with line information, then where the object and program files go and
// their names, then `moreOptions`, then the Pascal file: one argument each,
// never through a shell.
QStringList CompilerArguments(const WorkFiles& files, const QStringList& moreOptions = {});

}  // namespace vireska
