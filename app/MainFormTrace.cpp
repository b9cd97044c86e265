// "Πίνακας τιμών" (Shift+F9, `CodeTrace`): after a successful translation,
// the program is run once with recording (see TraceRunner.h) on the input
// the pupil gives, and its trace table opens in a window of its own; the
// row the pupil walks to selects its line in Source.
#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QTextBlock>
#include <QTextEdit>

#include "BusyPointer.h"
#include "DocumentFile.h"
#include "MainForm.h"
#include "MessagePane.h"
#include "RichEditPane.h"
#include "SourceEditor.h"
#include "TraceInput.h"
#include "TraceInputDialog.h"
#include "TraceRunner.h"
#include "TraceWindow.h"
#include "vireska/Translator.h"

namespace {

// Used when no step limit was remembered yet; the time limit is fixed and goes to RunTrace next to
// the step limit as the request's limits.
constexpr int kDefaultStepLimit = 10000;
constexpr int kTimeLimitSeconds = 5;

// The same organisation and application names as the window's other settings, so the trace values
// share their store.
QSettings Settings() { return QSettings(QStringLiteral("Vireska"), QStringLiteral("Vireska")); }

// One key per document path: its UTF-8 bytes in URL-safe Base64 hold no "/", which QSettings would
// read as a group separator, and two different paths give two different keys.
QString InputKey(const QString& documentPath) {
    return QStringLiteral("TraceInput/") + QString::fromLatin1(documentPath.toUtf8().toBase64(
                                               QByteArray::Base64UrlEncoding));
}

// A plain substring test: any Pascal line holding "readln" counts, whatever its context; the
// answer only goes on to the input dialog.
bool ReadsInput(const vireska::TranslationResult& translation) {
    for (const std::string& line : translation.pascalLines)
        if (line.find("readln") != std::string::npos) return true;
    return false;
}

}  // namespace

// Keeps its own copy, so the caller's result may go away; a null clears it and disables the trace
// command.
void TMainForm::SetTraceTranslation(const vireska::TranslationResult* result) {
    if (result) lastTranslation_ = std::make_shared<vireska::TranslationResult>(*result);
    else lastTranslation_.reset();
    CodeTraceCmd->setEnabled(lastTranslation_ != nullptr);
}

// The values remembered for this document, or else those its "! ΕΙΣΟΔΟΣ:"
// lines carry.
QString TMainForm::TraceInputFor() const {
    // A remembered value, even an empty one, wins over the comments; for an unnamed document
    // isNull tells "never set" from "set to empty".
    if (DocumentPath != vireska::UnnamedDocumentName()) {
        const QVariant saved = Settings().value(InputKey(DocumentPath));
        if (saved.isValid()) return saved.toString();
    } else if (!unnamedTraceInput_.isNull()) {
        return unnamedTraceInput_;
    }
    std::vector<std::string> lines;
    for (int i = 0; i < Source->LineCount(); ++i) lines.push_back(Source->Line(i).toStdString());
    return QString::fromStdString(vireska::InputFromComments(lines));
}

// The step limit is one setting for all documents. The input is kept per path, or for an unnamed
// document only in memory, so it lasts only as long as this window.
void TMainForm::RememberTraceInput(const QString& input, int stepLimit) {
    QSettings settings = Settings();
    settings.setValue(QStringLiteral("TraceStepLimit"), stepLimit);
    if (DocumentPath != vireska::UnnamedDocumentName())
        settings.setValue(InputKey(DocumentPath), input);
    else
        unnamedTraceInput_ = input;
}

bool TMainForm::AskTraceInput(QString& input, int& stepLimit, bool readsInput) {
    // When set, TraceInputPrompt replaces the dialog and fills the same two values.
    if (TraceInputPrompt) return TraceInputPrompt(input, stepLimit);
    TraceInputDialog dialog(input, stepLimit, readsInput, this);
    if (dialog.exec() != QDialog::Accepted) return false;
    input = dialog.Input();
    stepLimit = dialog.StepLimit();
    return true;
}

