/*
 * Draws a value over time as a line with stars on its personal bests, and a second, dashed line
 * once one is added. The constructor builds the series and ties them to one shared pair of axes;
 * Show then replaces their points and refits the axes. The largest value is kept between calls, so
 * that a resize can refit the value axis without the data. Colours are applied again whenever a
 * series is added or the palette changes.
 */
#include "qt/statistics/TimeChartView.h"

#include <QCategoryAxis>
#include <QDateTime>
#include <QEvent>
#include <QLegend>
#include <QLineSeries>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>

#include "history/SeriesStatistics.h"
#include "qt/statistics/ChartDescription.h"
#include "qt/statistics/Charts.h"

namespace qt::statistics {

namespace {

// The personal bests stand out in both themes, and the line shows through the star's middle.
const QColor kBestColour(230, 160, 0);
const QColor kDashedColour(150, 90, 210);
// The charts' smallest height: small enough for a small screen at twice the scale.
constexpr int kSmallestHeight = 100;

}  // namespace

TimeChartView::TimeChartView(const char* name, const char* title, const char* lineName,
                             const char* valueTitle)
    : QChartView(MakeChart(title)) {
    SetUpView(this, name, kSmallestHeight);
    m_line = AddSeries<QLineSeries>(chart(), lineName);
    // Each series is a point on the line, so that one series alone still shows.
    m_line->setPointsVisible(true);
    m_bests = AddSeries<QScatterSeries>(chart(), QT_TRANSLATE_NOOP("Statistics", "Personal best"));
    m_bests->setMarkerShape(QScatterSeries::MarkerShapeStar);
    m_bests->setMarkerSize(16);
    m_time = MakeTimeAxis();
    m_value = new QValueAxis;
    m_value->setTitleText(Text(valueTitle));
    // The chart must own the axes before a series can be attached to them, so this comes ahead of
    // the loop.
    chart()->addAxis(m_time, Qt::AlignBottom);
    chart()->addAxis(m_value, Qt::AlignLeft);
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{m_line, m_bests}) {
        series->attachAxis(m_time);
        series->attachAxis(m_value);
    }
    // Must follow the creation of m_bests, which it uses unchecked; m_dashed may still be null.
    FollowPalette();
}

// Call this before Show: while m_dashed is null, Show drops the dashed points it is given.
void TimeChartView::AddDashedLine(const char* lineName, bool pointsVisible) {
    m_dashed = AddSeries<QLineSeries>(chart(), lineName);
    m_dashed->setPointsVisible(pointsVisible);
    m_dashed->attachAxis(m_time);
    m_dashed->attachAxis(m_value);
    FollowPalette();
}

// times and values run in parallel, with a time for each value. The times must ascend, because the
// range's ends are the first and last finite entries, not a computed minimum and maximum.
void TimeChartView::Show(const std::vector<std::int64_t>& times, const std::vector<double>& values,
                         bool lowerIsBetter, const QList<QPointF>& dashed) {
    QList<QPointF> points, bests;
    double top = 0.0;
    std::int64_t first = 0, last = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) continue;
        if (points.isEmpty()) first = times[i];
        last = times[i];
        points.append({static_cast<double>(times[i]), values[i]});
        top = std::max(top, values[i]);
    }
    // The bests are sought in the unfiltered values, so that the indices still fit times; points
    // may be shorter.
    for (std::size_t i : history::PersonalBests(values, lowerIsBetter))
        bests.append({static_cast<double>(times[i]), values[i]});
    m_line->replace(points);
    m_bests->replace(bests);
    if (m_dashed) m_dashed->replace(dashed);
    // An empty chart still needs a time range of some width: 7 days are 604,800,000 ms, counted
    // back from now.
    if (points.isEmpty()) {
        const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
        first = now - 7 * 24 * 60 * 60 * 1000LL;
        last = now;
    }
    SetTimeRange(m_time, first, last);
    m_largest = top;
    SetValueRange(m_value, m_largest, this);
    setAccessibleDescription(ChartDescription(chart()));
}

void TimeChartView::ShowTitles(bool show) {
    chart()->legend()->setVisible(show);
    // The qualifier is needed, since the member's name hides the free function of the same name.
    statistics::ShowTitles(chart(), show);
}

void TimeChartView::resizeEvent(QResizeEvent* event) {
    SetValueRange(m_value, m_largest, this);
    QChartView::resizeEvent(event);
}

void TimeChartView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) FollowPalette();
    QChartView::changeEvent(event);
}

void TimeChartView::FollowPalette() {
    // The shared colouring goes first, as it would otherwise override the stars' and the dashed
    // line's own colours set below.
    statistics::FollowPalette(chart(), palette());
    m_bests->setColor(kBestColour);
    m_bests->setBorderColor(kBestColour.darker(150));
    if (m_dashed) {
        m_dashed->setPen(QPen(kDashedColour, 2, Qt::DashLine));
        m_dashed->setColor(kDashedColour);
    }
}

}  // namespace qt::statistics
