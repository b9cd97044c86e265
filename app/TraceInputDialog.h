// The question before a traced run: the values that ΔΙΑΒΑΣΕ will read, one
// per line, and the step limit of the table.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QSpinBox;

class TraceInputDialog : public QDialog {
    Q_OBJECT
public:
    // `readsInput` false: the program has no ΔΙΑΒΑΣΕ, only the limit is asked.
    TraceInputDialog(const QString& input, int stepLimit, bool readsInput,
                     QWidget* parent = nullptr);

    QString Input() const;
    int StepLimit() const;

private:
    QPlainTextEdit* input_;
    QSpinBox* stepLimit_;
};
