#pragma once
// The training statistics: for one game sequence, the total of each series over time with the
// best so far and a moving average, the mean distance per target point, and a table of the
// series. Series are exported as CSV (the selected ones or all of the history) and deleted (the
// selected ones or all), each deletion only once the user has said yes. It reads the history file
// each time it is asked to reload, so it shows what every window recorded. The arithmetic and the
// CSV text come from history/SeriesStatistics.h; the window only shows them.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/Store.h"

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QCheckBox;
class QComboBox;
class QDateTimeAxis;
class QDialogButtonBox;
class QLabel;
class QLayout;
class QLineSeries;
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

private:
    // The constructor's steps, in order. Each keeps what it builds in the members; a step that
    // returns a row or the buttons leaves laying them out to the constructor.
    void BuildTotalsChart();
    void BuildMeansChart();
    void BuildTable();
    QDialogButtonBox* BuildButtons();
    QLayout* BuildChoices();
    QLayout* BuildChartViews();
    void ConnectControls(QDialogButtonBox* buttons);

    void ShowTotals(const std::vector<history::SeriesSummary>& rows);
    void ShowMeans(const std::vector<history::TargetMean>& means);
    void ShowTable(const std::vector<history::SeriesSummary>& rows);
    void FollowPalette();
    void AskAndExport(bool selectedOnly);
    std::vector<std::int64_t> SelectedIds() const;
    std::optional<QString> Export(const QString& path, bool selectedOnly) const;
    // Changes the history through a store opened for writing, then shows what is left.
    void ChangeHistory(const std::function<history::Status(history::Store&)>& change);

    std::string m_path;
    QComboBox* m_sequence;
    QCheckBox* m_unfinished;
    QLabel* m_status;
    QChart* m_totalsChart;
    QLineSeries* m_totals;
    QLineSeries* m_bestSoFar;
    QLineSeries* m_movingAverage;
    QDateTimeAxis* m_timeAxis;
    QValueAxis* m_totalAxis;
    QChart* m_meansChart;
    QBarSet* m_meanBars;
    QBarCategoryAxis* m_pointAxis;
    QValueAxis* m_meanAxis;
    QTableWidget* m_table;
    QPushButton* m_exportSelected;
    QPushButton* m_delete;
    std::vector<std::int64_t> m_rowIds;  // the series id of each table row
};

}  // namespace qt
