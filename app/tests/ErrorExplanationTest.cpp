// Errors a pupil can act on, in the real window with the real Free Pascal:
// a failed build brings its first error into view with the Greek line under
// it, and a click on that line selects both the Pascal and the ΓΛΩΣΣΑ line;
// a run-time error, reported through a console that runs the program
// without a window, reaches SourceDebug, and a click there leads to its line.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QThread>

#include "AppTestSupport.h"
#include "BuildRunner.h"
#include "FakeDialogs.h"
#include "FreePascal.h"
#include "MainForm.h"
#include "MessagePane.h"
#include "RichEditPane.h"
#include "vireska/Codepage.h"

namespace {

// Runs the program to its end with no input, as a console whose pupil typed
// nothing would, and reports its console closed.
class HeadlessConsole : public vireska::ConsoleLauncher {
public:
    // Standard input is the null device, so any read meets end of input at once. If the program
    // runs past 60 seconds, a message is returned. Otherwise the return is empty and both output
    // streams are kept for the tests to inspect.
    QString Launch(const QString& program, const QString& folder) override {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(program, {});
        if (!process.waitForFinished(60000)) return QStringLiteral("the program did not end");
        output = process.readAllStandardOutput();
        errors = process.readAllStandardError();
        return {};
    }
    // No console window is ever reported as still open.
    bool ConsoleOpen(const QString&) const override { return false; }

    QByteArray output;
    QByteArray errors;
};

// Builds a real TMainForm over a temporary "My Programs" folder with fake dialogs, then gives its
// BuildRunner a HeadlessConsole in place of its console launcher. The raw pointers dialogs, runner
// and console point into objects that form now owns, so they stay valid only while form lives.
class ErrorExplanation : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests are skipped, not failed, when a Free Pascal file is missing, because every
        // test here compiles a real program.
        if (vireska::FirstMissingFile(vireska::LocateFreePascal())) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("My Programs")));
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        TMainForm::Options options;
        options.myProgramsFolder = temp.path() + QStringLiteral("/My Programs");
        options.dialogs = std::move(fake);
        form = std::make_unique<TMainForm>(std::move(options));
        // Showing the form and letting events run lays the panes out, and the checks on pane
        // heights, first visible lines and click positions depend on that.
        form->resize(1000, 700);
        form->show();
        QCoreApplication::processEvents();
        runner = form->findChild<vireska::BuildRunner*>();
        ASSERT_NE(runner, nullptr);
        auto headless = std::make_unique<HeadlessConsole>();
        console = headless.get();
        runner->SetConsoleLauncher(std::move(headless));
    }

    void OpenAndTranslate(const QString& name, const QString& text) {
        const QString file = temp.path() + QLatin1Char('/') + name;
        // The source is stored in Windows-1253, as a saved program is. value() assumes every
        // character of the text converts.
        WriteBytes(file, QByteArray::fromStdString(vireska::Utf8ToCp1253(text.toStdString()).value()));
        // If opening asks for confirmation, the queued No answers it. The queued name is what the
        // fake open dialog returns.
        dialogs->confirmAnswers = {UserDialogs::Answer::No};
        dialogs->openNames = {file};
        form->FileOpenCmd->trigger();
        form->SourceTranslateCmd->trigger();
        QCoreApplication::processEvents();
        // If Run is disabled, the translation did not succeed, and the SourceDebug text is printed
        // to show why.
        ASSERT_TRUE(form->CodeRunCmd->isEnabled()) << form->SourceDebug->toPlainText().toStdString();
    }

    // Waits up to two minutes for Finished, handling events in 20 ms rounds with a short sleep in
    // between, so the runner can make progress while the wait does not spin. A final round lets
    // updates queued after Finished reach the panes before the checks run.
    void Run() {
        QSignalSpy finished(runner, &vireska::BuildRunner::Finished);
        form->CodeRunCmd->trigger();
        QElapsedTimer waited;
        waited.start();
        while (finished.isEmpty() && waited.elapsed() < 120000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        ASSERT_FALSE(finished.isEmpty()) << "the build never ended";
        QCoreApplication::processEvents();
    }

    // A mouse move, press and release over line `index` of `pane`.
    static void ClickLine(MessagePane* pane, int index) {
        // Placing the point three characters into the line puts it inside the text. The point is
        // read only after the pane has processed events, so it matches the current scroll
        // position.
        QTextCursor cursor(pane->document()->findBlockByNumber(index));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
        pane->ensureCursorVisible();
        QCoreApplication::processEvents();
        const QPoint at = pane->cursorRect(cursor).center();
        // Move, press and release are sent in order. The press reports the left button as held and
        // the release reports none, as a real click does.
        for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, at, pane->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(pane->viewport(), &event);
        }
    }

    static QString Selected(QPlainTextEdit* pane) { return pane->textCursor().selectedText(); }

    QTemporaryDir temp;
    FakeDialogs* dialogs = nullptr;
    std::unique_ptr<TMainForm> form;
    vireska::BuildRunner* runner = nullptr;
    HeadlessConsole* console = nullptr;
};

