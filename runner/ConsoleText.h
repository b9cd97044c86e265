// The text that passes between the build and the console: the Pascal file,
// written in the code page of the console that will run the program, and
// the compiler's console output, read back into a pane. The one place that
// knows which code page this platform's console speaks.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vireska {

enum class ConsoleCodePage {
    OemGreek,  // code page 737: the Windows console on a Greek system
    Utf8,      // the terminals of Linux and other Unix systems
};

// The code page of the consoles on this platform.
ConsoleCodePage PlatformConsoleCodePage();

// The lines of a pane's plain text: a final line break does not start
// another line, and an empty text has no lines at all.
QStringList PaneLines(const QString& text);

// The Pascal file: every line in the console's code page, each followed by
// CR LF, the last one too; nothing else.
QByteArray PascalFileBytes(const QStringList& lines, ConsoleCodePage codePage);

// The compiler's captured output as pane text, with every CR LF CR made CR LF.
QString CompilerOutputText(const QByteArray& output, ConsoleCodePage codePage);

// One left-to-right pass over non-overlapping CR LF CR, each made CR LF; a
// replacement is not scanned again.
QString CollapseCrLfCr(const QString& text);

}  // namespace vireska
