// The console window: the script that runs the program and waits for a key,
// and the tracking of the terminal that stays open.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "QStringPrinter.h"
#include "XtermLauncher.h"

namespace vireska {
namespace {

// The file is given owner-only read, write and execute permission, so it can be started directly.
// If the file cannot be opened, ASSERT_TRUE records a fatal failure but returns only from this
// helper; the calling test goes on.
void WriteProgram(const QString& path, const QByteArray& script) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(script);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Waits (without a time limit that a test could trip over on a slow
// machine) until the console is seen closed, or gives up after a minute.
bool SeenClosed(const XtermLauncher& launcher, const QString& program) {
    // The console is checked every 20 ms, and the wait gives up after 60000 ms.
    QElapsedTimer waited;
    waited.start();
    while (launcher.ConsoleOpen(program)) {
        if (waited.elapsed() > 60000) return false;
        QThread::msleep(20);
    }
    return true;
}

TEST(ConsoleScript, RunsTheProgramGivenAsAnArgumentAndSaysHowItEnded) {
    QTemporaryDir temp;
    const struct {
        int exitCode;
        const char* ending;
    } cases[] = {
        {0, "Το πρόγραμμα τελείωσε.\n"},
        {3, "Το πρόγραμμα τελείωσε με κωδικό εξόδου 3\n"},
    };
    for (const auto& c : cases) {
        // The path holds quotes, $x, a semicolon, parentheses, backticks and Greek. Any of these
        // would change a shell command they were pasted into, so the expected output only comes
        // back if the path reaches the script unchanged.
        const QString program = temp.path() + QString::fromUtf8("/it's \"$x\"; (1) `id` Γειά.exe");
        WriteProgram(program, QByteArray("#!/bin/sh\necho 'Γειά σου'\nexit ") + QByteArray::number(c.exitCode) + "\n");
        const QStringList arguments = XtermLauncher::Arguments(program);
        // The program must be passed as the last argument, not written into the script text.
        EXPECT_EQ(arguments.last(), program);
        // indexOf gives -1 when there is no "-e", which makes command 0. ASSERT_GT stops the test
        // in that case.
        const qsizetype command = arguments.indexOf(QStringLiteral("-e")) + 1;
        ASSERT_GT(command, 0);
        QProcess console;  // the terminal's part, without the terminal
        // Input comes from the null device, so the script does not wait on the test runner's
        // input. waitForFinished caps the wait at 30 s.
        console.setStandardInputFile(QProcess::nullDevice());
        console.start(arguments.at(command), arguments.mid(command + 1));
        ASSERT_TRUE(console.waitForFinished(30000));
        // The expected output is the program's own line, a blank line, the ending for its exit
        // code, and then the prompt with no newline after it.
        EXPECT_EQ(QString::fromUtf8(console.readAllStandardOutput()),
                  QString::fromUtf8("Γειά σου\n\n") + QString::fromUtf8(c.ending) +
                      QString::fromUtf8("Πατήστε ένα πλήκτρο για να κλείσει το παράθυρο..."));
    }
}

TEST(XtermLauncher, AConsoleCountsAsOpenUntilItsTerminalEnds) {
    QTemporaryDir temp;
    const QString flag = temp.path() + "/open";
    const QString terminal = temp.path() + "/terminal";
    WriteProgram(terminal, QByteArray("#!/bin/sh\nwhile [ -f '") + flag.toUtf8() + "' ]; do sleep 0.02; done\n");
    // The flag is made before Launch, so the terminal does not end at once.
    QFile(flag).open(QIODevice::WriteOnly);

    XtermLauncher launcher(terminal);
    const QString program = temp.path() + "/Kyklos.exe";
    EXPECT_FALSE(launcher.ConsoleOpen(program));
    // An empty string from Launch means the terminal started.
    EXPECT_EQ(launcher.Launch(program, temp.path()), QString());
    EXPECT_TRUE(launcher.ConsoleOpen(program));
    // Open consoles are tracked per program path, so a different program does not count as open.
    EXPECT_FALSE(launcher.ConsoleOpen(temp.path() + "/Other.exe"));
    // Removing the flag ends the terminal's loop, and the launcher must then see the console as
    // closed.
    QFile::remove(flag);
    EXPECT_TRUE(SeenClosed(launcher, program));
}

TEST(XtermLauncher, AMissingTerminalIsReported) {
    // A terminal path that does not exist makes Launch return a message that starts with the path.
    // Nothing is then tracked as open.
    XtermLauncher launcher(QStringLiteral("/nonexistent/xterm"));
    const QString failure = launcher.Launch(QStringLiteral("/tmp/Kyklos.exe"), QDir::tempPath());
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Cannot start /nonexistent/xterm: "))) << failure.toStdString();
    EXPECT_FALSE(launcher.ConsoleOpen(QStringLiteral("/tmp/Kyklos.exe")));
}

}  // namespace
}  // namespace vireska
