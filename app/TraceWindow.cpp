/*
 * TraceModel presents a vireska::TraceTable as a read-only Qt table: a line column, one column per
 * traced variable, then a condition column and an output column. TraceWindow shows that model
 * beside a side panel of values, and the view's current row drives the rest: RowChanged enables
 * the step buttons, fills the panel from ValuesAt and emits LineSelected so the Source pane can
 * follow. SetTable fills the window and selects the first row. Saving and printing go through the
 * AskCsvPath and AskPrinter callbacks, which the constructor sets to the standard dialogs, and
 * through ShowError, which may be left unset.
 */
#include "TraceWindow.h"

#include <QAction>
#include <QBrush>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "Printing.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

void TraceModel::SetTable(vireska::TraceTable table) {
    // The reset makes attached views drop their cached rows and columns and re-read both the row
    // count and the rebuilt header.
    beginResetModel();
    table_ = std::move(table);
    header_.clear();
    // A local's column stands under its subprogram's name.
    header_ << QStringLiteral("Γραμμή");
    // With a scope "P" and a title "y", the header reads "P", a line break, then "y"; a column
    // without a scope shows its title alone.
    for (const vireska::TraceColumn& column : table_.columns)
        header_ << (column.scope.empty() ? Text(column.title)
                                         : Text(column.scope) + QLatin1Char('\n') + Text(column.title));
    header_ << QStringLiteral("Συνθήκη") << QStringLiteral("Έξοδος");
    endResetModel();
}

int TraceModel::rowCount(const QModelIndex& parent) const {
    // The model is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : int(table_.rows.size());
}

int TraceModel::columnCount(const QModelIndex& parent) const {
    // The column count comes from the header, so it is the traced column count plus 3.
    return parent.isValid() ? 0 : int(header_.size());
}

QVariant TraceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto row = size_t(index.row());
    // The last column is the output column; the calls below style it apart from the rest.
    const bool lastColumn = index.column() == columnCount() - 1;
    const vireska::TraceRow& traced = table_.rows[row];
    const bool message = traced.kind == vireska::TraceRow::Kind::End;
    const bool call = traced.kind == vireska::TraceRow::Kind::Call ||
                      traced.kind == vireska::TraceRow::Kind::Return;
    switch (role) {
    case Qt::DisplayRole: {
        QString text = Text(table_.Cell(row, size_t(index.column())));
        // The line of a row inside a subprogram shows how deep the calls go.
        if (index.column() == 0 && traced.depth > 0)
            text = QString(traced.depth, QChar(0x203A)) + QLatin1Char(' ') + text;
        return text;
    }
    case Qt::ToolTipRole:
        if (index.column() == 0 && traced.depth > 0)
            return QStringLiteral("Γραμμή %1, μέσα σε %2 κλήσεις").arg(traced.line).arg(traced.depth);
        // Every other cell's tooltip repeats its text, so that a cell cut short by its column
        // width can still be read in full.
        return Text(table_.Cell(row, size_t(index.column())));
    case Qt::FontRole:
        if (call && lastColumn) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Output text reads left to right; every other cell is centred.
        return lastColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    case Qt::ForegroundRole:
        if (message && lastColumn) return QBrush(QColor(0xb0, 0x00, 0x20));
        return {};
    case Qt::BackgroundRole:
        // End rows get one background tint and Call/Return rows another; only End rows also
        // recolour their output text.
        if (message) return QBrush(QColor(0xff, 0xe8, 0xe8));
        if (call) return QBrush(QColor(0xe8, 0xf0, 0xff));
        return {};
    default: return {};
    }
}

QVariant TraceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1, the same step numbers that RowChanged puts in the side panel's
    // title.
    if (orientation == Qt::Vertical) return section + 1;
    // value() gives an empty string for a section outside the header.
    return header_.value(section);
}

