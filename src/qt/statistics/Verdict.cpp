/*
 * Puts trends into sentences, one line for each trend given. Line fills in the best, its date and
 * the recent mean, and takes the closing comparison from Change.
 */
#include "qt/statistics/Verdict.h"

#include <QDateTime>
#include <cmath>

#include "qt/statistics/Charts.h"

namespace qt::statistics {

namespace {

// "12 % better than the week before"; lower is better for every value shown here.
QString Change(const history::Trend& trend, const QLocale& locale) {
    // The two missing cases come first, since change may only be read once it is known to be
    // there.
    if (!trend.previousMean)
        return Text(QT_TRANSLATE_NOOP("Statistics", "no series the week before"));
    if (!trend.change) return Text(QT_TRANSLATE_NOOP("Statistics", "the week before was perfect"));
    const double rounded = std::round(*trend.change);
    // Tested after rounding, so that a change of -0.4 reads as the same and not as "0 % better".
    if (rounded == 0.0) return Text(QT_TRANSLATE_NOOP("Statistics", "the same as the week before"));
    // The wording carries the sign, so the number is shown without it: -12.3 becomes "12 %
    // better".
    return Text(rounded < 0 ? QT_TRANSLATE_NOOP("Statistics", "%1 % better than the week before")
                            : QT_TRANSLATE_NOOP("Statistics", "%1 % worse than the week before"))
        .arg(locale.toString(std::abs(rounded), 'f', 0));
}

QString Day(std::int64_t ms, const QLocale& locale) {
    return locale.toString(QDateTime::fromMSecsSinceEpoch(ms).date(), QLocale::ShortFormat);
}

// "Total: best 41.0 on 17/12/2026; last 7 days 52.3, 12 % better than the week before." The
// last 7 days' figure is their mean.
QString Line(const char* name, const history::Trend& trend, int decimals, const char* unit,
             const QLocale& locale) {
    const auto number = [&](double value) { return locale.toString(value, 'f', decimals) + unit; };
    // All five texts go into a single arg call, which replaces the markers in one pass, so a
    // percent sign inside an inserted text is never taken for a marker.
    return Text(QT_TRANSLATE_NOOP("Statistics", "%1: best %2 on %3; last 7 days %4, %5."))
        .arg(Text(name), number(trend.best), Day(trend.bestAtMs, locale), number(trend.recentMean),
             Change(trend, locale));
}

}  // namespace

QString VerdictText(const std::optional<history::Trend>& totals,
                    const std::optional<history::Trend>& timesPerStep, const QLocale& locale) {
    QStringList lines;
    if (totals) lines << Line(QT_TRANSLATE_NOOP("Statistics", "Total"), *totals, 1, "", locale);
    if (timesPerStep)
        lines << Line(QT_TRANSLATE_NOOP("Statistics", "Time per step"), *timesPerStep, 0, " ms",
                      locale);
    return lines.join('\n');
}

}  // namespace qt::statistics
