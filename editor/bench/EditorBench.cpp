// What one keystroke costs in a 10,000-line ΓΛΩΣΣΑ text (key-down, selection
// change, text change with the colouring and the undo snapshot of the line),
// and what loading and colouring that text costs. Run headless:
//   QT_QPA_PLATFORM=offscreen build/editor/bench/editor_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "EditorFigures.h"
#include "RichEditPane.h"
#include "SourceEditor.h"

namespace {

using vireska::bench::kDocumentLines;
using vireska::bench::LoadLikeTheWindow;
using vireska::bench::TenThousandLines;

void SendKey(RichEditPane& pane, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&pane, &press);
}

void BM_LoadAndColourDocument(benchmark::State& state) {
    const QString text = TenThousandLines();
    RichEditPane pane;
    SourceEditor editor(&pane, {});
    for (auto _ : state) LoadLikeTheWindow(pane, editor, text);
    state.counters["lines"] = kDocumentLines;
}
BENCHMARK(BM_LoadAndColourDocument)->Unit(benchmark::kMillisecond);

// A letter typed and taken back with Backspace in the middle of the text:
// two keystrokes per iteration.
void BM_Keystroke(benchmark::State& state) {
    RichEditPane pane;
    SourceEditor editor(&pane, {});
    LoadLikeTheWindow(pane, editor, TenThousandLines());
    pane.SetSelStart(pane.LineIndex(kDocumentLines / 2) + 8);
    for (auto _ : state) {
        SendKey(pane, Qt::Key_A, QStringLiteral("a"));
        SendKey(pane, Qt::Key_Backspace, QString());
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.counters["records"] = editor.UndoTop() + 1;
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);

// Enter with the indentation of the new line, then undone.
void BM_EnterAndUndo(benchmark::State& state) {
    RichEditPane pane;
    SourceEditor editor(&pane, {});
    LoadLikeTheWindow(pane, editor, TenThousandLines());
    pane.SetSelStart(pane.LineIndex(kDocumentLines / 2) + 10);
    for (auto _ : state) {
        SendKey(pane, Qt::Key_Return, QStringLiteral("\r"));
        editor.EditUndo();
    }
}
BENCHMARK(BM_EnterAndUndo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
