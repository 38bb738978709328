#pragma once
// A chart of one value over time: each series a point on a line, the personal bests marked with
// stars, and where asked a dashed second line (an average). Used for the totals, each day's best
// and mean, the time per step and the throughput.

#include <QChartView>
#include <cstdint>
#include <vector>

class QCategoryAxis;
class QResizeEvent;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace qt::statistics {

class TimeChartView : public QChartView {
public:
    // name is the view's object name; the line carries lineName in the legend.
    TimeChartView(const char* name, const char* title, const char* lineName,
                  const char* valueTitle);

    // A dashed line beside the values, in a colour neither theme gives the first series, with
    // its points marked or not.
    void AddDashedLine(const char* lineName, bool pointsVisible);

    // The values at their times (those not finite left out) with their personal bests, and the
    // dashed line's points; the axes fit them. With no value the axis shows the last week.
    void Show(const std::vector<std::int64_t>& times, const std::vector<double>& values,
              bool lowerIsBetter, const QList<QPointF>& dashed = {});

    // Legends and axis titles, or only the plot where the window is small.
    void ShowTitles(bool show);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The colours the chart's theme resets: the stars and the dashed line.
    void FollowPalette();

    QCategoryAxis* m_time;
    QValueAxis* m_value;
    QLineSeries* m_line;
    QScatterSeries* m_bests;
    QLineSeries* m_dashed = nullptr;
    double m_largest = 0.0;  // the largest value shown, for the value axis
};

}  // namespace qt::statistics
