// Compiler output that no compiler should print still reaches the message
// pane whole and stays quick to lay out: lines of megabytes are shown in rows.
#include <gtest/gtest.h>

#include <QTextBlock>

#include "MessagePane.h"
#include "QStringPrinter.h"

namespace {

TEST(MessagePaneRows, LongLinesAreShownInRowsWithNothingLost) {
    const QString smile = QStringLiteral("\U0001F600");  // two UTF-16 units
    const struct {
        const char* what;
        QString text;
        QStringList rows;
    } cases[] = {
        {"short lines stay", "a\r\nb\n", {"a", "b", ""}},
        {"exactly a row", QString(1024, u'x'), {QString(1024, u'x')}},
        {"one over", QString(1025, u'x') + "\nz", {QString(1024, u'x'), "x", "z"}},
        {"a pair at the cut stays whole", QString(1023, u'x') + smile + "y",
         {QString(1023, u'x'), smile + "y"}},
        {"megabytes", QString(3 * 1024 * 1024, u'Ω'), QStringList(3 * 1024, QString(1024, u'Ω'))},
    };
    MessagePane pane(MessagePane::Kind::CompilerMessages);
    pane.resize(300, 200);
    for (const auto& c : cases) {
        pane.SetMessages(c.text);
        EXPECT_TRUE(pane.toPlainText().split(u'\n') == c.rows) << c.what;
    }
}

// The first row of a long message line still leads to the line it names.
TEST(MessagePaneRows, ALongMessageKeepsItsLineNumberOnItsFirstRow) {
    MessagePane pane(MessagePane::Kind::CompilerMessages);
    pane.SetMessages(QStringLiteral("Kyklos.pas(7,3) Error: ") + QString(5000, u'x'));
    const QString first = pane.document()->firstBlock().text();
    EXPECT_EQ(MessagePane::TargetLineNumber(MessagePane::Kind::CompilerMessages, first), 7);
}

}  // namespace
