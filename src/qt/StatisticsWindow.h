#pragma once
// The training statistics: for one game sequence, at any difficulty or that of the latest series,
// a verdict in words (the best total, and the last week against the week before), charts on tabs
// (the total of each series over time with a moving average, once the series span
// several days each day's best and mean, the mean time per step and the throughput over time, each
// with its personal bests marked; the release offsets around each target point with their bias as
// an arrow; the mean distance per target point), and a table of the series. Series are exported as
// CSV (the selected ones or all of the history) and deleted (the selected ones or all), each
// deletion only once the user has said yes. It reads the history file each time it is asked to
// reload, so it shows what every window recorded. The arithmetic and the CSV text come from
// history/SeriesStatistics.h; the window only shows them. Exporting and deleting are in
// StatisticsWindowActions.cpp.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "history/SeriesStatistics.h"
#include "history/Store.h"

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QCheckBox;
class QComboBox;
class QCategoryAxis;
class QDialogButtonBox;
class QLabel;
class QLayout;
class QLineSeries;
class QScatterSeries;
class QResizeEvent;
class QStackedWidget;
class QTabWidget;
class QPushButton;
class QTableWidget;
class QValueAxis;

namespace qt {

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
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The constructor's steps, in order. Each keeps what it builds in the members; a step that
    // returns a row or the buttons leaves laying them out to the constructor.
    void BuildTimeCharts();
    void BuildAimChart();
    void BuildMeansChart();
    void BuildTable();
    QDialogButtonBox* BuildButtons();
    QLayout* BuildChoices();
    QWidget* BuildPages();
    void AddCloseKeys();
    QTabWidget* BuildChartTabs();
    // A chart with a row of choosers above it, each after its label.
    static QWidget* ChartPage(QWidget* view,
                              std::initializer_list<std::pair<const char*, QComboBox*>> choosers);
    static QComboBox* PeriodChooser();
    void ConnectControls(QDialogButtonBox* buttons);

    void ShowTotals(const std::vector<history::SeriesSummary>& rows);
    void ShowPerDay(const std::vector<history::SeriesSummary>& rows);
    void ShowSpeed(const std::vector<history::StoredSeries>& series);
    void ShowAim(const std::vector<history::StoredSeries>& series);
    void ChooseAimPoints(const std::vector<history::TargetOffsets>& targets);
    // One pixel is one pixel on both axes: the plot's longer side shows more of the offsets.
    void KeepAimSquare();
    void ShowMeans(const std::vector<history::TargetMean>& means);
    void ShowTable(const std::vector<history::SeriesSummary>& rows);
    void ShowVerdict(const std::vector<history::StoredSeries>& series);
    // With nothing recorded, a hint replaces the charts and nothing can be exported or deleted.
    void ShowHistoryEmpty(bool empty);
    // Each chart's data as its view's accessible description, for those who cannot see it.
    void DescribeCharts();
    // Colours that the chart theme would reset: the personal bests' markers, the bias arrows.
    void StyleSeries();
    void FollowPalette();
    void AskAndExport(bool selectedOnly);
    std::vector<std::int64_t> SelectedIds() const;
    std::optional<QString> Export(const QString& path, bool selectedOnly) const;
    // Changes the history through a store opened for writing, then shows what is left.
    void ChangeHistory(const std::function<history::Status(history::Store&)>& change);

    std::string m_path;
    QComboBox* m_sequence;
    QComboBox* m_difficulty;  // any, or as the latest series
    QCheckBox* m_unfinished;
    QLabel* m_status;
    QLabel* m_verdict;        // whether the trainee improves, above the charts
    QStackedWidget* m_pages;  // the charts and table, or the hint while the history is empty
    // A chart of values over time, on round times.
    struct TimeChart {
        QChart* chart;
        QCategoryAxis* time;  // labelled ticks on round local times
        QValueAxis* value;
        QLineSeries* line;
        QScatterSeries* bests;
    };
    static TimeChart MakeTimeChart(const char* title, const char* valueTitle);
    // Shows the values (those not finite left out) and marks their personal bests.
    static void ShowOverTime(TimeChart& chart, const std::vector<std::int64_t>& times,
                             const std::vector<double>& values, bool lowerIsBetter);
    TimeChart m_totals;
    QLineSeries* m_movingAverage;
    TimeChart m_perDay;
    QLineSeries* m_dayMeans;
    TimeChart m_meanTime;
    TimeChart m_throughput;
    QTabWidget* m_tabs;
    QChart* m_aimChart;
    QValueAxis* m_offsetX;
    QValueAxis* m_offsetY;
    QComboBox* m_aimPoint;  // 0 for all points, else the point's number
    QComboBox* m_aimPeriod;
    // Each point's offsets, and its bias arrow in its colour over a halo in the text's colour.
    struct AimSeries {
        int point;
        QScatterSeries* offsets;
        QLineSeries* halo;
        QLineSeries* arrow;
    };
    std::vector<AimSeries> m_aimSeries;
    double m_aimTop = 1.0;  // the offsets' axis reaches at least this far each way
    QChart* m_meansChart;
    QBarSet* m_meanBars;
    QBarCategoryAxis* m_pointAxis;
    QValueAxis* m_meanAxis;
    QComboBox* m_meansPeriod;
    QTableWidget* m_table;
    QPushButton* m_exportSelected;
    QPushButton* m_delete;
    QPushButton* m_clear;
    QPushButton* m_exportAll;
    std::vector<std::int64_t> m_rowIds;  // the series id of each table row
};

}  // namespace qt
