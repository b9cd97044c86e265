// What one keystroke costs in the Source pane against a bare editor, both
// shown and holding the same 10,000-line text with the caret in its middle.
// In the Source pane a key passes key-down, selection change and text change,
// with the colouring and the undo snapshot of the caret line. Timed twice:
// with the repaint each key asks for, and the handling alone.
//   QT_QPA_PLATFORM=offscreen build/editor/bench/keystroke_side_by_side [--rounds=N]
#include <QApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "EditorFigures.h"
#include "RichEditPane.h"
#include "SideBySide.h"
#include "SourceEditor.h"

namespace {

using namespace vireska::bench;

constexpr int kCaretLine = kDocumentLines / 2;
constexpr int kCaretColumn = 8;

int Run(int rounds) {
    const QString text = TenThousandLines();

    RichEditPane source;
    SourceEditor editor(&source, {});
    LoadLikeTheWindow(source, editor, text);
    source.setGeometry(0, 0, 640, 560);
    ShowAndWait(source);
    PlaceCaret(source, kCaretLine, kCaretColumn);

    BareEditor bare(RichEditPane::PaneFont());
    bare.setPlainText(text);
    bare.setGeometry(640, 0, 640, 560);
    ShowAndWait(bare);
    PlaceCaret(bare, kCaretLine, kCaretColumn);

    const int recordsBefore = editor.UndoTop();
    const auto measure = [&](Painting painting) {
        return MeasureInTurns([&] { return TypeAndTakeBack(source, painting); },
                              [&] { return TypeAndTakeBack(bare, painting); }, rounds);
    };
    const Medians painted = measure(Painting::Included);
    const Medians handled = measure(Painting::Left);
    // The keys reached the real editor: the text is back as it was and the
    // history recorded the edits.
    if (source.Text() != text || bare.document()->blockCount() != kDocumentLines)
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
