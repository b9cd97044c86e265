/*
 * Collects the input values and the step limit before a traced run. The constructor fills an
 * editor with the given input and a spin box with the given limit, and Input and StepLimit read
 * the widgets' current state back. They return values whichever button closed the dialog, so the
 * caller must check the dialog's result first.
 */
#include "TraceInputDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

TraceInputDialog::TraceInputDialog(const QString& input, int stepLimit, bool readsInput,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TraceInputDialog"));
    setWindowTitle(QStringLiteral("Πίνακας τιμών"));
    auto* label = new QLabel(
        QStringLiteral("Τιμές εισόδου για το ΔΙΑΒΑΣΕ, μία σε κάθε γραμμή\n"
                       "(κείμενα χωρίς αποστρόφους):"),
        this);
    input_ = new QPlainTextEdit(this);
    input_->setObjectName(QStringLiteral("TraceInput"));
    input_->setPlainText(input);
    // The given input stays in the disabled editor, so Input still returns it unchanged when the
    // program reads nothing.
    if (!readsInput) {
        label->setText(QStringLiteral("Το πρόγραμμα δεν διαβάζει τιμές εισόδου."));
        input_->setEnabled(false);
    }
    stepLimit_ = new QSpinBox(this);
    stepLimit_->setObjectName(QStringLiteral("TraceStepLimit"));
    // The range is set before the value so that the value is clamped to it: a limit of 5 shows as
    // 10, and 200000 shows as 100000.
    stepLimit_->setRange(10, 100000);
    stepLimit_->setGroupSeparatorShown(true);
    stepLimit_->setValue(stepLimit);
    auto* limits = new QFormLayout;
    limits->addRow(QStringLiteral("Όριο γραμμών του πίνακα:"), stepLimit_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(input_);
    layout->addLayout(limits);
    layout->addWidget(buttons);
    resize(360, 320);
}

QString TraceInputDialog::Input() const { return input_->toPlainText(); }

int TraceInputDialog::StepLimit() const { return stepLimit_->value(); }
