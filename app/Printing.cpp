#include "Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Every printed line starts this far right of the printable area's edge.
constexpr qreal FirstLineIndentPoints = 42;
constexpr int EmptyLinesBeforeProgram = 3;

// Gives every paragraph of the copy the first-line indent, in the units of
// the device that lays it out.
void SetFirstLineIndent(QTextDocument& copy, qreal dotsPerInch) {
    QTextBlockFormat paragraph;
    paragraph.setTextIndent(FirstLineIndentPoints * dotsPerInch / 72.0);
    QTextCursor cursor(&copy);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(paragraph);
}

// The part of the laid-out copy that each page prints: the lines whose top
// lies on that page. A line that the layout lets overhang a page break by a
// pixel is thus printed once, not again as a sliver on the next page.
QList<QRectF> PageBands(const QTextDocument& copy, qreal pageHeight) {
    QList<QRectF> bands(copy.pageCount());
    const qreal width = copy.pageSize().width();
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
        const qreal blockTop = copy.documentLayout()->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const QRectF lineBand(0, blockTop + line.y(), width, line.height());
            const auto page = static_cast<qsizetype>(lineBand.top() / pageHeight);
            if (page >= bands.size()) bands.resize(page + 1);
            bands[page] = bands[page].isNull() ? lineBand : bands[page].united(lineBand);
        }
    }
    return bands;
}

// The pane's font for paper: a size given in screen pixels (96 to the inch)
// becomes the same size in points, so a printer with finer dots prints it
// as large as the screen shows it.
QFont PrintFont(QFont font) {
    if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    return font;
}

}  // namespace

PrintDialogStep AskPrintDialog(QWidget* parent) {
    return [parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
}

QString PrintFailedMessage() { return QStringLiteral("Η εκτύπωση απέτυχε: ο εκτυπωτής δεν είναι διαθέσιμος."); }

// The copy holds text only; the indent is given for a 96 dpi layout until
// FilePrint lays it out for the printer.
std::unique_ptr<QTextDocument> MakePrintCopy(const QString& sourceText, const QFont& font,
                                             const QColor& textColour) {
    const QFont printFont = PrintFont(font);
    auto copy = std::make_unique<QTextDocument>();
    copy->setDefaultFont(printFont);
    copy->setDocumentMargin(0);
    QTextCharFormat characters;
    characters.setFont(printFont);
    characters.setForeground(textColour);
    QTextCursor cursor(copy.get());
    cursor.setBlockCharFormat(characters);
    cursor.setCharFormat(characters);
    QString text = sourceText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.prepend(QString(EmptyLinesBeforeProgram, QLatin1Char('\n')));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) cursor.insertBlock(QTextBlockFormat(), characters);
        cursor.insertText(lines[i], characters);
    }
    SetFirstLineIndent(*copy, 96);
    return copy;
}

// The copy is laid out on the printer's printable area and printed page by
// page; the program on screen is only read.
bool FilePrint(QPrinter& printer, const QString& sourceText, const QFont& font,
               const QColor& textColour, const QString& documentPath,
               const PrintDialogStep& askUser) {
    if (askUser && !askUser(printer)) return true;
    const std::unique_ptr<QTextDocument> copy = MakePrintCopy(sourceText, font, textColour);
    printer.setDocName(documentPath);
    printer.setCreator(QStringLiteral("Vireska"));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    copy->documentLayout()->setPaintDevice(&printer);
    SetFirstLineIndent(*copy, printer.logicalDpiX());
    const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
    copy->setPageSize(page);
    const QList<QRectF> bands = PageBands(*copy, page.height());
    for (qsizetype index = 0; index < bands.size(); ++index) {
        if (index > 0 && !printer.newPage()) return false;
        painter.save();
        painter.translate(0, -index * page.height());
        if (!bands[index].isNull()) copy->drawContents(&painter, bands[index]);
        painter.restore();
    }
    return painter.end();
}
