// The About box's animation, driven tick by tick, and its e-mail link.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>

#include "AboutBox.h"

namespace {

// Reads the label's WindowText colour; the tests compare it against the palette's Button colour to
// tell a label still hidden from one that has appeared.
QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Runs Timer1 up to and including tick `last`.
void TickTo(TfmAbout& box, int& tick, int last) {
    // `tick` counts the ticks already run and ends equal to `last`, so each call carries on from
    // where the previous one stopped; when `last` is not above `tick`, nothing runs.
    while (tick < last) {
        box.Timer1Tick();
        ++tick;
    }
}

// The figure climbs, rests, climbs on and the texts appear at their ticks.
TEST(AboutBoxTest, AnimationRevealsTheTextsAtTheirTicks) {
    TfmAbout box(nullptr, QString());
    // Before the box is shown, every label's text is expected in this Button colour, which these
    // tests treat as hidden.
    const QColor hidden = box.palette().color(QPalette::Button);
    const QColor windowText = box.palette().color(QPalette::WindowText);
    EXPECT_EQ(box.size(), QSize(255, 181));
    EXPECT_EQ(box.windowTitle(), "About Vireska");
    for (const QLabel* label : {box.lblVireska, box.lblVersion, box.lblMe, box.lblMail,
                                box.lblLykeio})
        EXPECT_EQ(TextColour(label), hidden) << label->text().toStdString();
    EXPECT_FALSE(box.Timer1->isActive());

    box.show();
    // Showing the box is what starts Timer1; construction alone leaves it stopped.
    EXPECT_TRUE(box.Timer1->isActive());
    EXPECT_EQ(box.Timer1->interval(), 100);
    EXPECT_EQ(box.Timer2->interval(), 30);

    // The expected state once `tick` ticks have run: the figure's top edge, its frame number, and
    // whether Timer2 is running.
    struct Step {
        int tick;
        int figureTop;
        int frame;
        bool timer2;
    };
    // Ticks must rise through the table because TickTo only moves forward. The figure climbs 3
    // pixels a tick: 151 at tick 1 to 124 at tick 10 is 27 pixels in 9 ticks. It rests at 73 from
    // tick 27 to tick 60, then climbs on from 70 at tick 61 to 4 at tick 83 (22 ticks of 3
    // pixels), and reaches 1 at tick 84.
    const Step steps[] = {
        {1, 151, 4, false},  {10, 124, 3, false}, {27, 73, 4, false}, {28, 73, 0, false},
        {36, 73, 2, false},  {46, 73, 2, true},   {56, 73, 0, false}, {60, 73, 0, false},
        {61, 70, 4, false},  {83, 4, 4, false},   {84, 1, 3, true},   {92, 1, 3, true},
    };
    int tick = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tick);
        TickTo(box, tick, step.tick);
        EXPECT_EQ(box.VireskaIcon->y(), step.figureTop);
        EXPECT_EQ(box.FigureFrame(), step.frame);
        EXPECT_EQ(box.Timer2->isActive(), step.timer2);
        // The animation counts as unfinished through tick 92, the last entry.
        EXPECT_FALSE(box.AnimationDone());
        if (step.tick == 10) {
            EXPECT_EQ(box.pnlAbout->palette().color(QPalette::Window), Qt::white);
        }
        if (step.tick == 27) {
            EXPECT_EQ(TextColour(box.lblLykeio), windowText);
            EXPECT_EQ(TextColour(box.lblMail), windowText);
            EXPECT_EQ(TextColour(box.lblMe), windowText);
            EXPECT_EQ(TextColour(box.lblVersion), hidden);
        }
        if (step.tick == 36) {
            EXPECT_EQ(TextColour(box.lblMail), QColor(Qt::blue));
        }
        if (step.tick == 46) {
            // Timer2 is driven by hand here. From frame 2 its ticks step the frame down to 1, then
            // to 0.
            box.Timer2Tick();
            EXPECT_EQ(box.FigureFrame(), 1);
            box.Timer2Tick();
            EXPECT_EQ(box.FigureFrame(), 0);
        }
        if (step.tick == 56) {
            EXPECT_EQ(box.lblMe->palette().color(QPalette::Window), QColor(0, 85, 229));
            EXPECT_EQ(TextColour(box.lblMe), QColor(Qt::white));
            EXPECT_TRUE(box.lblMe->font().bold());
        }
        if (step.tick == 83) {
            EXPECT_EQ(TextColour(box.lblVersion), windowText);
            EXPECT_EQ(TextColour(box.lblVireska), windowText);
        }
        // The OK button and the flag stay hidden for as long as the animation runs.
        EXPECT_FALSE(box.OKButton->isVisible());
        EXPECT_FALSE(box.imgFlag->isVisible());
    }
}

