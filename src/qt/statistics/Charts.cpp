/*
 * Makes the charts, their views and their axes, and fits them to the data, the view's height and
 * the palette. The rounding of ranges and ticks is done by the history's fit functions; the code
 * here works out what they need, such as the room for labels or the local time offset, and hands
 * their results to Qt's axes. The range functions can be called again on the same axis whenever
 * the data or the size change.
 */
#include "qt/statistics/Charts.h"

#include <QCategoryAxis>
#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLocale>
#include <QValueAxis>

#include "history/Axes.h"
#include "qt/statistics/TimeLabels.h"

namespace qt::statistics {

QString Text(const char* source) { return QCoreApplication::translate("Statistics", source); }

QChart* MakeChart(const char* title) {
    auto* chart = new QChart;
    chart->setTitle(Text(title));
    // Beside the plot: a window has more width to spare than height.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Every pixel to the plot: on a small screen at a large scale the charts have few.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    chart->setLocalizeNumbers(true);
    return chart;
}

void SetUpView(QChartView* view, const char* name, int smallestHeight) {
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::TabFocus);
    // The title is read once, here, so the chart needs its title before its view is set up.
    view->setAccessibleName(view->chart()->title());
    view->setMinimumSize(240, smallestHeight);
}

// A localized format needs its precision written out: "%g" leaves the labels blank.
QString LabelFormat(const history::ValueAxis& fit) { return QString("%.%1f").arg(fit.decimals); }

// The steps come from the view's present height, so a resize calls for a new fit. With text 15
// pixels high a view of 300 pixels gives 300 / 45 = 6 steps; a view lower than three lines of text
// gives 0.
void SetValueRange(QValueAxis* axis, double largest, const QWidget* view) {
    // A label every three lines of text at the most.
    const int steps = view->height() / (3 * view->fontMetrics().height());
    const history::ValueAxis fit = history::FitValueAxis(largest, steps);
    axis->setRange(0, fit.top);
    // Both ends of the axis have a tick, so 5 steps need 6 ticks.
    axis->setTickCount(fit.steps + 1);
    axis->setLabelFormat(LabelFormat(fit));
}

QCategoryAxis* MakeTimeAxis() {
    auto* axis = new QCategoryAxis;
    axis->setObjectName("time");
    axis->setTitleText(QCoreApplication::translate("Statistics", "Date and time played"));
    // A label stands at its category's upper limit, which is the tick's time, and not in the
    // middle of the span between two ticks.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

void SetTimeRange(QCategoryAxis* axis, std::int64_t firstMs, std::int64_t lastMs) {
    // The local offset at the first time serves for the whole axis. One hour ahead of UTC gives
    // 3600 * 1000 = 3600000 ms.
    const qint64 offsetMs =
        static_cast<qint64>(QDateTime::fromMSecsSinceEpoch(firstMs).offsetFromUtc()) * 1000;
    const history::TimeAxis fit = history::FitTimeAxis(firstMs, lastMs, offsetMs);
    // The old categories go first: append refuses a label that is already there and a limit not
    // above the last one, so left-over ticks would keep new ones out.
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    axis->setRange(static_cast<double>(fit.firstMs), static_cast<double>(fit.lastMs));
    axis->setStartValue(static_cast<double>(fit.firstMs));
    // Label i belongs to tick i, so there must be a tick for each label.
    const QStringList labels = TimeTickLabels(fit, QLocale());
    for (int i = 0; i < labels.size(); ++i)
        axis->append(labels[i], static_cast<double>(fit.ticksMs[static_cast<std::size_t>(i)]));
}

// Lightness runs from 0 to 255, so 128 parts the halves: a window of grey 48 is dark, one of grey
// 240 is not.
bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

void FollowPalette(QChart* chart, const QPalette& palette) {
    // The theme comes first, because it sets brushes of its own and would overwrite those set
    // below.
    chart->setTheme(IsDark(palette) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(palette.window());
    chart->setTitleBrush(palette.windowText());
    chart->legend()->setLabelBrush(palette.windowText());
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsBrush(palette.windowText());
        axis->setTitleBrush(palette.windowText());
    }
}

void ShowTitles(QChart* chart, bool show) {
    for (QAbstractAxis* axis : chart->axes()) axis->setTitleVisible(show);
}

}  // namespace qt::statistics
