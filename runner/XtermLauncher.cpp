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

// A process that has ended but has not been reaped yet counts as gone.
bool ProcessRuns(qint64 pid) {
    if (pid <= 0) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;  // no /proc: trust kill()
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(')') + 2;  // "pid (comm) S ..."
    return state >= 2 && state < line.size() && line.at(state) != 'Z' && line.at(state) != 'X';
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
    return ProcessRuns(terminals_.value(program, 0));
}

std::unique_ptr<ConsoleLauncher> MakeConsoleLauncher() {
    return std::make_unique<XtermLauncher>();
}

}  // namespace vireska
