/*
 * Condenses stored series into the rows, points and paths that charts and tables show, and writes
 * them out as CSV. Summaries feeds TotalsPerDay and TotalsOverTime, while the functions on
 * targets, speed and export read the steps of the stored series themselves. They keep no state and
 * leave their input as it is. Several take the order of the input as the order of time and do not
 * sort it, so callers pass the oldest series first. Totals that are not finite are passed over.
 */
#include "history/SeriesStatistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <limits>

namespace history {

namespace {

// Times from a damaged file can be anything; past this (some 31,000 years from 1970) they are
// taken as this, so that the day and axis arithmetic cannot overflow.
constexpr std::int64_t kFarthestMs = 1'000'000'000'000'000;

std::int64_t Bounded(std::int64_t ms) { return std::clamp(ms, -kFarthestMs, kFarthestMs); }

}  // namespace

std::vector<SeriesSummary> Summaries(const std::vector<StoredSeries>& series) {
    std::vector<SeriesSummary> rows;
    for (const StoredSeries& stored : series) {
        const SeriesRecord& r = stored.series.record;
        rows.push_back({stored.id, stored.series.endedAtMs, r.kind, r.diatonic, r.finished,
                        static_cast<std::int32_t>(r.steps.size()), r.total, r.totalText});
    }
    return rows;
}

// The search runs from the back, so the latest is the last in the list with a known difficulty.
// Series without one never equal it and drop out; if none has one, the result is empty.
std::vector<StoredSeries> SameDifficultyAsLatest(const std::vector<StoredSeries>& series) {
    const auto latest = std::find_if(series.rbegin(), series.rend(), [](const StoredSeries& s) {
        return s.series.record.difficulty.has_value();
    });
    std::vector<StoredSeries> same;
    if (latest == series.rend()) return same;
    const std::optional<Difficulty>& difficulty = latest->series.record.difficulty;
    std::copy_if(
        series.begin(), series.end(), std::back_inserter(same),
        [&difficulty](const StoredSeries& s) { return s.series.record.difficulty == difficulty; });
    return same;
}

std::vector<DayTotals> TotalsPerDay(const std::vector<SeriesSummary>& series,
                                    std::int64_t utcOffsetMs) {
    constexpr std::int64_t kDay = 24 * 60 * 60 * 1000;
    std::vector<DayTotals> days;
    for (const SeriesSummary& row : series) {
        if (!std::isfinite(row.total)) continue;
        // Bounded before the offset is added, so that a wild time cannot overflow the sum.
        const std::int64_t local = Bounded(row.endedAtMs) + utcOffsetMs;
        // Division rounds toward zero, so a time before 1970 needs one day less: local -1 gives 0
        // - kDay, while exactly -kDay has no remainder and stays. Taking the offset off again
        // gives UTC: at one hour east, 23:30 UTC is 00:30 local, and its day starts at 23:00 UTC.
        const std::int64_t start =
            local / kDay * kDay - (local % kDay < 0 ? kDay : 0) - utcOffsetMs;
        auto day = std::find_if(days.begin(), days.end(),
                                [start](const DayTotals& d) { return d.dayStartMs == start; });
        if (day == days.end()) day = days.insert(days.end(), {start, row.total, 0.0, 0});
        day->best = std::min<double>(day->best, row.total);
        // A running mean, with the count raised first: totals 4 and 8 give 0 + 4 / 1 = 4, then 4 +
        // 4 / 2 = 6.
        day->mean += (row.total - day->mean) / ++day->count;
    }
    std::sort(days.begin(), days.end(),
              [](const DayTotals& a, const DayTotals& b) { return a.dayStartMs < b.dayStartMs; });
    return days;
}

// Gathers a sum and a count per target, then divides. The targets come out in the order of the
// earliest step at which each was played in any of the series.
std::vector<TargetMean> MeanDistanceByTarget(const std::vector<StoredSeries>& series) {
    struct Sum {
        std::int32_t firstStep;
        TargetMean mean;
    };
    std::vector<Sum> sums;
    for (const StoredSeries& stored : series) {
        for (const SeriesStep& step : stored.series.record.steps) {
            auto sum = std::find_if(sums.begin(), sums.end(), [&step](const Sum& s) {
                return s.mean.targetPoint == step.targetPoint;
            });
            if (sum == sums.end())
                sum = sums.insert(sums.end(), {step.step, {step.targetPoint, 0.0, 0}});
            sum->firstStep = std::min(sum->firstStep, step.step);
            // Skipped only after the step number is noted, so a target without a single known
            // distance still keeps its place, with NaN as its mean.
            if (std::isnan(step.distance)) continue;
            sum->mean.meanDistance += step.distance;
            ++sum->mean.count;
        }
    }
    // Stable, so targets that share an earliest step stay in the order they were first met.
    std::stable_sort(sums.begin(), sums.end(),
                     [](const Sum& a, const Sum& b) { return a.firstStep < b.firstStep; });
    std::vector<TargetMean> means;
    for (Sum& sum : sums) {
        TargetMean& m = sum.mean;
        m.meanDistance = m.count > 0 ? m.meanDistance / static_cast<double>(m.count)
                                     : std::numeric_limits<double>::quiet_NaN();
        means.push_back(m);
    }
    return means;
}

std::vector<TotalPoint> TotalsOverTime(const std::vector<SeriesSummary>& series, int averageWidth) {
    // A width of 0 or less counts as 1, which makes the average the total itself.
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
        // Only the total that has just left the window is taken off. With width 3 and totals 2, 4,
        // 6, 8, the fourth point has 20 - 2 = 18, and 18 / 3 = 6. Before the window is full, the
        // sum is divided by the number of totals so far.
        if (used.size() > width) windowSum -= used[used.size() - 1 - width];
        points.push_back({row.endedAtMs, row.total, lowest,
                          windowSum / static_cast<double>(std::min(used.size(), width))});
    }
    return points;
}

