/*
 * Turns a stored training history into one compact JSON line. HistoryStatsJson opens the store
 * read-only and reads the series once; that single list feeds both the per-series objects and the
 * per-sequence trends, so the two parts always agree. Measures and trends are computed here on
 * each call from the recorded steps and totals.
 */
#include "automate/HistoryStats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <iterator>

#include "history/Measures.h"
#include "history/SequenceNames.h"
#include "history/Store.h"
#include "history/Trends.h"

namespace automate {

namespace {

QJsonValue Number(const std::optional<double>& value) {
    // A default QJsonValue is null, so a missing figure keeps its key and shows as null, distinct
    // from a measured 0.
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonValue DifficultyJson(const std::optional<Difficulty>& d) {
    if (!d) return QJsonValue();
    return QJsonObject{{"circleSize", d->circleSize},   {"rotateSpeed", d->rotateSpeed},
                       {"spinSpeedX", d->spinSpeedX},   {"spinSpeedY", d->spinSpeedY},
                       {"bounceSpeed", d->bounceSpeed}, {"coreSpeedMs", d->coreSpeedMs}};
}

QJsonObject SeriesJson(const history::StoredSeries& stored) {
    const SeriesRecord& r = stored.series.record;
    // The measures come from the steps, whereas the total below is the text as it was recorded.
    const history::SeriesMeasures m = history::Measure(r.steps);
    return QJsonObject{
        {"id", static_cast<qint64>(stored.id)},
        {"endedAt", static_cast<qint64>(stored.series.endedAtMs)},
        {"sequence", history::SequenceName(r.sequence)},
        {"kind", history::KindName(r.kind)},
        {"diatonic", r.diatonic},
        {"finished", r.finished},
        {"difficulty", DifficultyJson(r.difficulty)},
        {"steps", m.steps},
        {"total", QString::fromStdString(r.totalText)},
        {"meanTimeMs", Number(m.meanTimeMs)},
        {"bias", QJsonArray{m.bias.x, m.bias.y}},
        {"spread", m.spread},
        {"effectiveWidth", Number(m.effectiveWidth)},
        {"effectiveDistance", Number(m.effectiveDistance)},
        {"throughput", Number(m.throughput)},
    };
}

// Each sequence with a finished series: its best total and the last week's mean against the
// week before.
QJsonArray TrendsJson(const std::vector<history::StoredSeries>& all) {
    QJsonArray trends;
    // Walking the table of names, not the series, fixes the order of the output whatever the
    // history holds. Each round filters the whole list again for one sequence.
    for (const history::SequenceNames& names : history::kSequenceNames) {
        std::vector<history::StoredSeries> series;
        std::copy_if(all.begin(), all.end(), std::back_inserter(series),
                     [&names](const history::StoredSeries& s) {
                         return s.series.record.sequence == names.sequence;
                     });
        const auto trend = history::WeeklyTrend(history::FinishedTotals(series));
        // A sequence without a trend is left out altogether; one that has a trend but no previous
        // mean stays, with null there.
        if (!trend) continue;
        trends.append(QJsonObject{
            {"sequence", names.stored},
            {"best", trend->best},
            {"bestAt", static_cast<qint64>(trend->bestAtMs)},
            {"recentMean", trend->recentMean},
            {"previousMean", Number(trend->previousMean)},
            {"change", Number(trend->change)},
        });
    }
    return trends;
}

}  // namespace

std::string HistoryStatsJson(const std::string& historyPath, std::string* error) {
    const history::Store::Opened opened =
        history::Store::Open(historyPath, history::Store::Mode::ReadOnly);
    // The error is written only on this path, and the pointer must not be null. The empty string
    // returned cannot be mistaken for a result, since an empty history still gives an object with
    // two empty arrays.
    if (!opened.store) {
        *error = opened.status.message;
        return {};
    }
    const std::vector<history::StoredSeries> all = opened.store->ReadSeries(std::nullopt, true);
    QJsonArray series;
    for (const history::StoredSeries& stored : all) series.append(SeriesJson(stored));
    return QJsonDocument(QJsonObject{{"series", series}, {"trends", TrendsJson(all)}})
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

}  // namespace automate
