/*
 * Turns a chart into plain text by walking its series in the chart's own order and writing each as
 * its name and then its values. The kind of series decides how the values are read: points from a
 * line or scatter, numbers with their categories from bars. The text is a snapshot, so the caller
 * builds it anew after changing the data.
 */
#include "qt/statistics/ChartDescription.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QXYSeries>

namespace qt::statistics {

namespace {

QString PointText(const QChart* chart, const QPointF& p) {
    const QLocale locale;
    // A category axis at the bottom is how a time axis is told here. Without a horizontal axis
    // value(0) gives null, the cast stays null and the point is written as coordinates.
    if (qobject_cast<const QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0))) {
        return QString("%1: %2").arg(
            locale.toString(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(p.x())),
                            QLocale::ShortFormat),
            locale.toString(p.y(), 'g', 4));
    }
    return QString("(%1, %2)").arg(locale.toString(p.x(), 'g', 4), locale.toString(p.y(), 'g', 4));
}

}  // namespace

QString ChartDescription(const QChart* chart) {
    QStringList lines;
    for (QAbstractSeries* series : chart->series()) {
        if (series->objectName() == kDrawnShape) continue;
        QStringList values;
        if (const auto* xy = qobject_cast<const QXYSeries*>(series)) {
            for (const QPointF& p : xy->points()) values << PointText(chart, p);
        } else if (const auto* bars = qobject_cast<const QBarSeries*>(series)) {
            // Bars need a category axis at the bottom with a category for each value, since value
            // i is named by category i, as in "Target point 3: 12.5".
            const auto* axis =
                qobject_cast<const QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
            for (const QBarSet* set : bars->barSets())
                for (int i = 0; i < set->count(); ++i)
                    values << QCoreApplication::translate("Statistics", "%1 %2: %3")
                                  .arg(axis->titleText(), axis->at(i),
                                       QLocale().toString(set->at(i), 'g', 4));
        }
        // Both texts go into one arg call, which fills the two places in a single pass, so a "%2"
        // within a series' name stays as it is.
        lines << QString("%1: %2").arg(
            series->name(), values.isEmpty() ? QCoreApplication::translate("Statistics", "none")
                                             : values.join("; "));
    }
    return lines.join('\n');
}

}  // namespace qt::statistics
