// The trace table through the real window, headless: F5, the input, the
// table's rows, the Source line that follows the current row, the steps
// both ways by key, and the CSV file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "FakeDialogs.h"
#include "MessagePane.h"
#include "MainForm.h"
#include "RichEditPane.h"
#include "TraceWindow.h"

#include "AppTestSupport.h"

namespace {

// The program the first and last tests trace; the trailing comments number its Source lines, and
// the expected line lists below use those numbers. With input 3 the loop adds 1, 2 and 3, so Σ
// ends at 6.
const QString kProgram = QStringLiteral(
    "! ΕΙΣΟΔΟΣ: 3\r\n"              // 1
    "ΠΡΟΓΡΑΜΜΑ Άθροισμα\r\n"        // 2
    "ΜΕΤΑΒΛΗΤΕΣ\r\n"                // 3
    "  ΑΚΕΡΑΙΕΣ: Ν, Ι, Σ\r\n"       // 4
    "ΑΡΧΗ\r\n"                      // 5
    "  ΔΙΑΒΑΣΕ Ν\r\n"               // 6
    "  Σ <- 0\r\n"                  // 7
    "  ΓΙΑ Ι ΑΠΟ 1 ΜΕΧΡΙ Ν\r\n"     // 8
    "    Σ <- Σ + Ι\r\n"            // 9
    "  ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ\r\n"        // 10
    "  ΓΡΑΨΕ Σ\r\n"                 // 11
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");          // 12

// Each test builds a new main window over a temporary programs folder, with fake dialogs that
// record every box they show.
class TraceWindowTest : public ::testing::Test {
protected:
    // QStandardPaths test mode sends the standard writable locations to test folders for the whole
    // suite, and is switched off after it.
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    static void TearDownTestSuite() { QStandardPaths::setTestModeEnabled(false); }

    void SetUp() override {
        // The raw pointer is taken before ownership moves into the options, so the tests can read
        // what the fake showed while the window owns it.
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        TMainForm::Options options;
        options.myProgramsFolder = folder.path();
        options.dialogs = std::move(fake);
        form = std::make_unique<TMainForm>(std::move(options));
        form->resize(1000, 700);
        form->show();
        // Stands in for the input question: it records the input the window offers, answers with
        // givenInput and sets the step limit to 10000. Returning true lets the run go ahead.
        form->TraceInputPrompt = [this](QString& input, int& stepLimit) {
            offeredInput = input;
            input = givenInput;
            stepLimit = 10000;
            return true;
        };
        form->Source->SetText(kProgram);
        // Lets the window handle the events that setting the text posted before any test presses a
        // key.
        QCoreApplication::processEvents();
    }

    // Sends one key to the widget and then runs pending events, so the key's queued effects are in
    // place before the next check.
    void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }

    // Block numbers start at zero, so adding one gives the line numbers that the program's
    // comments use.
    int SourceLine() const { return form->Source->textCursor().block().blockNumber() + 1; }
    QString SourceSelection() const { return form->Source->textCursor().selectedText(); }

    QTemporaryDir folder;
    FakeDialogs* dialogs = nullptr;
    std::unique_ptr<TMainForm> form;
    // A test may change this before a run; the prompt hands out whatever it holds at that moment.
    QString givenInput = QStringLiteral("3");
    QString offeredInput;
};

TEST_F(TraceWindowTest, OpensAfterTranslationAndFollowsTheSourceBothWays) {
    // The trace command stays disabled until a translation has succeeded. F5 translates, and
    // Shift+F9 then asks for input and runs the trace.
    EXPECT_FALSE(form->CodeTraceCmd->isEnabled());
    Press(form->Source, Qt::Key_F5);
    ASSERT_TRUE(form->CodeTraceCmd->isEnabled());
    Press(form->Source, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(offeredInput, QStringLiteral("3\n"));  // from the "! ΕΙΣΟΔΟΣ:" line
    TraceWindow* window = form->TraceTableWindow();
    // On failure the message lists every box the fake showed, which tells why no window opened.
    ASSERT_NE(window, nullptr) << dialogs->shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(window->isVisible());
    window->activateWindow();
    // The window is made active and the test waits for it, so the key presses sent to the view
    // later reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Hand-derived: Ν read, Σ set, three rounds, the end test, the output.
    const std::vector<int> lines = {6, 7, 8, 9, 8, 9, 8, 9, 8, 11};
    const QAbstractItemModel* model = window->View()->model();
    // Ten rows, one for each entry of the expected line list. Six columns: the line, the three
    // variables, the condition and the output.
    ASSERT_EQ(model->rowCount(), int(lines.size()));
    ASSERT_EQ(model->columnCount(), 6);
    const QStringList header = {"Γραμμή", "Ν", "Ι", "Σ", "Συνθήκη", "Έξοδος"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(model->headerData(c, Qt::Horizontal), header[c]);
    EXPECT_EQ(model->index(5, 3).data().toString(), QStringLiteral("3"));
    EXPECT_EQ(model->index(8, 4).data().toString(), QStringLiteral("ΨΕΥΔΗΣ"));
    EXPECT_EQ(model->index(9, 5).data().toString(), QStringLiteral("6"));

    // The first row is current and its line selected in Source.
    EXPECT_EQ(window->CurrentRow(), 0);
    EXPECT_EQ(SourceLine(), 6);
    EXPECT_EQ(SourceSelection(), QStringLiteral("  ΔΙΑΒΑΣΕ Ν"));
    ASSERT_EQ(form->Source->extraSelections().size(), 1);
    EXPECT_EQ(form->Source->extraSelections()[0].cursor.block().blockNumber(), 5);

    // Forwards with F8 to the end, then backwards with F7 to the start:
    // the same rows, lines and side-panel values both ways.
    struct Seen {
        int row, line;
        QString sum;
        bool operator==(const Seen&) const = default;
    };
    // Records the current row, Source's line and the side panel's cell at row 2, column 1. The
    // values 1 and 6 checked below show that this cell holds Σ.
    const auto seen = [&] {
        return Seen{window->CurrentRow(), SourceLine(), window->Values()->item(2, 1)->text()};
    };
    std::vector<Seen> forwards = {seen()};
    for (size_t i = 1; i < lines.size(); ++i) {
        Press(window->View(), Qt::Key_F8);
        forwards.push_back(seen());
        EXPECT_EQ(forwards.back().row, int(i));
        EXPECT_EQ(forwards.back().line, lines[i]) << i;
    }
    // At the last row Next is disabled, and one more F8 leaves the current row where it is.
    EXPECT_FALSE(window->NextButton()->isEnabled());
    Press(window->View(), Qt::Key_F8);
    EXPECT_EQ(window->CurrentRow(), int(lines.size()) - 1);
    std::vector<Seen> backwards = {seen()};
    for (size_t i = 1; i < lines.size(); ++i) {
        Press(window->View(), Qt::Key_F7);
        backwards.push_back(seen());
    }
    // The backward list was collected from the last row down. Reversed, it must equal the forward
    // list entry by entry, including Σ.
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(backwards, forwards);
    EXPECT_EQ(forwards[3].sum, QStringLiteral("1"));
    EXPECT_EQ(forwards[9].sum, QStringLiteral("6"));
    EXPECT_FALSE(window->PreviousButton()->isEnabled());

    // A click on a row selects its line too.
    const QRect cell = window->View()->visualRect(model->index(9, 0));
    // visualRect gives the cell in viewport coordinates, so the click is sent to the viewport.
    QTest::mouseClick(window->View()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(window->CurrentRow(), 9);
    EXPECT_EQ(SourceLine(), 11);
    EXPECT_EQ(form->Source->extraSelections()[0].cursor.block().blockNumber(), 10);
    // Closing the trace window removes the extra selection it had put in Source.
    window->close();
    EXPECT_TRUE(form->Source->extraSelections().isEmpty());
}

// At the textbook level a call's row leads to the subprogram's heading and
// its depth shows beside the line number.
TEST_F(TraceWindowTest, FollowsCallsAtTheTextbookLevel) {
    // Ticks the command and runs its handler as well, so translation below happens at the textbook
    // level.
    form->CodeTextbookCmd->setChecked(true);
    form->CodeTextbook();
    form->Source->SetText(QStringLiteral(
        "ΠΡΟΓΡΑΜΜΑ Κλήσεις\r\n"                  // 1
        "ΜΕΤΑΒΛΗΤΕΣ\r\n"                         // 2
        "  ΑΚΕΡΑΙΕΣ: Α\r\n"                      // 3
        "ΑΡΧΗ\r\n"                               // 4
        "  Α <- Διπλό(4)\r\n"                    // 5
        "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ\r\n"                 // 6
        "ΣΥΝΑΡΤΗΣΗ Διπλό(Χ): ΑΚΕΡΑΙΑ\r\n"        // 7
        "ΜΕΤΑΒΛΗΤΕΣ\r\n"                         // 8
        "  ΑΚΕΡΑΙΕΣ: Χ\r\n"                      // 9
        "ΑΡΧΗ\r\n"                               // 10
        "  Διπλό <- 2 * Χ\r\n"                   // 11
        "ΤΕΛΟΣ_ΣΥΝΑΡΤΗΣΗΣ"));                     // 12
    form->SourceTranslateCmd->trigger();
    // On failure the translator's messages in SourceDebug are printed.
    ASSERT_TRUE(form->CodeTraceCmd->isEnabled()) << form->SourceDebug->toPlainText().toStdString();
    form->CodeTraceCmd->trigger();
    TraceWindow* window = form->TraceTableWindow();
    ASSERT_NE(window, nullptr);
    const QAbstractItemModel* model = window->View()->model();
    // Three rows: the call arriving at Διπλό's heading, the return with its value, and the
    // assignment back in the calling program.
    ASSERT_EQ(model->rowCount(), 3);
    // A subprogram's variable gets a header with the subprogram's name and the variable's name on
    // two lines.
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Διπλό\nΧ"));
    // The "› " before the line number shows the call depth. Χ is 4 in the first row, and the
    // return reports 2 * 4 = 8, which Α holds in the last row.
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("› 7"));
    EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("4"));
    EXPECT_EQ(model->index(0, 4).data().toString(), QStringLiteral("Κλήση Διπλό"));
    EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("› 12"));
    EXPECT_EQ(model->index(1, 4).data().toString(), QStringLiteral("Επιστροφή από Διπλό: 8"));
    EXPECT_EQ(model->index(2, 1).data().toString(), QStringLiteral("8"));
    EXPECT_EQ(SourceLine(), 7);
    window->NextStep();
    EXPECT_EQ(SourceLine(), 12);
    window->NextStep();
    EXPECT_EQ(SourceLine(), 5);
}

// The input given is remembered for the document; the CSV file holds the
// table; a new translation of a changed text disables the command until it
// succeeds again.
TEST_F(TraceWindowTest, RemembersInputAndSavesCsv) {
    // An empty file gives the document a name, and the CSV name suggested later comes from it.
    const QString path = folder.filePath(QStringLiteral("Άθροισμα.glo"));
    WriteBytes(path, QByteArray());
    form->SetDocumentName(path);
    Press(form->Source, Qt::Key_F5);
    givenInput = QStringLiteral("2");
    form->CodeTraceCmd->trigger();
    ASSERT_NE(form->TraceTableWindow(), nullptr);
    EXPECT_EQ(form->TraceTableWindow()->View()->model()->rowCount(), 8);
    // A second run offers "2", the input given last time for this document, in place of "3\n"
    // taken from the program's input line.
    form->CodeTraceCmd->trigger();
    EXPECT_EQ(offeredInput, QStringLiteral("2"));

    const QString csv = folder.filePath(QStringLiteral("πίνακας.csv"));
    // The suggested name is the document's name with .csv in place of .glo. The hook returns the
    // file to write.
    form->TraceTableWindow()->AskCsvPath = [csv](const QString& suggested) {
        EXPECT_EQ(suggested, QStringLiteral("Άθροισμα.csv"));
        return csv;
    };
    form->TraceTableWindow()->findChild<QPushButton*>(QStringLiteral("SaveCsv"))->click();
    const QByteArray bytes = ReadBytes(csv);
    const QString text = QString::fromUtf8(bytes);
    // The file starts with the UTF-8 byte order mark. Cells are separated by commas and left empty
    // where a variable has no value yet: in the first row only Ν = 2 is set.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(text.contains(QStringLiteral("Γραμμή,Ν,Ι,Σ,Συνθήκη,Έξοδος\r\n6,2,,,,\r\n")))
        << text.toStdString();
    // The header and eight rows give nine CRLF line ends.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 9);

    // A lone ΠΡΟΓΡΑΜΜΑ fails to translate, and the failure disables the trace command again.
    form->Source->SetText(QStringLiteral("ΠΡΟΓΡΑΜΜΑ"));
    form->SourceTranslateCmd->trigger();
    EXPECT_FALSE(form->CodeTraceCmd->isEnabled());
}

}  // namespace

