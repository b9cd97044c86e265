// The help window on the help pages that the build puts beside the
// executable: its two tabs, its topics and keywords, and their links.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include "HelpWindow.h"

namespace {

// Every anchor that the help page defines.
QSet<QString> AnchorsOf(const QTextDocument& page) {
    QSet<QString> anchors;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            for (const QString& name : fragment.fragment().charFormat().anchorNames()) anchors << name;
    return anchors;
}

// The text of the first line shown at the top of the page.
QString TopLineOf(const QTextBrowser& page) {
    return page.cursorForPosition(QPoint(20, 12)).block().text();
}

QStringList VisibleKeywords(const QListWidget& list) {
    QStringList shown;
    for (int row = 0; row < list.count(); ++row)
        if (!list.item(row)->isHidden()) shown << list.item(row)->text();
    return shown;
}

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(help.HelpFound()) << HelpWindow::DefaultHelpFolder().toStdString(); }
    HelpWindow help;
};

// F1 opens the window on Contents; a chosen topic is shown at the top.
TEST_F(HelpWindowTest, ContentsOpensOnTheContentsTabAndShowsTheChosenTopic) {
    help.ShowContents();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Tabs->currentIndex(), 0);
    EXPECT_EQ(help.Tabs->tabText(0), QStringLiteral("Περιεχόμενα"));

    QStringList chapters;
    for (int i = 0; i < help.ContentsTree->topLevelItemCount(); ++i)
        chapters << help.ContentsTree->topLevelItem(i)->text(0);
    EXPECT_EQ(chapters, (QStringList{QStringLiteral("Πώς δουλεύει το Vireska"),
                                     QStringLiteral("Εντολές και πλήκτρα"),
                                     QStringLiteral("Η ΓΛΩΣΣΑ του Vireska"),
                                     QStringLiteral("Μηνύματα λάθους")}));
    QTreeWidgetItem* language = help.ContentsTree->topLevelItem(2);
    ASSERT_GE(language->childCount(), 10);

    QTreeWidgetItem* loops = nullptr;
    for (int i = 0; i < language->childCount(); ++i)
        if (language->child(i)->text(0).contains(QStringLiteral("ΓΙΑ"))) loops = language->child(i);
    ASSERT_NE(loops, nullptr);
    help.ContentsTree->setCurrentItem(loops);
    EXPECT_GT(help.Page->verticalScrollBar()->value(), 0);
    EXPECT_EQ(TopLineOf(*help.Page), loops->text(0));
}

// "Ευρετήριο" opens on the Index tab; typing narrows the keywords, without
// regard to accents or letter case, and Enter shows the first.
TEST_F(HelpWindowTest, IndexOpensOnTheIndexTabAndFiltersTheKeywords) {
    help.ShowContents();
    help.ShowIndex();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Tabs->currentIndex(), 1);
    EXPECT_EQ(help.Tabs->tabText(1), QStringLiteral("Ευρετήριο"));
    EXPECT_GT(help.IndexList->count(), 50);

    help.IndexFilter->setText(QStringLiteral("γραψε"));
    EXPECT_EQ(VisibleKeywords(*help.IndexList), QStringList{QStringLiteral("ΓΡΑΨΕ")});
    help.IndexFilter->setText(QStringLiteral("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ"));
    EXPECT_EQ(VisibleKeywords(*help.IndexList),
              (QStringList{QStringLiteral("'ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ' αναμένεται"),
                           QStringLiteral("Απροσδόκητο 'ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ'"),
                           QStringLiteral("ΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ")}));

    help.IndexFilter->setText(QStringLiteral("οσο"));
    ASSERT_EQ(help.IndexList->currentItem()->text(), QStringLiteral("ΟΣΟ"));
    emit help.IndexFilter->returnPressed();
    EXPECT_EQ(TopLineOf(*help.Page), QStringLiteral("Επανάληψη: ΟΣΟ ... ΕΠΑΝΑΛΑΒΕ"));

    help.IndexFilter->setText(QStringLiteral("χχχ"));
    EXPECT_TRUE(VisibleKeywords(*help.IndexList).isEmpty());
    emit help.IndexFilter->returnPressed();  // nothing to show: no change, no crash
    help.IndexFilter->clear();
    EXPECT_EQ(VisibleKeywords(*help.IndexList).size(), help.IndexList->count());
}

// Every keyword and topic leads to a place that the page defines, and the
// keywords are in alphabetical order.
TEST_F(HelpWindowTest, EveryKeywordAndTopicLeadsToThePage) {
    const QSet<QString> anchors = AnchorsOf(*help.Page->document());
    for (int row = 0; row < help.IndexList->count(); ++row) {
        const QListWidgetItem* item = help.IndexList->item(row);
        EXPECT_TRUE(anchors.contains(item->data(Qt::UserRole).toString()))
            << item->text().toStdString();
    }
    for (QTreeWidgetItemIterator it(help.ContentsTree); *it; ++it)
        EXPECT_TRUE(anchors.contains((*it)->data(0, Qt::UserRole).toString()));

    EXPECT_LT(help.IndexList->row(help.IndexList->findItems(QStringLiteral("ΑΝ"), Qt::MatchExactly)[0]),
              help.IndexList->row(help.IndexList->findItems(QStringLiteral("ΓΙΑ"), Qt::MatchExactly)[0]));
}

TEST(HelpWindowMissingTest, MissingHelpSaysWhereItLooked) {
    QTemporaryDir empty;
    HelpWindow help(empty.path());
    EXPECT_FALSE(help.HelpFound());
    help.ShowIndex();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Tabs->currentIndex(), 1);
    EXPECT_EQ(help.ContentsTree->topLevelItemCount(), 0);
    EXPECT_EQ(help.IndexList->count(), 0);
    EXPECT_TRUE(help.Page->toPlainText().contains(QStringLiteral("vireska.html")));
}

}  // namespace
