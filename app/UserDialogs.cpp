/*
 * Implements the dialogs interface with Qt's own boxes and file dialogs, each modal and centred on
 * the stored parent widget. Every message passes through ForBox before it is shown, and the
 * clicked button is mapped onto the interface's answer. The save dialog is built by hand so that
 * it can add the suffix and skip the overwrite question, while the print dialog is left to
 * AskPrintDialog.
 */
#include "UserDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "DocumentFile.h"
#include "Printing.h"

namespace {

// Messages break their lines with CR LF, as the program's texts do; a box
// shows one line break for it.
QString ForBox(const QString& message) {
    // The copy is needed because replace works in place and the argument is const.
    return QString(message).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void QtUserDialogs::ShowError(const QString& message) {
    QMessageBox::critical(parent_, QStringLiteral("Error"), ForBox(message));
}

void QtUserDialogs::ReportFailure(const QString& message) {
    QMessageBox::critical(parent_, QApplication::applicationName(), ForBox(message));
}

UserDialogs::Answer QtUserDialogs::Confirm(const QString& message) {
    // Yes is the default button, so Enter answers Yes.
    const auto button = QMessageBox::question(
        parent_, QStringLiteral("Confirm"), ForBox(message),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes) return Answer::Yes;
    if (button == QMessageBox::No) return Answer::No;
    return Answer::Cancel;  // the close box too
}

void QtUserDialogs::Information(const QString& message) {
    QMessageBox::information(parent_, QStringLiteral("Information"), ForBox(message));
}

bool QtUserDialogs::AskYesNo(const QString& message) {
    return QMessageBox::question(parent_, QStringLiteral("Confirm"), ForBox(message),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

QString QtUserDialogs::OpenFileName(const QString& folder) {
    return QFileDialog::getOpenFileName(parent_, QStringLiteral("Άνοιγμα"), folder,
                                        vireska::DocumentFileFilter());
}

// Adds ".glo" to a name typed without it; asks nothing about existing
// files, because Save As asks its own question.
QString QtUserDialogs::SaveFileName(const QString& folder) {
    QFileDialog dialog(parent_, QStringLiteral("Αποθήκευση ως"), folder,
                       vireska::DocumentFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("glo"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The selected files are checked for emptiness first, because constFirst on an empty list is
    // undefined.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

void QtUserDialogs::RunModal(QDialog& dialog) {
    dialog.exec();
}

bool QtUserDialogs::AskPrinter(QPrinter& printer) {
    // AskPrintDialog returns a callable that is applied at once to the printer; its bool is the
    // answer.
    return AskPrintDialog(parent_)(printer);
}
