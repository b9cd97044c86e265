// The build against a stand-in compiler: a shell script that records its
// arguments and the Pascal file it was given, prints a chosen output, and
// leaves a program file unless told to fail.
#include <QFileDevice>
#include <QFileInfo>

#include "BuildFixture.h"

namespace vireska::buildtest {
namespace {

// The script appends a line to "runs" for each start and writes its arguments, one per line, to
// "args". It takes the "-o" value as the program path and the last argument as the Pascal file,
// which it copies to seen.pas. It then leaves an object file beside the Pascal file and waits
// while "hold" exists. Finally it prints "output" and copies the Pascal file to the program path
// unless "fail" exists. Tests steer it by creating or removing these files beside it.
const char kFakeCompiler[] = R"(#!/bin/sh
here=$(dirname "$0")
echo run >> "$here/runs"
printf '%s\n' "$@" > "$here/args"
for a; do case "$a" in -o*) program=${a#-o};; esac; pascal=$a; done
cp "$pascal" "$here/seen.pas"
touch "${pascal%.*}.o" 2>/dev/null
while [ -f "$here/hold" ]; do sleep 0.02; done
cat "$here/output"
[ -f "$here/fail" ] || cp "$here/seen.pas" "$program"
)";

class FakeCompilerBuild : public BuildFixture {
protected:
    void SetUp() override {
        BuildFixture::SetUp();
        // The script and its files live in temp/compiler, beside "My Programs", so they never show
        // up in WorkFolderEntries.
        ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("compiler/units")));
        WriteFile(Compiler("fpc"), kFakeCompiler);
        // Owner execute permission lets the script be started as a program.
        QFile::setPermissions(Compiler("fpc"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The same four names as in `setup`'s required files below; only their presence matters
        // here, so each just holds "x".
        for (const char* file : {"ppcfake", "units/system.o", "units/system.ppu", "units/math.ppu"})
            WriteFile(Compiler(file), "x");
        WriteFile(Compiler("output"), "Free Pascal Compiler\nLinking Kyklos.exe\n");
        setup = {Compiler("fpc"), temp.path() + QStringLiteral("/compiler"),
                 {"ppcfake", "units/system.o", "units/system.ppu", "units/math.ppu"}};
        runner->SetCompiler(setup);
        code = QString::fromUtf8("program Kyklos;\nbegin\n  writeln('Καλή μέρα');\nend.\n");
    }

    QString Compiler(const char* name) const { return temp.path() + QStringLiteral("/compiler/") + name; }
    // Counts the "run" lines, one per start of the script; with no "runs" file the count is 0.
    int CompilerRuns() const { return static_cast<int>(ReadFile(Compiler("runs")).count("run")); }

    CompilerSetup setup;
};

TEST_F(FakeCompilerBuild, SuccessStartsTheProgramAndLeavesOnlyItsFile) {
    Build();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
    ASSERT_EQ(launcher->launches.size(), 1u);
    EXPECT_EQ(launcher->launches[0].program, InWork("Kyklos.exe"));
    EXPECT_EQ(launcher->launches[0].folder, work());
    EXPECT_EQ(WorkFolderEntries(), QStringList{"Kyklos.exe"});
    EXPECT_EQ(output, QStringLiteral("Free Pascal Compiler\nLinking Kyklos.exe\n"));
    EXPECT_FALSE(red);
    // The colours are reset and the output is cleared before anything else the build reports.
    EXPECT_EQ(events.mid(0, 2), (QStringList{"colours:normal", "output:"}));
    // The Code pane's LF line ends reach the compiler as CR LF.
    EXPECT_EQ(ReadFile(Compiler("seen.pas")),
              QByteArray("program Kyklos;\r\nbegin\r\n  writeln('Καλή μέρα');\r\nend.\r\n"));
    // The full compiler command line, in order, with the Pascal file last.
    EXPECT_EQ(QString::fromUtf8(ReadFile(Compiler("args"))).split('\n', Qt::SkipEmptyParts),
              (QStringList{"-l", "-vi", "-Xs", "-Cr", "-Co", "-Ci", "-Ct", "-gl", "-FU" + work() + "/",
                           "-o" + InWork("Kyklos.exe"), "-Favireskacheck", "-Fu" + work(), InWork("Kyklos.pas")}));
}

TEST_F(FakeCompilerBuild, UnnamedDocumentIsBuiltAsAnonymousGloAndKeepsThatName) {
    documentName = QString::fromUtf8("Ανώνυμο");
    Build();
    EXPECT_EQ(documentName, QString::fromUtf8("Ανώνυμο.glo"));
    ASSERT_EQ(launcher->launches.size(), 1u);
    EXPECT_EQ(launcher->launches[0].program, InWork(QString::fromUtf8("Ανώνυμο.exe")));
    Build();
    // The second build already has the ".glo" name, so SetDocumentName was called only once.
    EXPECT_EQ(events.filter("document:").size(), 1);
}

TEST_F(FakeCompilerBuild, NamesThatAShellWouldReadAreOnlyNames) {
    // Each name holds characters a shell would act on. Any "pwned" file outside the program files
    // would show that a part of a name had been run as a command.
    const char* names[] = {
        "prog(1) $a;'b `x` Γειά.glo", "a b; touch pwned.glo", "$(touch pwned).glo",
        "x\"y\\z.glo",                "-o evil.glo",          "*.glo",
    };
    for (const char* name : names) {
        documentName = QString::fromUtf8(name);
        launcher->launches.clear();
        Build();
        const WorkFiles files = WorkFilesFor(documentName, work());
        ASSERT_EQ(launcher->launches.size(), 1u) << name;
        EXPECT_EQ(launcher->launches[0].program, files.Program) << name;
        EXPECT_TRUE(QFileInfo(files.Program).isFile()) << name;
        // The Pascal file reached the script as one whole argument.
        EXPECT_EQ(QString::fromUtf8(ReadFile(Compiler("args"))).split('\n', Qt::SkipEmptyParts).last(), files.Pascal);
    }
    EXPECT_EQ(QDir(temp.path()).entryList({"*pwned*"}, QDir::AllEntries), QStringList());
    // The two names that contain "pwned" each leave their program file in the work folder, and
    // nothing else matches.
    EXPECT_EQ(QDir(work()).entryList({"*pwned*"}, QDir::AllEntries).size(), 2);  // the two programs
    EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString();
}

TEST_F(FakeCompilerBuild, OutputLongerThanAPipeIsShownInFull) {
    // The lines are 10 bytes each (nine digits and a line end) and are cut to the exact size.
    // 65536 * 3 + 1 is one byte past three 64 KiB blocks.
    for (int size : {2400, 2400 * 100, 65536 * 3 + 1}) {
        QByteArray lines;
        for (int i = 0; lines.size() < size; ++i) lines += QByteArray::number(i).rightJustified(9, '0') + '\n';
        lines.truncate(size);
        WriteFile(Compiler("output"), lines);
        Build();
        EXPECT_EQ(output.size(), size);
        EXPECT_EQ(output, QString::fromLatin1(lines)) << size;
    }
}

TEST_F(FakeCompilerBuild, CompilerErrorsTurnCodeDebugRedAfterTheBox) {
    WriteFile(Compiler("fail"), "");
    WriteFile(Compiler("output"), "Kyklos.pas(3,5) Error: Identifier not found\n");
    Build();
    // The last three events: the normal view, then the error box, and only after it the red
    // colours.
    EXPECT_EQ(events.mid(events.size() - 3),
              (QStringList{"normal-view", "error:Compilation error(s)", "colours:red"}));
    EXPECT_TRUE(red);
    // The compiler's line as it wrote it, then its explanation (no ΓΛΩΣΣΑ
    // line is known to this build).
    EXPECT_EQ(output.split(u'\n').value(0), QStringLiteral("Kyklos.pas(3,5) Error: Identifier not found"));
    EXPECT_TRUE(output.split(u'\n').value(1).startsWith(QStringLiteral(u"    Γραμμή Pascal 3: "))) << output.toStdString();
    EXPECT_TRUE(launcher->launches.empty());
    EXPECT_EQ(WorkFolderEntries(), QStringList());
}

TEST_F(FakeCompilerBuild, AMissingCompilerFileStopsBeforeCompiling) {
    QStringList files = setup.RequiredFiles;
    // "fpc" is added to the list so that a missing compiler program is tested as well as each
    // required file.
    files.prepend(QStringLiteral("fpc"));
    for (const QString& file : files) {
        const QString path = temp.path() + "/compiler/" + file;
        const QByteArray kept = ReadFile(path);
        ASSERT_TRUE(QFile::remove(path));
        errors.clear();
        Build();
        EXPECT_EQ(errors, QStringList{BuildMessages::ProgramFilesMissing()}) << file.toStdString();
        EXPECT_EQ(errors.value(0), QString::fromUtf8("critical: Important program files missing.\r\n"
                                                     "Απαιτείται επανεγκατάσταση."));
        // The Pascal file is written before the check stops the build, so it is the only work file
        // left.
        EXPECT_EQ(WorkFolderEntries(), QStringList{"Kyklos.pas"}) << file.toStdString();
        EXPECT_EQ(CompilerRuns(), 0);
        EXPECT_TRUE(output.isEmpty());
        // Restores the file's bytes, and its execute permission, which WriteFile does not give.
        WriteFile(path, kept);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST_F(FakeCompilerBuild, AnOpenConsoleOfTheLastRunStopsTheBuild) {
    // The earlier program must stay untouched while its console is open.
    WriteFile(InWork("Kyklos.exe"), "old program");
    launcher->openFor = InWork("Kyklos.exe");
    Build();
    EXPECT_EQ(errors, QStringList{BuildMessages::CloseConsoleWindow()});
    EXPECT_EQ(errors.value(0), QString::fromUtf8("Κλείστε το DOS παράθυρο της προηγούμενης εκτέλεσης\r\n"
                                                 "και κατόπιν επανεκτελέστε το πρόγραμμα σας!"));
    EXPECT_EQ(CompilerRuns(), 0);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_EQ(ReadFile(InWork("Kyklos.exe")), QByteArray("old program"));
    launcher->openFor.clear();
    errors.clear();
    Build();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(launcher->launches.size(), 1u);
}

TEST_F(FakeCompilerBuild, WorkFilesInTheWayAreReported) {
    const struct {
        // A folder with a work file's name cannot be deleted like a file. Only the folder in place
        // of "Kyklos.o" still lets the compile and the launch go ahead.
        const char* inTheWay;  // a folder where a work file should be
        QStringList errors;
        bool compiled;
    } cases[] = {
        {"Kyklos.pas",
         {BuildMessages::CantDelete(InWork("Kyklos.pas")),
          QStringLiteral("Cannot create file \"%1\". ").arg(InWork("Kyklos.pas"))},
         false},
        {"Kyklos.o", {BuildMessages::CantDelete(InWork("Kyklos.o"))}, true},
        {"Kyklos.exe", {BuildMessages::CantDelete(InWork("Kyklos.exe"))}, false},
    };
    for (const auto& c : cases) {
        // Removes a file left by an earlier case so that mkdir can create the folder.
        QFile::remove(InWork(QString::fromUtf8(c.inTheWay)));
        ASSERT_TRUE(QDir(work()).mkdir(QString::fromUtf8(c.inTheWay)));
        errors.clear();
        launcher->launches.clear();
        // Resets the run count so each case counts only its own compiler start.
        QFile::remove(Compiler("runs"));
        Build();
        ASSERT_EQ(errors.size(), c.errors.size()) << c.inTheWay << ": " << errors.join('|').toStdString();
        // startsWith is used because the expected texts are only the opening part of each message.
        for (int i = 0; i < errors.size(); ++i) EXPECT_TRUE(errors[i].startsWith(c.errors[i])) << errors[i].toStdString();
        EXPECT_EQ(CompilerRuns(), c.compiled ? 1 : 0) << c.inTheWay;
        EXPECT_EQ(launcher->launches.size(), c.compiled ? 1u : 0u) << c.inTheWay;
        ASSERT_TRUE(QDir(InWork(QString::fromUtf8(c.inTheWay))).removeRecursively());
    }
    EXPECT_EQ(BuildMessages::CantDelete("/a/b.pas"), QStringLiteral("critical: Can't delete /a/b.pas"));
}

TEST_F(FakeCompilerBuild, AMissingWorkFolderStopsBeforeAnythingIsWritten) {
    ASSERT_TRUE(QDir(work()).removeRecursively());
    Build();
    EXPECT_EQ(errors, QStringList{QStringLiteral("critical: Can't set working directory")});
    EXPECT_FALSE(QFileInfo::exists(work()));
    EXPECT_EQ(CompilerRuns(), 0);
}

TEST_F(FakeCompilerBuild, APascalFileThatVanishedIsNotCompiled) {
    // The Pascal file is removed each time the window processes events, so it disappears after
    // being written and before the compiler starts.
    onProcessEvents = [this] { QFile::remove(InWork("Kyklos.pas")); };
    Build();
    EXPECT_EQ(errors, (QStringList{QStringLiteral("critical: Can't create ") + InWork("Kyklos.pas"),
                                   QStringLiteral("Compilation error(s)")}));
    EXPECT_TRUE(red);
    EXPECT_EQ(CompilerRuns(), 0);
}

TEST_F(FakeCompilerBuild, ACompilerThatCannotStartEndsInCompilationErrors) {
    // A text file as the compiler: it exists, so the file check passes, but it cannot be started.
    runner->SetCompiler({Compiler("output"), setup.FilesFolder, setup.RequiredFiles});  // not a program
    Build();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Compilation error(s)")});
    EXPECT_TRUE(output.isEmpty());
    EXPECT_TRUE(red);
    EXPECT_FALSE(runner->IsBuilding());
}

TEST_F(FakeCompilerBuild, F9WhileTheWindowHandlesItsEventsIsIgnored) {
    // CodeRun is called again from inside the build's own event processing; the test expects this
    // call to start nothing.
    onProcessEvents = [this] { runner->CodeRun(); };  // a queued F9 arrives mid-build
    Build();
    EXPECT_EQ(CompilerRuns(), 1);
    EXPECT_EQ(launcher->launches.size(), 1u);
    EXPECT_EQ(events.filter("colours:normal").size(), 1);
    EXPECT_FALSE(runner->IsBuilding());
}

TEST_F(FakeCompilerBuild, F9WhileTheCompilerRunsIsIgnored) {
    // While "hold" exists the script waits, so the build stays running and CodeRun returns before
    // it ends.
    WriteFile(Compiler("hold"), "");
    QSignalSpy finished(runner.get(), &BuildRunner::Finished);
    runner->CodeRun();
    ASSERT_TRUE(runner->IsBuilding());
    runner->CodeRun();
    runner->CodeRun();
    EXPECT_EQ(finished.count(), 0);
    QFile::remove(Compiler("hold"));
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_EQ(CompilerRuns(), 1);
    EXPECT_EQ(launcher->launches.size(), 1u);
    EXPECT_FALSE(runner->IsBuilding());
    EXPECT_EQ(events.filter("colours:normal").size(), 1);
}

TEST_F(FakeCompilerBuild, AConsoleThatCannotOpenIsReported) {
    // The launcher's message is shown as the only error, with no red colours.
    launcher->failure = QStringLiteral("Cannot start xterm: No such file or directory");
    Build();
    EXPECT_EQ(errors, QStringList{launcher->failure});
    EXPECT_FALSE(red);
}

TEST_F(FakeCompilerBuild, AnEmptyCodePaneGivesAnEmptyPascalFile) {
    // The pane's text is empty, and the build still writes an empty Pascal file and hands it to
    // the compiler.
    code.clear();
    Build();
    EXPECT_TRUE(QFileInfo::exists(Compiler("seen.pas")));
    EXPECT_EQ(ReadFile(Compiler("seen.pas")), QByteArray());
}

}  // namespace
}  // namespace vireska::buildtest
