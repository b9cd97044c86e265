// F5 then F9 in the real window, with the compiler and the console window
// found on the search path: stand-ins for the console (and, where the test
// needs one, for the compiler) lie in a folder put first on PATH. Covers
// document names that a shell would read, a console that stays open, a
// compiler that prints megabytes and a compiler that is missing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <unistd.h>

#include "BuildRunner.h"
#include "FakeDialogs.h"
#include "FreePascal.h"
#include "MainForm.h"
#include "MessagePane.h"
#include "RichEditPane.h"
#include "vireska/Codepage.h"

// Lists in failure messages as their text.
static void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{' << list.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace {

void WriteFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    if (executable)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Polls `done` with the window's events handled meanwhile; false only when
// it is still not true after two minutes (a hang, not a slow machine).
bool Eventually(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 120000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// True while process `pid` exists and has not ended (a zombie has ended).
bool Running(pid_t pid) {
    const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.isEmpty()) return false;
    const qsizetype state = stat.lastIndexOf(')') + 2;
    return state < stat.size() && stat.at(state) != 'Z' && stat.at(state) != 'X';
}

const QString kGreeting = QStringLiteral(
    "ΠΡΟΓΡΑΜΜΑ Χαιρετισμός\r\n"
    "ΜΕΤΑΒΛΗΤΕΣ\r\n"
    "ΑΚΕΡΑΙΕΣ: x\r\n"
    "ΑΡΧΗ\r\n"
    "  ΓΡΑΨΕ 'Καλή μέρα'\r\n"
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\r\n");

class BuildChain : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("My Programs")));
        // The console: records its process id, runs the console script with
        // its output in a file and an input that never comes, so that the
        // window, like a real one, stays open waiting for a key.
        WriteFile(Bin("xterm"),
                  "#!/bin/sh\n"
                  "echo $$ > '" + InTemp("console.pid").toUtf8() + "'\n"
                  "while [ \"$#\" -gt 0 ] && [ \"$1\" != -e ]; do shift; done; shift\n"
                  "/bin/sleep 100000 | \"$@\" > '" + InTemp("console.out").toUtf8() + "' 2>&1\n",
                  true);
        path = qgetenv("PATH");
        qputenv("PATH", Bin("").toUtf8() + ":" + path);
    }

    void TearDown() override {
        CloseConsole();
        form.reset();
        qputenv("PATH", path);
    }

    void OpenWindow() {
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        TMainForm::Options options;
        options.myProgramsFolder = InTemp("My Programs");
        options.dialogs = std::move(fake);
        form = std::make_unique<TMainForm>(std::move(options));
        form->show();
        QCoreApplication::processEvents();
        runner = form->findChild<vireska::BuildRunner*>();
        ASSERT_NE(runner, nullptr);
    }

    // Opens `text` under the file name `name` and translates it (F5).
    void OpenAndTranslate(const QString& name, const QString& text) {
        const QString file = InTemp(name);
        WriteFile(file, QByteArray::fromStdString(vireska::Utf8ToCp1253(text.toStdString()).value()));
        dialogs->confirmAnswers = {UserDialogs::Answer::No};
        dialogs->openNames = {file};
        form->FileOpenCmd->trigger();
        ASSERT_EQ(form->DocumentName, name);
        form->SourceTranslateCmd->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(form->CodeRunCmd->isEnabled()) << form->SourceDebug->toPlainText().toStdString();
    }

    // F9, then the window's events until the build has ended.
    void Run() {
        QSignalSpy finished(runner, &vireska::BuildRunner::Finished);
        form->CodeRunCmd->trigger();
        ASSERT_TRUE(Eventually([&] { return !finished.isEmpty(); })) << "the build never ended";
    }

    // Ends the console (the stand-in terminal with everything it started).
    void CloseConsole() {
        const pid_t console = ReadFile(InTemp("console.pid")).trimmed().toInt();
        if (console <= 0) return;
        const pid_t group = ::getpgid(console);
        if (group > 1 && group != ::getpgrp()) ::kill(-group, SIGKILL);
        else ::kill(console, SIGKILL);
        EXPECT_TRUE(Eventually([&] { return !Running(console); }));
        QFile::remove(InTemp("console.pid"));
    }

    QString InTemp(const QString& name) const { return temp.path() + QLatin1Char('/') + name; }
    QString Bin(const QString& name) const { return temp.path() + QStringLiteral("/bin/") + name; }
    bool HaveFreePascal() const { return !vireska::FirstMissingFile(vireska::LocateFreePascal()); }

    QTemporaryDir temp;
    QByteArray path;
    FakeDialogs* dialogs = nullptr;
    std::unique_ptr<TMainForm> form;
    vireska::BuildRunner* runner = nullptr;
};

