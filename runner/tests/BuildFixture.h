// A build with its window replaced by recording hooks, its console window by
// a recording launcher, in a fresh "My Programs" folder.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "BuildRunner.h"
#include "QStringPrinter.h"

namespace vireska::buildtest {

// One call of Launch: the program path and the folder it was asked to run in.
struct LaunchRecord {
    QString program;
    QString folder;
};

// Records what would have opened; pretends a console is open for `openFor`.
class RecordingLauncher : public ConsoleLauncher {
public:
    // Returns `failure`, so leaving it empty means a launch that worked; a test sets it to make
    // launching fail.
    QString Launch(const QString& program, const QString& folder) override {
        launches.push_back({program, folder});
        return failure;
    }
    // True only for the one path held in `openFor`. With `openFor` left empty, no real program
    // path matches it.
    bool ConsoleOpen(const QString& program) const override { return program == openFor; }

    std::vector<LaunchRecord> launches;
    QString openFor;
    QString failure;
};

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT_TRUE in a void helper returns only from this helper, not from the test. A failed open
    // is reported but the test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, so tests can check for a missing file by
    // comparing with an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BuildFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        // Each test gets a new "My Programs" inside `temp`, which is deleted together with the
        // fixture.
        ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("My Programs")));
        BuildHooks hooks;
        // The hooks read the fixture's fields when they are called, so a test may change `code` or
        // `documentName` after SetUp and before Build.
        hooks.CodeText = [this] { return code; };
        hooks.DocumentName = [this] { return documentName; };
        // Every hook that reports something also appends to `events`, so tests can check the order
        // of the window calls.
        hooks.SetDocumentName = [this](const QString& name) {
            documentName = name;
            events << QStringLiteral("document:") + name;
        };
        hooks.ShowError = [this](const QString& message) {
            errors << message;
            events << QStringLiteral("error:") + message;
        };
        hooks.SetCompilerOutput = [this](const QString& text) {
            output = text;
            // Only the first 20 characters go into `events`; `output` keeps the full text.
            events << QStringLiteral("output:") + text.left(20);
        };
        hooks.SetCompilerErrorColours = [this](bool on) {
            red = on;
            events << (on ? QStringLiteral("colours:red") : QStringLiteral("colours:normal"));
        };
        hooks.ShowNormalView = [this] { events << QStringLiteral("normal-view"); };
        // The hook calls through `onProcessEvents`, so a test can set that field after the runner
        // has been made.
        hooks.ProcessEvents = [this] {
            if (onProcessEvents) onProcessEvents();
        };
        runner = std::make_unique<BuildRunner>(work(), hooks);
        auto recording = std::make_unique<RecordingLauncher>();
        // The raw pointer is kept before ownership moves into the runner; it stays valid only
        // while `runner` lives.
        launcher = recording.get();
        runner->SetConsoleLauncher(std::move(recording));
    }

    // Runs one build to its end, however long the compiler takes.
    void Build() {
        // The spy is made before CodeRun, so a Finished emitted before CodeRun returns is still
        // counted; the test only waits when none has arrived yet.
        QSignalSpy finished(runner.get(), &BuildRunner::Finished);
        runner->CodeRun();
        if (finished.isEmpty()) {
            // wait returns false if 120 s pass with no Finished signal.
            ASSERT_TRUE(finished.wait(120000)) << "the build never ended";
        }
    }

    QString work() const { return temp.path() + QStringLiteral("/My Programs"); }
    QString InWork(const QString& name) const { return work() + QLatin1Char('/') + name; }
    QStringList WorkFolderEntries() const {
        return QDir(work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir temp;
    std::unique_ptr<BuildRunner> runner;
    RecordingLauncher* launcher = nullptr;

    // The window's side.
    QString code;
    // The default document name, which gives the work files Kyklos.pas, Kyklos.exe and Kyklos.o.
    QString documentName = QStringLiteral("Kyklos.glo");
    QStringList errors;
    QStringList events;
    QString output;
    bool red = false;
    std::function<void()> onProcessEvents;
};

}  // namespace vireska::buildtest
