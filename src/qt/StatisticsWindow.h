#pragma once
// The training statistics: for one game sequence, the total of each series over time with the
// best so far and a moving average, the mean distance per target point, and a table of the
// series from which one is exported as CSV. It reads the history file each time it is asked to
// reload, so it shows what every window recorded.

#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "history/Store.h"

class QChart;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace qt {

class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    // The moving average's width, in series.
    static constexpr int kAverageWidth = 10;

    explicit StatisticsWindow(const std::string& historyPath, QWidget* parent = nullptr);

    // Reads the history again for the chosen sequence.
    void Reload();
    // Writes the selected series' steps as CSV, replacing the file only once it is complete;
    // false with a message when it cannot.
    bool ExportSelected(const QString& path, QString* error) const;

protected:
    void changeEvent(QEvent* event) override;

private:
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
    QChart* m_meansChart;
    QTableWidget* m_table;
    QPushButton* m_export;
    std::vector<std::int64_t> m_rowIds;  // the series id of each table row
};

}  // namespace qt
