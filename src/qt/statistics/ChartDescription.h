#pragma once
// A chart's data as text, one line a series: what a screen reader says in place of the picture.

#include <QChart>
#include <QString>

namespace qt::statistics {

// Series with this object name are shapes drawn from the data (the bias arrows), left out.
inline constexpr char kDrawnShape[] = "arrow";

// Times to the minute where the chart's x axis is a time axis, else both coordinates.
QString ChartDescription(const QChart* chart);

}  // namespace qt::statistics
