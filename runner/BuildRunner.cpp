#include "BuildRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include "CompilerExplanation.h"
#include "ConsoleText.h"
#include "RuntimeCheck.h"

namespace vireska {

namespace BuildMessages {
QString CantSetWorkingDirectory() { return QStringLiteral("critical: Can't set working directory"); }
QString CantDelete(const QString& path) {
    return QStringLiteral("critical: Can't delete ") + QDir::toNativeSeparators(path);
}
QString CloseConsoleWindow() {
    return QStringLiteral(u"Κλείστε το DOS παράθυρο της προηγούμενης εκτέλεσης\r\n"
                          u"και κατόπιν επανεκτελέστε το πρόγραμμα σας!");
}
QString ProgramFilesMissing() {
    return QStringLiteral(u"critical: Important program files missing.\r\nΑπαιτείται επανεγκατάσταση.");
}
QString CantCreate(const QString& path) {
    return QStringLiteral("critical: Can't create ") + QDir::toNativeSeparators(path);
}
QString CompilationErrors() { return QStringLiteral("Compilation error(s)"); }
}  // namespace BuildMessages

namespace {

// A name in the folder, whether file, folder or dangling link, is in the way.
bool Exists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}  // namespace

BuildRunner::BuildRunner(const QString& workFolder, BuildHooks hooks, QObject* parent)
    : QObject(parent), workFolder_(workFolder), hooks_(std::move(hooks)), launcher_(MakeConsoleLauncher()) {
    reportWatch_ = new QTimer(this);
    reportWatch_->setInterval(250);
    connect(reportWatch_, &QTimer::timeout, this, &BuildRunner::CheckReport);
}

QString BuildRunner::ReportFileOf(const WorkFiles& files) {
    return files.Program + QStringLiteral(".report");
}

// A compiler still running when the window closes is stopped, not waited for.
BuildRunner::~BuildRunner() {
    if (compiler_) {
        compiler_->disconnect(this);
        compiler_->kill();
        compiler_->waitForFinished(1000);
    }
}

void BuildRunner::SetCompiler(const CompilerSetup& compiler) {
    compilerSetup_ = compiler;
    compilerChosen_ = true;
}

void BuildRunner::SetConsoleLauncher(std::unique_ptr<ConsoleLauncher> launcher) {
    launcher_ = std::move(launcher);
}

// The compiler on the search path is looked for again as long as it is incomplete.
const CompilerSetup& BuildRunner::Compiler() {
    if (!compilerSetup_ || (!compilerChosen_ && FirstMissingFile(*compilerSetup_)))
        compilerSetup_ = LocateFreePascal();
    return *compilerSetup_;
}

// One build: stops at the first failure with its message; a build that
// reaches the compiler goes on in CompilerEnded once the compiler has ended.
void BuildRunner::CodeRun() {
    if (building_) return;
    building_ = true;
    reportWatch_->stop();
    watched_ = {};
    hooks_.SetCompilerErrorColours(false);
    hooks_.SetCompilerOutput(QString());

    const QString documentName = BuildDocumentName(hooks_.DocumentName());
    if (documentName != hooks_.DocumentName()) hooks_.SetDocumentName(documentName);
    files_ = WorkFilesFor(documentName, workFolder_);

    const QFileInfo folder(workFolder_);
    if (!folder.isDir() || !folder.isExecutable()) {
        hooks_.ShowError(BuildMessages::CantSetWorkingDirectory());
        return End();
    }
    if (!RemoveOldWorkFiles() || !WritePascalFile()) return End();
    if (hooks_.ProcessEvents) hooks_.ProcessEvents();

    if (FirstMissingFile(Compiler())) {
        hooks_.ShowError(BuildMessages::ProgramFilesMissing());
        return End();
    }
    if (!QFileInfo(files_.Pascal).isFile()) {
        hooks_.ShowError(BuildMessages::CantCreate(files_.Pascal));
        return RunOrReport();
    }
    if (!WriteRuntimeCheckFiles()) return End();
    StartCompiler();
}

// An old Pascal or object file that stays is reported and the build goes on;
// the program file of a console window still open, or one that cannot be
// removed, stops the build.
bool BuildRunner::RemoveOldWorkFiles() {
    if (Exists(files_.Pascal) && !QFile::remove(files_.Pascal))
        hooks_.ShowError(BuildMessages::CantDelete(files_.Pascal));
    if (launcher_->ConsoleOpen(files_.Program)) {
        hooks_.ShowError(BuildMessages::CloseConsoleWindow());
        return false;
    }
    if (Exists(files_.Program) && !QFile::remove(files_.Program)) {
        hooks_.ShowError(BuildMessages::CantDelete(files_.Program));
        return false;
    }
    if (Exists(files_.Object) && !QFile::remove(files_.Object))
        hooks_.ShowError(BuildMessages::CantDelete(files_.Object));
    QFile::remove(ReportFileOf(files_));
    return true;
}

// Every line of `Code` in the console's code page, CR LF after each.
bool BuildRunner::WritePascalFile() {
    QSaveFile file(files_.Pascal);
    file.setDirectWriteFallback(false);
    pascalLines_ = PaneLines(hooks_.CodeText());
    map_ = hooks_.SourceMapping ? hooks_.SourceMapping() : SourceMap();
    const QByteArray bytes = PascalFileBytes(pascalLines_, PlatformConsoleCodePage());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        hooks_.ShowError(QStringLiteral("Cannot create file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(files_.Pascal), file.errorString()));
        return false;
    }
    return true;
}

// The run-time check beside the Pascal file, with the map to the ΓΛΩΣΣΑ lines.
bool BuildRunner::WriteRuntimeCheckFiles() {
    const QString problem =
        WriteRuntimeCheck(workFolder_, files_.Pascal, ReportFileOf(files_), map_, PlatformConsoleCodePage());
    if (problem.isEmpty()) return true;
    hooks_.ShowError(problem);
    for (const QString& file : RuntimeCheckFiles(workFolder_)) QFile::remove(file);
    return false;
}

// The compiler runs in the work folder with its standard output read as it
// arrives, so that a full pipe never stops it; the window goes on meanwhile.
void BuildRunner::StartCompiler() {
    output_.clear();
    auto* process = new QProcess(this);
    compiler_ = process;
    process->setProgram(Compiler().Program);
    process->setArguments(CompilerArguments(files_, RuntimeCheckArguments(workFolder_)));
    process->setWorkingDirectory(workFolder_);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this,
            [this, process] { output_ += process->readAllStandardOutput(); });
    connect(process, &QProcess::finished, this, &BuildRunner::CompilerEnded);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) CompilerEnded();
    });
    process->start();
}

