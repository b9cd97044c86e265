// Qt's own texts in Greek through the program's translation: the buttons of
// the real question and error boxes, the context menus of text fields, the
// file dialog that Qt draws. The program's English texts stay English.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "GreekTranslation.h"
#include "UserDialogs.h"

namespace {

// A text as the pupil reads it: without the mnemonic's "&" and the shortcut
// that menus show after a tab.
QString Shown(const QString& text) {
    // section() keeps the text before the first tab, and then every & is removed. So
    // "&Αντιγραφή\tCtrl+C" becomes "Αντιγραφή".
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// Sorting a copy allows comparisons that ignore the order of the buttons, which depends on the
// platform's style.
QStringList Sorted(QStringList texts) {
    texts.sort();
    return texts;
}

// Separators are skipped, so the list holds only the entries the pupil can choose.
QStringList MenuItems(QMenu& menu) {
    QStringList items;
    for (QAction* action : menu.actions())
        if (!action->isSeparator()) items << Shown(action->text());
    return items;
}

// Each test installs the translation on the application, then removes and deletes it, so no test
// runs with a translator left by another. TearDown returns early when SetUp got no translator.
class GreekTexts : public ::testing::Test {
protected:
    void SetUp() override {
        translator = vireska::InstallGreekTranslation(*QCoreApplication::instance());
        ASSERT_NE(translator, nullptr);
    }
    void TearDown() override {
        if (!translator) return;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    // What the next modal box shows, read when it is up; then `button` closes it.
    struct SeenBox {
        QString title;
        QStringList buttons;
    };
    // The box is modal, so the call that opens it blocks. The zero-delay timer fires inside the
    // box's own event loop, records its title and button texts, and then clicks `button` to close
    // it. `seen` is captured by reference, which is sound only because the caller stays blocked
    // until the box closes. A failed ASSERT_NE leaves just the lambda and does not close the box.
    static void ReadNextBox(SeenBox& seen, QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&seen, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.title = box->windowTitle();
            for (QAbstractButton* shown : box->buttons()) seen.buttons << Shown(shown->text());
            // `button` must be one of the box's standard buttons, because button() gives null for
            // any other.
            box->button(button)->click();
        });
    }

    QTranslator* translator = nullptr;
};

TEST_F(GreekTexts, QuestionAndErrorBoxesHaveGreekButtonsUnderTheirEnglishTitles) {
    // A null parent makes the boxes top-level QMessageBoxes, which ReadNextBox then finds as the
    // active modal widget.
    QtUserDialogs dialogs(nullptr);

    SeenBox question;
    ReadNextBox(question, QMessageBox::Cancel);
    // Clicking Cancel makes Confirm return Cancel. The English titles come from the program, while
    // the button texts come from Qt through the translation.
    EXPECT_EQ(dialogs.Confirm(QStringLiteral("Να αποθηκευτούν οι αλλαγές;")), UserDialogs::Answer::Cancel);
    EXPECT_EQ(question.title, QStringLiteral("Confirm"));
    EXPECT_EQ(Sorted(question.buttons),
              Sorted({QStringLiteral("Ναι"), QStringLiteral("Όχι"), QStringLiteral("Άκυρο")}));

    SeenBox error;
    ReadNextBox(error, QMessageBox::Ok);
    dialogs.ShowError(QStringLiteral("Δεν βρέθηκε ο μεταγλωττιστής."));
    EXPECT_EQ(error.title, QStringLiteral("Error"));
    EXPECT_EQ(error.buttons, QStringList{QStringLiteral("Εντάξει")});
}

TEST_F(GreekTexts, BoxesAndButtonRowsSpeakGreek) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vireska"), QStringLiteral("κείμενο"),
                    QMessageBox::Yes | QMessageBox::No);
    // Setting detailed text adds the show-details button, so its Greek text is checked as well.
    box.setDetailedText(QStringLiteral("λεπτομέρειες"));
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << Shown(button->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("Ναι")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Όχι")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Εμφάνιση λεπτομερειών..."))) << texts.join(u'|').toStdString();

    // Each button is fetched by its role, so the checks do not depend on the layout order.
    const QDialogButtonBox row(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                               QDialogButtonBox::Close);
    EXPECT_EQ(Shown(row.button(QDialogButtonBox::Ok)->text()), QStringLiteral("Εντάξει"));
    EXPECT_EQ(Shown(row.button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Άκυρο"));
    EXPECT_EQ(Shown(row.button(QDialogButtonBox::Save)->text()), QStringLiteral("Αποθήκευση"));
    EXPECT_EQ(Shown(row.button(QDialogButtonBox::Close)->text()), QStringLiteral("Κλείσιμο"));
}

TEST_F(GreekTexts, TextFieldContextMenusSpeakGreek) {
    // A line field and a plain-text field must both give these seven entries in this order,
    // separators aside.
    const QStringList editing{QStringLiteral("Αναίρεση"),   QStringLiteral("Ακύρωση αναίρεσης"),
                              QStringLiteral("Αποκοπή"),    QStringLiteral("Αντιγραφή"),
                              QStringLiteral("Επικόλληση"), QStringLiteral("Διαγραφή"),
                              QStringLiteral("Επιλογή όλων")};
    QLineEdit line(QStringLiteral("ΓΡΑΨΕ"));
    const std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
    EXPECT_EQ(MenuItems(*lineMenu), editing);

    QPlainTextEdit text(QStringLiteral("ΓΡΑΨΕ"));
    const std::unique_ptr<QMenu> textMenu(text.createStandardContextMenu());
    EXPECT_EQ(MenuItems(*textMenu), editing);

    QTextBrowser page;
    page.setHtml(QStringLiteral("<p>Βοήθεια</p>"));
    // Selecting all text puts a selection in the browser before its menu is built.
    page.selectAll();
    const std::unique_ptr<QMenu> pageMenu(page.createStandardContextMenu());
    EXPECT_EQ(MenuItems(*pageMenu), (QStringList{QStringLiteral("Αντιγραφή"),
                                                 QStringLiteral("Αντιγραφή διεύθυνσης συνδέσμου"),
                                                 QStringLiteral("Επιλογή όλων")}));
}

TEST_F(GreekTexts, QtsOwnFileDialogSpeaksGreek) {
    QFileDialog dialog(nullptr, QStringLiteral("Άνοιγμα"));
    // Without this option Qt may use the platform's dialog, which has no Qt child widgets to look
    // up.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // "fileNameLabel" and "buttonBox" are the object names Qt gives these children inside its own
    // file dialog.
    const auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(fileName, nullptr);
    EXPECT_EQ(Shown(fileName->text()), QStringLiteral("Όνομα αρχείου:"));
    const auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    QStringList texts;
    for (QAbstractButton* button : buttons->buttons()) texts << Shown(button->text());
    EXPECT_EQ(Sorted(texts), Sorted({QStringLiteral("Άνοιγμα"), QStringLiteral("Άκυρο")}));
}

TEST_F(GreekTexts, QtsOwnPrintDialogSpeaksGreek) {
    QPrinter printer;
    // The dialog is built on a default QPrinter. Its title, a push button and one of its combo-box
    // entries must all be in Greek.
    QPrintDialog dialog(&printer);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Εκτύπωση"));
    QStringList buttons;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) buttons << Shown(button->text());
    EXPECT_TRUE(buttons.contains(QStringLiteral("Εκτύπωση"))) << buttons.join(u'|').toStdString();
    QStringList choices;
    for (const QComboBox* list : dialog.findChildren<QComboBox*>())
        for (int row = 0; row < list->count(); ++row) choices << list->itemText(row);
    EXPECT_TRUE(choices.contains(QStringLiteral("Όλες οι σελίδες"))) << choices.join(u'|').toStdString();
}

}  // namespace
