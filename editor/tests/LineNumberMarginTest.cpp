// The line-number margin beside a pane: it takes room only when shown,
// widens with the line count, and leaves every position of the pane as it
// was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "LineNumberMargin.h"
#include "RichEditPane.h"

namespace {

// The lines are numbered from 1 and joined by CR LF, with no break after the last one. Five lines
// show one digit; 120 lines need three.
QString Lines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("γραμμή %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

// Where a click at a viewport point puts the caret, in pane positions.
int ClickAt(RichEditPane& pane, QPoint point) {
    // Pending events are processed so that the click has moved the caret before SelStart is read.
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QCoreApplication::processEvents();
    return pane.SelStart();
}

TEST(LineNumberMarginTest, TakesRoomOnlyWhenShownAndWidensWithTheLines) {
    RichEditPane pane;
    pane.resize(400, 300);
    pane.SetText(Lines(5));
    LineNumberMargin margin(&pane);
    pane.show();
    QCoreApplication::processEvents();
    // The viewport position without a margin is the baseline for every later check.
    const int textLeft = pane.viewport()->x();

    margin.SetShown(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(margin.isVisible());
    EXPECT_EQ(pane.viewport()->x(), textLeft + margin.MarginWidth());
    // QRect::right() is inclusive, so + 1 shows that the margin ends exactly where the text area
    // begins.
    EXPECT_EQ(margin.geometry().right() + 1, pane.viewport()->x());
    const int twoDigits = margin.MarginWidth();

    pane.SetText(Lines(120));
    QCoreApplication::processEvents();
    EXPECT_GT(margin.MarginWidth(), twoDigits);
    EXPECT_EQ(pane.viewport()->x(), textLeft + margin.MarginWidth());

    margin.SetShown(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(margin.isVisible());
    EXPECT_EQ(pane.viewport()->x(), textLeft);
}

TEST(LineNumberMarginTest, PositionsAndSelectionAreUnchanged) {
    RichEditPane pane;
    pane.resize(400, 300);
    pane.SetText(Lines(12));
    LineNumberMargin margin(&pane);
    pane.show();
    QCoreApplication::processEvents();

    // The points are relative to the viewport, so they should reach the same text positions
    // whether or not the margin shifts the viewport.
    const QPoint points[] = {{2, 2}, {40, 30}, {200, 60}};
    std::vector<int> without;
    for (QPoint point : points) without.push_back(ClickAt(pane, point));
    margin.SetShown(true);
    QCoreApplication::processEvents();
    for (size_t i = 0; i < std::size(points); ++i)
        EXPECT_EQ(ClickAt(pane, points[i]), without[i]) << "click " << i;

    pane.SetSelStart(pane.LineIndex(3) + 2);
    pane.SetSelLength(5);
    EXPECT_EQ(pane.SelText(), pane.Line(3).mid(2, 5));
    EXPECT_EQ(pane.LineFromChar(pane.SelStart()), 3);
}

}  // namespace
