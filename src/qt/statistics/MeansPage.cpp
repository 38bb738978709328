/*
 * Draws one bar for each target point from the series it was last given. Show keeps the series and
 * calls ShowChosen, which filters them by the period, replaces the bars and their categories, fits
 * the value axis and renews the description. A change of period goes straight to ShowChosen with
 * the kept series. The tallest bar is kept too, so that a resize can fit the axis again without
 * computing the means.
 */
#include "qt/statistics/MeansPage.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QEvent>
#include <QLegend>
#include <QResizeEvent>
#include <QValueAxis>
#include <algorithm>

#include "history/SeriesStatistics.h"
#include "qt/statistics/ChartDescription.h"
#include "qt/statistics/ChartPage.h"
#include "qt/statistics/Charts.h"

namespace qt::statistics {

namespace {

// The chart's smallest height, 30 less than the others' for the chooser above it.
constexpr int kSmallestHeight = 70;

}  // namespace

MeansPage::MeansPage()
    : m_chart(MakeChart(
          QT_TRANSLATE_NOOP("Statistics", "Mean distance per target point (lower is better)"))) {
    m_view = new QChartView(m_chart);
    SetUpView(m_view, "means", kSmallestHeight);
    auto* bars = new QBarSeries(m_chart);
    m_bars = new QBarSet(Text(QT_TRANSLATE_NOOP("Statistics", "Mean distance")));
    bars->append(m_bars);
    m_chart->addSeries(bars);
    m_pointAxis = new QBarCategoryAxis;
    m_pointAxis->setTitleText(Text(QT_TRANSLATE_NOOP("Statistics", "Target point")));
    m_meanAxis = new QValueAxis;
    m_meanAxis->setTitleText(Text(QT_TRANSLATE_NOOP("Statistics", "Distance off (px)")));
    m_chart->addAxis(m_pointAxis, Qt::AlignBottom);
    m_chart->addAxis(m_meanAxis, Qt::AlignLeft);
    // Attaching works only once the series and the axis are both in the chart, so this follows
    // addSeries and addAxis.
    bars->attachAxis(m_pointAxis);
    bars->attachAxis(m_meanAxis);
    m_chart->legend()->hide();
    m_period = MakePeriodChooser();
    LayOutPage(this, m_view, {{QT_TRANSLATE_NOOP("Statistics", "Sho&w:"), m_period}});
    // The chooser has its items by now, so filling it did not call ShowChosen.
    connect(m_period, &QComboBox::currentIndexChanged, this, &MeansPage::ShowChosen);
    // changeEvent hears only of later changes, so the first palette is applied here.
    FollowPalette(m_chart, palette());
}

void MeansPage::Show(const std::vector<history::StoredSeries>& series) {
    m_series = series;
    ShowChosen();
}

void MeansPage::ShowChosen() {
    const std::vector<history::TargetMean> means =
        history::MeanDistanceByTarget(InPeriod(m_period, m_series));
    // Only the values are replaced. The set stays in its series, so the axes stay attached.
    m_bars->remove(0, m_bars->count());
    QStringList points;
    for (const history::TargetMean& mean : means) points.append(QString::number(mean.targetPoint));
    // Back to 0 first, or a tall bar of the last choice would still set the axis. With no means it
    // stays 0.
    m_largest = 0.0;
    // Bar i stands over category i, so the heights must come in the order of the means, from which
    // the categories were taken.
    for (double height : history::MeanBarHeights(means)) {
        m_bars->append(height);
        m_largest = std::max(m_largest, height);
    }
    m_pointAxis->setCategories(points);
    SetValueRange(m_meanAxis, m_largest, m_view);
    // Comes after the bars and categories are set, since the text is read back from the chart.
    m_view->setAccessibleDescription(ChartDescription(m_chart));
}

void MeansPage::ShowTitles(bool show) { statistics::ShowTitles(m_chart, show); }

void MeansPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The number of steps depends on the view's height, so the axis is fitted again though the
    // data are the same.
    SetValueRange(m_meanAxis, m_largest, m_view);
}

void MeansPage::changeEvent(QEvent* event) {
    // The bars have no colour of their own, so nothing needs styling after the theme is set.
    if (event->type() == QEvent::PaletteChange) FollowPalette(m_chart, palette());
    QWidget::changeEvent(event);
}

}  // namespace qt::statistics
