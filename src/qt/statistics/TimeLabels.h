#pragma once
// The time axis's tick labels in the user's locale: the time where the ticks are minutes or
// hours of one day, the day and month where they are days, the year too where they span years.

#include <QLocale>
#include <QStringList>

#include "history/Axes.h"

namespace qt::statistics {

// The locale's short date without its year: "dd/MM" for "dd/MM/yyyy", "M/d" for "M/d/yy".
QString DayMonthFormat(const QLocale& locale);

// One label a tick, each different from the others.
QStringList TimeTickLabels(const history::TimeAxis& axis, const QLocale& locale);

}  // namespace qt::statistics
