// The statistics window's actions on the history: exporting series as CSV and deleting them.

#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QSaveFile>
#include <QTableView>
#include <algorithm>

#include "history/SeriesStatistics.h"
#include "qt/Warning.h"
#include "qt/statistics/SeriesTableModel.h"
#include "qt/statistics/StatisticsWindow.h"

namespace qt {

// The ids of the fully selected table rows, empty where none is. Each row number goes straight
// from the selection to m_rows, so the table must show that model itself: a sorting proxy between
// them would make the numbers point at other series.
std::vector<std::int64_t> StatisticsWindow::SelectedIds() const {
    std::vector<std::int64_t> ids;
    for (const QModelIndex& row : m_table->selectionModel()->selectedRows())
        ids.push_back(m_rows->IdAt(row.row()));
    return ids;
}

std::optional<QString> StatisticsWindow::ExportSelected(const QString& path) const {
    return Export(path, true);
}

std::optional<QString> StatisticsWindow::ExportAll(const QString& path) const {
    return Export(path, false);
}

// Both exports end here. It gives nothing on success and otherwise a message ready to show. The
// steps are read from the history file again rather than from the table, so a selected series that
// has since left the file is simply absent from the CSV.
std::optional<QString> StatisticsWindow::Export(const QString& path, bool selectedOnly) const {
    const std::vector<std::int64_t> ids = SelectedIds();
    // Checked before the store is opened, so that an empty selection never replaces an existing
    // file.
    if (selectedOnly && ids.empty()) return tr("No series is selected.");
    history::Store::Opened opened = history::Store::Open(m_path, history::Store::Mode::ReadOnly);
    if (!opened.store) return QString::fromStdString(opened.status.message);
    // The sequence and difficulty chosen in the window are not passed on, so they do not narrow an
    // export.
    std::vector<history::StoredSeries> series = opened.store->ReadSeries(std::nullopt, true);
    if (selectedOnly) {
        // Keeps the series whose id was selected, in the order the store gave them, not the order
        // of selection.
        series.erase(std::remove_if(series.begin(), series.end(),
                                    [&ids](const history::StoredSeries& s) {
                                        return std::find(ids.begin(), ids.end(), s.id) == ids.end();
                                    }),
                     series.end());
    }
    const std::string csv = history::SeriesCsv(series);
    // QSaveFile writes to a temporary file and puts it in place only on commit. The conditions
    // short-circuit, so after a failed open or write commit is not reached, and an existing file
    // at the path keeps its contents.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) < 0 || !file.commit())
        return file.errorString();
    return std::nullopt;
}

void StatisticsWindow::AskAndExport(bool selectedOnly) {
    const QString path = QFileDialog::getSaveFileName(
        this, selectedOnly ? tr("Export Selected Series") : tr("Export All Series"),
        selectedOnly ? "series.csv" : "history.csv", tr("CSV files (*.csv)"));
    // The path is empty when the dialog was cancelled, which is no error and needs no warning.
    if (path.isEmpty()) return;
    if (const std::optional<QString> error = Export(path, selectedOnly))
        ShowWarning(this, windowTitle(),
                    tr("The series could not be exported to \u201C%1\u201D.")
                        .arg(QFileInfo(path).fileName()),
                    *error);
}

void StatisticsWindow::AskAndDeleteSelected() {
    // The ids are taken before the question, so what is deleted is exactly what the question
    // counted, even if the selection changes while the dialog is open.
    const std::vector<std::int64_t> ids = SelectedIds();
    if (ids.empty()) return;
    const QString question =
        tr("Delete the %n selected series from the training history? This cannot be undone.",
           nullptr, static_cast<int>(ids.size()));
    // No is the default button, so a stray Enter deletes nothing, and any answer but Yes leaves
    // the history as it is.
    if (QMessageBox::question(this, tr("Delete Series"), question,
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    ChangeHistory([&ids](history::Store& store) { return store.Delete(ids); });
}

void StatisticsWindow::AskAndClear() {
    // Nothing recorded yet: opening for writing would make the file only to empty it.
    if (!QFileInfo::exists(QString::fromStdString(m_path))) return;
    if (QMessageBox::question(this, tr("Clear History"),
                              tr("Delete every series of every game from the training history? "
                                 "This cannot be undone."),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    ChangeHistory([](history::Store& store) { return store.Clear(); });
}

void StatisticsWindow::ChangeHistory(
    const std::function<history::Status(history::Store&)>& change) {
    history::Store::Opened opened = history::Store::Open(m_path, history::Store::Mode::ReadWrite);
    // If the store did not open, change is not called and the opening's own status is reported
    // instead.
    const history::Status status = opened.store ? change(*opened.store) : opened.status;
    // Closes the store before the warning and the reload: the warning waits for the user, and the
    // file should not stay open for writing meanwhile. The status is a copy, so it outlives the
    // store.
    opened.store.reset();
    if (status.problem != history::Problem::None)
        ShowWarning(this, windowTitle(), tr("The training history could not be changed."),
                    QString::fromStdString(status.message));
    // Runs after a failure too, so the window shows what the file really holds.
    Reload();
}

}  // namespace qt