const QString kTypeMistake = QStringLiteral(
    "ΠΡΟΓΡΑΜΜΑ Λάθη\r\n"
    "ΜΕΤΑΒΛΗΤΕΣ\r\n"
    "  ΑΚΕΡΑΙΕΣ: κ\r\n"
    "  ΠΡΑΓΜΑΤΙΚΕΣ: χ\r\n"
    "ΑΡΧΗ\r\n"
    "  ΔΙΑΒΑΣΕ χ\r\n"
    "  ΓΡΑΨΕ 'Δώσατε ', χ\r\n"
    "  κ <- χ * 2\r\n"
    "  ΓΡΑΨΕ κ\r\n"
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\r\n");

TEST_F(ErrorExplanation, TheFirstErrorIsInViewAndItsExplanationLeadsToBothLines) {
    ASSERT_NO_FATAL_FAILURE(OpenAndTranslate(QStringLiteral("Lathi.glo"), kTypeMistake));
    // The height is taken before the build, because reporting errors must not resize the message
    // pane.
    const int paneHeight = form->CodeDebug->height();
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_TRUE(dialogs->shown.contains("error: " + vireska::BuildMessages::CompilationErrors()));
    EXPECT_TRUE(form->CodeDebug->HasErrorColours());
    EXPECT_EQ(form->CodeDebug->height(), paneHeight);

    // The error line, selected as a click would, at the top of the pane,
    // with its explanation under it.
    const QString errorLine = Selected(form->CodeDebug);
    // After the failed build, the pane's cursor already selects the first error line, and that
    // line's block must be the first one visible.
    ASSERT_TRUE(errorLine.contains(QStringLiteral(") Error: Incompatible types"))) << errorLine.toStdString();
    const QTextBlock errorBlock = form->CodeDebug->textCursor().block();
    EXPECT_EQ(form->CodeDebug->FirstVisibleLine(), errorBlock.blockNumber());
    const QString explanation = errorBlock.next().text();
    EXPECT_EQ(explanation, QStringLiteral(u"    Γραμμή 8: μια ΠΡΑΓΜΑΤΙΚΗ τιμή δεν μπορεί να εκχωρηθεί σε "
                                          u"ΑΚΕΡΑΙΑ μεταβλητή (το ακέραιο μέρος της το δίνει η Α_Μ)"));
    EXPECT_EQ(Selected(form->Code).trimmed(), QStringLiteral("k := h * 2;"));
    EXPECT_EQ(Selected(form->Source), QStringLiteral("  κ <- χ * 2"));

    // Elsewhere, then a click on the explanation: both lines again.
    MessagePane::SelectLine(form->Source, 1);
    MessagePane::SelectLine(form->Code, 1);
    // The click lands on the explanation, the block just under the error line.
    ClickLine(form->CodeDebug, errorBlock.blockNumber() + 1);
    EXPECT_EQ(Selected(form->CodeDebug), explanation);
    EXPECT_EQ(Selected(form->Code).trimmed(), QStringLiteral("k := h * 2;"));
    EXPECT_EQ(Selected(form->Source), QStringLiteral("  κ <- χ * 2"));
}

// Pascal edited by hand after the translation: its lines come from no ΓΛΩΣΣΑ
// line, so a click leads to the Pascal line alone.
TEST_F(ErrorExplanation, HandEditedPascalLeadsToThePascalLineOnly) {
    ASSERT_NO_FATAL_FAILURE(OpenAndTranslate(QStringLiteral("Lathi.glo"), kTypeMistake));
    // The edit is to the writeln line, not the error line. Even so, the error line afterwards
    // leads to no ΓΛΩΣΣΑ line, as the check on Source shows.
    form->Code->SetText(form->Code->toPlainText().replace(QStringLiteral("writeln(k);"), QStringLiteral("writeln(k );")));
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_TRUE(form->CodeDebug->textCursor().block().next().text().startsWith(QStringLiteral(u"    Γραμμή Pascal ")));
    EXPECT_EQ(Selected(form->Code).trimmed(), QStringLiteral("k := h * 2;"));
    EXPECT_EQ(Selected(form->Source), QString());
}

TEST_F(ErrorExplanation, ARuntimeErrorReachesSourceDebugAndLeadsToItsLine) {
    ASSERT_NO_FATAL_FAILURE(OpenAndTranslate(QStringLiteral("Diairesi.glo"),
                                             QStringLiteral("ΠΡΟΓΡΑΜΜΑ Διαίρεση\r\n"
                                                            "ΜΕΤΑΒΛΗΤΕΣ\r\n"
                                                            "  ΑΚΕΡΑΙΕΣ: α, β\r\n"
                                                            "ΑΡΧΗ\r\n"
                                                            "  α <- 10\r\n"
                                                            "  β <- 0\r\n"
                                                            "  ΓΡΑΨΕ 'Αρχή'\r\n"
                                                            "  ΓΡΑΨΕ α DIV β\r\n"
                                                            "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\r\n")));
    ASSERT_NO_FATAL_FAILURE(Run());
    // No dialog may appear, because the run-time error is reported in the panes.
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->shown.join('|').toStdString();
    // Output written before the fault is kept, and it ends in a bare LF.
    EXPECT_EQ(console->output, QByteArray("Αρχή\n"));
    EXPECT_TRUE(QString::fromUtf8(console->errors).contains(QStringLiteral(u"Σφάλμα εκτέλεσης στη γραμμή 8: ")));

    const QStringList lines = form->SourceDebug->toPlainText().split(u'\n');
    const qsizetype reported = lines.indexOf(QStringLiteral(
        u"Diairesi.glo(8) Σφάλμα: κατά την εκτέλεση, διαίρεση με το μηδέν (ο διαιρέτης μιας DIV ή MOD είναι 0)"));
    ASSERT_GE(reported, 0) << form->SourceDebug->toPlainText().toStdString();
    EXPECT_EQ(lines.value(reported + 1), QStringLiteral(u"    8 | ΓΡΑΨΕ α DIV β"));
    EXPECT_TRUE(form->SourceDebug->HasErrorColours());
    EXPECT_EQ(form->SourceDebug->FirstVisibleLine(), reported);
    // The report is read once and removed.
    EXPECT_EQ(QDir(temp.path() + QStringLiteral("/My Programs")).entryList(QDir::Files),
              QStringList{QStringLiteral("Diairesi.exe")});

    // A click on the report line, not on the quoted line, selects the source line with its
    // indentation.
    ClickLine(form->SourceDebug, int(reported));
    EXPECT_EQ(Selected(form->Source), QStringLiteral(u"  ΓΡΑΨΕ α DIV β"));
}

}  // namespace