TraceWindow::TraceWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), model_(new TraceModel(this)) {
    setObjectName(QStringLiteral("TraceWindow"));
    setWindowTitle(QStringLiteral("Πίνακας τιμών"));

    previous_ = new QPushButton(QStringLiteral("◀ Προηγούμενο βήμα"), this);
    previous_->setObjectName(QStringLiteral("PreviousStep"));
    previous_->setToolTip(QStringLiteral("Προηγούμενο βήμα (F7)"));
    next_ = new QPushButton(QStringLiteral("Επόμενο βήμα ▶"), this);
    next_->setObjectName(QStringLiteral("NextStep"));
    next_->setToolTip(QStringLiteral("Επόμενο βήμα (F8)"));
    auto* save = new QPushButton(QStringLiteral("Αποθήκευση CSV..."), this);
    save->setObjectName(QStringLiteral("SaveCsv"));
    auto* print = new QPushButton(QStringLiteral("Εκτύπωση..."), this);
    print->setObjectName(QStringLiteral("PrintTable"));
    connect(previous_, &QPushButton::clicked, this, &TraceWindow::PreviousStep);
    connect(next_, &QPushButton::clicked, this, &TraceWindow::NextStep);
    // The keys step at once, wherever the focus is in this window.
    const auto stepKey = [this](Qt::Key key, void (TraceWindow::*step)()) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(key));
        connect(action, &QAction::triggered, this, step);
        addAction(action);
    };
    stepKey(Qt::Key_F7, &TraceWindow::PreviousStep);
    stepKey(Qt::Key_F8, &TraceWindow::NextStep);
    connect(save, &QPushButton::clicked, this, &TraceWindow::SaveCsvClicked);
    connect(print, &QPushButton::clicked, this, &TraceWindow::PrintClicked);

    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("TraceView"));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAlternatingRowColors(true);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // RowChanged takes no arguments, so the row numbers carried by the signal are dropped. It runs
    // on every change of the current row, whether by mouse, keyboard or SetCurrentRow.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TraceWindow::RowChanged);

    valuesTitle_ = new QLabel(this);
    // The rows of this name/value table are rebuilt by RowChanged, one for each traced column.
    values_ = new QTableWidget(0, 2, this);
    values_->setObjectName(QStringLiteral("TraceValues"));
    values_->setHorizontalHeaderLabels({QStringLiteral("Μεταβλητή"), QStringLiteral("Τιμή")});
    values_->verticalHeader()->hide();
    values_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    values_->horizontalHeader()->setStretchLastSection(true);
    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(valuesTitle_);
    sideLayout->addWidget(values_);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(view_);
    splitter->addWidget(side);
    // The table takes three parts of the extra width and the side panel one.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter);
    resize(900, 520);

    // The file dialog returns an empty string when it is cancelled, and SaveCsvClicked treats that
    // as doing nothing.
    AskCsvPath = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Αποθήκευση πίνακα τιμών"),
                                            suggested, QStringLiteral("CSV (*.csv)"));
    };
    AskPrinter = AskPrintDialog(this);
}

void TraceWindow::hideEvent(QHideEvent* event) {
    // Hidden is emitted after the base handling each time the window hides, closing included.
    QWidget::hideEvent(event);
    emit Hidden();
}

void TraceWindow::SetTable(vireska::TraceTable table, const QString& documentName) {
    documentName_ = documentName;
    setWindowTitle(QStringLiteral("Πίνακας τιμών - %1").arg(documentName));
    model_->SetTable(std::move(table));
    view_->resizeColumnsToContents();
    // resizeColumnsToContents sizes the last column as well, so the stretch is set again to keep
    // that column filling the view.
    view_->horizontalHeader()->setStretchLastSection(true);
    SetCurrentRow(model_->rowCount() > 0 ? 0 : -1);
    // Called directly so that the buttons and the panel are refreshed even for an empty table,
    // where SetCurrentRow(-1) does nothing and no signal fires.
    RowChanged();
}

