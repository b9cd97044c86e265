/*
 * Builds a modeless dialog that has a search field, whole-word and match-case boxes and Find Next;
 * in Replace mode it also has a replacement field and the Replace and Replace All buttons. A click
 * reads the current fields through Request() and emits FindNext or Replace. The dialog does no
 * searching itself. UpdateButtons keeps the action buttons disabled while the search text is
 * empty; it runs on every edit of that text and once at construction. In Find mode the
 * replace-only widgets stay null, so code that touches them must check first.
 */
#include "FindReplaceDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The two modes share the search text, the options and Find Next; the
// Replace mode adds its text field and two buttons.
FindReplaceDialog::FindReplaceDialog(Mode mode, QWidget* parent) : QDialog(parent), mode_(mode) {
    const bool replacing = mode == Mode::Replace;
    setWindowTitle(replacing ? QStringLiteral("Αντικατάσταση") : QStringLiteral("Αναζήτηση"));
    setModal(false);

    auto* fields = new QGridLayout;
    searchEdit_ = new QLineEdit(this);
    auto* searchLabel = new QLabel(QStringLiteral("&Αναζήτηση:"), this);
    // The buddy lets the label's mnemonic move focus into the field.
    searchLabel->setBuddy(searchEdit_);
    fields->addWidget(searchLabel, 0, 0);
    fields->addWidget(searchEdit_, 0, 1);
    if (replacing) {
        replaceEdit_ = new QLineEdit(this);
        auto* replaceLabel = new QLabel(QStringLiteral("Αντικατάσταση &με:"), this);
        replaceLabel->setBuddy(replaceEdit_);
        fields->addWidget(replaceLabel, 1, 0);
        fields->addWidget(replaceEdit_, 1, 1);
    }
    wholeWordBox_ = new QCheckBox(QStringLiteral("&Ολόκληρη λέξη"), this);
    matchCaseBox_ = new QCheckBox(QStringLiteral("Match case"), this);
    auto* options = new QVBoxLayout;
    options->addWidget(wholeWordBox_);
    options->addWidget(matchCaseBox_);
    options->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(options);

    auto* buttons = new QVBoxLayout;
    findNextButton_ = new QPushButton(QStringLiteral("&Εύρεση επόμενου"), this);
    // Being the default button, it is the one Enter presses from either field.
    findNextButton_->setDefault(true);
    buttons->addWidget(findNextButton_);
    if (replacing) {
        replaceButton_ = new QPushButton(QStringLiteral("Αντι&κατάσταση"), this);
        replaceAllButton_ = new QPushButton(QStringLiteral("Αντικατάσταση ό&λων"), this);
        buttons->addWidget(replaceButton_);
        buttons->addWidget(replaceAllButton_);
    }
    auto* closeButton = new QPushButton(QStringLiteral("Κλείσιμο"), this);
    buttons->addWidget(closeButton);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    // The stretch of 1 gives any extra width to the fields, while the button column keeps its
    // size.
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(searchEdit_, &QLineEdit::textChanged, this, &FindReplaceDialog::UpdateButtons);
    // Request() is read at click time, so each signal carries the fields and boxes as they are
    // then.
    connect(findNextButton_, &QPushButton::clicked, this, [this] { emit FindNext(Request()); });
    if (replacing) {
        connect(replaceButton_, &QPushButton::clicked, this,
                [this] { emit Replace(Request(), ReplaceButton::Replace); });
        connect(replaceAllButton_, &QPushButton::clicked, this,
                [this] { emit Replace(Request(), ReplaceButton::ReplaceAll); });
    }
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // A fresh search field is empty, so this starts every button disabled; textChanged covers only
    // later edits.
    UpdateButtons();
}

FindReplaceRequest FindReplaceDialog::Request() const {
    FindReplaceRequest request;
    request.SearchText = searchEdit_->text();
    // In Find mode there is no replace field, and ReplaceText keeps its default.
    if (replaceEdit_) request.ReplaceText = replaceEdit_->text();
    request.MatchCase = matchCaseBox_->isChecked();
    request.WholeWord = wholeWordBox_->isChecked();
    return request;
}

void FindReplaceDialog::Open() {
    show();
    raise();
    activateWindow();
    searchEdit_->setFocus();
    // The dialog keeps its text between openings, so selecting it lets new typing replace the
    // previous search.
    searchEdit_->selectAll();
}

// No button searches for an empty text.
void FindReplaceDialog::UpdateButtons() {
    const bool haveText = !searchEdit_->text().isEmpty();
    findNextButton_->setEnabled(haveText);
    // These two buttons are null in Find mode.
    if (replaceButton_) replaceButton_->setEnabled(haveText);
    if (replaceAllButton_) replaceAllButton_->setEnabled(haveText);
}