// The compiler's whole output becomes the text of `CodeDebug`; the Pascal and
// object files go, the program file (if any) stays.
void BuildRunner::CompilerEnded() {
    QProcess* process = compiler_;
    if (!process) return;
    compiler_ = nullptr;
    output_ += process->readAllStandardOutput();
    process->deleteLater();
    hooks_.SetCompilerOutput(
        ExplainCompilerOutput(CompilerOutputText(output_, PlatformConsoleCodePage()), files_.Pascal,
                              pascalLines_, map_));
    output_.clear();
    QFile::remove(files_.Pascal);
    QFile::remove(files_.Object);
    QFile::remove(CompilerObjectFile(files_.Pascal));
    for (const QString& file : RuntimeCheckFiles(workFolder_)) QFile::remove(file);
    RunOrReport();
}

// A program file means success: it starts in its console window. Without one
// the pupil sees the compiler's messages, then `CodeDebug` turns red.
void BuildRunner::RunOrReport() {
    if (QFileInfo(files_.Program).isFile()) {
        const QString failure = launcher_->Launch(files_.Program, workFolder_);
        if (!failure.isEmpty()) hooks_.ShowError(failure);
        else WatchForReport();
    } else {
        if (hooks_.ShowNormalView) hooks_.ShowNormalView();
        hooks_.ShowError(BuildMessages::CompilationErrors());
        hooks_.SetCompilerErrorColours(true);
        if (hooks_.ShowFirstCompilerError) hooks_.ShowFirstCompilerError();
    }
    End();
}

// The program that just started may stop on a run-time error: its report is
// looked for while its console is open, and once more when it has closed.
void BuildRunner::WatchForReport() {
    watched_ = files_;
    CheckReport();
    if (!watched_.Program.isEmpty()) reportWatch_->start();
}

void BuildRunner::CheckReport() {
    if (watched_.Program.isEmpty()) return reportWatch_->stop();
    const bool open = launcher_->ConsoleOpen(watched_.Program);
    const QString path = ReportFileOf(watched_);
    const std::optional<RuntimeReport> report = ReadRuntimeReport(path);
    if (!report && open) return;
    reportWatch_->stop();
    watched_ = {};
    if (!report) return;
    QFile::remove(path);
    if (hooks_.ShowRuntimeError)
        hooks_.ShowRuntimeError(RuntimeReportPaneLines(*report, BuildDocumentName(hooks_.DocumentName())));
}

void BuildRunner::End() {
    building_ = false;
    emit Finished();
}

}  // namespace vireska
