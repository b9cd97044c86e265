// The document commands: New, Open, Save, Save As, the question about
// unsaved changes, loading (also from the command line), the caption and
// the modified indicator. A pupil's work is never dropped: a save that did
// not happen keeps the document modified and stops the command that wanted
// it, and a file that cannot be read changes nothing.
#include <QAction>
#include <QFileInfo>
#include <QLabel>

#include "BusyPointer.h"
#include "DocumentFile.h"
#include "MainForm.h"
#include "MessagePane.h"
#include "RecentFiles.h"
#include "RichEditPane.h"
#include "SourceEditor.h"

// The caption shows the file-name part: "Kyklos.glo - Vireska".
void TMainForm::SetDocumentName(const QString& path) {
    DocumentPath = path;
    DocumentName = vireska::FileNamePart(path);
    setWindowTitle(QStringLiteral("%1 - %2").arg(DocumentName, ApplicationTitle()));
}

void TMainForm::SetModified(bool modified) {
    StatusPanels[1]->setText(modified ? QStringLiteral("Τροποποιήθηκε") : QString());
    FileSaveCmd->setEnabled(modified);
}

// Unsaved changes: Yes saves, No drops them, Cancel abandons the command.
// A Yes whose save did not happen (refused, failed or cancelled) abandons it
// too, so closing or opening never loses the text. A No drops the recovery
// copy with the changes.
bool TMainForm::ConfirmSave() {
    if (!Source->Modified()) return true;
    switch (dialogs_->Confirm(QStringLiteral("Να αποθηκευτούν οι αλλαγές στο %1;").arg(DocumentPath))) {
    case UserDialogs::Answer::Yes:
        return SaveDocument();
    case UserDialogs::Answer::No:
        DiscardRecovery();
        return true;
    case UserDialogs::Answer::Cancel:
        break;
    }
    return false;
}

void TMainForm::EmptyResultPanes() {
    CodeRunCmd->setEnabled(false);
    SetTraceTranslation(nullptr);
    Code->ClearLines();
    CodeDebug->ResetErrorColours();
    CodeDebug->SetMessages(QString());
    SourceDebug->ResetErrorColours();
    SourceDebug->SetMessages(QString());
}

void TMainForm::FileNew() {
    if (!ConfirmSave()) return;
    SetDocumentName(vireska::UnnamedDocumentName());
    EmptyResultPanes();
    editor_->Clear();
    Source->SetModified(false);
    SetModified(false);
}

void TMainForm::FileOpen() {
    if (!ConfirmSave()) return;
    const QString path = dialogs_->OpenFileName(myProgramsFolder_);
    if (path.isEmpty()) return;
    LoadChosenDocument(path);
}

// A recent file or a dropped one: the question about unsaved changes, then
// the file as the open dialog would have given it.
bool TMainForm::OpenDocument(const QString& path) {
    if (!ConfirmSave()) return false;
    return LoadChosenDocument(path);
}

bool TMainForm::LoadChosenDocument(const QString& path) {
    const vireska::DocumentRead read = vireska::ReadDocument(path);
    if (!read.ok) {
        dialogs_->ReportFailure(read.error);
        return false;
    }
    EmptyResultPanes();
    ShowLoadedDocument(path, read.text);
    AddRecentFile(path);
    return true;
}

// A file that is gone leaves the list, with a word why; one that cannot be
// read stays (it may be readable again later).
void TMainForm::OpenRecentFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        recentFiles_ = vireska::WithoutRecentFile(recentFiles_, path);
        UpdateRecentFilesMenu();
        SaveSettings();
        dialogs_->ShowError(vireska::MissingRecentFileMessage(path));
        return;
    }
    OpenDocument(path);
}

void TMainForm::AddRecentFile(const QString& path) {
    recentFiles_ = vireska::WithRecentFile(recentFiles_, path);
    UpdateRecentFilesMenu();
    SaveSettings();
}

// Used at start-up: the panes are still empty and the run command disabled.
bool TMainForm::LoadDocument(const QString& path) {
    const vireska::DocumentRead read = vireska::ReadDocument(path);
    if (!read.ok) {
        dialogs_->ReportFailure(read.error);
        return false;
    }
    ShowLoadedDocument(path, read.text);
    AddRecentFile(path);
    return true;
}

// The text into Source, coloured, with a fresh undo history.
void TMainForm::ShowLoadedDocument(const QString& path, const QString& text) {
    BusyPointer busy;
    SetDocumentName(QFileInfo(path).absoluteFilePath());
    editor_->LoadText(text);
    Source->setFocus();
    Source->SetModified(false);
    SetModified(false);
}

void TMainForm::FileSave() {
    SaveDocument();
}

void TMainForm::FileSaveAs() {
    SaveDocumentAs();
}

bool TMainForm::SaveDocument() {
    if (DocumentPath == vireska::UnnamedDocumentName()) return SaveDocumentAs();
    if (!WriteSource(DocumentPath)) return false;
    Source->SetModified(false);
    SetModified(false);
    DiscardRecovery();
    return true;
}

// The dialog comes back after a refused name until a name passes or the
// user cancels; an existing file is confirmed before the name is checked.
bool TMainForm::SaveDocumentAs() {
    for (;;) {
        const QString path = dialogs_->SaveFileName(myProgramsFolder_);
        if (path.isEmpty()) return false;
        if (QFileInfo::exists(path) &&
            dialogs_->Confirm(QStringLiteral("Να αντικατασταθεί το υπάρχον %1;").arg(path)) !=
                UserDialogs::Answer::Yes)
            return false;
        if (const QString refusal = vireska::RefusedSaveName(path); !refusal.isEmpty()) {
            dialogs_->ShowError(refusal);
            continue;
        }
        if (!WriteSource(path)) return false;
        SetDocumentName(QFileInfo(path).absoluteFilePath());
        Source->SetModified(false);
        SetModified(false);
        DiscardRecovery();
        AddRecentFile(DocumentPath);
        return true;
    }
}

// The whole text of Source, or a message saying why it was not written.
bool TMainForm::WriteSource(const QString& path) {
    const vireska::DocumentWrite written = vireska::WriteDocument(path, Source->Text());
    switch (written.outcome) {
    case vireska::DocumentWrite::Outcome::Saved:
        return true;
    case vireska::DocumentWrite::Outcome::Unstorable:
        dialogs_->ShowError(written.message);
        return false;
    case vireska::DocumentWrite::Outcome::Failed:
        dialogs_->ReportFailure(written.message);
        return false;
    }
    return false;
}
