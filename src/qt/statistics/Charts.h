#pragma once
// What the statistics' charts share: how a chart and its view are made, the value and time axes
// that fit their data, and the desktop's colours.

#include <QChart>
#include <QChartView>
#include <QPalette>
#include <cstdint>

class QCategoryAxis;
class QValueAxis;

namespace history {
struct ValueAxis;
}

namespace qt::statistics {

// A chart with no margins to spare, its legend beside the plot, its numbers in the user's locale.
QChart* MakeChart(const char* title);

// Sets up a view of the chart as the statistics show them: named, reached with Tab so that a
// screen reader says its name and data, and small enough for a small screen at twice the scale.
void SetUpView(QChartView* view, const char* name, int smallestHeight);

// A text of the statistics in the user's language, its source marked
// QT_TRANSLATE_NOOP("Statistics", ...); the functions here that take a const char* text
// translate it so.
QString Text(const char* source);

template <typename Series>
Series* AddSeries(QChart* chart, const char* name) {
    auto* series = new Series(chart);
    series->setName(Text(name));
    chart->addSeries(series);
    return series;
}

// Labels with the step's decimals, in the user's locale.
QString LabelFormat(const history::ValueAxis& fit);

// From 0 to a round top the values fill, a tick at each round step; fewer steps where the view
// is short, so that the labels keep room to be read.
void SetValueRange(QValueAxis* axis, double largest, const QWidget* view);

// A time axis for ticks labelled on round local times.
QCategoryAxis* MakeTimeAxis();
// From a little before the first time to a little after the last.
void SetTimeRange(QCategoryAxis* axis, std::int64_t firstMs, std::int64_t lastMs);

bool IsDark(const QPalette& palette);

// The desktop's window as the chart's background, its text for titles, labels and legend. The
// theme it sets resets the series' colours: the caller styles them again after.
void FollowPalette(QChart* chart, const QPalette& palette);

// In a small window a chart leaves out its axes' titles, and its legend where it has one to
// leave out.
void ShowTitles(QChart* chart, bool show);

}  // namespace qt::statistics
