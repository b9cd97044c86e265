// The real message boxes: their titles, icons, buttons and answers. Each box
// is answered by a timer that presses one of its buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "UserDialogs.h"

namespace {

// What the helper read from a box before pressing its button.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Runs `show`, and once its box is up notes what it shows and presses `press`.
SeenBox Answer(const std::function<void()>& show, QMessageBox::StandardButton press) {
    SeenBox seen;
    // A zero-delay timer fires only when an event loop runs. That loop is the modal one that
    // show() enters, so by then the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // The click ends the modal loop and lets show() return.
        box->button(press)->click();
    });
    show();
    return seen;
}

TEST(UserDialogs, BoxesCarryTheirTitlesIconsAndButtons) {
    QApplication::setApplicationName(QStringLiteral("Vireska"));
    QtUserDialogs dialogs(nullptr);
    // The message separates its lines with CRLF.
    const QString message = QStringLiteral("Ακατάλληλο όνομα αρχείου.\r\nΔοκιμάστε ξανά με άλλο όνομα.");

    SeenBox seen = Answer([&] { dialogs.ShowError(message); }, QMessageBox::Ok);
    EXPECT_EQ(seen.title, QStringLiteral("Error"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    // The box shows the CRLF as a single line feed.
    EXPECT_EQ(seen.text, QStringLiteral("Ακατάλληλο όνομα αρχείου.\nΔοκιμάστε ξανά με άλλο όνομα."));

    seen = Answer([&] { dialogs.ReportFailure(QStringLiteral("Cannot create file")); }, QMessageBox::Ok);
    // A failure report takes the application name set above as its title.
    EXPECT_EQ(seen.title, QStringLiteral("Vireska"));

    const struct {
        QMessageBox::StandardButton press;
        UserDialogs::Answer answer;
    } answers[] = {
        {QMessageBox::Yes, UserDialogs::Answer::Yes},
        {QMessageBox::No, UserDialogs::Answer::No},
        {QMessageBox::Cancel, UserDialogs::Answer::Cancel},
    };
    // Each button of the confirmation gives its own Answer, and every round shows the same title,
    // icon and three buttons.
    for (const auto& a : answers) {
        UserDialogs::Answer answer = UserDialogs::Answer::Yes;
        seen = Answer([&] { answer = dialogs.Confirm(QStringLiteral("Να αποθηκευτούν οι αλλαγές στο Ανώνυμο;")); },
                      a.press);
        EXPECT_EQ(answer, a.answer);
        EXPECT_EQ(seen.title, QStringLiteral("Confirm"));
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }

    bool yes = false;
    // AskYesNo has only two buttons and returns true for Yes.
    seen = Answer([&] { yes = dialogs.AskYesNo(QStringLiteral("?")); }, QMessageBox::Yes);
    EXPECT_TRUE(yes);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);

    seen = Answer([&] { dialogs.Information(QStringLiteral("Η αναζήτηση ολοκληρώθηκε.")); }, QMessageBox::Ok);
    EXPECT_EQ(seen.icon, QMessageBox::Information);
}

}  // namespace
