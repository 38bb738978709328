#pragma once
// The mean distance of each target point as a bar, over everything or the last week.

#include <QWidget>
#include <vector>

#include "history/Store.h"

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QComboBox;
class QResizeEvent;
class QValueAxis;

namespace qt::statistics {

class MeansPage : public QWidget {
public:
    MeansPage();

    // Shows the means of these series; they are kept for the period chooser.
    void Show(const std::vector<history::StoredSeries>& series);
    void ShowTitles(bool show);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowChosen();

    QChartView* m_view;
    QChart* m_chart;
    QBarSet* m_bars;
    QBarCategoryAxis* m_pointAxis;
    QValueAxis* m_meanAxis;
    QComboBox* m_period;
    std::vector<history::StoredSeries> m_series;
    double m_largest = 0.0;  // the tallest bar, for the value axis
};

}  // namespace qt::statistics
