#include "XtermLauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <signal.h>

namespace vireska {
namespace {

// Runs the program given as $1, then says that it has ended (with its exit
// code when that is not 0) and waits for one key before the window closes.
const QString kConsoleScript = QStringLiteral(
    u"\"$1\"\n"
    u"status=$?\n"
    u"echo\n"
    u"if [ \"$status\" -eq 0 ]; then\n"
    u"  printf '%s\\n' 'Το πρόγραμμα τελείωσε.'\n"
    u"else\n"
    u"  printf '%s %s\\n' 'Το πρόγραμμα τελείωσε με κωδικό εξόδου' \"$status\"\n"
    u"fi\n"
    u"printf '%s' 'Πατήστε ένα πλήκτρο για να κλείσει το παράθυρο...'\n"
    u"stty -icanon -echo min 1 2>/dev/null\n"
    u"dd bs=1 count=1 >/dev/null 2>&1\n");

// The terminal that Launch opened for `program` still runs: the process is
// alive, not a zombie waiting to be reaped, and still the one that was given
// `program` (a process id can be reused once the terminal has gone).
bool TerminalRuns(qint64 pid, const QString& program) {
    if (pid <= 0) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;  // no /proc: trust kill()
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;  // "pid (comm) S ..."
    if (state < 2 || state >= line.size() || line.at(state) == 'Z' || line.at(state) == 'X') return false;
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!commandLine.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> arguments = commandLine.readAll().split('\0');
    return arguments.contains(QFile::encodeName(program));
}

}  // namespace

XtermLauncher::XtermLauncher(QString terminal) : terminal_(std::move(terminal)) {}

QStringList XtermLauncher::Arguments(const QString& program) {
    return {
        QStringLiteral("-u8"),
        QStringLiteral("-fa"), QStringLiteral("DejaVu Sans Mono"),
        QStringLiteral("-fs"), QStringLiteral("12"),
        QStringLiteral("-T"), QFileInfo(program).fileName(),
        QStringLiteral("-e"), QStringLiteral("/bin/sh"), QStringLiteral("-c"), kConsoleScript,
        QStringLiteral("sh"), program,
    };
}

QString XtermLauncher::Launch(const QString& program, const QString& folder) {
    QProcess xterm;
    xterm.setProgram(terminal_);
    xterm.setArguments(Arguments(program));
    xterm.setWorkingDirectory(folder);
    qint64 pid = 0;
    if (!xterm.startDetached(&pid))
        return QStringLiteral("Cannot start %1: %2").arg(terminal_, xterm.errorString());
    terminals_.insert(program, pid);
    return {};
}

bool XtermLauncher::ConsoleOpen(const QString& program) const {
    return TerminalRuns(terminals_.value(program, 0), program);
}

std::unique_ptr<ConsoleLauncher> MakeConsoleLauncher() {
    return std::make_unique<XtermLauncher>();
}

}  // namespace vireska
