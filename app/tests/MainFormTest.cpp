// The real main window, headless: start-up, translation, the document
// commands with their questions answered by a fake, and the views.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>

#include "FakeDialogs.h"
#include "MainForm.h"
#include "MessagePane.h"
#include "RichEditPane.h"
#include "SourceEditor.h"

#include "AppTestSupport.h"

namespace {

// A small program with uneven indentation: only its fifth and eighth lines carry leading spaces.
// Its nine lines are the count that TranslationWithoutErrors expects in its last message. Lines
// end in CR LF, and there is none after the last line.
const QString kProgram = QStringLiteral(
    "ΠΡΟΓΡΑΜΜΑ Δοκιμή\r\n"
    "ΜΕΤΑΒΛΗΤΕΣ\r\n"
    "ΑΚΕΡΑΙΕΣ: x\r\n"
    "ΑΡΧΗ\r\n"
    "      x <- 1\r\n"
    "ΑΝ x > 0 ΤΟΤΕ\r\n"
    "ΓΡΑΨΕ x\r\n"
    "   ΤΕΛΟΣ_ΑΝ\r\n"
    "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");

// Every test gets a fresh main window. Its My Programs folder is a temporary directory, and its
// questions go to a FakeDialogs that the test scripts through the dialogs pointer.
class MainFormTest : public ::testing::Test {
protected:
    // An empty startup file name means the window starts with the unnamed document.
    void SetUp() override { Open(QString()); }

    void Open(const QString& startupFile) {
        // Destroying the previous window also destroys its FakeDialogs, so dialogs is reassigned
        // below before any test can touch it.
        form.reset();
        auto fake = std::make_unique<FakeDialogs>();
        // Taken before the move: once options.dialogs hands the unique_ptr to the form, the form
        // owns the fake and this raw pointer only observes it for as long as form lives.
        dialogs = fake.get();
        TMainForm::Options options;
        options.myProgramsFolder = folder.path();
        options.dialogs = std::move(fake);
        options.startupFile = startupFile;
        form = std::make_unique<TMainForm>(std::move(options));
        form->resize(1000, 700);
        // Showing the window and running pending events lets its first idle update happen before a
        // test looks; StartsUnnamedAndClean relies on that for HelpContentsCmd.
        form->show();
        QCoreApplication::processEvents();
    }

    // Text of a status panel by index: 0 is the caret's line and column, 1 the modified mark, 2
    // automatic indentation, 3 the caps switch, as the tests below check them.
    QString Panel(int index) const { return form->StatusPanels[size_t(index)]->text(); }
    // Measures the label's current text in its own font against its content width, so a panel too
    // narrow for its word fails the check.
    bool PanelTextFits(int index) const {
        const QLabel* panel = form->StatusPanels[size_t(index)];
        return panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width();
    }
    // A path inside the temporary My Programs folder, with the name read as UTF-8.
    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Puts a text into Source the way the pupil's typing would mark it.
    void Edit(const QString& text) {
        // The text is set first, then a space is typed at its end and removed again, so the edit
        // is recorded the way a keystroke records it: as a modification and in the undo history.
        form->Source->SetText(text);
        form->Source->SetSelStart(form->Source->TextLength());
        Type(form->Source, QStringLiteral(" "));
        // Selects the space just typed. For example, "ΑΡΧΗ" has length 4 before the space and 5
        // after it, so the selection starts at 4 with length 1.
        form->Source->SetSelStart(form->Source->TextLength() - 1);
        form->Source->SetSelLength(1);
        // Replacing the selection with nothing leaves exactly the given text.
        form->Source->SetSelText(QString());
        QCoreApplication::processEvents();
    }

    // Triggers the command as the menu would, then runs events so that everything the translation
    // shows is in place before the test reads it.
    void Translate() {
        form->SourceTranslateCmd->trigger();
        QCoreApplication::processEvents();
    }

