// The build with the real Free Pascal compiler: the files it needs, a
// program with errors whose message leads to its line, and a program under
// a name full of shell characters that compiles and prints Greek.
#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWidget>

#include "BuildFixture.h"
#include "MessagePane.h"

namespace vireska::buildtest {
namespace {

// Runs the build fixture's own SetUp first, then skips the test when any compiler file is missing,
// so the test body never runs without Free Pascal.
class RealCompilerBuild : public BuildFixture {
protected:
    void SetUp() override {
        BuildFixture::SetUp();
        if (FirstMissingFile(LocateFreePascal())) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    }
};

// The first required file is the compiler itself and must be executable. Each unit that a
// translated program needs must appear exactly once. The leading '/' keeps a name that merely ends
// in the same text from matching.
TEST(LocateFreePascal, FindsTheCompilerAndTheUnitsATranslatedProgramUses) {
    const CompilerSetup setup = LocateFreePascal();
    if (setup.Program.isEmpty()) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    EXPECT_EQ(FirstMissingFile(setup), std::nullopt);
    ASSERT_FALSE(setup.RequiredFiles.isEmpty());
    EXPECT_TRUE(QFileInfo(QDir(setup.FilesFolder).filePath(setup.RequiredFiles.first())).isExecutable());
    for (const char* unit : {"/system.ppu", "/objpas.ppu", "/math.ppu", "/sysutils.ppu", "/system.o"})
        EXPECT_EQ(setup.RequiredFiles.filter(QLatin1String(unit)).size(), 1) << unit;
}

TEST_F(RealCompilerBuild, ErrorsTurnCodeDebugRedAndAClickSelectsTheirCodeLine) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* codePane = new QPlainTextEdit;
    auto* codeDebug = new MessagePane(MessagePane::Kind::CompilerMessages);
    layout->addWidget(codePane);
    layout->addWidget(codeDebug);
    window.resize(700, 500);
    window.show();
    code = QStringLiteral("program Kyklos;\nvar x: integer;\nbegin\n  x := y + 1;\n  writeln(x);\nend.\n");
    codePane->setPlainText(code);
    QObject::connect(codeDebug, &MessagePane::LineRequested, codePane,
                     [codePane](int line) { MessagePane::SelectLine(codePane, line); });

    // Build leaves its results in the fixture's output, errors and red, which are handed to the
    // pane here in the same order the main window uses.
    Build();
    codeDebug->SetMessages(output);
    codeDebug->SetErrorColours(red);

    EXPECT_EQ(errors, QStringList{QStringLiteral("Compilation error(s)")});
    EXPECT_TRUE(codeDebug->HasErrorColours());
    EXPECT_TRUE(output.contains(QStringLiteral("Kyklos.pas(4,8) Error: Identifier not found \"y\"")))
        << output.toStdString();
    // A failed build must leave no files behind in the work folder.
    EXPECT_EQ(WorkFolderEntries(), QStringList());

    const QTextBlock message = codeDebug->document()->find(QStringLiteral("Kyklos.pas(4,")).block();
    ASSERT_TRUE(message.isValid());
    QTextCursor at(message);
    // Four characters in puts the point inside the message text, where the pane shows the hand.
    at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    const QPoint point = codeDebug->cursorRect(at).center();
    // The move comes first so the pointer becomes the hand, which a click needs before it jumps.
    // Only the press carries the button among the held buttons, as a real press and release do.
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, codeDebug->viewport()->mapToGlobal(point), button,
                          type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(codeDebug->viewport(), &event);
    }
    EXPECT_FALSE(codeDebug->HasErrorColours());
    EXPECT_EQ(codePane->textCursor().selectedText(), QStringLiteral("  x := y + 1;"));
}

// One name holds parentheses, '$', ';', quotes, backquotes and Greek, and the other is a unit's
// name. The expected program names show the double quote turned into '_' and "math" given a '_'.
TEST_F(RealCompilerBuild, NamesFullOfShellCharactersOrOfAUnitCompileAndPrintGreek) {
    const struct {
        const char* document;
        const char* program;
    } cases[] = {
        {"prog(1) $a;'b\" `x` Γειά.glo", "prog(1) $a;'b_ `x` Γειά.exe"},
        {"math.glo", "math_.exe"},
    };
    code = QString::fromUtf8(
        "program Geia;\nuses math;\nvar x: real;\nbegin\n  x := power(2, 3);\n"
        "  writeln('Καλή μέρα, Ώρα ', x:0:1);\nend.\n");
    for (const auto& c : cases) {
        documentName = QString::fromUtf8(c.document);
        // Cleared for each case so that exactly one launch belongs to this build.
        launcher->launches.clear();
        Build();
        EXPECT_TRUE(errors.isEmpty()) << errors.join('|').toStdString() << output.toStdString();
        ASSERT_EQ(launcher->launches.size(), 1u) << c.document;
        const QString program = launcher->launches[0].program;
        EXPECT_EQ(program, InWork(QString::fromUtf8(c.program)));
        // After a successful build only the program itself remains; the Pascal and object files
        // are gone.
        EXPECT_EQ(WorkFolderEntries(), QStringList{QFileInfo(program).fileName()});
        EXPECT_FALSE(red);

        QProcess run;
        run.setWorkingDirectory(work());
        run.start(program, {});
        ASSERT_TRUE(run.waitForFinished(30000));
        // power(2, 3) is 8, and the x:0:1 format prints it as "8.0". The Greek must arrive as
        // UTF-8 on standard output.
        EXPECT_EQ(QString::fromUtf8(run.readAllStandardOutput()), QString::fromUtf8("Καλή μέρα, Ώρα 8.0\n"));
        // Removed so that the next case's folder check sees only its own program.
        QFile::remove(program);
    }
}

}  // namespace
}  // namespace vireska::buildtest
