// The real main window's remembered and classroom features, headless: the
// zoom of the four panes, line numbers, the textbook level, the recent
// files, documents dropped on the window, recovery after a crash, the
// window's place, and Save after an undo. Every test has settings and a
// data folder of its own (TemporaryUserFolders.cpp); a "restart" destroys
// the window and makes a new one on the same settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include "FakeDialogs.h"
#include "MainForm.h"
#include "MessagePane.h"
#include "Recovery.h"
#include "RichEditPane.h"
#include "vireska/Translator.h"

#include "AppTestSupport.h"

namespace {

using Answer = UserDialogs::Answer;

// The fake's boxes, with a print dialog that chooses a PDF file when the
// test names one.
class PrintingDialogs : public FakeDialogs {
public:
    // Keeps a pointer rather than a copy, so a test can change printTo between prints and the next
    // print uses the new name.
    explicit PrintingDialogs(const QString* pdf) : pdf_(pdf) {}
    bool AskPrinter(QPrinter& printer) override {
        // An empty name acts as a cancelled print dialog. Otherwise the output goes to a PDF file
        // of that name.
        if (pdf_->isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*pdf_);
        return true;
    }

private:
    const QString* pdf_;
};

// The widths of the printed words, by pdftotext's boxes.
QList<qreal> PrintedWordWidths(const QString& pdf) {
    QProcess pdftotext;
    // -bbox makes pdftotext write XHTML with one word element per printed word, carrying that
    // word's box.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // A timeout gives an empty list, which fails the caller's count check.
    if (!pdftotext.waitForFinished(30000)) return {};
    static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)")re");
    QList<qreal> widths;
    const QString xhtml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (auto match = word.globalMatch(xhtml); match.hasNext();) {
        const auto m = match.next();
        // The width is xMax minus xMin. yMin is matched but not captured.
        widths << m.captured(2).toDouble() - m.captured(1).toDouble();
    }
    return widths;
}

// Every test starts with an open window. Open can be called again to restart it on the same
// settings and data folder.
class WindowFeaturesTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }

    // A new window on the settings and data folder of the test. `answers`
    // answer its questions in order (the recovery question at start too).
    void Open(std::deque<Answer> answers = {}, bool resize = true) {
        // The old window is destroyed before the new one is made, so anything it leaves on disk is
        // there when the new one starts. It ends without a close and without a question.
        form.reset();
        form = MakeWindow(dialogs, std::move(answers));
        // With resize false, the window keeps whatever geometry it set up for itself from the
        // settings.
        if (resize) form->resize(1000, 700);
        form->show();
        QCoreApplication::processEvents();
        // A second pass handles events posted while the first pass ran.
        QCoreApplication::processEvents();
    }

    // Kept apart from Open so that a test can make a second window beside form. fake is set to the
    // new window's dialogs, which the window then owns.
    std::unique_ptr<TMainForm> MakeWindow(FakeDialogs*& fake, std::deque<Answer> answers) {
        auto made = std::make_unique<PrintingDialogs>(&printTo);
        fake = made.get();
        fake->confirmAnswers = std::move(answers);
        TMainForm::Options options;
        options.myProgramsFolder = folder.path();
        options.dialogs = std::move(made);
        // Translation goes through a wrapper that records each level asked for and then calls the
        // real translator with the same arguments.
        options.translate = [this](const std::vector<std::string>& lines, const std::string& name,
                                   vireska::LanguageLevel level) {
            levels.push_back(level);
            return vireska::Translate(lines, name, level);
        };
        return std::make_unique<TMainForm>(std::move(options));
    }

    // Typing at the end of Source, as a pupil does.
    void TypeAtEnd(const QString& text) {
        form->Source->setFocus();
        // The cursor moves to the end first, so the typed text is appended.
        form->Source->SetSelStart(form->Source->TextLength());
        Type(form->Source, text);
        QCoreApplication::processEvents();
    }

    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    QString Panel(int index) const { return form->StatusPanels[size_t(index)]->text(); }
    // Only *.recovery names are listed, so the lock files beside them are not counted.
    static QStringList RecoveryFiles() {
        return QDir(vireska::RecoveryFile::DefaultFolder())
            .entryList({QStringLiteral("*.recovery")}, QDir::Files);
    }
    std::vector<QPlainTextEdit*> Panes() const {
        return {form->Source, form->SourceDebug, form->Code, form->CodeDebug};
    }
    static qreal Size(const QPlainTextEdit* pane) {
        const QFont font = pane->font();
        // A font has either a pixel size or a point size set. pixelSize is -1 for a font sized in
        // points, so whichever size is set is the one returned.
        return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    }

    // Sends a drag-enter and then a drop at the same point, as a real drag would, and runs the
    // queued events. The caller keeps ownership of the data.
    void Drop(QWidget* target, QMimeData* data) {
        const QPointF at(20, 20);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    FakeDialogs* dialogs = nullptr;
    std::unique_ptr<TMainForm> form;
    std::vector<vireska::LanguageLevel> levels;
    QString printTo;  // empty: the print dialog is cancelled
};