    // Declared before form, so members are destroyed in reverse order: the window goes before its
    // My Programs folder is deleted.
    QTemporaryDir folder;
    FakeDialogs* dialogs = nullptr;
    std::unique_ptr<TMainForm> form;
};

// --- Start-up ------------------------------------------------------------

TEST_F(MainFormTest, StartsUnnamedAndClean) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ανώνυμο - Vireska"));
    // The line and column are both 1-based and padded to fixed widths: seven characters for the
    // line and five for the column.
    EXPECT_EQ(Panel(0), QStringLiteral("      1:    1"));
    EXPECT_EQ(Panel(1), QString());
    EXPECT_EQ(Panel(2), QString());
    EXPECT_EQ(Panel(3), QStringLiteral("Αλλαγή Caps Lock"));
    EXPECT_EQ(Panel(4), QString());
    EXPECT_FALSE(form->FileSaveCmd->isEnabled());
    EXPECT_FALSE(form->CodeRunCmd->isEnabled());
    EXPECT_FALSE(form->EditUndoCmd->isEnabled());
    EXPECT_FALSE(form->EditCutCmd->isEnabled());
    EXPECT_TRUE(form->HelpContentsCmd->isEnabled());  // after the first idle moment
    EXPECT_TRUE(form->SourceTranslateCmd->isEnabled());
    EXPECT_TRUE(form->EditGrCapsCmd->isChecked());
    EXPECT_TRUE(form->ViewNormalCmd->isChecked());
    EXPECT_FALSE(form->ViewIndentCmd->isChecked());
    // A new document has undo top 0. Typing raises it, and a successful automatic indentation sets
    // it to -1.
    EXPECT_EQ(form->Editor().UndoTop(), 0);
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(MainFormTest, MenusHoldTheCommandsInOrder) {
    // Lists each menu as "title: item|item" with separators written as "-" and hidden actions left
    // out, so one comparison checks names, order and separators together.
    QStringList menus;
    for (QAction* menu : form->menuBar()->actions()) {
        QStringList items;
        for (QAction* item : menu->menu()->actions())
            if (item->isVisible()) items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        menus << menu->text() + ": " + items.join(u'|');
    }
    EXPECT_EQ(menus, QStringList({
                         "Αρχείο: Δημιουργία|Άνοιγμα...|Αποθήκευση|Αποθήκευση ως...|-|Εκτύπωση...|-|Έξοδος",
                         "Επεξεργασία: Αναίρεση|-|Αποκοπή|Αντιγραφή|Επικόλληση|-|Αναζήτηση|Αντικατάσταση|-|Αλλαγή κεφαλαίων",
                         "Προβολή: Κανονική|Απλή|-|Δυναμική στοίχιση|Αριθμοί γραμμών|-|Μέγεθος κειμένου",
                         "Πρόγραμμα: Μετάφραση|Εκτέλεση|Πίνακας τιμών|-|Πλήρης ΓΛΩΣΣΑ (σχολικό βιβλίο)",
                         "Βοήθεια: Περιεχόμενα|Ευρετήριο|-|About...",
                     }));
    // No blank tool buttons: every picture is really there.
    for (QAction* action : form->StandardToolBar->actions())
        EXPECT_TRUE(action->isSeparator() || !action->icon().pixmap(24, 24).isNull())
            << action->text().toStdString();
}

// An existing startup file opens unmodified, with its name in the title. A missing one leaves the
// unnamed document and shows no message.
TEST_F(MainFormTest, StartupFileOpensOrIsPassedOverSilently) {
    const QString path = Path("Kyklos.glo");
    WriteBytes(path, "\xc1\xd1\xd7\xc7\r\n");  // ΑΡΧΗ
    Open(path);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kyklos.glo - Vireska"));
    EXPECT_EQ(form->Source->Text(), QStringLiteral("ΑΡΧΗ\r\n"));
    EXPECT_EQ(Panel(1), QString());
    EXPECT_FALSE(form->CodeRunCmd->isEnabled());
    // DocumentPath keeps the full path, while the title shows only the file name.
    EXPECT_EQ(form->DocumentPath, path);

    // Open rebuilds the window, so this second start begins fresh and not from Kyklos.glo.
    Open(Path("missing.glo"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ανώνυμο - Vireska"));
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

// --- Editing state -------------------------------------------------------

TEST_F(MainFormTest, TypingMarksTheDocumentModified) {
    Type(form->Source, QStringLiteral("αβ"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Panel(1), QStringLiteral("Τροποποιήθηκε"));
    EXPECT_TRUE(PanelTextFits(1));
    EXPECT_TRUE(form->FileSaveCmd->isEnabled());
    EXPECT_EQ(Panel(0), QStringLiteral("      1:    3"));
    EXPECT_TRUE(form->EditUndoCmd->isEnabled());

    // Cut and Copy start disabled and become enabled as soon as there is a selection; here it is
    // one character.
    form->Source->SetSelStart(0);
    form->Source->SetSelLength(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->EditCutCmd->isEnabled());
    EXPECT_TRUE(form->EditCopyCmd->isEnabled());
}

// Command keys pressed in the Source pane reach the window's commands: Ctrl+Z
// is the program's own undo, F5 translates.
TEST_F(MainFormTest, CommandKeysWorkFromTheSourcePane) {
    form->activateWindow();
    // Shortcuts only fire in an active window, so the test waits for activation and asserts it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Source->setFocus();
    Type(form->Source, QStringLiteral("ab"));
    QCoreApplication::processEvents();
    QTest::keyClick(form->Source, Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z removes only the last typed character, leaving "a" from "ab".
    EXPECT_EQ(form->Source->Text(), QStringLiteral("a"));

    // The text is set without typing, so F5 is checked on its own as the translate shortcut.
    form->Source->SetText(kProgram);
    QTest::keyClick(form->Source, Qt::Key_F5);
    EXPECT_TRUE(form->Code->toPlainText().startsWith(QStringLiteral("program ")));
}

TEST_F(MainFormTest, OptionCommandsShowTheirPanels) {
    // Each option command toggles its own state and its panel. Checking that both panels 2 and 3
    // fit while both show text catches a panel that is too narrow.
    form->ViewIndentCmd->trigger();
    EXPECT_TRUE(form->AutoIndent);
    EXPECT_EQ(Panel(2), QStringLiteral("Δυναμική Στοίχιση"));
    EXPECT_TRUE(PanelTextFits(2));
    EXPECT_TRUE(PanelTextFits(3));
    form->ViewIndentCmd->trigger();
    EXPECT_FALSE(form->AutoIndent);
    EXPECT_EQ(Panel(2), QString());

    // The Greek caps switch is on at start, so the first trigger turns it off and empties panel 3.
    form->EditGrCapsCmd->trigger();
    EXPECT_FALSE(form->Editor().GreekCapsSwitch());
    EXPECT_EQ(Panel(3), QString());
    form->EditGrCapsCmd->trigger();
    EXPECT_TRUE(form->Editor().GreekCapsSwitch());
    EXPECT_EQ(Panel(3), QStringLiteral("Αλλαγή Caps Lock"));
}

TEST_F(MainFormTest, ViewsAndResize) {
    // The Pascal panel takes half the window's outer width, frame included.
    const int frame = form->frameGeometry().width() - form->width();
    // Sets the client width so that the outer width is exactly 1001. Half of 1001 is 500.5, and
    // the Pascal panel is expected to be 500.
    form->resize(1001 - frame, 700);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->frameGeometry().width(), 1001);
    EXPECT_EQ(form->pnlCode->width(), 500);

    form->ViewSingleCmd->trigger();
    EXPECT_TRUE(form->ViewSingleCmd->isChecked());
    EXPECT_FALSE(form->ViewNormalCmd->isChecked());
    EXPECT_TRUE(form->pnlCode->isHidden());
    // The toolbar button and the menu command move together: clicking the button checks
    // ViewNormalCmd and shows the Pascal panel again.
    form->ViewNormalButton->click();
    EXPECT_TRUE(form->ViewNormalCmd->isChecked());
    EXPECT_FALSE(form->pnlCode->isHidden());
}

// --- Translation ---------------------------------------------------------

TEST_F(MainFormTest, TranslationWithoutErrors) {
    form->Source->SetText(kProgram);
    Translate();
    const QStringList pascal = form->Code->toPlainText().split(u'\n');
    ASSERT_GE(pascal.size(), 3);
    EXPECT_TRUE(pascal.front().startsWith(QStringLiteral("program ")));
    // Line counts from 0, so LineCount() - 1 is the last line, which must read "end.".
    EXPECT_EQ(form->Code->Line(form->Code->LineCount() - 1), QStringLiteral("end."));
    const QStringList messages = form->SourceDebug->toPlainText().split(u'\n');
    // Exactly three message lines, the last of which reports the nine translated lines.
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages.last(), QStringLiteral("μεταφράστηκαν 9 γραμμές κώδικα."));
    EXPECT_FALSE(form->SourceDebug->HasErrorColours());
    EXPECT_TRUE(form->CodeRunCmd->isEnabled());
    EXPECT_EQ(form->Source->Text(), kProgram);  // without automatic indentation
    // No override cursor stays set once translation has finished.
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(MainFormTest, TranslationWithErrors) {
    const struct {
        QString source;
        QString firstMessage;  // its beginning
    } cases[] = {
        {QString(), QStringLiteral("Ανώνυμο(0) Σφάλμα: 'ΠΡΟΓΡΑΜΜΑ' αναμένεται")},
        {QStringLiteral("ΠΡΟΓΡΑΜΜΑ Α\r\nΑΡΧΗ"), QStringLiteral("Ανώνυμο(2) Σφάλμα: ")},
    };
    for (const auto& c : cases) {
        form->Source->SetText(c.source);
        Translate();
        EXPECT_TRUE(form->SourceDebug->document()->firstBlock().text().startsWith(c.firstMessage))
            << form->SourceDebug->toPlainText().toStdString();
        EXPECT_TRUE(form->SourceDebug->HasErrorColours());
        // On failure Code stays empty, Run stays disabled and Source is left unchanged.
        EXPECT_TRUE(form->Code->toPlainText().isEmpty());
        EXPECT_FALSE(form->CodeRunCmd->isEnabled());
        EXPECT_EQ(form->Source->Text(), c.source);
    }
    // Editing the source takes the messages out of their error look.
    Type(form->Source, QStringLiteral("x"));
    EXPECT_FALSE(form->SourceDebug->HasErrorColours());
}

// With "Δυναμική στοίχιση" a successful translation re-indents every line in
// one update batch, with the editor's handlers away, and empties the undo
// history; a failed one changes no line.
TEST_F(MainFormTest, AutomaticIndentation) {
    form->ViewIndentCmd->trigger();
    // Edit leaves undo records, so the -1 expected after translation shows that the history was
    // really emptied.
    Edit(kProgram);
    ASSERT_GT(form->Editor().UndoTop(), 0);

    QList<bool> batchedEdits;
    // For every change to Source's document during translation, this records whether Source was in
    // its update batch; a single false means an edit was made outside the batch.
    const auto connection = QObject::connect(
        form->Source->document(), &QTextDocument::contentsChange, form.get(),
        [&](int, int, int) { batchedEdits << form->Source->Updating(); });
    Translate();
    // Disconnected before the typing below, so only the translation's changes are recorded.
    QObject::disconnect(connection);

    // The result indents two spaces per nesting level: declarations and statements by 2, the body
    // of ΑΝ by 4.
    EXPECT_EQ(form->Source->Text(), QStringLiteral("ΠΡΟΓΡΑΜΜΑ Δοκιμή\r\n"
                                                   "ΜΕΤΑΒΛΗΤΕΣ\r\n"
                                                   "  ΑΚΕΡΑΙΕΣ: x\r\n"
                                                   "ΑΡΧΗ\r\n"
                                                   "  x <- 1\r\n"
                                                   "  ΑΝ x > 0 ΤΟΤΕ\r\n"
                                                   "    ΓΡΑΨΕ x\r\n"
                                                   "  ΤΕΛΟΣ_ΑΝ\r\n"
                                                   "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ"));
    ASSERT_FALSE(batchedEdits.isEmpty());
    EXPECT_FALSE(batchedEdits.contains(false));
    EXPECT_FALSE(form->Source->Updating());
    EXPECT_EQ(form->Editor().UndoTop(), -1);
    EXPECT_FALSE(form->EditUndoCmd->isEnabled());
    // After re-indenting, the caret is put at the start of the text.
    EXPECT_EQ(form->Source->SelStart(), 0);
    EXPECT_TRUE(form->CodeRunCmd->isEnabled());

    // Handlers are back: typing is recorded again.
    Type(form->Source, QStringLiteral("!"));
    Type(form->Source, QStringLiteral("!"));
    EXPECT_GT(form->Editor().UndoTop(), 0);

    // A failed translation leaves this three-space indentation untouched, and the update batch
    // still ends.
    const QString broken = QStringLiteral("ΠΡΟΓΡΑΜΜΑ Α\r\n   ΑΡΧΗ");
    form->Source->SetText(broken);
    Translate();
    EXPECT_EQ(form->Source->Text(), broken);
    EXPECT_FALSE(form->Source->Updating());
}

// A message line leads to the line it names: translation messages into
// Source (without an undo record), compiler messages into Code.
TEST_F(MainFormTest, MessagesLeadToTheirLines) {
    form->Source->SetText(QStringLiteral("ΠΡΟΓΡΑΜΜΑ Α\r\nΑΡΧΗ\r\nΓΡΑΨΕ 1"));
    form->Code->SetText(QStringLiteral("program a;\r\nbegin\r\nend."));
    const int undoTop = form->Editor().UndoTop();
    emit form->SourceDebug->LineRequested(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Source->SelText(), QStringLiteral("ΑΡΧΗ"));
    EXPECT_EQ(Panel(0), QStringLiteral("      2:    1"));
    // Moving to the line adds no undo record.
    EXPECT_EQ(form->Editor().UndoTop(), undoTop);

    // A compiler message selects in Code instead, and Source then has no selection.
    emit form->CodeDebug->LineRequested(3);
    EXPECT_EQ(form->Code->SelText(), QStringLiteral("end."));
    EXPECT_EQ(form->Source->SelLength(), 0);
}

// --- Documents -----------------------------------------------------------

TEST_F(MainFormTest, SaveOnTheUnnamedDocumentAsksForAName) {
    Edit(QStringLiteral("ΠΡΟΓΡΑΜΜΑ Κύκλος\r\nΑΡΧΗ\r\n"));
    ASSERT_TRUE(form->FileSaveCmd->isEnabled());
    // The fake returns each queued name from its next Save As dialog.
    dialogs->saveNames = {Path("kyklos.glo")};
    form->FileSaveCmd->trigger();
    EXPECT_EQ(dialogs->saveDialogs, 1);
    // The file holds exactly these bytes, with the CR LF line ends kept.
    EXPECT_EQ(ReadBytes(Path("kyklos.glo")),
              QByteArray("\xd0\xd1\xcf\xc3\xd1\xc1\xcc\xcc\xc1 \xca\xfd\xea\xeb\xef\xf2\r\n\xc1\xd1\xd7\xc7\r\n"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("kyklos.glo - Vireska"));
    EXPECT_EQ(Panel(1), QString());
    EXPECT_FALSE(form->FileSaveCmd->isEnabled());

    // A named document saves in place without a dialog.
    Edit(QStringLiteral("ΑΡΧΗ"));
    form->FileSaveCmd->trigger();
    EXPECT_EQ(dialogs->saveDialogs, 1);
    EXPECT_EQ(ReadBytes(Path("kyklos.glo")), QByteArray("\xc1\xd1\xd7\xc7"));
}

TEST_F(MainFormTest, RefusedNamesOpenTheDialogAgain) {
    const QString reserved = QStringLiteral("error: Ακατάλληλο όνομα αρχείου.\r\nΔοκιμάστε ξανά με άλλο όνομα.");
    const QString blank =
        QStringLiteral("error: Χαρακτήρας ΚΕΝΟΥ στο όνομα αρχείου.\r\nΔοκιμάστε ξανά με άλλο όνομα χωρίς ΚΕΝΑ.");
    Edit(QStringLiteral("x"));
    // Four names in turn. Both spellings of "system" are refused as unsuitable names, so the check
    // ignores case. "my prog.glo" is refused for its blank. "systemx.glo" is accepted, so only the
    // whole base name is refused, not a prefix.
    dialogs->saveNames = {Path("system.glo"), Path("System.GLO"), Path("my prog.glo"),
                          Path("systemx.glo")};
    form->FileSaveAsCmd->trigger();
    EXPECT_EQ(dialogs->saveDialogs, 4);
    EXPECT_EQ(dialogs->shown, QStringList({reserved, reserved, blank}));
    EXPECT_EQ(form->DocumentName, QStringLiteral("systemx.glo"));
    EXPECT_FALSE(QFile::exists(Path("system.glo")));
}

TEST_F(MainFormTest, OverwriteQuestionNamesTheFullPath) {
    const QString existing = Path("old.glo");
    WriteBytes(existing, "old");
    Edit(QStringLiteral("new"));
    dialogs->saveNames = {existing, existing};
    // Answering No to the overwrite question ends Save As without opening the dialog again, so the
    // second queued name is still waiting for the next trigger.
    dialogs->confirmAnswers = {UserDialogs::Answer::No};
    form->FileSaveAsCmd->trigger();
    EXPECT_EQ(dialogs->shown, QStringList({"confirm: Να αντικατασταθεί το υπάρχον " + existing + ";"}));
    EXPECT_EQ(dialogs->saveDialogs, 1);
    EXPECT_EQ(ReadBytes(existing), QByteArray("old"));
    EXPECT_EQ(Panel(1), QStringLiteral("Τροποποιήθηκε"));

    dialogs->confirmAnswers = {UserDialogs::Answer::Yes};
    form->FileSaveAsCmd->trigger();
    EXPECT_EQ(ReadBytes(existing), QByteArray("new"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("old.glo - Vireska"));
}

TEST_F(MainFormTest, UnsavedChangesAreAskedAboutFirst) {
    Edit(QStringLiteral("ΓΡΑΨΕ 1"));
    // With no answer queued, the fake counts as Cancel: the open dialog never appears and the text
    // stays.
    form->FileOpenCmd->trigger();  // no answer queued: Cancel
    EXPECT_EQ(dialogs->shown, QStringList({"confirm: Να αποθηκευτούν οι αλλαγές στο Ανώνυμο;"}));
    EXPECT_EQ(dialogs->openDialogs, 0);
    EXPECT_EQ(form->Source->Text(), QStringLiteral("ΓΡΑΨΕ 1"));

    form->FileNewCmd->trigger();  // Cancel again
    EXPECT_EQ(form->Source->Text(), QStringLiteral("ΓΡΑΨΕ 1"));

    // Answering No discards the changes: the new document is unnamed and clean, with undo top 0.
    dialogs->confirmAnswers = {UserDialogs::Answer::No};
    form->FileNewCmd->trigger();
    EXPECT_EQ(form->Source->Text(), QString());
    EXPECT_EQ(Panel(1), QString());
    EXPECT_EQ(form->Editor().UndoTop(), 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ανώνυμο - Vireska"));
}

TEST_F(MainFormTest, OpeningEmptiesThePanesAndTheHistory) {
    const QString path = Path("prog.glo");
    WriteBytes(path, "\xc1\xd1\xd7\xc7\r\n\xd4\xc5\xcb\xcf\xd3");
    // Translating first fills Code and the messages, so opening a file is seen to clear both panes
    // and to disable Run.
    form->Source->SetText(kProgram);
    Translate();
    ASSERT_TRUE(form->CodeRunCmd->isEnabled());
    dialogs->openNames = {path};
    form->FileOpenCmd->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Source->Text(), QStringLiteral("ΑΡΧΗ\r\nΤΕΛΟΣ"));
    EXPECT_TRUE(form->Code->toPlainText().isEmpty());
    EXPECT_TRUE(form->SourceDebug->toPlainText().isEmpty());
    EXPECT_FALSE(form->CodeRunCmd->isEnabled());
    EXPECT_EQ(form->Editor().UndoTop(), 0);
    EXPECT_EQ(form->DocumentPath, path);
    EXPECT_EQ(Panel(1), QString());
    EXPECT_EQ(form->Source->SelStart(), 0);
}

// Nothing is lost when a file cannot be read or written.
TEST_F(MainFormTest, FailedReadOrWriteKeepsTheDocument) {
    Edit(QStringLiteral("ΑΡΧΗ"));
    // No to the save question, then a missing file: two dialogs in all, the question and the
    // failure.
    dialogs->confirmAnswers = {UserDialogs::Answer::No};
    dialogs->openNames = {Path("missing.glo")};
    form->FileOpenCmd->trigger();
    ASSERT_EQ(dialogs->shown.size(), 2);
    EXPECT_TRUE(dialogs->shown[1].startsWith("failure: Cannot open file \"" + Path("missing.glo")));
    EXPECT_EQ(form->Source->Text(), QStringLiteral("ΑΡΧΗ"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ανώνυμο - Vireska"));

    dialogs->shown.clear();
    // The unnamed document saves through Save As into a folder that does not exist. The failure is
    // shown, and the document stays unnamed and modified.
    dialogs->saveNames = {Path("no/such/folder/prog.glo")};
    form->FileSaveCmd->trigger();
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_TRUE(dialogs->shown[0].startsWith("failure: Cannot create file"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ανώνυμο - Vireska"));
    EXPECT_EQ(Panel(1), QStringLiteral("Τροποποιήθηκε"));
    EXPECT_TRUE(form->Source->Modified());
}

TEST_F(MainFormTest, UnstorableCharacterIsNotSavedSilently) {
    // The second line holds a character that the file cannot store. The error names the character
    // and its line, and no file is created.
    Edit(QStringLiteral("ΓΡΑΨΕ 1\r\nΓΡΑΨΕ 'ő'"));
    dialogs->saveNames = {Path("prog.glo")};
    form->FileSaveCmd->trigger();
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_TRUE(dialogs->shown[0].startsWith(QStringLiteral("error: Ο χαρακτήρας «ő» στη γραμμή 2")))
        << dialogs->shown[0].toStdString();
    EXPECT_FALSE(QFile::exists(Path("prog.glo")));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ανώνυμο - Vireska"));
    EXPECT_EQ(Panel(1), QStringLiteral("Τροποποιήθηκε"));
}

// Closing asks first; a save that does not happen keeps the window open.
TEST_F(MainFormTest, ClosingNeverDropsUnsavedWork) {
    Edit(QStringLiteral("ΑΡΧΗ"));
    // Each case queues the answers and names for one close attempt. Only a successful save lets
    // the window close, and show() puts the window back before each attempt.
    const struct {
        std::deque<UserDialogs::Answer> answers;
        std::deque<QString> saveNames;
        bool closes;
    } cases[] = {
        {{UserDialogs::Answer::Cancel}, {}, false},
        {{UserDialogs::Answer::Yes}, {}, false},  // Save As cancelled
        {{UserDialogs::Answer::Yes}, {Path("no/such/folder/x.glo")}, false},
        {{UserDialogs::Answer::Yes}, {Path("kept.glo")}, true},
    };
    for (const auto& c : cases) {
        dialogs->confirmAnswers = c.answers;
        dialogs->saveNames = c.saveNames;
        form->show();
        EXPECT_EQ(form->close(), c.closes);
    }
    EXPECT_EQ(ReadBytes(Path("kept.glo")), QByteArray("\xc1\xd1\xd7\xc7"));
}

// A clean document closes at once and shows no dialog.
TEST_F(MainFormTest, CleanDocumentClosesWithoutAQuestion) {
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

}  // namespace
