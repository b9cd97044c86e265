// Opening a trace table of 10,000 rows in its window (model reset, column
// widths, side panel, first paint) against a bare QTableView showing a
// trivial model of the same size. Printed as a row of the table that
// scripts/bench.sh heads.
#include <QAbstractTableModel>
#include <QApplication>
#include <QTableView>
#include <cstdio>

#include "SideBySide.h"
#include "TraceWindow.h"

using namespace vireska::bench;

namespace {

constexpr int kRows = 10000;

// The table of a counting loop: Ι and Σ change, the test every third row.
vireska::TraceTable MakeTable() {
    vireska::TraceTable table;
    table.ending = vireska::TraceEnding::Normal;
    for (int c = 0; c < 4; ++c)
        table.columns.push_back({std::string("Μ") + std::to_string(c + 1), "", c, 0, 0});
    for (int r = 0; r < kRows; ++r) {
        vireska::TraceRow row;
        row.line = 7 + r % 3;
        if (r % 3 == 0) row.condition = "ΑΛΗΘΗΣ";
        else row.cells.push_back({r % 3, std::to_string(r * 7)});
        if (r % 50 == 0) row.output = "Σ = " + std::to_string(r);
        table.rows.push_back(std::move(row));
    }
    return table;
}

class PlainModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return kRows; }
    int columnCount(const QModelIndex& = {}) const override { return 7; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return QString::number(index.row() * 7 + index.column());
    }
    void Reset() {
        beginResetModel();
        endResetModel();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int rounds = RoundsFromArguments(argc, argv, 15);
    const vireska::TraceTable table = MakeTable();
    TraceWindow window;
    window.resize(900, 520);
    window.show();
    QTableView bare;
    PlainModel model;
    bare.setModel(&model);
    bare.resize(900, 520);
    bare.show();
    QCoreApplication::processEvents();

    const Turn trace = [&] {
        vireska::TraceTable copy = table;  // untimed: the table as the run hands it over
        return TimeOnce([&] {
            window.SetTable(std::move(copy), QStringLiteral("Βρόχος.glo"));
            window.repaint();
            QCoreApplication::processEvents();
        });
    };
    const Turn plain = [&] {
        return TimeOnce([&] {
            model.Reset();
            bare.repaint();
            QCoreApplication::processEvents();
        });
    };
    const Medians medians = MeasureInTurns(trace, plain, rounds);
    if (window.View()->model()->rowCount() != kRows) return 1;
    PrintRow("Opening a 10,000-row trace table in its window, with its repaint, vs a bare "
             "`QTableView` of a trivial model of that size",
             medians, {Goal::Kind::Multiple, 10});
    std::printf("| The same opening, in all | %s | | | under 0.5 s | %s |\n",
                FormatSeconds(medians.measured).c_str(), medians.measured < 0.5 ? "yes" : "**no**");
    return 0;
}
