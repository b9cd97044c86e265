// "Πίνακας τιμών": the trace table of a recorded run in a window of its
// own. A model/view table (one row per step, as pupils draw it), a side
// panel with every variable's value at the selected row, Previous and Next
// step buttons (F7, F8) that walk the run both ways, saving as CSV and
// printing. Selecting a row asks for its ΓΛΩΣΣΑ line (LineSelected), which
// the main window selects in Source.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>

#include "TraceTable.h"

class QLabel;
class QPrinter;
class QPushButton;
class QTableView;
class QTableWidget;

// The trace table as a Qt model: the cells are read from the table on
// demand, so a table of many thousand rows opens at once.
class TraceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TraceModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetTable(vireska::TraceTable table);
    const vireska::TraceTable& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    vireska::TraceTable table_;
    QStringList header_;
};

class TraceWindow : public QWidget {
    Q_OBJECT
public:
    explicit TraceWindow(QWidget* parent = nullptr);

    // Shows a new run; `documentName` goes into the title. The first row
    // becomes the current one.
    void SetTable(vireska::TraceTable table, const QString& documentName);
    const vireska::TraceTable& Table() const { return model_->Table(); }

    // The current row (-1 for none) and the steps.
    int CurrentRow() const;
    void SetCurrentRow(int row);
    void NextStep();
    void PreviousStep();

    // The table as CSV into `path`; false (with nothing left behind) when
    // it cannot be written.
    bool SaveCsv(const QString& path) const;
    // The table as a document: title, header and every row.
    void Print(QPrinter& printer) const;

    // The dialogs, replaceable in tests: the CSV file to save to (empty:
    // cancelled), the printer (false: cancelled), and a failure to report.
    std::function<QString(const QString& suggested)> AskCsvPath;
    std::function<bool(QPrinter&)> AskPrinter;
    std::function<void(const QString&)> ShowError;

    QTableView* View() const { return view_; }
    QTableWidget* Values() const { return values_; }
    QPushButton* PreviousButton() const { return previous_; }
    QPushButton* NextButton() const { return next_; }

signals:
    // The ΓΛΩΣΣΑ line of the row that became current.
    void LineSelected(int line);
    // The window was closed (or hidden).
    void Hidden();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void RowChanged();
    void SaveCsvClicked();
    void PrintClicked();

    TraceModel* model_;
    QTableView* view_;
    QTableWidget* values_;
    QLabel* valuesTitle_;
    QPushButton* previous_;
    QPushButton* next_;
    QString documentName_;
};
