#pragma once
// The releases around each target point, one pixel a pixel on both axes, each point in its own
// colour, with the mean offset (the bias) of each as an arrow above the points. The user chooses
// a point or all, and everything or the last week.

#include <QWidget>
#include <vector>

#include "history/SeriesStatistics.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace qt::statistics {

class AimPage : public QWidget {
public:
    AimPage();

    // Shows the offsets of these series; they are kept for the choosers.
    void Show(const std::vector<history::StoredSeries>& series);
    void ShowTitles(bool show);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowChosen();
    // The sequence's target points to choose from, the choice kept where the point is still there.
    void ChooseAimPoints(const std::vector<history::TargetOffsets>& targets);
    // Both axes from -m_top to m_top on a square plot, so that they have one scale.
    void KeepSquare();
    // The chart lays out its plot anew, which is then made square.
    void LayOutAgain();
    void FollowPalette();
    // Each point's colour, and its arrow's, which the chart's theme would reset.
    void StylePoints();
    // The points' data, and where each arrow points, as the view's accessible description.
    void Describe();

    QChartView* m_view;
    QLabel* m_key;  // each point's colour and name
    QChart* m_chart;
    QValueAxis* m_x;
    QValueAxis* m_y;
    QComboBox* m_point;  // 0 for all points, else the point's number
    QComboBox* m_period;
    std::vector<history::StoredSeries> m_series;
    // Each point's offsets, and its bias arrow in its colour over a halo in the text's colour.
    struct PointSeries {
        int point;
        QScatterSeries* offsets;
        QLineSeries* halo;
        QLineSeries* arrow;
    };
    std::vector<PointSeries> m_points;
    double m_top = 1.0;  // the axes reach this far each way
};

}  // namespace qt::statistics
