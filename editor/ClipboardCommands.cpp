#include "ClipboardCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool ClipboardHoldsText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

// The pane turns each kind of line break (CR LF, CR, LF and the Unicode line
// and paragraph separators) into one line break of its own, which positions
// count as CR LF.
int PastedLength(QStringView text) {
    int length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        const QChar c = text[i];
        const bool lineBreak = c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
                               c == QChar::ParagraphSeparator;
        length += lineBreak ? 2 : 1;
    }
    return length;
}
