// What the editor and window figures share: a 10,000-line ΓΛΩΣΣΑ text, the
// bare editor they are set against (a QPlainTextEdit with a trivial
// highlighter, in the Source pane's font and without line wrapping, so that
// the difference is the work of Vireska's own editor), and the typing that
// the keystroke figures time.
#pragma once

#include <QChar>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <stdexcept>

#include "RichEditPane.h"
#include "SideBySide.h"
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

// Shows a top-level widget and waits until the platform has exposed it.
inline void ShowAndWait(QWidget& widget) {
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) throw std::runtime_error("a window was never shown");
}

// Puts the caret on `line` at `column`, as a click there would, and scrolls
// it to the middle of the view.
inline void PlaceCaret(QPlainTextEdit& editor, int line, int column) {
    QTextCursor caret(editor.document()->findBlockByNumber(line));
    caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
    editor.setTextCursor(caret);
    editor.centerCursor();
    QCoreApplication::processEvents();
}

enum class Painting { Included, Left };

constexpr int kKeystrokesPerTurn = 100;  // half letters, half Backspace

// One turn of typing: a letter typed and taken back with Backspace, fifty
// times, each key delivered as the keyboard delivers it (shortcut check,
// press, release) and, with painting included, followed by the event loop's
// turn that repaints what it changed and runs what it scheduled. Left
// unpainted, the repaints pile up and one turn after the timing clears them.
// The seconds per keystroke.
inline double TypeAndTakeBack(QPlainTextEdit& editor, Painting painting) {
    const double seconds = TimeOnce([&] {
        for (int i = 0; i < kKeystrokesPerTurn / 2; ++i) {
            for (const Qt::Key key : {Qt::Key_A, Qt::Key_Backspace}) {
                QTest::keyClick(&editor, key);
                if (painting == Painting::Included) QCoreApplication::processEvents();
            }
        }
    });
    QCoreApplication::processEvents();
    return seconds / kKeystrokesPerTurn;
}

}  // namespace vireska::bench
