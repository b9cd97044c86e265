// The help window on the help pages that the build puts beside the
// executable: its two tabs, its topics and keywords, and their links.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include "HelpWindow.h"
#include "vireska/Codepage.h"
#include "vireska/Translator.h"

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
                                     QStringLiteral("Η πλήρης ΓΛΩΣΣΑ του σχολικού βιβλίου"),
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

// The text of a <pre> block as the pupil reads it.
QString PlainText(QString html) {
    return html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Every whole program that the page shows translates without errors: at the
// textbook level in the textbook chapter, at the default level elsewhere.
TEST(HelpExamplesTest, EveryProgramOnThePageTranslates) {
    QFile file(HelpWindow::DefaultHelpFolder() + QStringLiteral("/vireska.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    const qsizetype textbookStart = html.indexOf(QStringLiteral("<h2 id=\"textbook\">"));
    const qsizetype textbookEnd = html.indexOf(QStringLiteral("<h2"), textbookStart + 1);
    ASSERT_GE(textbookStart, 0) << "the page has a chapter on the textbook level";

    int programs[2] = {0, 0};
    const QRegularExpression pre(QStringLiteral("<pre>(.*?)</pre>"), QRegularExpression::DotMatchesEverythingOption);
    for (auto blocks = pre.globalMatch(html); blocks.hasNext();) {
        const QRegularExpressionMatch block = blocks.next();
        const QString text = PlainText(block.captured(1));
        if (!text.startsWith(QStringLiteral("ΠΡΟΓΡΑΜΜΑ ")) && !text.startsWith(QStringLiteral("Πρόγραμμα ")))
            continue;  // a piece of a program, or what one prints
        const bool textbook = block.capturedStart() > textbookStart && block.capturedStart() < textbookEnd;
        ++programs[textbook];
        std::vector<std::string> lines;
        for (const QString& line : text.split(QLatin1Char('\n')))
            lines.push_back(vireska::Utf8ToCp1253(line.toStdString()).value_or("?"));
        const vireska::TranslationResult result = vireska::Translate(
            lines, "help.glo", textbook ? vireska::LanguageLevel::Textbook : vireska::LanguageLevel::Default);
        std::string messages;
        for (const std::string& message : result.messages) messages += vireska::Cp1253ToUtf8(message) + "\n";
        EXPECT_FALSE(result.failed) << messages << text.toStdString();
    }
    EXPECT_GE(programs[false], 2);
    EXPECT_GE(programs[true], 6);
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
