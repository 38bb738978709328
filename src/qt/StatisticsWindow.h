#pragma once
// The training statistics: for one game sequence, the total of each series over time with the
// best so far and a moving average, the mean distance per target point, and a table of the
// series from which one is exported as CSV. It reads the history file each time it is asked to
// reload, so it shows what every window recorded.

#include <QWidget>
#include <cstdint>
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
    // Writes the selected series' steps as CSV, replacing the file only once it is complete, or
    // says why it cannot.
    std::optional<QString> ExportSelected(const QString& path) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The constructor's steps, in order: each builds its widgets into the members.
    QLayout* BuildChoices();
    void BuildTotalsChart();
    void BuildMeansChart();
    QLayout* BuildChartViews();
    void BuildTable();
    QDialogButtonBox* BuildButtons();
    void ConnectControls(QDialogButtonBox* buttons);

    void ShowTotals(const std::vector<history::SeriesSummary>& rows);
    void ShowMeans(const std::vector<history::TargetMean>& means);
    void ShowTable(const std::vector<history::SeriesSummary>& rows);
    void FollowPalette();
    void AskAndExport();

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
    QPushButton* m_export;
    std::vector<std::int64_t> m_rowIds;  // the series id of each table row
};

}  // namespace qt
