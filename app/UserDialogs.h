// Every modal question and message box of the window, and its file dialogs,
// behind one small interface: the window owns a QtUserDialogs, tests give it
// a fake that answers without anyone clicking.
#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

class UserDialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~UserDialogs() = default;

    // The program's error box: error icon, title "Error", one OK button.
    virtual void ShowError(const QString& message) = 0;
    // A failure nobody foresaw (a file that cannot be read or written): its
    // own message in a box titled with the application's title.
    virtual void ReportFailure(const QString& message) = 0;
    // Question icon, title "Confirm", Yes, No and Cancel.
    virtual Answer Confirm(const QString& message) = 0;
    // Information icon, one OK button.
    virtual void Information(const QString& message) = 0;
    // Question with Yes and No; true for Yes.
    virtual bool AskYesNo(const QString& message) = 0;
    // The open and save dialogs for ΓΛΩΣΣΑ programs, starting in `folder`;
    // an empty result means the user cancelled.
    virtual QString OpenFileName(const QString& folder) = 0;
    virtual QString SaveFileName(const QString& folder) = 0;
    // Shows one of the program's own dialogs (the About box) modally.
    virtual void RunModal(QDialog& dialog) = 0;
    // The print dialog: printer and copies; false when cancelled.
    virtual bool AskPrinter(QPrinter& printer) = 0;
};

// The real boxes and dialogs, centred on `parent`.
class QtUserDialogs : public UserDialogs {
public:
    explicit QtUserDialogs(QWidget* parent) : parent_(parent) {}

    void ShowError(const QString& message) override;
    void ReportFailure(const QString& message) override;
    Answer Confirm(const QString& message) override;
    void Information(const QString& message) override;
    bool AskYesNo(const QString& message) override;
    QString OpenFileName(const QString& folder) override;
    QString SaveFileName(const QString& folder) override;
    void RunModal(QDialog& dialog) override;
    bool AskPrinter(QPrinter& printer) override;

private:
    QWidget* parent_;
};
