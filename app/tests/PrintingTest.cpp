// Printing the program to a PDF file and reading the pages back with
// poppler's pdftotext and pdfinfo.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QPrinter>

#include "Printing.h"

namespace {

constexpr qreal MarginPoints = 20 / 25.4 * 72;  // the 20 mm margins set below
constexpr qreal IndentPoints = 42;

const QString Program = QStringLiteral(
    "ΠΡΟΓΡΑΜΜΑ Δοκιμή\r\nΜΕΤΑΒΛΗΤΕΣ\r\nΑΚΕΡΑΙΕΣ: α\r\nΑΡΧΗ\r\n  α <- 1\r\n"
    "  ΓΡΑΨΕ 'Γεια', α\r\nΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");

struct PrintedWord {
    int page;
    qreal x, y;
    QString text;
};

QString RunPoppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every word of the PDF with its page and the top-left corner of its box.
QList<PrintedWord> ReadWords(const QString& pdf) {
    const QString xhtml = RunPoppler("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression item(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    QList<PrintedWord> words;
    int page = 0;
    for (auto match = item.globalMatch(xhtml); match.hasNext();) {
        const auto m = match.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        QString text = m.captured(3);
        for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"},
                                                {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
            text.replace(QLatin1String(entity), QLatin1String(character));
        words.append({page, m.captured(1).toDouble(), m.captured(2).toDouble(), text});
    }
    return words;
}

QString PdfInfo(const QString& pdf, const QString& field) {
    const QString info = RunPoppler("pdfinfo", {pdf});
    const QRegularExpression line("^" + field + R"(:\s*(.*)$)", QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdfinfo").isEmpty())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) not installed";
        ASSERT_TRUE(directory.isValid());
        pdf = directory.filePath("printout.pdf");
    }

    // The print dialog's part, as a user who picks a PDF file would play it.
    PrintDialogStep ChoosePdf() {
        return [this](QPrinter& chosen) {
            ++dialogsShown;
            chosen.setOutputFormat(QPrinter::PdfFormat);
            chosen.setOutputFileName(pdf);
            chosen.setPageSize(QPageSize(QPageSize::A4));
            chosen.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
            return true;
        };
    }

    // The pane's own font: 13 pixels.
    bool Print(const QString& text, const QString& title) {
        QFont paneFont("Courier New");
        paneFont.setPixelSize(13);
        return FilePrint(printer, text, paneFont, Qt::black, title, ChoosePdf());
    }

    QTemporaryDir directory;
    QString pdf;
    QPrinter printer{QPrinter::HighResolution};  // a layout unlike the screen's
    int dialogsShown = 0;
};

// The printout holds the program, in order, below three empty lines, each
// line 42 points right of the printable area's left edge, titled with the
// document's path.
TEST_F(PrintingTest, PrintsTheProgramBelowThreeEmptyLinesWithTheIndent) {
    ASSERT_TRUE(Print(Program, QStringLiteral("Ανώνυμο")));
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(PdfInfo(pdf, "Title"), QStringLiteral("Ανώνυμο"));
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");

    const QList<PrintedWord> words = ReadWords(pdf);
    ASSERT_FALSE(words.isEmpty());
    QStringList text;
    for (const PrintedWord& word : words) text << word.text;
    EXPECT_EQ(text.join(' ').toStdString(),
              "ΠΡΟΓΡΑΜΜΑ Δοκιμή ΜΕΤΑΒΛΗΤΕΣ ΑΚΕΡΑΙΕΣ: α ΑΡΧΗ α <- 1 ΓΡΑΨΕ 'Γεια', α "
              "ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");

    // Lines step down evenly; the first sits three line steps below the top.
    const qreal lineStep = words[2].y - words[0].y;  // ΜΕΤΑΒΛΗΤΕΣ below ΠΡΟΓΡΑΜΜΑ
    EXPECT_GT(lineStep, 9.75);  // a 13-pixel font prints at 9.75 points, not 13 printer dots
    EXPECT_LT(lineStep, 16);
    EXPECT_NEAR(words[0].y - MarginPoints, 3 * lineStep, lineStep / 2);
    EXPECT_NEAR(words[0].x, MarginPoints + IndentPoints, 1.5);
    EXPECT_NEAR(words[2].x, MarginPoints + IndentPoints, 1.5);  // every line, not only the first
}

// A line too long for the page goes on without the indent.
TEST_F(PrintingTest, LongLineContinuesAtTheLeftEdge) {
    QStringList many;
    for (int i = 0; i < 60; ++i) many << QStringLiteral("λέξη%1").arg(i);
    ASSERT_TRUE(Print(many.join(' '), "/home/pupil/long.glo"));
    const QList<PrintedWord> words = ReadWords(pdf);
    ASSERT_EQ(words.size(), 60);
    EXPECT_NEAR(words.first().x, MarginPoints + IndentPoints, 1.5);
    qsizetype wrapped = 1;
    while (wrapped < words.size() && words[wrapped].y == words.first().y) ++wrapped;
    ASSERT_LT(wrapped, words.size());
    EXPECT_NEAR(words[wrapped].x, MarginPoints, 1.5);
    EXPECT_EQ(PdfInfo(pdf, "Title"), "/home/pupil/long.glo");
}

// A long program fills pages one after another, losing no line.
TEST_F(PrintingTest, LongProgramRunsOverSeveralPages) {
    QStringList lines;
    for (int i = 1; i <= 150; ++i) lines << QStringLiteral("ΓΡΑΨΕ %1").arg(i);
    ASSERT_TRUE(Print(lines.join("\r\n"), "many.glo"));
    EXPECT_GE(PdfInfo(pdf, "Pages").toInt(), 2);
    const QList<PrintedWord> words = ReadWords(pdf);
    QStringList text;
    for (const PrintedWord& word : words) text << word.text;
    ASSERT_EQ(words.size(), 300) << text.join(' ').toStdString();
    for (int i = 1; i <= 150; ++i) EXPECT_EQ(words[2 * i - 1].text, QString::number(i));
    EXPECT_EQ(words.last().page, PdfInfo(pdf, "Pages").toInt());
}

// An empty program still prints its one page; a cancelled dialog prints nothing.
TEST_F(PrintingTest, EmptyProgramPrintsOnePageAndCancelPrintsNothing) {
    ASSERT_TRUE(Print(QString(), QStringLiteral("Ανώνυμο")));
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    EXPECT_TRUE(ReadWords(pdf).isEmpty());

    QFile::remove(pdf);
    int asked = 0;
    EXPECT_TRUE(FilePrint(printer, Program, QFont(), Qt::black, "x.glo", [&](QPrinter&) {
        ++asked;
        return false;
    }));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(pdf));
}

// A printer that cannot be used is reported, not taken for a printout.
TEST_F(PrintingTest, UnusablePrinterIsAFailure) {
    const bool printed = FilePrint(printer, Program, QFont(), Qt::black, "x.glo", [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(directory.filePath("no such folder/printout.pdf"));
        return true;
    });
    EXPECT_FALSE(printed);
    EXPECT_FALSE(PrintFailedMessage().isEmpty());
}

// The copy: three empty paragraphs, then the program's lines, every
// paragraph indented, in the pane's font and colour.
TEST(PrintCopyTest, HoldsThreeEmptyLinesThenTheTextInThePanesFont) {
    const QFont font("Courier New", 13);
    const auto copy = MakePrintCopy(QStringLiteral("ΑΡΧΗ\r\n  ΓΡΑΨΕ 1\r\n"), font, Qt::darkBlue);
    EXPECT_EQ(copy->toPlainText(), QStringLiteral("\n\n\nΑΡΧΗ\n  ΓΡΑΨΕ 1\n"));
    int blocks = 0;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next(), ++blocks) {
        EXPECT_DOUBLE_EQ(block.blockFormat().textIndent(), 56);  // 42 points at 96 dpi
        EXPECT_EQ(block.blockFormat().leftMargin(), 0);
        EXPECT_EQ(block.charFormat().font().family(), font.family());
        EXPECT_EQ(block.charFormat().font().pointSize(), 13);
        EXPECT_EQ(block.charFormat().foreground().color(), QColor(Qt::darkBlue));
    }
    EXPECT_EQ(blocks, 6);

    // The Source pane's font is sized in pixels; on paper it keeps its size.
    QFont pixelFont("Courier New");
    pixelFont.setPixelSize(13);
    const QFont printed = MakePrintCopy("x", pixelFont, Qt::black)->begin().charFormat().font();
    EXPECT_DOUBLE_EQ(printed.pointSizeF(), 9.75);
    EXPECT_EQ(printed.pixelSize(), -1);
    EXPECT_EQ(MakePrintCopy(QString(), font, Qt::black)->blockCount(), 4);
}

}  // namespace