#include <QPlainTextEdit>
#include <QSpinBox>

#include "TraceInputDialog.h"

namespace {

// The question before a run: the values as given, the limit within its
// range, and no values asked of a program without ΔΙΑΒΑΣΕ.
TEST(TraceInputDialog, GivesTheValuesAndTheLimit) {
    // Built with the offered input, the step limit, and whether the program reads any input at
    // all.
    TraceInputDialog dialog(QStringLiteral("5\nΆννα\n"), 2000, true);
    auto* input = dialog.findChild<QPlainTextEdit*>(QStringLiteral("TraceInput"));
    auto* limit = dialog.findChild<QSpinBox*>(QStringLiteral("TraceStepLimit"));
    ASSERT_TRUE(input && limit);
    EXPECT_EQ(dialog.Input(), QStringLiteral("5\nΆννα\n"));
    EXPECT_EQ(dialog.StepLimit(), 2000);
    input->setPlainText(QStringLiteral("7"));
    // The spin box clamps 5000000 to its maximum, so StepLimit reports 100000.
    limit->setValue(5000000);
    EXPECT_EQ(dialog.Input(), QStringLiteral("7"));
    EXPECT_EQ(dialog.StepLimit(), 100000);
    // With false for input, the values box is disabled.
    TraceInputDialog noInput(QString(), 10000, false);
    EXPECT_FALSE(noInput.findChild<QPlainTextEdit*>(QStringLiteral("TraceInput"))->isEnabled());
}

}  // namespace