// Tick 93 brings the final state, which a later showing keeps without
// playing the animation again.
TEST(AboutBoxTest, FinalStateAfterTheLastTickStaysForTheRun) {
    TfmAbout box(nullptr, QString());
    box.show();
    const QString firstCredit = box.lblLykeio->text();
    // Tick 93 is the one that ends the animation and stops both timers.
    for (int tick = 1; tick <= 93; ++tick) box.Timer1Tick();

    EXPECT_TRUE(box.AnimationDone());
    EXPECT_FALSE(box.Timer1->isActive());
    EXPECT_FALSE(box.Timer2->isActive());
    EXPECT_EQ(box.VireskaIcon->y(), 1);
    EXPECT_EQ(box.FigureFrame(), 0);
    EXPECT_EQ(TextColour(box.lblVersion), QColor(255, 174, 174));
    EXPECT_EQ(box.lblVireska->pos(), QPoint(80, 8));
    EXPECT_EQ(TextColour(box.lblVireska), QColor(Qt::red));
    EXPECT_TRUE(box.lblVireska->font().bold());
    EXPECT_EQ(box.lblVireska->font().pointSize(), 12);
    // At the end the credit label shows a different text from the one it showed when first
    // displayed.
    EXPECT_NE(box.lblLykeio->text(), firstCredit);
    EXPECT_TRUE(box.imgFlag->isVisible());
    EXPECT_TRUE(box.OKButton->isVisible());
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_EQ(box.lblVersion->text(), "version 1.2.1.1");

    // Hiding and showing again does not restart Timer1, because the animation is already done.
    box.hide();
    box.show();
    EXPECT_FALSE(box.Timer1->isActive());
    EXPECT_TRUE(box.OKButton->isVisible());
    box.OKButton->click();
    EXPECT_FALSE(box.isVisible());
}

// Closing the box early leaves the animation running to its end.
TEST(AboutBoxTest, ClosingEarlyDoesNotStopTheAnimation) {
    TfmAbout box(nullptr, QString());
    box.show();
    // Closing after 50 ticks leaves both timers running; the remaining ticks 51 to 93 still bring
    // the animation to its end.
    for (int tick = 1; tick <= 50; ++tick) box.Timer1Tick();
    box.close();
    EXPECT_TRUE(box.Timer1->isActive());
    EXPECT_TRUE(box.Timer2->isActive());
    for (int tick = 51; tick <= 93; ++tick) box.Timer1Tick();
    EXPECT_TRUE(box.AnimationDone());
}

TEST(AboutBoxTest, MailLabelOpensAMessageOnlyWithAnAddress) {
    QList<QUrl> opened;
    QStringList errors;
    {
        TfmAbout box(nullptr, QString());
        // OpenUrl is replaced so the test can record each URL it is given; with an empty address,
        // a click opens nothing, though the label still shows some text.
        box.OpenUrl = [&](const QUrl& url) { opened << url; return true; };
        box.lblMailClick();
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_FALSE(box.lblMail->text().isEmpty());
    }

    TfmAbout box(nullptr, QStringLiteral("teacher@school.example"));
    // This time OpenUrl reports failure, so the click is expected to reach ShowError exactly once.
    box.OpenUrl = [&](const QUrl& url) { opened << url; return false; };
    box.ShowError = [&](const QString& message) { errors << message; };
    EXPECT_EQ(box.lblMail->text(), "teacher@school.example");
    EXPECT_EQ(box.lblMail->toolTip(), "e-mail...");
    EXPECT_EQ(box.lblMail->cursor().shape(), Qt::PointingHandCursor);
    box.lblMailClick();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), "mailto");
    EXPECT_EQ(opened[0].path(), "teacher@school.example");
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue("subject"), "Vireska...");
    EXPECT_EQ(errors.size(), 1);  // the mail program could not be started
}

// Characters of the address that mean something in a mailto URL stay part
// of the address.
TEST(AboutBoxTest, MailUrlKeepsTheAddressInItsPlace) {
    // The "?" and "&" in the address must not split the URL: the query keeps only the subject, and
    // the path holds the whole address string.
    const QUrl url = TfmAbout::MailUrl(QStringLiteral("a@b.example?cc=x@y.example&body=z"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItems().size(), 1);
    EXPECT_EQ(query.queryItemValue("subject"), "Vireska...");
    EXPECT_EQ(url.path(), "a@b.example?cc=x@y.example&body=z");
}

}  // namespace
