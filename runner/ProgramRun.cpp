/*
 * Compiles a translated program and then runs it as a job of its own on this process's terminal.
 * CompileProgram writes the Pascal file into the caller's folder and the run-time check unit
 * beside it, runs the compiler there with only its standard output captured, and judges success by
 * whether the program file now exists. RunProgram forks and execs that program in a fresh process
 * group and hands it the terminal's foreground when this process holds it. It polls for the
 * program's end against an optional deadline and a stop flag, then reads the report file that the
 * check unit leaves on a run-time error. RunProgram takes its program and report paths from
 * CompileProgram's result.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "ConsoleText.h"

namespace vireska {
namespace {

// Gives the terminal's foreground to `group`, as a shell does for a job.
void GiveTerminalTo(pid_t group) {
    // SIGTTOU is ignored around tcsetpgrp because a caller that is not in the foreground group
    // would otherwise be stopped by it: the child right after setpgid, or this process taking the
    // terminal back. The previous handling is restored afterwards.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGTTOU, &ignore, &previous);
    tcsetpgrp(STDIN_FILENO, group);
    sigaction(SIGTTOU, &previous, nullptr);
}

// These signals mean the run was interrupted from outside rather than failing on its own.
// RunProgram reports them as Stopped, and any other terminating signal (SIGSEGV, for example) as a
// runtime error.
bool SignalStops(int signal) {
    return signal == SIGINT || signal == SIGTERM || signal == SIGHUP || signal == SIGQUIT || signal == SIGKILL;
}

}  // namespace

CompiledProgram CompileProgram(const CompilerSetup& compiler, const QString& folder, const QString& baseName,
                               const QStringList& pascalLines, const SourceMap& map) {
    // `compiled` starts with built false. Each early return below leaves a reason in `problem` and
    // no program path.
    CompiledProgram compiled;
    const QDir dir(folder);
    // All three work files share `baseName`. The report path derives from the program path, so
    // "prog.exe" gives "prog.exe.report".
    const WorkFiles files{dir.absoluteFilePath(baseName + QStringLiteral(".pas")),
                          dir.absoluteFilePath(baseName + QStringLiteral(".exe")),
                          dir.absoluteFilePath(baseName + QStringLiteral(".o"))};
    compiled.pascalFile = files.Pascal;
    compiled.reportFile = files.Program + QStringLiteral(".report");

    // QSaveFile writes to a temporary file and replaces the .pas only on commit, so a failed write
    // leaves no half-written source behind.
    QSaveFile pascal(files.Pascal);
    const QByteArray bytes = PascalFileBytes(pascalLines, PlatformConsoleCodePage());
    if (!pascal.open(QIODevice::WriteOnly) || pascal.write(bytes) != bytes.size() || !pascal.commit()) {
        compiled.problem = QStringLiteral("cannot write %1: %2").arg(files.Pascal, pascal.errorString());
        return compiled;
    }
    // A non-empty string from WriteRuntimeCheck means the unit or its table could not be written,
    // and the build stops there.
    compiled.problem = WriteRuntimeCheck(folder, files.Pascal, compiled.reportFile, map, PlatformConsoleCodePage());
    if (!compiled.problem.isEmpty()) return compiled;
    // This is checked before the process starts, so a missing compiler part gets a message that
    // names it instead of a generic start failure.
    if (const std::optional<QString> missing = FirstMissingFile(compiler)) {
        compiled.problem = QStringLiteral("the Free Pascal compiler is missing (%1)").arg(*missing);
        return compiled;
    }

    QProcess process;
    process.setProgram(compiler.Program);
    process.setArguments(CompilerArguments(files, RuntimeCheckArguments(folder)));
    process.setWorkingDirectory(folder);
    // Input from the null device keeps the compiler from waiting on the terminal. Its standard
    // error is discarded, so only standard output reaches `compiled.output`.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(30000)) {
        compiled.problem = QStringLiteral("cannot start %1: %2").arg(compiler.Program, process.errorString());
        return compiled;
    }
    // Output is drained every 100 ms while the compiler runs. Only the start has a time limit (30
    // s); the compile itself has none.
    QByteArray output;
    while (!process.waitForFinished(100)) output += process.readAllStandardOutput();
    // This picks up whatever arrived between the last poll and the exit.
    output += process.readAllStandardOutput();
    compiled.output = CompilerOutputText(output, PlatformConsoleCodePage());
    // Success is judged by the program file's existence, not by the compiler's exit code.
    compiled.built = QFile::exists(files.Program);
    if (compiled.built) compiled.program = files.Program;
    return compiled;
}

ProgramRun RunProgram(const CompiledProgram& compiled, std::optional<double> timeoutSeconds,
                      const volatile std::sig_atomic_t* stop) {
    ProgramRun run;
    // The previous report is removed so that a report read after this run is not one left by an
    // earlier run in the same place.
    QFile::remove(compiled.reportFile);
    // execv needs the path in the local 8-bit file name encoding. It is computed before the fork
    // and used by the child.
    const QByteArray path = QFile::encodeName(compiled.program);
    // The terminal is handed over only when standard input is a terminal and this process's group
    // is its foreground group. With piped input, or as a background job, the child runs without
    // taking the terminal.
    const bool interactive = isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp();

    const pid_t child = fork();
    // A failed fork returns the default run: End::FailedToStart with exitCode -1.
    if (child < 0) return run;
    if (child == 0) {
        // The child becomes leader of a group whose id is its own pid, so the parent's
        // kill(-child) reaches it and everything it starts.
        setpgid(0, 0);
        if (interactive) GiveTerminalTo(getpid());
        char* const arguments[] = {const_cast<char*>(path.constData()), nullptr};
        execv(path.constData(), arguments);
        // _exit skips the atexit handlers of the parent's copied state. The parent reads 127
        // without a report as FailedToStart.
        _exit(127);
    }
    setpgid(child, child);  // also here: whichever of the two runs first
    if (interactive) GiveTerminalTo(child);

    using Clock = std::chrono::steady_clock;
    // With no timeout the deadline is time_point::max, so the comparison below never fires. For
    // example, 2.5 s becomes a steady_clock duration of 2500 ms added to now.
    const auto deadline = timeoutSeconds ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                              std::chrono::duration<double>(*timeoutSeconds))
                                         : Clock::time_point::max();
    int status = 0;
    bool killed = false;
    for (;;) {
        // Polling with WNOHANG every 10 ms lets the loop watch the deadline and the stop flag,
        // which a blocking wait could not.
        const pid_t ended = waitpid(child, &status, WNOHANG);
        // A waitpid error other than EINTR (ECHILD, for example) also ends the loop.
        if (ended == child || (ended < 0 && errno != EINTR)) break;
        const bool timedOut = Clock::now() >= deadline;
        if (timedOut || (stop && *stop)) {
            // A negative pid signals the whole group. The blocking wait that follows is retried on
            // EINTR until it reaps the child.
            kill(-child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
            run.end = timedOut ? ProgramRun::End::TimedOut : ProgramRun::End::Stopped;
            killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(-child, SIGKILL);  // nothing of the program's group outlives it
    // The foreground goes back to this process's group only after the child is gone.
    if (interactive) GiveTerminalTo(getpgrp());
    // A killed run returns without reading a report, and exitCode stays -1.
    if (killed) return run;

    // The report is read before the status is judged, because its presence turns even exit code 0
    // into RuntimeError.
    run.report = ReadRuntimeReport(compiled.reportFile);
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
        // Exit 0 with no report gives Normally. Exit 201 with a report gives RuntimeError. Exit
        // 127 with no report gives FailedToStart, which also covers a program that itself exits
        // with 127.
        run.end = run.exitCode == 0 && !run.report ? ProgramRun::End::Normally : ProgramRun::End::RuntimeError;
        if (run.exitCode == 127 && !run.report) run.end = ProgramRun::End::FailedToStart;
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
        // A signal death leaves exitCode at -1 and records only the signal.
        run.end = SignalStops(run.signal) ? ProgramRun::End::Stopped : ProgramRun::End::RuntimeError;
    }
    return run;
}

}  // namespace vireska