int TraceWindow::CurrentRow() const {
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TraceWindow::SetCurrentRow(int row) {
    // Rows out of range, -1 included, leave the selection as it is.
    if (row < 0 || row >= model_->rowCount()) return;
    const QModelIndex index = model_->index(row, 0);
    view_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->scrollTo(index);
}

void TraceWindow::NextStep() {
    // With no current row, -1 + 1 selects row 0. An empty table gives min(0, -1) = -1, which is
    // ignored.
    SetCurrentRow(std::min(CurrentRow() + 1, model_->rowCount() - 1));
}

void TraceWindow::PreviousStep() {
    // The max holds the selection at the first row; from no current row, it selects row 0.
    SetCurrentRow(std::max(CurrentRow() - 1, 0));
}

// The side panel shows every variable as it stands after the current row,
// and the Source line follows.
void TraceWindow::RowChanged() {
    const int row = CurrentRow();
    const vireska::TraceTable& table = model_->Table();
    previous_->setEnabled(row > 0);
    // With 5 rows, row 4 disables the next button and row 0 disables the previous one.
    next_->setEnabled(row >= 0 && row + 1 < model_->rowCount());
    values_->setRowCount(int(table.columns.size()));
    const std::vector<std::string> values =
        row >= 0 ? table.ValuesAt(size_t(row)) : std::vector<std::string>(table.columns.size());
    for (size_t c = 0; c < table.columns.size(); ++c) {
        values_->setItem(int(c), 0, new QTableWidgetItem(Text(table.columns[c].title)));
        values_->setItem(int(c), 1, new QTableWidgetItem(Text(values[c])));
    }
    if (row < 0) {
        valuesTitle_->setText(QStringLiteral("Τιμές"));
        return;
    }
    const int line = table.rows[size_t(row)].line;
    valuesTitle_->setText(QStringLiteral("Τιμές μετά το βήμα %1 (γραμμή %2)").arg(row + 1).arg(line));
    // Rows whose line is 0 or less leave the Source selection where it is.
    if (line > 0) emit LineSelected(line);
}

bool TraceWindow::SaveCsv(const QString& path) const {
    const std::string csv = vireska::TraceToCsv(model_->Table());
    QSaveFile file(path);
    // The && chain commits only after the file opened and every byte was written; if any step
    // fails, QSaveFile discards its temporary file and any existing file at the path stays as it
    // was.
    return file.open(QIODevice::WriteOnly) &&
           file.write(csv.data(), qint64(csv.size())) == qint64(csv.size()) && file.commit();
}

void TraceWindow::SaveCsvClicked() {
    QString suggested = documentName_;
    // "Kyklos.glo" is suggested as "Kyklos.csv"; a name with any other ending just gets ".csv"
    // added.
    if (suggested.endsWith(QStringLiteral(".glo"))) suggested.chop(4);
    const QString path = AskCsvPath(suggested + QStringLiteral(".csv"));
    if (path.isEmpty()) return;
    // When ShowError is unset, a failed save passes silently.
    if (!SaveCsv(path) && ShowError)
        ShowError(QStringLiteral("Δεν ήταν δυνατή η αποθήκευση στο αρχείο \"%1\".").arg(path));
}

void TraceWindow::Print(QPrinter& printer) const {
    const vireska::TraceTable& table = model_->Table();
    QString html = QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"3\"><tr>")
                       .arg(windowTitle().toHtmlEscaped());
    for (const std::string& title : table.Header())
        html += QStringLiteral("<th>%1</th>").arg(Text(title).toHtmlEscaped());
    html += QStringLiteral("</tr>");
    // The width of 3 plus the traced columns matches the header: the line column, the variables,
    // then condition and output. The view's colours and fonts are not carried over to paper.
    const size_t width = table.columns.size() + 3;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        html += QStringLiteral("<tr>");
        for (size_t c = 0; c < width; ++c)
            html += QStringLiteral("<td align=\"center\">%1</td>")
                        .arg(Text(table.Cell(r, c)).toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument document;
    document.setHtml(html);
    printer.setDocName(windowTitle());
    // QTextDocument::print lays the table out and splits it over as many pages as it needs.
    document.print(&printer);
}

void TraceWindow::PrintClicked() {
    QPrinter printer;
    // A missing callback or a cancelled dialog prints nothing and reports nothing.
    if (AskPrinter && AskPrinter(printer)) Print(printer);
}