// A name with quotes, blanks, "$", ";", "(" and Greek goes through
// translation, the real compiler and the console; while that console is
// open, F9 asks for it to be closed; once it is closed, F9 runs again.
TEST_F(BuildChain, ShellCharactersInTheNameReachTheConsoleAndAnOpenConsoleIsRefused) {
    if (!HaveFreePascal()) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const QString expected = QStringLiteral(
        "Καλή μέρα\n\nΤο πρόγραμμα τελείωσε.\nΠατήστε ένα πλήκτρο για να κλείσει το παράθυρο...");
    for (const char* name : {"it's \"q\" $x;(1) Γειά σου.glo", "$(touch pwned); `id`.glo"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(OpenAndTranslate(QString::fromUtf8(name), kGreeting));
        dialogs->shown.clear();
        ASSERT_NO_FATAL_FAILURE(Run());
        ASSERT_TRUE(dialogs->shown.isEmpty()) << dialogs->shown.join('|').toStdString()
                                              << form->CodeDebug->toPlainText().toStdString();
        ASSERT_TRUE(Eventually([&] { return QString::fromUtf8(ReadFile(InTemp("console.out"))) == expected; }))
            << ReadFile(InTemp("console.out")).toStdString();

        ASSERT_NO_FATAL_FAILURE(Run());  // the console still waits for its key
        EXPECT_EQ(dialogs->shown, QStringList{"error: " + vireska::BuildMessages::CloseConsoleWindow()});
        EXPECT_TRUE(form->CodeRunCmd->isEnabled());

        CloseConsole();
        QFile::remove(InTemp("console.out"));
        dialogs->shown.clear();
        ASSERT_NO_FATAL_FAILURE(Run());
        EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->shown.join('|').toStdString();
        EXPECT_TRUE(Eventually([&] { return QString::fromUtf8(ReadFile(InTemp("console.out"))) == expected; }));
        CloseConsole();
    }
    for (const QString& folder : {temp.path(), InTemp("My Programs"), QDir::currentPath()})
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/pwned"))) << folder.toStdString();
}

// A program that never ends (it waits for input nobody gives) keeps its
// console open: the window goes on working, and F9 asks for the console to
// be closed instead of building again.
TEST_F(BuildChain, AProgramThatNeverEndsKeepsTheWindowUsable) {
    if (!HaveFreePascal()) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(OpenAndTranslate(
        QStringLiteral("Ατέρμονο.glo"),
                     QStringLiteral("ΠΡΟΓΡΑΜΜΑ Ατέρμονο\r\nΜΕΤΑΒΛΗΤΕΣ\r\nΑΚΕΡΑΙΕΣ: x\r\nΑΡΧΗ\r\n"
                                    "  x <- 0\r\n  ΟΣΟ x >= 0 ΕΠΑΝΑΛΑΒΕ\r\n    ΔΙΑΒΑΣΕ x\r\n"
                                    "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\r\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\r\n")));
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_TRUE(dialogs->shown.isEmpty()) << dialogs->shown.join('|').toStdString();
    for (int press = 0; press < 2; ++press) {
        dialogs->shown.clear();
        ASSERT_NO_FATAL_FAILURE(Run());
        EXPECT_EQ(dialogs->shown, QStringList{"error: " + vireska::BuildMessages::CloseConsoleWindow()});
    }
    // The window still edits and translates.
    form->Source->SetSelStart(0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(form->Source, &key);
    EXPECT_TRUE(form->Source->Text().startsWith(QStringLiteral(" ΠΡΟΓΡΑΜΜΑ")));
    form->SourceTranslateCmd->trigger();
    EXPECT_TRUE(form->CodeRunCmd->isEnabled());
}

// Stand-in compilers found on the search path in the place of Free Pascal.
class StandInCompiler : public BuildChain {
protected:
    // An "fpc" that answers the setup's questions and otherwise runs
    // `body`, with every file the setup asks for beside it.
    void InstallCompiler(const QByteArray& body) {
        WriteFile(Bin("fpc"),
                  "#!/bin/sh\ncase \"$1\" in -i*) echo '3.2.2 x86_64 linux'; exit 0;; esac\n" + body, true);
        WriteFile(Bin("ppcx64"), "#!/bin/sh\n", true);
        const vireska::CompilerSetup setup = vireska::LocateFreePascal();
        ASSERT_EQ(setup.Program, Bin("fpc"));
        for (const QString& file : setup.RequiredFiles) {
            const QString full = QDir(setup.FilesFolder).absoluteFilePath(file);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(full).absolutePath()));
            if (!QFileInfo::exists(full)) WriteFile(full, "x");
        }
        ASSERT_FALSE(vireska::FirstMissingFile(setup));
    }
};