// --- Zoom ------------------------------------------------------------------

TEST_F(WindowFeaturesTest, ZoomKeysResizeAllFourPanesTogetherAndAreRemembered) {
    // Keyboard shortcuts reach the panes only while the window is active.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    std::vector<qreal> normal;
    // The sizes before any zoom are recorded pane by pane, because the panes need not share one
    // font size.
    for (QPlainTextEdit* pane : Panes()) normal.push_back(Size(pane));

    // Two Ctrl+Plus presses take the zoom to 125%. Every pane scales by the same factor, within
    // half a unit.
    QTest::keyClick(form->Source, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(form->Source, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(form->ZoomPercent(), 125);
    for (size_t i = 0; i < Panes().size(); ++i)
        EXPECT_NEAR(Size(Panes()[i]), normal[i] * 1.25, 0.5) << "pane " << i;
    EXPECT_TRUE(form->Source->toPlainText().isEmpty()) << "the keys typed nothing";

    // Ctrl+wheel over any pane is the same zoom; the plain wheel scrolls.
    QWheelEvent notch(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    // An angle delta of 120 is one notch upward. With Ctrl held over CodeDebug's viewport, it
    // raises the zoom one step, from 125% to 150%, and Source follows.
    QApplication::sendEvent(form->CodeDebug->viewport(), &notch);
    EXPECT_EQ(form->ZoomPercent(), 150);
    EXPECT_NEAR(Size(form->Source), normal[0] * 1.5, 0.5);

    // Ctrl+Minus steps back from 150% to 125%.
    QTest::keyClick(form->Source, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form->ZoomPercent(), 125);
    // The size menu ticks the size in use.
    QStringList ticked;
    for (QAction* size : form->ViewZoomMenu->actions())
        if (size->isChecked()) ticked << size->text();
    EXPECT_EQ(ticked, QStringList{QStringLiteral("125%")});

    // After the restart, the zoom and every pane's size come back from the settings.
    Open();
    EXPECT_EQ(form->ZoomPercent(), 125);
    for (size_t i = 0; i < Panes().size(); ++i)
        EXPECT_NEAR(Size(Panes()[i]), normal[i] * 1.25, 0.5) << "pane " << i << " after restart";

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Ctrl+0 brings back the exact starting sizes.
    QTest::keyClick(form->Source, Qt::Key_0, Qt::ControlModifier);
    for (size_t i = 0; i < Panes().size(); ++i) EXPECT_EQ(Size(Panes()[i]), normal[i]);
}

// On paper the program keeps its normal size, whatever the zoom on screen.
TEST_F(WindowFeaturesTest, PrintingKeepsTheNormalSize) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils (pdftotext) not installed";
    form->Source->SetText(QStringLiteral("ΠΡΟΓΡΑΜΜΑ Μέγεθος\r\nΑΡΧΗ\r\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    printTo = folder.filePath(QStringLiteral("normal.pdf"));
    form->FilePrintCmd->trigger();
    const QList<qreal> normal = PrintedWordWidths(printTo);
    // The three source lines hold four words: ΠΡΟΓΡΑΜΜΑ, Μέγεθος, ΑΡΧΗ and ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ.
    ASSERT_EQ(normal.size(), 4);

    // Three zoom-in commands take the screen to 150%.
    form->ViewZoomInCmd->trigger();
    form->ViewZoomInCmd->trigger();
    form->ViewZoomInCmd->trigger();
    ASSERT_EQ(form->ZoomPercent(), 150);
    printTo = folder.filePath(QStringLiteral("zoomed.pdf"));
    form->FilePrintCmd->trigger();
    const QList<qreal> zoomed = PrintedWordWidths(printTo);
    ASSERT_EQ(zoomed.size(), normal.size());
    // Each word printed at 150% must be as wide as the same word printed at the normal size,
    // within 0.5.
    for (qsizetype i = 0; i < normal.size(); ++i) EXPECT_NEAR(zoomed[i], normal[i], 0.5) << "word " << i;
    // Neither print showed an error or any other box.
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->shown.join(u'|').toStdString();
}

// --- Line numbers and the language level -------------------------------------

TEST_F(WindowFeaturesTest, LineNumbersAndTextbookLevelAreCommandsRememberedAcrossARestart) {
    // The viewports' left edges before line numbers are shown; the number gutter moves them right.
    const int sourceLeft = form->Source->viewport()->x();
    const int codeLeft = form->Code->viewport()->x();
    form->ViewLineNumbersCmd->trigger();
    EXPECT_GT(form->Source->viewport()->x(), sourceLeft);
    EXPECT_GT(form->Code->viewport()->x(), codeLeft);

    // Keywords in small letters: only the textbook's language takes them.
    form->Source->SetText(QStringLiteral("πρόγραμμα α\r\nαρχή\r\n  γράψε 1\r\nτέλος_προγράμματος"));
    // At the default level, keywords in small letters fail: no code is produced, and the messages
    // are coloured as errors.
    form->SourceTranslateCmd->trigger();
    EXPECT_TRUE(form->Code->toPlainText().isEmpty());
    EXPECT_TRUE(form->SourceDebug->HasErrorColours());
    form->CodeTextbookCmd->trigger();
    // Status panel 4 names the textbook level, and it is empty at the default level.
    EXPECT_EQ(Panel(4), QStringLiteral("Πλήρης ΓΛΩΣΣΑ"));
    EXPECT_EQ(form->LanguageLevel(), vireska::LanguageLevel::Textbook);
    form->SourceTranslateCmd->trigger();
    EXPECT_TRUE(form->Code->toPlainText().contains(QStringLiteral("writeln(1);")));
    // The wrapper saw exactly two translations, the first at Default and the second at Textbook.
    EXPECT_EQ(levels, (std::vector{vireska::LanguageLevel::Default, vireska::LanguageLevel::Textbook}));

    Open();
    // After the restart, both commands come back checked and the gutter is back.
    EXPECT_TRUE(form->ViewLineNumbersCmd->isChecked());
    EXPECT_GT(form->Source->viewport()->x(), sourceLeft);
    EXPECT_TRUE(form->CodeTextbookCmd->isChecked());
    EXPECT_EQ(Panel(4), QStringLiteral("Πλήρης ΓΛΩΣΣΑ"));

    // Turning both off and restarting brings back the defaults.
    form->CodeTextbookCmd->trigger();
    form->ViewLineNumbersCmd->trigger();
    EXPECT_EQ(Panel(4), QString());
    EXPECT_EQ(form->Source->viewport()->x(), sourceLeft);
    Open();
    EXPECT_EQ(form->LanguageLevel(), vireska::LanguageLevel::Default);
    EXPECT_FALSE(form->ViewLineNumbersCmd->isChecked());
}

// --- The window's place, view and options -------------------------------------

TEST_F(WindowFeaturesTest, ViewOptionsAndSplittersAreRemembered) {
    // Turns on auto-indent, sets a split and picks the single view. close() must succeed, because
    // the state is remembered on close.
    form->ViewIndentCmd->trigger();
    form->Splitter2->setSizes({300, 200});
    const QList<int> sourceSplit = form->Splitter2->sizes();
    form->ViewSingleCmd->trigger();
    ASSERT_TRUE(form->close());

    Open();
    EXPECT_TRUE(form->ViewSingleCmd->isChecked());
    // The single view hides pnlCode, and the other choices return as they were set.
    EXPECT_FALSE(form->pnlCode->isVisible());
    EXPECT_TRUE(form->AutoIndent);
    EXPECT_EQ(Panel(2), QStringLiteral("Δυναμική Στοίχιση"));
    EXPECT_EQ(form->Splitter2->sizes(), sourceSplit);
}

TEST_F(WindowFeaturesTest, FirstStartCoversTheWorkAreaAndASavedPlaceIsFittedToTheScreen) {
    // The primary screen's available area, which the window's frame is compared with.
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    const auto remember = [](const QVariant& geometry) {
        // Writes the window's settings group directly: it removes the group, then stores the given
        // geometry if there is one.
        QSettings settings(QStringLiteral("Vireska"), QStringLiteral("Vireska"));
        settings.remove(QStringLiteral("window"));
        if (geometry.isValid()) settings.setValue(QStringLiteral("window/geometry"), geometry);
    };
    form.reset();
    remember(QVariant());
    // Not resized, so the window keeps the place it chose for itself.
    Open({}, false);
    EXPECT_EQ(form->frameGeometry(), workArea) << "nothing remembered: the whole work area";

    const struct {
        const char* what;
        QRect saved;     // the frame's corner and the inside's size
        QRect expected;  // the frame
    } cases[] = {
        {"inside", QRect(workArea.topLeft() + QPoint(20, 30), QSize(600, 400)),
         QRect(workArea.topLeft() + QPoint(20, 30), QSize(600, 400))},
        {"larger than the screen",
         QRect(workArea.left() - 50, workArea.top(), workArea.width() + 400, workArea.height() + 400),
         workArea},
        {"off every screen", QRect(workArea.right() + 5000, 0, 600, 400), workArea},
    };
    // Each case restarts on one saved geometry. The cases that expect the whole work area compare
    // the frame. The case inside the screen compares the frame's corner and the inside size, the
    // form in which it was saved.
    for (const auto& c : cases) {
        form.reset();
        remember(c.saved);
        Open({}, false);
        if (c.expected == workArea) EXPECT_EQ(form->frameGeometry(), c.expected) << c.what;
        else EXPECT_EQ(QRect(form->frameGeometry().topLeft(), form->size()), c.expected) << c.what;
    }

    // What a closed window remembers brings it back to the same place.
    form->move(workArea.topLeft() + QPoint(40, 50));
    // After a move and a resize, processEvents lets the new frame settle before it is recorded.
    form->resize(640, 420);
    QCoreApplication::processEvents();
    const QRect frame = form->frameGeometry();
    // Closing stores the frame, and a restart without a resize reproduces it exactly.
    ASSERT_TRUE(form->close());
    Open({}, false);
    EXPECT_EQ(form->frameGeometry(), frame);
}

// --- Recent files -------------------------------------------------------------

TEST_F(WindowFeaturesTest, RecentFilesNewestFirstAndAMissingOneIsRemovedWithAMessage) {
    const QString first = Path("Proto.glo");
    const QString second = Path("Deftero.glo");
    WriteBytes(first, "\xc1\xd1\xd7\xc7\r\n");  // ΑΡΧΗ
    WriteBytes(second, "\xc3\xd1\xc1\xd8\xc5 1\r\n");  // ΓΡΑΨΕ 1
    // The fake answers the two open dialogs with these names, in order.
    dialogs->openNames = {first, second};
    form->FileOpenCmd->trigger();
    form->FileOpenCmd->trigger();
    // Newest first: the second file opened heads the list.
    EXPECT_EQ(form->RecentFiles(), QStringList({second, first}));

    Open();  // remembered
    ASSERT_EQ(form->RecentFiles(), QStringList({second, first}));
    auto* entry = form->findChild<QAction*>(QStringLiteral("RecentFile2"));
    ASSERT_NE(entry, nullptr);
    // The second entry is the older file, and its text starts with &2 and the file's name.
    EXPECT_TRUE(entry->text().startsWith(QStringLiteral("&2 Proto.glo")));
    // Opening a file from the list makes it the document and moves it to the front.
    entry->trigger();
    EXPECT_EQ(form->DocumentPath, first);
    EXPECT_EQ(form->Source->Text(), QStringLiteral("ΑΡΧΗ\r\n"));
    EXPECT_EQ(form->RecentFiles(), QStringList({first, second}));

    // With unsaved changes, the question comes first; Cancel changes nothing.
    TypeAtEnd(QStringLiteral("x"));
    // No answer is queued, so the fake's question ends as Cancel and the document stays as it was.
    form->findChild<QAction*>(QStringLiteral("RecentFile2"))->trigger();
    EXPECT_EQ(dialogs->shown.last(), "confirm: Να αποθηκευτούν οι αλλαγές στο " + first + ";");
    EXPECT_EQ(form->DocumentPath, first);

    // A file that is gone: a message, and it leaves the list for good.
    ASSERT_TRUE(QFile::remove(second));
    // The second entry is now Deftero.glo, which has been removed from disk.
    form->findChild<QAction*>(QStringLiteral("RecentFile2"))->trigger();
    EXPECT_EQ(dialogs->shown.last(),
              "error: Το αρχείο " + second + " δεν βρέθηκε.\r\nΑφαιρέθηκε από τα πρόσφατα αρχεία.");
    EXPECT_EQ(form->RecentFiles(), QStringList({first}));
    EXPECT_EQ(form->DocumentPath, first) << "nothing else happened";
    // With only one entry left, there is no action for a second one.
    EXPECT_EQ(form->findChild<QAction*>(QStringLiteral("RecentFile2")), nullptr);
    // No declines whatever the new window asks at start. The missing file stays out of the
    // remembered list.
    Open({Answer::No});
    EXPECT_EQ(form->RecentFiles(), QStringList({first}));
}

// --- Dropped files ----------------------------------------------------------------

TEST_F(WindowFeaturesTest, DroppedGloFileOpensAfterTheUnsavedChangesQuestion) {
    const QString path = Path("Rixi.glo");
    WriteBytes(path, "\xc1\xd1\xd7\xc7\r\n");  // ΑΡΧΗ
    // The typing leaves the unnamed document modified, so a drop first asks about saving.
    TypeAtEnd(QStringLiteral("αβ"));
    // Makes new data with the file's URL for each drop. Each one is owned by the unique_ptr below.
    const auto fileDrop = [&] {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    };

    std::unique_ptr<QMimeData> data(fileDrop());
    Drop(form->Source->viewport(), data.get());  // Cancel
    EXPECT_EQ(dialogs->shown, QStringList{"confirm: Να αποθηκευτούν οι αλλαγές στο Ανώνυμο;"});
    EXPECT_EQ(form->Source->Text(), QStringLiteral("αβ")) << "the file's name was not typed";

    dialogs->confirmAnswers = {Answer::No};
    data.reset(fileDrop());
    // A drop on the Code pane opens the file too. No discards the typed text, and panel 1 is empty
    // because the document is unmodified.
    Drop(form->Code->viewport(), data.get());
    EXPECT_EQ(form->DocumentPath, path);
    EXPECT_EQ(form->Source->Text(), QStringLiteral("ΑΡΧΗ\r\n"));
    EXPECT_EQ(Panel(1), QString());

    // Any other file is refused; dropped text is still the pane's own.
    const QString other = Path("notes.txt");
    WriteBytes(other, "x");
    data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(other)});
    // A file without the .glo extension is refused: the path and text stay unchanged.
    Drop(form->Source->viewport(), data.get());
    EXPECT_EQ(form->DocumentPath, path);
    EXPECT_EQ(form->Source->Text(), QStringLiteral("ΑΡΧΗ\r\n"));

    data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("ΓΡΑΨΕ"));
    // Dropped text goes into the text where it lands, and the document stays the same.
    form->Source->SetSelStart(0);
    Drop(form->Source->viewport(), data.get());
    EXPECT_TRUE(form->Source->Text().contains(QStringLiteral("ΓΡΑΨΕ")));
    EXPECT_EQ(form->DocumentPath, path);
}

// --- Recovery -------------------------------------------------------------------

TEST_F(WindowFeaturesTest, UnsavedTextIsOfferedBackAfterTheWindowEndsWithoutASave) {
    // The timer's handler is called directly rather than waiting out its 30000 ms interval.
    form->RecoveryTimerElapsed();
    EXPECT_TRUE(RecoveryFiles().isEmpty()) << "nothing unsaved, nothing written";
    EXPECT_EQ(form->RecoveryTimer().interval(), 30000);
    EXPECT_TRUE(form->RecoveryTimer().isActive());

    TypeAtEnd(QStringLiteral("ΓΡΑΨΕ 1"));
    form->RecoveryTimerElapsed();
    // Once there is an unsaved change, one copy is written.
    ASSERT_EQ(RecoveryFiles().size(), 1);

    Open({Answer::Yes});  // the old window ends without a question: a crash
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_TRUE(dialogs->shown[0].startsWith(
        "yes/no: Το Vireska έκλεισε χωρίς να αποθηκευτούν οι αλλαγές στο Ανώνυμο.\r\n"
        "Βρέθηκε το κείμενό του όπως ήταν στις "))
        << dialogs->shown[0].toStdString();
    // The question gives the time of the copy, whose date is today in dd/MM/yyyy form.
    EXPECT_TRUE(dialogs->shown[0].contains(QDateTime::currentDateTime().toString("dd/MM/yyyy")));
    EXPECT_EQ(form->Source->Text(), QStringLiteral("ΓΡΑΨΕ 1"));
    // The restored text is unsaved: the title is the unnamed one, panel 1 shows the modified mark,
    // and Save is enabled.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ανώνυμο - Vireska"));
    EXPECT_EQ(Panel(1), QStringLiteral("Τροποποιήθηκε"));
    EXPECT_TRUE(form->FileSaveCmd->isEnabled());
    ASSERT_EQ(RecoveryFiles().size(), 1) << "the restored text is this window's unsaved work now";

    // Refused, it is gone for good.
    Open({Answer::No});
    // The new window asks once more. Refusing leaves Source empty and deletes the copy, so the
    // next restart asks nothing.
    EXPECT_EQ(dialogs->shown.size(), 1);
    EXPECT_TRUE(form->Source->Text().isEmpty());
    EXPECT_TRUE(RecoveryFiles().isEmpty());
    Open();
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(WindowFeaturesTest, RestoredDocumentKeepsItsPathAndSavingRemovesTheRecoveryFile) {
    const QString path = Path("Kyklos.glo");
    // The fake answers the save dialog with this path.
    dialogs->saveNames = {path};
    TypeAtEnd(QStringLiteral("ΑΡΧΗ"));
    form->FileSaveCmd->trigger();
    ASSERT_EQ(form->DocumentPath, path);
    // Return and more typing put a second line into the text, which the saved file does not have.
    QTest::keyClick(form->Source, Qt::Key_Return);
    TypeAtEnd(QStringLiteral("ΓΡΑΨΕ 2"));
    form->SourceTranslateCmd->trigger();  // F5 writes the copy too
    ASSERT_EQ(RecoveryFiles().size(), 1);

    // Yes restores the text; the question and the title both carry the document's path.
    Open({Answer::Yes});
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_TRUE(dialogs->shown[0].contains(path)) << dialogs->shown[0].toStdString();
    EXPECT_EQ(form->DocumentPath, path);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kyklos.glo - Vireska"));
    EXPECT_EQ(form->Source->Text(), QStringLiteral("ΑΡΧΗ\r\nΓΡΑΨΕ 2"));

    // Save writes to the restored path without a dialog, stores both lines and removes the copy.
    form->FileSaveCmd->trigger();
    EXPECT_EQ(dialogs->saveDialogs, 0) << "saved where it was";
    EXPECT_EQ(ReadBytes(path), QByteArray("\xc1\xd1\xd7\xc7\r\n\xc3\xd1\xc1\xd8\xc5 2"));
    EXPECT_TRUE(RecoveryFiles().isEmpty());
    EXPECT_TRUE(form->RecoveryFilePath().isEmpty());

    // A discard (No to the question) removes it as well.
    TypeAtEnd(QStringLiteral("x"));
    // A new unsaved change writes a new copy. No to New's question discards the change and the
    // copy with it.
    form->RecoveryTimerElapsed();
    ASSERT_EQ(RecoveryFiles().size(), 1);
    dialogs->confirmAnswers = {Answer::No};
    form->FileNewCmd->trigger();
    EXPECT_TRUE(RecoveryFiles().isEmpty());
}

TEST_F(WindowFeaturesTest, TwoWindowsNeverTakeEachOthersRecoveryFile) {
    TypeAtEnd(QStringLiteral("πρώτο"));
    form->RecoveryTimerElapsed();
    // The first window's copy, compared below with the second window's copy.
    const QString firstFile = form->RecoveryFilePath();
    ASSERT_FALSE(firstFile.isEmpty());

    FakeDialogs* secondDialogs = nullptr;
    // The second window shares the same folders and has Yes ready in case it asks about restoring.
    // It asks nothing, because the first window is still running.
    std::unique_ptr<TMainForm> second = MakeWindow(secondDialogs, {Answer::Yes});
    second->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(secondDialogs->shown.isEmpty()) << "the first window is still running";
    EXPECT_TRUE(second->Source->Text().isEmpty());

    second->Source->SetSelStart(0);
    Type(second->Source, QStringLiteral("δεύτερο"));
    QCoreApplication::processEvents();
    second->RecoveryTimerElapsed();
    // The second window writes a copy of its own, so there are two.
    EXPECT_NE(second->RecoveryFilePath(), firstFile);
    EXPECT_EQ(RecoveryFiles().size(), 2);

    // Closed without saving: its copy goes, the first window's stays.
    secondDialogs->confirmAnswers = {Answer::No};
    ASSERT_TRUE(second->close());
    second.reset();
    // Only the first window's copy remains.
    EXPECT_EQ(RecoveryFiles(), QStringList{QFileInfo(firstFile).fileName()});
}

// --- Save after undo -------------------------------------------------------------

TEST_F(WindowFeaturesTest, UndoAfterASaveShowsTheTextUnsavedAndSaveWritesIt) {
    const QString path = Path("undo.glo");
    // The fake answers the first save's dialog with this path.
    dialogs->saveNames = {path};
    TypeAtEnd(QStringLiteral("ab"));
    form->FileSaveCmd->trigger();
    ASSERT_EQ(Panel(1), QString());
    ASSERT_FALSE(form->FileSaveCmd->isEnabled());

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Ctrl+Z undoes the last typing step, leaving "a", which differs from the saved "ab".
    QTest::keyClick(form->Source, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->Source->Text(), QStringLiteral("a"));
    EXPECT_EQ(Panel(1), QStringLiteral("Τροποποιήθηκε"));
    EXPECT_TRUE(form->FileSaveCmd->isEnabled());

    // Ctrl+S writes to the document's path without a dialog. The file then holds "a" and the
    // modified mark clears.
    QTest::keyClick(form->Source, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadBytes(path), QByteArray("a"));
    EXPECT_EQ(Panel(1), QString());
}

}  // namespace