// Returns positions in values, not the values themselves. Only a strictly better value counts, so
// a tie is no new best: with lower better, 5, 7, 5, 3 gives positions 0 and 3.
std::vector<std::size_t> PersonalBests(const std::vector<double>& values, bool lowerIsBetter) {
    std::vector<std::size_t> bests;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) continue;
        const bool better = bests.empty() || (lowerIsBetter ? values[i] < values[bests.back()]
                                                            : values[i] > values[bests.back()]);
        if (better) bests.push_back(i);
    }
    return bests;
}

std::vector<SpeedPoint> SpeedOverTime(const std::vector<StoredSeries>& series) {
    std::vector<SpeedPoint> points;
    for (const StoredSeries& stored : series) {
        const SeriesMeasures m = Measure(stored.series.record.steps);
        // Each series gets its point even when it has no times; the speeds it lacks are then
        // empty.
        points.push_back({stored.series.endedAtMs, m.meanTimeMs, m.throughput});
    }
    return points;
}

// Targets stay in the order they are first met, unlike in MeanDistanceByTarget, which sorts them
// by step.
std::vector<TargetOffsets> OffsetsByTarget(const std::vector<StoredSeries>& series) {
    std::vector<TargetOffsets> targets;
    for (const StoredSeries& stored : series) {
        for (const SeriesStep& step : stored.series.record.steps) {
            auto target = std::find_if(targets.begin(), targets.end(), [&step](const auto& t) {
                return t.targetPoint == step.targetPoint;
            });
            if (target == targets.end())
                target = targets.insert(targets.end(), {step.targetPoint, {}, {}});
            target->offsets.push_back(OffsetOf(step));
        }
    }
    for (TargetOffsets& target : targets) {
        // BiasAndSpread needs somewhere to put the spread, which is not used here.
        double spread = 0.0;
        BiasAndSpread(target.offsets, &target.bias, &spread);
    }
    return targets;
}

