/*
 * Turns axis ticks into label text by choosing one format for the whole axis, from the tick unit
 * and from whether the first and last tick share a day or a year. Ticks are read in local time and
 * must ascend.
 */
#include "qt/statistics/TimeLabels.h"

#include <QDateTime>
#include <QRegularExpression>

namespace qt::statistics {

QString DayMonthFormat(const QLocale& locale) {
    // The year and the separator that joins it to the rest, before or after.
    static const QRegularExpression year(R"(^y+[^dM]*|[^dM]*y+[^dM]*$|y+[^dM]*)");
    // For example "yyyy-MM-dd" loses "yyyy-" and leaves "MM-dd".
    const QString format = locale.dateFormat(QLocale::ShortFormat).remove(year).trimmed();
    return format.contains('d') && format.contains('M') ? format : QString("d MMM");
}

QStringList TimeTickLabels(const history::TimeAxis& axis, const QLocale& locale) {
    QList<QDateTime> ticks;
    for (std::int64_t ms : axis.ticksMs) ticks.append(QDateTime::fromMSecsSinceEpoch(ms));
    if (ticks.isEmpty()) return {};
    const QDate first = ticks.front().date(), last = ticks.back().date();
    QString format;
    if (axis.unit == history::TimeUnit::Days) {
        format = first.year() == last.year() ? DayMonthFormat(locale)
                                             : locale.dateFormat(QLocale::ShortFormat);
    } else {
        format = locale.timeFormat(QLocale::ShortFormat);
        // Ticks at 23:00 and 01:00 fall on two days, so each label gets its day before the time.
        if (first != last) format = DayMonthFormat(locale) + ' ' + format;
    }
    QStringList labels;
    for (const QDateTime& tick : ticks) labels.append(locale.toString(tick, format));
    return labels;
}

}  // namespace qt::statistics
