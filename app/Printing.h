// Printing the ΓΛΩΣΣΑ program: a hidden copy of the Source pane's text, in
// the pane's font, every line indented 42 points, behind three empty lines,
// printed as one job titled with the document's path. The document on
// screen is never touched.
//
// Wiring (the main window):
//   FilePrintCmd -> QPrinter printer;
//                   if (!FilePrint(printer, Source->toPlainText(), Source->font(),
//                                  Source->palette().color(QPalette::Text),
//                                  DocumentPath, AskPrintDialog(this)))
//                       ShowError(PrintFailedMessage());
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

// Asks the user for the printer and the copies; false when cancelled.
using PrintDialogStep = std::function<bool(QPrinter& printer)>;

// The standard print dialog, owned by `parent`.
PrintDialogStep AskPrintDialog(QWidget* parent);

// The print copy: three empty lines, then the program's lines, each
// paragraph with a first-line indent of 42 points, in the given font (a
// size in pixels taken as screen pixels) and colour, without the keyword
// colours.
std::unique_ptr<QTextDocument> MakePrintCopy(const QString& sourceText, const QFont& font,
                                             const QColor& textColour);

// Shows the print dialog and prints the program as one job titled
// `documentPath` over the whole printable area of each page. Returns false
// only when the printer could not be used; a cancelled dialog is not a
// failure.
bool FilePrint(QPrinter& printer, const QString& sourceText, const QFont& font,
               const QColor& textColour, const QString& documentPath,
               const PrintDialogStep& askUser);

// The error shown when the printer could not be used.
QString PrintFailedMessage();