void TMainForm::CodeTrace() {
    if (!lastTranslation_) return;
    // A local owner: while events are processed during the run, lastTranslation_ may be reset or
    // replaced, but request.translation must stay valid until RunTrace returns.
    const std::shared_ptr<const vireska::TranslationResult> translation = lastTranslation_;
    QString input = TraceInputFor();
    int stepLimit = Settings().value(QStringLiteral("TraceStepLimit"), kDefaultStepLimit).toInt();
    if (!AskTraceInput(input, stepLimit, ReadsInput(*translation))) return;
    RememberTraceInput(input, stepLimit);

    vireska::TraceRequest request;
    request.translation = translation.get();
    request.input = input.toUtf8();
    request.limits = {stepLimit, kTimeLimitSeconds};
    vireska::TraceOutcome outcome;
    {
        BusyPointer busy;
        // Events are processed during the run, so the command is disabled against a second start;
        // afterwards it comes back only if a translation is still held.
        CodeTraceCmd->setEnabled(false);
        outcome = vireska::RunTrace(request, vireska::TraceCompiler(),
                                    [] { QCoreApplication::processEvents(); });
        CodeTraceCmd->setEnabled(lastTranslation_ != nullptr);
    }
    using Status = vireska::TraceOutcome::Status;
    switch (outcome.status) {
    case Status::NoCompiler:
        dialogs_->ShowError(vireska::TraceCompilerMissingMessage());
        return;
    case Status::CannotWrite:
        dialogs_->ShowError(QStringLiteral("Δεν ήταν δυνατό να γραφτούν τα αρχεία της εκτέλεσης."));
        return;
    // The compiler's output goes into CodeDebug, coloured as errors once the message has been
    // shown.
    case Status::CompileFailed:
        CodeDebug->SetMessages(outcome.compilerOutput);
        dialogs_->ShowError(vireska::TraceCompilationErrorsMessage());
        CodeDebug->SetErrorColours(true);
        return;
    // Only a traced run goes on to the table.
    case Status::Traced: break;
    }
    ShowTraceTable(std::move(outcome.table));
}

void TMainForm::ShowTraceTable(vireska::TraceTable table) {
    // The window is made once and reused; each later trace replaces its table.
    if (!traceWindow_) {
        traceWindow_ = new TraceWindow(this);
        traceWindow_->ShowError = [this](const QString& message) { dialogs_->ShowError(message); };
        traceWindow_->AskPrinter = [this](QPrinter& printer) { return dialogs_->AskPrinter(printer); };
        connect(traceWindow_, &TraceWindow::LineSelected, this, &TMainForm::SelectTracedLine);
        // Hiding the table's window removes the mark from Source.
        connect(traceWindow_, &TraceWindow::Hidden, this, [this] { Source->setExtraSelections({}); });
    }
    traceWindow_->SetTable(std::move(table), DocumentName);
    traceWindow_->show();
    traceWindow_->raise();
    traceWindow_->activateWindow();
}

// The row's line selected in Source, as a click on a message selects it,
// and marked across the pane's width so that it shows while the pupil works
// in the table's window.
void TMainForm::SelectTracedLine(int line) {
    // SelectLine runs with no OnSelectionChange handler set, and the handler is put back
    // afterwards; the status bar is then updated directly.
    const RichEditPane::NotifyHandler selectionHandler = Source->OnSelectionChange;
    Source->OnSelectionChange = nullptr;
    MessagePane::SelectLine(Source, line);
    Source->OnSelectionChange = selectionHandler;
    editor_->UpdateStatusBar();
    QTextEdit::ExtraSelection mark;
    mark.format.setBackground(QColor(0xff, 0xf2, 0xa8));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    mark.cursor = QTextCursor(Source->document()->findBlockByNumber(line - 1));
    Source->setExtraSelections({mark});
}
