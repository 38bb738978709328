#pragma once
// The answer to "am I improving?" in words: for the total and the time per step, the best and
// when it was reached, and the last week's mean against the week before's, in the user's locale.

#include <QLocale>
#include <QString>
#include <optional>

#include "history/Trends.h"

namespace qt::statistics {

// A line for each that has a trend; "" for neither.
QString VerdictText(const std::optional<history::Trend>& totals,
                    const std::optional<history::Trend>& timesPerStep, const QLocale& locale);

}  // namespace qt::statistics
