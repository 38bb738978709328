#include "qt/statistics/Verdict.h"

#include <QDateTime>
#include <cmath>

namespace qt::statistics {

namespace {

// "12 % better than the week before"; lower is better for every value shown here.
QString Change(const history::Trend& trend, const QLocale& locale) {
    if (!trend.previousMean) return "no series the week before";
    if (!trend.change) return "the week before was perfect";
    const double rounded = std::round(*trend.change);
    if (rounded == 0.0) return "the same as the week before";
    return QString("%1 % %2 than the week before")
        .arg(locale.toString(std::abs(rounded), 'f', 0), rounded < 0 ? "better" : "worse");
}

QString Day(std::int64_t ms, const QLocale& locale) {
    return locale.toString(QDateTime::fromMSecsSinceEpoch(ms).date(), QLocale::ShortFormat);
}

// "Total: best 41.0 on 17/12/2026; last 7 days 52.3, 12 % better than the week before." The
// last 7 days' figure is their mean.
QString Line(const char* name, const history::Trend& trend, int decimals, const char* unit,
             const QLocale& locale) {
    const auto number = [&](double value) { return locale.toString(value, 'f', decimals) + unit; };
    return QString("%1: best %2 on %3; last 7 days %4, %5.")
        .arg(name, number(trend.best), Day(trend.bestAtMs, locale), number(trend.recentMean),
             Change(trend, locale));
}

}  // namespace

QString VerdictText(const std::optional<history::Trend>& totals,
                    const std::optional<history::Trend>& timesPerStep, const QLocale& locale) {
    QStringList lines;
    if (totals) lines << Line("Total", *totals, 1, "", locale);
    if (timesPerStep) lines << Line("Time per step", *timesPerStep, 0, " ms", locale);
    return lines.join('\n');
}

}  // namespace qt::statistics
