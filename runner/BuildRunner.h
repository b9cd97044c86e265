// "Εκτέλεση" (F9, `CodeRun`): writes the Pascal text of the `Code` pane to a
// work file in "My Programs", checks the compiler's files, compiles with Free
// Pascal while the window stays responsive, shows the compiler's output in
// `CodeDebug`, and starts the program in a console window of its own, or
// reports "Compilation error(s)" and gives `CodeDebug` the error colours.
//
// Wiring in the window (Source, Code: panes; CodeDebug: a MessagePane):
//   BuildHooks hooks;
//   hooks.CodeText = [this] { return Code->toPlainText(); };
//   hooks.DocumentName = [this] { return DocumentName; };
//   hooks.SetDocumentName = [this](const QString& name) { DocumentName = name; };
//   hooks.ShowError = [this](const QString& message) { dialogs_->ShowError(message); };
//   hooks.SetCompilerOutput = [this](const QString& text) { CodeDebug->SetMessages(text); };
//   hooks.SetCompilerErrorColours = [this](bool on) {
//       on ? CodeDebug->SetErrorColours(true) : CodeDebug->ResetErrorColours(); };
//   hooks.ShowNormalView = [this] { if (ViewSingleCmd->isChecked()) ViewNormalButton->click(); };
//   hooks.ProcessEvents = [] { QCoreApplication::processEvents(); };
//   Runner = new BuildRunner(myProgramsFolder, hooks, this);
//   The window's CodeRun handler (CodeRunCmd) calls Runner->CodeRun().
// While a build is under way (IsBuilding), CodeRun is ignored; Finished
// marks the end of every build.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <functional>
#include <memory>
#include <optional>

#include "ConsoleLauncher.h"
#include "FreePascal.h"
#include "SourceMap.h"
#include "WorkFiles.h"

class QTimer;

namespace vireska {

// What the build needs from the window; ShowNormalView and ProcessEvents
// may be left empty, every other hook is required.
struct BuildHooks {
    std::function<QString()> CodeText;                     // the whole text of `Code`
    std::function<QString()> DocumentName;                 // `DocumentName`
    std::function<void(const QString&)> SetDocumentName;
    std::function<void(const QString&)> ShowError;         // the modal "Error" box
    std::function<void(const QString&)> SetCompilerOutput; // whole text of `CodeDebug`, at its top
    std::function<void(bool)> SetCompilerErrorColours;     // `CodeDebug` red (true) or normal
    std::function<void()> ShowNormalView;                  // single view → normal view
    std::function<void()> ProcessEvents;                   // let the window handle its messages
    // The ΓΛΩΣΣΑ program behind the Code text (empty when unknown, e.g. the
    // Pascal was edited by hand): the compiler's messages and the run-time
    // errors then name ΓΛΩΣΣΑ lines.
    std::function<SourceMap()> SourceMapping;
    // After a failed build: bring the first error of `CodeDebug` into view
    // and lead to its lines as a click would.
    std::function<void()> ShowFirstCompilerError;
    // The program stopped on a run-time error: its report as `SourceDebug`
    // lines, to be shown in the error colours.
    std::function<void(const QStringList&)> ShowRuntimeError;
};

// The messages of a build, each exactly as the pupil sees it.
namespace BuildMessages {
QString CantSetWorkingDirectory();
QString CantDelete(const QString& path);
QString CloseConsoleWindow();
QString ProgramFilesMissing();
QString CantCreate(const QString& path);
QString CompilationErrors();
}  // namespace BuildMessages

class BuildRunner : public QObject {
    Q_OBJECT
public:
    BuildRunner(const QString& workFolder, BuildHooks hooks, QObject* parent = nullptr);
    ~BuildRunner() override;

    // The compiler to use instead of the Free Pascal found on the search path.
    void SetCompiler(const CompilerSetup& compiler);
    // The console window to use instead of this platform's own.
    void SetConsoleLauncher(std::unique_ptr<ConsoleLauncher> launcher);

    // True from the start of a build to its end, the wait for the compiler
    // and the window's own event handling during the build included.
    bool IsBuilding() const { return building_; }

    // The file where the program started last leaves its report of a
    // run-time error (beside the program file).
    static QString ReportFileOf(const WorkFiles& files);

public slots:
    // The handler of CodeRunCmd. Ignored while a build is under way.
    void CodeRun();

signals:
    // A build has ended, whatever its outcome.
    void Finished();

private:
    bool RemoveOldWorkFiles();
    bool WritePascalFile();
    bool WriteRuntimeCheckFiles();
    const CompilerSetup& Compiler();
    void StartCompiler();
    void CompilerEnded();
    void RunOrReport();
    void WatchForReport();
    void CheckReport();
    void End();

    QString workFolder_;
    BuildHooks hooks_;
    std::optional<CompilerSetup> compilerSetup_;
    bool compilerChosen_ = false;  // set by SetCompiler: never looked for again
    std::unique_ptr<ConsoleLauncher> launcher_;

    // The build under way.
    bool building_ = false;
    WorkFiles files_;
    QPointer<QProcess> compiler_;
    QByteArray output_;
    SourceMap map_;
    QStringList pascalLines_;

    // The program started last, until its console closes or it reports.
    QTimer* reportWatch_ = nullptr;
    WorkFiles watched_;
};

}  // namespace vireska
