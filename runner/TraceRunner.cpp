/*
 * Writes three files into a fresh temporary folder: the translation's traced Pascal, the trace
 * unit and the input. It then compiles them there with the given compiler, runs the program with
 * the file paths and limits as its arguments, and reads the records file the program leaves into a
 * trace table. Each stage that fails returns at once with its status. A later stage therefore only
 * starts once the earlier one has succeeded. The QTemporaryDir removes the folder and everything
 * in it when RunTrace returns.
 */
#include "TraceRunner.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "ConsoleText.h"
#include "RuntimeCheck.h"
#include "TraceProgram.h"
#include "vireska/Codepage.h"

namespace vireska {

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when the file opened and every byte was written; a short write counts as a
    // failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Waits for the process, letting the window work meanwhile; kills it at the
// deadline. True when it ended by itself.
bool WaitFor(QProcess& process, QDeadlineTimer deadline,
             const std::function<void()>& processEvents) {
    // With a callback, each wait lasts 50 ms, so the window is served about twenty times a second;
    // without one, each wait lasts 200 ms.
    while (!process.waitForFinished(processEvents ? 50 : 200)) {
        // waitForFinished also returns false for a process that has already stopped, so NotRunning
        // ends the loop as an end by itself.
        if (process.state() == QProcess::NotRunning) return true;
        if (processEvents) processEvents();
        // The deadline is only checked between slices, so a kill can come up to one slice late.
        if (deadline.hasExpired()) {
            process.kill();
            // Gives the killed process up to 2 s to finish before returning.
            process.waitForFinished(2000);
            return false;
        }
    }
    return true;
}

// The traced Pascal, every line in UTF-8 (the code page of this platform's
// consoles, as the Code pane's work file) with CR LF.
QByteArray TracedPascal(const TranslationResult& translation) {
    QByteArray bytes;
    for (const std::string& line : BuildTracedProgram(translation))
        bytes += QByteArray::fromStdString(Cp1253ToUtf8(line)) + "\r\n";
    return bytes;
}

// Input ends with a line end, so that the last value is read whole; CR LF
// becomes LF.
QByteArray NormalisedInput(QByteArray input) {
    // Example: "3\r\n4" becomes "3\n4\n"; an empty input stays empty and gets no line end.
    input.replace("\r\n", "\n");
    if (!input.isEmpty() && !input.endsWith('\n')) input += '\n';
    return input;
}

}  // namespace

TraceOutcome RunTrace(const TraceRequest& request, const QString& compiler,
                      const std::function<void()>& processEvents) {
    TraceOutcome outcome;
    if (compiler.isEmpty()) {
        outcome.status = TraceOutcome::Status::NoCompiler;
        return outcome;
    }
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/vireska-trace-XXXXXX"));
    const QDir dir(folder.path());
    const QString pascal = dir.filePath(QStringLiteral("traced.pas"));
    const QString program = dir.filePath(QStringLiteral("traced"));
    const QString unit = dir.filePath(QString::fromLatin1(TraceUnitName) + QStringLiteral(".pas"));
    const QString input = dir.filePath(QStringLiteral("input.txt"));
    const QString records = dir.filePath(QStringLiteral("records"));
    // isValid is tested first, so no write is tried in a folder that could not be made.
    if (!folder.isValid() || !WriteFile(pascal, TracedPascal(*request.translation)) ||
        !WriteFile(unit, QByteArray::fromStdString(TraceUnitSource())) ||
        !WriteFile(input, NormalisedInput(request.input))) {
        outcome.status = TraceOutcome::Status::CannotWrite;
        return outcome;
    }

    QProcess compile;
    compile.setWorkingDirectory(folder.path());
    compile.setProcessChannelMode(QProcess::MergedChannels);
    compile.setStandardInputFile(QProcess::nullDevice());
    // "-FU" puts the compiled unit files in the temporary folder and "-o" names the program there,
    // so nothing is written beside the user's files.
    compile.start(compiler, {QStringLiteral("-l-"), QStringLiteral("-vi-"),
                                     QStringLiteral("-Xs"), QStringLiteral("-FU") + folder.path(),
                                     QStringLiteral("-o") + program, pascal});
    // The compiler's exit status is not used: whether the program file exists decides success. A
    // compiler killed at the 120 s deadline therefore also counts as failed unless it had already
    // produced the program.
    WaitFor(compile, QDeadlineTimer(120000), processEvents);
    if (!QFile::exists(program)) {
        outcome.status = TraceOutcome::Status::CompileFailed;
        outcome.compilerOutput =
            CompilerOutputText(compile.readAll(), PlatformConsoleCodePage());
        return outcome;
    }

    QProcess run;
    run.setWorkingDirectory(folder.path());
    run.setStandardInputFile(QProcess::nullDevice());
    run.setStandardOutputFile(QProcess::nullDevice());
    run.setStandardErrorFile(QProcess::nullDevice());
    // The program is given, in this order, the records path, the input path, the step limit and
    // the time limit in seconds.
    run.start(program, {records, input, QString::number(request.limits.steps),
                        QString::number(request.limits.seconds)});
    // A program that does not start within 10 s counts as not ended. The deadline is the time
    // limit plus 2 s (5 s gives 7000 ms), so the program's own check gets the first chance to stop
    // it.
    const bool ended = run.waitForStarted(10000) &&
                       WaitFor(run, QDeadlineTimer(1000LL * request.limits.seconds + 2000),
                               processEvents);
    QFile file(records);
    // A missing or unreadable records file is read as empty bytes rather than reported as a
    // failure.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    outcome.table = ReadTrace(std::string_view(bytes.constData(), size_t(bytes.size())),
                              request.translation->variables, request.limits,
                              ended ? TraceEnding::NoEnd : TraceEnding::TimeLimit);
    // A run-time error in the words the plain run uses for it.
    if (outcome.table.ending == TraceEnding::RuntimeError && !outcome.table.rows.empty())
        outcome.table.rows.back().message =
            "Σφάλμα εκτέλεσης " + std::to_string(outcome.table.runtimeError) + ": " +
            RuntimeErrorSentence(outcome.table.runtimeError).toStdString() + ".";
    return outcome;
}

}  // namespace vireska
