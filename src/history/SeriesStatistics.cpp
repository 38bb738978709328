#include "history/SeriesStatistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace history {

std::vector<TotalPoint> TotalsOverTime(const std::vector<SeriesSummary>& series, int averageWidth) {
    const std::size_t width = static_cast<std::size_t>(std::max(averageWidth, 1));
    std::vector<TotalPoint> points;
    float lowest = std::numeric_limits<float>::infinity();
    double windowSum = 0.0;
    std::vector<float> used;  // the totals taken so far, for the sum's trailing edge
    for (const SeriesSummary& row : series) {
        if (!std::isfinite(row.total)) continue;
        lowest = std::min(lowest, row.total);
        used.push_back(row.total);
        windowSum += row.total;
        if (used.size() > width) windowSum -= used[used.size() - 1 - width];
        points.push_back({row.endedAtMs, row.total, lowest,
                          windowSum / static_cast<double>(std::min(used.size(), width))});
    }
    return points;
}

double AxisTop(double largest) {
    if (!(largest > 1.0) || !std::isfinite(largest)) return 1.0;
    double power = std::pow(10.0, std::floor(std::log10(largest)));
    for (;; power *= 10.0) {
        for (double step : {1.0, 2.0, 5.0})
            if (step * power >= largest) return step * power;
    }
}

std::vector<double> MeanBarHeights(const std::vector<TargetMean>& means) {
    std::vector<double> heights;
    for (const TargetMean& mean : means)
        heights.push_back(std::isfinite(mean.meanDistance) ? mean.meanDistance : 0.0);
    return heights;
}

namespace {

// Six decimals with a point: printf would take the user's locale, which Qt sets at start.
std::string Fixed6(double value) {
    if (std::isnan(value)) return "nan";
    char text[400];  // the longest double in fixed notation has 309 digits before the point
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, end.ptr);
}

std::string Optional(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
}

// Empty fields where the difficulty is not known.
std::string DifficultyFields(const std::optional<Difficulty>& d) {
    if (!d) return ",,,,,";
    std::string fields;
    for (std::int32_t value : {d->circleSize, d->rotateSpeed, d->spinSpeedX, d->spinSpeedY,
                               d->bounceSpeed, d->coreSpeedMs})
        fields += std::to_string(value) + ',';
    fields.pop_back();
    return fields;
}

// 2025-12-06T05:46:40.000Z: sorts as text, and reads the same in every time zone.
std::string IsoUtc(std::int64_t msSince1970) {
    const std::int64_t seconds = msSince1970 / 1000 - (msSince1970 % 1000 < 0 ? 1 : 0);
    const std::int64_t ms = msSince1970 - seconds * 1000;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (!gmtime_r(&time, &utc)) return std::to_string(msSince1970);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(ms));
    return std::string(text, length) + fraction;
}

}  // namespace

std::string SeriesCsv(const std::vector<StoredSeries>& series) {
    std::string csv =
        "series,game,sequence,ended_at,kind,layout,finished,step,target_point,target_x,target_y,"
        "release_x,release_y,offset_x,offset_y,distance,time_ms,interval_ms,circle_size,"
        "rotate_speed,spin_speed_x,spin_speed_y,bounce_speed,core_speed_ms\n";
    for (const StoredSeries& stored : series) {
        const SeriesRecord& r = stored.series.record;
        const std::string head = std::to_string(stored.id) + ',' + GameName(r.sequence) + ',' +
                                 SequenceName(r.sequence) + ',' + IsoUtc(stored.series.endedAtMs) +
                                 ',' + KindName(r.kind) + ',' +
                                 (r.diatonic ? "diatonic" : "regular") + ',' +
                                 (r.finished ? "yes" : "no") + ',';
        for (const SeriesStep& s : r.steps) {
            csv += head;
            for (const std::string& field :
                 {std::to_string(s.step + 1), std::to_string(s.targetPoint), Fixed6(s.target.x),
                  Fixed6(s.target.y), std::to_string(s.release.x), std::to_string(s.release.y),
                  std::to_string(s.offset.x), std::to_string(s.offset.y),
                  Fixed6(static_cast<double>(s.distance)), Optional(s.timeMs),
                  Optional(s.intervalMs)})
                csv += field + ',';
            csv += DifficultyFields(s.difficulty ? s.difficulty : r.difficulty) + '\n';
        }
    }
    return csv;
}

}  // namespace history
