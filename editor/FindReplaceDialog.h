// The modeless Find and Replace dialog. One class, two modes: the Find
// dialog offers the search text and Find Next; the Replace dialog adds the
// replacement text, Replace and Replace All. Searches always run forward, so
// there is no direction choice. The buttons are enabled only while the
// search text is not empty.
//
// Wiring: the window keeps one dialog of each mode for the whole run (each
// remembers its own texts and options), places it with
// FindReplace::DialogTopLeft and calls Open(); it connects FindNext to
// FindReplace::FindDialogFind and Replace to FindReplace::ReplaceDialogReplace.
#pragma once

#include "FindReplace.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Find, Replace };

    explicit FindReplaceDialog(Mode mode, QWidget* parent = nullptr);

    Mode DialogMode() const { return mode_; }
    FindReplaceRequest Request() const;

    // Shows the dialog (or raises it when already open) with the search text
    // selected, ready to be typed over.
    void Open();

    // The dialog's parts, for the window's tests and for keyboard focus.
    QLineEdit* SearchEdit() const { return searchEdit_; }
    QLineEdit* ReplaceEdit() const { return replaceEdit_; }
    QCheckBox* MatchCaseBox() const { return matchCaseBox_; }
    QCheckBox* WholeWordBox() const { return wholeWordBox_; }
    QPushButton* FindNextButton() const { return findNextButton_; }
    QPushButton* ReplaceButtonWidget() const { return replaceButton_; }
    QPushButton* ReplaceAllButton() const { return replaceAllButton_; }

signals:
    void FindNext(const FindReplaceRequest& request);
    void Replace(const FindReplaceRequest& request, ReplaceButton button);

private:
    void UpdateButtons();

    Mode mode_;
    QLineEdit* searchEdit_ = nullptr;
    QLineEdit* replaceEdit_ = nullptr;
    QCheckBox* matchCaseBox_ = nullptr;
    QCheckBox* wholeWordBox_ = nullptr;
    QPushButton* findNextButton_ = nullptr;
    QPushButton* replaceButton_ = nullptr;
    QPushButton* replaceAllButton_ = nullptr;
};