// One unbroken line from the origin: to the tip, out to one side of the head, back to the tip and
// out to the other. An arrow of no length has no direction and becomes a single point.
std::vector<Offset> ArrowPath(Offset tip, double headLength) {
    const double length = std::hypot(tip.x, tip.y);
    if (length == 0.0) return {{0.0, 0.0}};
    // The head takes at most half the arrow: with the tip at (10, 0) and a head of 8 it shrinks to
    // 5, and its ends lie near (5.5, 2.1) and (5.5, -2.1).
    headLength = std::min(headLength, length / 2);
    constexpr double kHalfAngle = 25.0 * 3.14159265358979323846 / 180.0;
    const double back = std::atan2(-tip.y, -tip.x);  // from the tip toward the origin
    auto side = [&](double turn) {
        return Offset{tip.x + headLength * std::cos(back + turn),
                      tip.y + headLength * std::sin(back + turn)};
    };
    return {{0.0, 0.0}, tip, side(kHalfAngle), tip, side(-kHalfAngle)};
}

// Keeps one height per target, in the same order, so that bars and targets still match by
// position; a target without a mean gets a bar of no height.
std::vector<double> MeanBarHeights(const std::vector<TargetMean>& means) {
    std::vector<double> heights;
    for (const TargetMean& mean : means)
        heights.push_back(std::isfinite(mean.meanDistance) ? mean.meanDistance : 0.0);
    return heights;
}

namespace {

// Six decimals with a point: printf would take the user's locale, which Qt sets at start.
std::string Fixed6(double value) {
    // Settled here, as to_chars may add a sign or more to the word.
    if (std::isnan(value)) return "nan";
    char text[400];  // the longest double in fixed notation has 309 digits before the point
    // Sign, 309 digits, point and six decimals make 317 characters, so the buffer is large enough
    // and the result needs no error check.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, end.ptr);
}

std::string Optional(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
}

// Empty fields where the difficulty is not known.
std::string DifficultyFields(const std::optional<Difficulty>& d) {
    // Five commas stand for six empty fields, as many as the numbers below give.
    if (!d) return ",,,,,";
    std::string fields;
    for (std::int32_t value : {d->circleSize, d->rotateSpeed, d->spinSpeedX, d->spinSpeedY,
                               d->bounceSpeed, d->coreSpeedMs})
        fields += std::to_string(value) + ',';
    // The last comma goes, since the caller ends the row here.
    fields.pop_back();
    return fields;
}

// 2025-12-06T05:46:40.000Z: reads the same in every time zone. A time that the C library cannot
// convert stays a number of milliseconds.
std::string IsoUtc(std::int64_t msSince1970) {
    std::int64_t seconds = msSince1970 / 1000;
    std::int64_t ms = msSince1970 % 1000;
    // One millisecond before 1970 divides into 0 seconds and -1 ms, which becomes second -1 and
    // 999 ms.
    if (ms < 0) {  // before 1970: down to the second before
        seconds -= 1;
        ms += 1000;
    }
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

// Writes one row per step, so a series without steps leaves no row. A row is the 7 fields of the
// series, 11 of the step and 6 of the difficulty, and must follow the order of the 24 column
// names. Nothing is quoted: the fields are numbers, times and fixed words without commas.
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
            // Steps are counted from 0 in the record and from 1 in the export. Each field brings
            // its own comma, which leads straight on to the difficulty.
            for (const std::string& field :
                 {std::to_string(s.step + 1), std::to_string(s.targetPoint), Fixed6(s.target.x),
                  Fixed6(s.target.y), std::to_string(s.release.x), std::to_string(s.release.y),
                  std::to_string(s.offset.x), std::to_string(s.offset.y),
                  Fixed6(static_cast<double>(s.distance)), Optional(s.timeMs),
                  Optional(s.intervalMs)})
                csv += field + ',';
            // A step's own difficulty comes before the series' one, which fills in only where the
            // step has none.
            csv += DifficultyFields(s.difficulty ? s.difficulty : r.difficulty) + '\n';
        }
    }
    return csv;
}

}  // namespace history
