#include "automate/HistoryStats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "history/Measures.h"
#include "history/Store.h"

namespace automate {

namespace {

QJsonValue Number(const std::optional<double>& value) {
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

}  // namespace

std::string HistoryStatsJson(const std::string& historyPath, std::string* error) {
    const history::Store::Opened opened =
        history::Store::Open(historyPath, history::Store::Mode::ReadOnly);
    if (!opened.store) {
        *error = opened.status.message;
        return {};
    }
    QJsonArray series;
    for (const history::StoredSeries& stored : opened.store->ReadSeries(std::nullopt, true))
        series.append(SeriesJson(stored));
    return QJsonDocument(QJsonObject{{"series", series}})
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

}  // namespace automate
