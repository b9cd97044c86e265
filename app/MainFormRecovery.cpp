// Recovery of unsaved work (see Recovery.h): the window writes the Source
// text while it has unsaved changes, drops the copy on a save or a discard,
// and at start offers what a killed Vireska left behind.
#include <QAction>
#include <QDir>

#include "DocumentFile.h"
#include "MainForm.h"
#include "Recovery.h"
#include "RichEditPane.h"

namespace {

QString RecoveryQuestion(const vireska::RecoveredText& found) {
    const QString document = found.documentPath == vireska::UnnamedDocumentName()
                                 ? found.documentPath
                                 : QDir::toNativeSeparators(found.documentPath);
    return QStringLiteral(
               "Το Vireska έκλεισε χωρίς να αποθηκευτούν οι αλλαγές στο %1.\r\n"
               "Βρέθηκε το κείμενό του όπως ήταν στις %2.\r\nΝα επαναφερθεί;")
        .arg(document, found.written.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

}  // namespace

void TMainForm::RecoveryTimerElapsed() {
    WriteRecovery();
}

QString TMainForm::RecoveryFilePath() const {
    return recovery_->Exists() ? recovery_->Path() : QString();
}

// Only unsaved work is copied; a clean document has nothing to lose.
void TMainForm::WriteRecovery() {
    if (Source->Modified()) recovery_->Write(DocumentPath, Source->Text());
}

void TMainForm::DiscardRecovery() {
    recovery_->Remove();
}

// Newest first, one question each, until one is taken back; a refused text
// is deleted, those not asked about stay for the next start. The restored
// text keeps its document's name and path, so Save writes it where it was,
// and it is unsaved work again: modified, with a recovery copy of this
// window's own.
bool TMainForm::OfferRecovery() {
    std::vector<vireska::RecoveredText> found =
        vireska::RecoveryFile::Orphans(vireska::RecoveryFile::DefaultFolder());
    for (vireska::RecoveredText& orphan : found) {
        if (!dialogs_->AskYesNo(RecoveryQuestion(orphan))) {
            vireska::RecoveryFile::Discard(orphan);
            continue;
        }
        EmptyResultPanes();
        ShowLoadedDocument(orphan.documentPath, orphan.text);
        if (orphan.documentPath == vireska::UnnamedDocumentName()) SetDocumentName(orphan.documentPath);
        Source->SetModified(true);
        SetModified(true);
        WriteRecovery();
        vireska::RecoveryFile::Discard(orphan);
        return true;
    }
    return false;
}