// Megabytes of compiler output, in lines or as one endless line: the whole of
// it reaches CodeDebug, and the window handles its events (a key typed in
// Source) while the compiler runs.
TEST_F(StandInCompiler, MegabytesOfOutputAreShownInFullAndTheWindowStaysUsable) {
    QByteArray line = QStringLiteral("Kyklos.pas(1,1) Note: Γραμμή μηνύματος του μεταγλωττιστή ").toUtf8();
    line = line.leftJustified(99, '.') + '\n';
    const struct {
        const char* what;
        QByteArray output;
    } cases[] = {
        {"6 MB in lines", line.repeated(60000)},
        {"3 MB without a line break", QByteArray("Kyklos.pas(1,1) Error: ") + QByteArray(3000000, 'x')},
    };
    const QString output = InTemp("output");
    const QString hold = InTemp("hold");
    ASSERT_NO_FATAL_FAILURE(InstallCompiler("/bin/cat '" + output.toUtf8() + "'\n"
                                            "while [ -f '" + hold.toUtf8() + "' ]; do /bin/sleep 0.05; done\n"
                                            "exit 1\n"));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(OpenAndTranslate(QStringLiteral("Kyklos.glo"), kGreeting));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(output, c.output);
        WriteFile(hold, "");
        dialogs->shown.clear();
        // The compiler waits for this, which only the window's own event handling runs.
        QTimer::singleShot(0, form.get(), [&] {
            form->Source->SetSelStart(0);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QApplication::sendEvent(form->Source, &key);
            QFile::remove(hold);
        });
        const QString before = form->Source->Text();
        ASSERT_NO_FATAL_FAILURE(Run());
        EXPECT_EQ(form->Source->Text(), " " + before);
        EXPECT_EQ(dialogs->shown, QStringList{"error: " + vireska::BuildMessages::CompilationErrors()});
        // All of it, a line too long to lay out shown in rows of 1024.
        QString expected = QString::fromUtf8(c.output);
        // A message about a line gets its Greek explanation under it.
        if (c.output.contains(") Error: "))
            expected += QStringLiteral(u"\n    Γραμμή 1: ο μεταγλωττιστής βρήκε λάθος σε αυτή τη γραμμή "
                                       u"(δείτε το μήνυμα από πάνω)");
        const QString shown = form->CodeDebug->toPlainText();
        EXPECT_TRUE(QString(shown).remove(u'\n') == QString(expected).remove(u'\n'));
        if (c.output.contains('\n')) {
            EXPECT_TRUE(shown == expected);
        }
        for (QStringView row : QStringView(shown).split(u'\n')) ASSERT_LE(row.size(), 1024);
        EXPECT_TRUE(form->CodeDebug->HasErrorColours());
        form->repaint();  // the pane lays out what it shows
    }
}

// Without a compiler on the search path F9 says that program files are
// missing, and the window goes on.
TEST_F(StandInCompiler, AMissingCompilerIsReported) {
    qputenv("PATH", Bin("").toUtf8());  // only the console: no fpc at all
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(OpenAndTranslate(QStringLiteral("Kyklos.glo"), kGreeting));
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(dialogs->shown, QStringList{"error: " + vireska::BuildMessages::ProgramFilesMissing()});
    EXPECT_FALSE(QFile::exists(InTemp("console.pid")));
    EXPECT_EQ(QDir(InTemp("My Programs")).entryList({"*.exe"}, QDir::Files), QStringList());
    EXPECT_TRUE(form->CodeRunCmd->isEnabled());
}

}  // namespace
