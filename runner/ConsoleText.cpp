/*
 * Converts text between the panes' Unicode and the console's bytes. The Pascal file is encoded
 * line by line in the platform's code page. Compiler output is decoded back the same way. On the
 * Greek Windows console both directions pass through Windows-1253 as a middle step.
 */
#include "ConsoleText.h"

#include "OemGreek.h"
#include "vireska/Codepage.h"

namespace vireska {
namespace {

// A line of the pane in code page 737; a character that Windows-1253 has no
// place for becomes "?", as the console could not show it either.
QByteArray ToOemLine(const QString& line) {
    std::string windows1253;
    for (int i = 0; i < line.size(); ++i) {
        // A surrogate pair is converted as one unit, so a character outside the BMP yields one
        // byte or a single "?".
        const int width = line.at(i).isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
        const std::optional<std::string> bytes = Utf8ToCp1253(line.mid(i, width).toStdString());
        windows1253 += bytes ? *bytes : std::string("?");
        // Skips the low surrogate that the pair already covered.
        i += width - 1;
    }
    return QByteArray::fromStdString(ToOemGreek(windows1253));
}

}  // namespace

ConsoleCodePage PlatformConsoleCodePage() {
#if defined(Q_OS_WIN)
    return ConsoleCodePage::OemGreek;
#else
    return ConsoleCodePage::Utf8;
#endif
}

QStringList PaneLines(const QString& text) {
    if (text.isEmpty()) return {};
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = normalised.split(QLatin1Char('\n'));
    // A final break leaves an empty last item: "a\nb\n" splits into three, trimmed to "a" and "b".
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QByteArray PascalFileBytes(const QStringList& lines, ConsoleCodePage codePage) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += codePage == ConsoleCodePage::OemGreek ? ToOemLine(line) : line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

QString CompilerOutputText(const QByteArray& output, ConsoleCodePage codePage) {
    const QString text =
        codePage == ConsoleCodePage::OemGreek
            ? QString::fromStdString(Cp1253ToUtf8(OemGreekToAnsi(output.toStdString())))
            : QString::fromUtf8(output);
    return CollapseCrLfCr(text);
}

QString CollapseCrLfCr(const QString& text) {
    // For example, "a\r\n\rb" becomes "a\r\nb".
    return QString(text).replace(QStringLiteral("\r\n\r"), QStringLiteral("\r\n"));
}

}  // namespace vireska
