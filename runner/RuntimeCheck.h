// The run-time check: a small Pascal unit that the build adds to every
// program (fpc -Fa), leaving the Pascal text that the pupil reads as it is.
// When the program stops on a run-time error, the unit flushes the program's
// output, finds the Pascal line of the fault from the program's line
// information, turns it into the ΓΛΩΣΣΑ line through a table that the build
// writes beside it, prints a Greek explanation on standard error and leaves
// the same in a small report file for the window.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ConsoleText.h"
#include "SourceMap.h"

namespace vireska {

// The unit's name ("vireskacheck"): no work file may take it.
QString RuntimeCheckUnitName();

// The files of the check in `folder` (its source, its table, and what the
// compiler makes of them in the same folder), for removal after a build.
QStringList RuntimeCheckFiles(const QString& folder);

// Writes the unit and its table into `folder`. `pascalFile` is the program's
// Pascal file; `reportFile` where the program leaves its report (empty: none).
// Returns an empty string, or why the files could not be written.
QString WriteRuntimeCheck(const QString& folder, const QString& pascalFile, const QString& reportFile,
                          const SourceMap& map, ConsoleCodePage codePage);

// What the compiler needs to add the unit from `folder`.
QStringList RuntimeCheckArguments(const QString& folder);

// The Greek sentence for a run-time error code ("διαίρεση με το μηδέν");
// `onArrayLine` when the line works with an array (code 201).
QString RuntimeErrorSentence(int code, bool onArrayLine = false);

// What a program left in its report file.
struct RuntimeReport {
    int glossaLine = 0;    // 0 when the fault lies on no known ΓΛΩΣΣΑ line
    QString sentence;      // what happened
    QStringList details;   // the line's text, the values involved
};

// The report at `path`, or nothing when there is none or it is unreadable.
std::optional<RuntimeReport> ReadRuntimeReport(const QString& path);

// The report as lines of the SourceDebug pane: "Name(8) Σφάλμα: ..." (which a
// click leads from) and its details, indented.
QStringList RuntimeReportPaneLines(const RuntimeReport& report, const QString& documentName);

}  // namespace vireska
