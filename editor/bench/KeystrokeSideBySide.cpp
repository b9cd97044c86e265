// What one keystroke costs in the Source pane against a bare editor, both
// shown and holding the same 10,000-line text with the caret in its middle:
// a letter typed and taken back with Backspace, each key followed by the
// event loop's turn, so the repaint it asks for is part of its cost. In the
// Source pane a key passes key-down, selection change and text change, with
// the colouring and the undo snapshot of the caret line.
//   QT_QPA_PLATFORM=offscreen build/editor/bench/keystroke_side_by_side [--rounds=N]
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextBlock>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "BenchDocument.h"
#include "RichEditPane.h"
#include "SideBySide.h"
#include "SourceEditor.h"

namespace {

using namespace vireska::bench;

constexpr int kKeystrokesPerTurn = 100;  // half letters, half Backspace
constexpr int kCaretLine = kDocumentLines / 2;
constexpr int kCaretColumn = 8;

enum class Painting { Included, Left };

// One key as the keyboard delivers it (press, release), then, with painting
// included, the event loop's turn that repaints what the key changed.
void Keystroke(QWidget& target, int key, const QString& text, Painting painting) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &release);
    if (painting == Painting::Included) QCoreApplication::processEvents();
}

// The seconds per keystroke over one turn of typing and taking back. Left
// unpainted, the repaints pile up and one event loop turn after the timing
// clears them.
double TypeAndTakeBack(QPlainTextEdit& editor, Painting painting) {
    const double seconds = TimeOnce([&] {
        for (int i = 0; i < kKeystrokesPerTurn / 2; ++i) {
            Keystroke(editor, Qt::Key_A, QStringLiteral("a"), painting);
            Keystroke(editor, Qt::Key_Backspace, QString(), painting);
        }
    });
    QCoreApplication::processEvents();
    return seconds / kKeystrokesPerTurn;
}

void ShowBeside(QWidget& widget, int left) {
    widget.setGeometry(left, 0, 640, 560);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) throw std::runtime_error("a pane was never shown");
}

int Run(int rounds) {
    const QString text = TenThousandLines();

    RichEditPane source;
    SourceEditor editor(&source, {});
    LoadLikeTheWindow(source, editor, text);
    ShowBeside(source, 0);
    source.SetSelStart(source.LineIndex(kCaretLine) + kCaretColumn);
    source.centerCursor();

    BareEditor bare(RichEditPane::PaneFont());
    bare.setPlainText(text);
    ShowBeside(bare, 640);
    QTextCursor caret(bare.document()->findBlockByNumber(kCaretLine));
    caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, kCaretColumn);
    bare.setTextCursor(caret);
    bare.centerCursor();
    QCoreApplication::processEvents();

    const int recordsBefore = editor.UndoTop();
    const auto measure = [&](Painting painting) {
        return MeasureInTurns([&] { return TypeAndTakeBack(source, painting); },
                              [&] { return TypeAndTakeBack(bare, painting); }, rounds);
    };
    const Medians painted = measure(Painting::Included);
    const Medians handled = measure(Painting::Left);
    // The keys reached the real editor: the text is back as it was and the
    // history recorded the edits.
    if (source.Text() != text || bare.document()->lineCount() != kDocumentLines)
        throw std::runtime_error("typing and taking back changed the text");
    if (editor.UndoTop() <= recordsBefore) throw std::runtime_error("the undo history recorded nothing");

    PrintRow("A keystroke in a 10,000-line text, with its repaint, vs a bare `QPlainTextEdit` "
             "with a trivial highlighter",
             painted, {Goal::Kind::Multiple, 2});
    PrintRow("A keystroke in a 10,000-line text, handlers only (no repaint), vs the same", handled,
             {Goal::Kind::Multiple, 2});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    try {
        return Run(RoundsFromArguments(argc, argv, 15));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "keystroke_side_by_side: %s\n", error.what());
        return 1;
    }
}
