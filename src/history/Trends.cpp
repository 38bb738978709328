#include "history/Trends.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "history/Measures.h"

namespace history {

namespace {

// The total as the game printed it (1729.189941, not the float's 1729.18994140625), so that it
// reads as the series' own total; the float where there is no such text.
double PrintedTotal(const SeriesRecord& r) {
    double total = r.total;
    const char* text = r.totalText.data();
    std::from_chars(text, text + r.totalText.size(), total);
    return total;
}

// Times from a damaged file can be anything; clamped (to some 31,000 years from 1970) so that
// their differences cannot overflow.
std::int64_t Bounded(std::int64_t ms) {
    constexpr std::int64_t kFarthestMs = 1'000'000'000'000'000;
    return std::clamp(ms, -kFarthestMs, kFarthestMs);
}

struct Mean {
    double sum = 0.0;
    int count = 0;
    std::optional<double> Value() const {
        return count > 0 ? std::optional<double>(sum / count) : std::nullopt;
    }
};

}  // namespace

std::optional<Trend> WeeklyTrend(const std::vector<TimedValue>& values) {
    std::vector<TimedValue> finite;
    std::copy_if(values.begin(), values.end(), std::back_inserter(finite),
                 [](const TimedValue& v) { return std::isfinite(v.value); });
    if (finite.empty()) return std::nullopt;
    std::int64_t latest = Bounded(finite.front().atMs);
    const TimedValue* best = &finite.front();
    for (const TimedValue& v : finite) {
        latest = std::max(latest, Bounded(v.atMs));
        // A tie goes to the earlier: that is when it was first reached.
        if (v.value < best->value || (v.value == best->value && v.atMs < best->atMs)) best = &v;
    }
    Mean recent, previous;
    for (const TimedValue& v : finite) {
        const std::int64_t age = latest - Bounded(v.atMs);  // 0 for the newest
        Mean* week = age < kWeekMs ? &recent : age < 2 * kWeekMs ? &previous : nullptr;
        if (!week) continue;
        week->sum += v.value;
        ++week->count;
    }
    Trend trend{best->value, best->atMs, *recent.Value(), previous.Value(), std::nullopt};
    if (trend.previousMean && *trend.previousMean != 0.0)
        trend.change = (trend.recentMean - *trend.previousMean) / *trend.previousMean * 100.0;
    return trend;
}

std::vector<TimedValue> FinishedTotals(const std::vector<StoredSeries>& series) {
    std::vector<TimedValue> totals;
    for (const StoredSeries& s : series)
        if (s.series.record.finished)
            totals.push_back({s.series.endedAtMs, PrintedTotal(s.series.record)});
    return totals;
}

std::vector<TimedValue> FinishedTimesPerStep(const std::vector<StoredSeries>& series) {
    std::vector<TimedValue> times;
    for (const StoredSeries& s : series) {
        if (!s.series.record.finished) continue;
        if (const std::optional<double> ms = Measure(s.series.record.steps).meanTimeMs)
            times.push_back({s.series.endedAtMs, *ms});
    }
    return times;
}

std::vector<StoredSeries> LastWeek(const std::vector<StoredSeries>& series) {
    std::int64_t latest = std::numeric_limits<std::int64_t>::min();
    for (const StoredSeries& s : series) latest = std::max(latest, Bounded(s.series.endedAtMs));
    std::vector<StoredSeries> week;
    std::copy_if(
        series.begin(), series.end(), std::back_inserter(week),
        [latest](const StoredSeries& s) { return latest - Bounded(s.series.endedAtMs) < kWeekMs; });
    return week;
}

}  // namespace history