#include <QPrinter>
#include <QProcess>

namespace {

// The printed table holds its title, its header and every row.
TEST(TraceWindow, PrintsTheWholeTable) {
    // pdftotext reads the printed PDF back as text. Without it the test is skipped rather than
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils (pdftotext) not installed";
    vireska::TraceTable table;
    table.ending = vireska::TraceEnding::Normal;
    table.columns.push_back({"Σ", "", 0, 0, 0});
    for (int r = 0; r < 120; ++r) {
        vireska::TraceRow row;
        row.line = 5 + r % 2;
        row.cells.push_back({0, std::to_string(1000 + r)});
        table.rows.push_back(row);
    }
    // The trace window is printed on its own, without a main window. The document name given here
    // supplies the printed title.
    TraceWindow window;
    window.SetTable(table, QStringLiteral("Άθροισμα.glo"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("table.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    window.Print(printer);
    QProcess poppler;
    // -layout keeps each row's cells on one line, and "-" sends the text to standard output, which
    // is read once the process ends within 30 seconds.
    poppler.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(poppler.waitForFinished(30000));
    const QString text = QString::fromUtf8(poppler.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Πίνακας τιμών - Άθροισμα.glo")));
    EXPECT_TRUE(text.contains(QStringLiteral("Γραμμή")));
    EXPECT_TRUE(text.contains(QStringLiteral("Συνθήκη")));
    for (int r = 0; r < 120; ++r)
        EXPECT_TRUE(text.contains(QString::number(1000 + r))) << r;
}

}  // namespace
