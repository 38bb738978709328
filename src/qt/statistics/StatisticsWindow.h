#pragma once
// The training statistics: for one game sequence, at any difficulty or that of the latest series,
// a verdict in words (the best total, and the last week against the week before), charts on tabs
// (the total of each series over time with a moving average, once the series span several days
// each day's best and mean, the mean time per step and the throughput over time, the release
// offsets around each target point, the mean distance per target point), and a table of the
// series. Series are exported as CSV (the selected ones or all of the history) and deleted (the
// selected ones or all), each deletion only once the user has said yes. It reads the history file
// each time it is asked to reload, so it shows what every window recorded.
//
// The numbers come from history/ (SeriesStatistics, Trends, Axes); each tab's chart is a class of
// its own here (TimeChartView, AimPage, MeansPage) and the table a model (SeriesTableModel).
// Exporting and deleting are in StatisticsWindowActions.cpp.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/SeriesStatistics.h"
#include "history/Store.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLayout;
class QPushButton;
class QResizeEvent;
class QStackedWidget;
class QTabWidget;
class QTableView;

namespace qt {

namespace statistics {
class AimPage;
class MeansPage;
class SeriesTableModel;
class TimeChartView;
}  // namespace statistics

class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    // The moving average's width, in series.
    static constexpr int kAverageWidth = 10;

    explicit StatisticsWindow(const std::string& historyPath, QWidget* parent = nullptr);

    // Shows the window, restored if it was minimized, in front of the others with the focus (as
    // far as a Wayland compositor lets a program take it).
    void BringToFront();
    // Reads the history again for the chosen sequence.
    void Reload();
    // Write the selected series', or every series', steps as CSV, replacing the file only once
    // it is complete, or say why they cannot.
    std::optional<QString> ExportSelected(const QString& path) const;
    std::optional<QString> ExportAll(const QString& path) const;
    // Ask first, then delete the selected series, or every series of every game.
    void AskAndDeleteSelected();
    void AskAndClear();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The constructor's steps, in order.
    QTabWidget* BuildChartTabs();
    QTableView* BuildTable();
    QDialogButtonBox* BuildButtons();
    QLayout* BuildChoices();
    QWidget* BuildPages(QTabWidget* tabs, QTableView* table);
    void ConnectControls(QDialogButtonBox* buttons);
    void AddCloseKeys();

    void ShowTotals(const std::vector<history::SeriesSummary>& rows);
    void ShowPerDay(const std::vector<history::SeriesSummary>& rows);
    void ShowSpeed(const std::vector<history::StoredSeries>& series);
    void ShowVerdict(const std::vector<history::StoredSeries>& series);
    // With nothing recorded, a hint replaces the charts and nothing can be exported or deleted.
    void ShowHistoryEmpty(bool empty);
    void AskAndExport(bool selectedOnly);
    std::vector<std::int64_t> SelectedIds() const;
    std::optional<QString> Export(const QString& path, bool selectedOnly) const;
    // Changes the history through a store opened for writing, then shows what is left.
    void ChangeHistory(const std::function<history::Status(history::Store&)>& change);

    std::string m_path;
    QLabel* m_verdict;  // whether the trainee improves, above the charts
    QComboBox* m_sequence;
    QComboBox* m_difficulty;  // any, or as the latest series
    QCheckBox* m_unfinished;
    QLabel* m_status;
    QStackedWidget* m_pages;  // the charts and table, or the hint while the history is empty
    QTabWidget* m_tabs;
    statistics::TimeChartView* m_totals;
    statistics::TimeChartView* m_perDay;
    statistics::TimeChartView* m_meanTime;
    statistics::TimeChartView* m_throughput;
    statistics::AimPage* m_aim;
    statistics::MeansPage* m_means;
    QTableView* m_table;
    statistics::SeriesTableModel* m_rows;
    QPushButton* m_exportSelected;
    QPushButton* m_exportAll;
    QPushButton* m_delete;
    QPushButton* m_clear;
};

}  // namespace qt
