// What the editor and window figures share: a 10,000-line ΓΛΩΣΣΑ text and the
// bare editor they are set against, a QPlainTextEdit with a trivial
// highlighter, in the Source pane's font and without line wrapping, so that
// the difference is the work of Vireska's own editor.
#pragma once

#include <QChar>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include "RichEditPane.h"
#include "SourceEditor.h"

namespace vireska::bench {

constexpr int kDocumentLines = 10000;

// A program text of kDocumentLines lines, CR LF between them, with every
// kind of token on them.
inline QString TenThousandLines() {
    const QStringList block = {
        QString::fromUtf8("    ΑΝ x > 0 ΤΟΤΕ"),
        QString::fromUtf8("      ΓΡΑΨΕ 'θετικός', x ! το πρόσημο"),
        QString::fromUtf8("      y <- x DIV 2 + Α_Τ(z)"),
        QString::fromUtf8("    ΤΕΛΟΣ_ΑΝ"),
    };
    QStringList lines;
    lines.reserve(kDocumentLines);
    for (int i = 0; i < kDocumentLines; ++i) lines << block[i % block.size()];
    return lines.join(QStringLiteral("\r\n"));
}

// The window's loading of a document into the Source pane: the text in one
// update batch, every line coloured, a new undo history whose first record
// the end of the batch takes.
inline void LoadLikeTheWindow(RichEditPane& pane, SourceEditor& editor, const QString& text) {
    editor.DetachHandlers();
    pane.BeginUpdate();
    pane.SetText(text);
    editor.ColorAllLines();
    editor.ResetHistory();
    editor.AttachHandlers();
    pane.EndUpdate();
}

// Colours every run of capital letters: about the least a keyword colouring
// can do.
class CapitalsHighlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override {
        QTextCharFormat navy;
        navy.setForeground(QColor(0, 0, 128));
        for (int start = 0; start < text.size();) {
            int end = start;
            while (end < text.size() && text.at(end).isUpper()) ++end;
            if (end > start) setFormat(start, end - start, navy);
            start = end + 1;
        }
    }
};

// The reference editor: a plain QPlainTextEdit with its own undo, coloured
// by CapitalsHighlighter.
class BareEditor : public QPlainTextEdit {
public:
    explicit BareEditor(const QFont& font) {
        setFont(font);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        highlighter_ = new CapitalsHighlighter(document());
    }

private:
    CapitalsHighlighter* highlighter_ = nullptr;
};

}  // namespace vireska::bench
