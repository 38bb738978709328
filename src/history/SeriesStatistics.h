#pragma once
// The arithmetic behind the training statistics, with no window: each series' total and speed
// over time with the personal bests, a moving average, the release offsets around each target
// point with their bias, the bars of the mean distance per target point, and the CSV text of the
// series' steps (the axes are in history/Axes.h). The statistics window only shows what these
// return.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/Measures.h"
#include "history/Store.h"

namespace history {

// The mean distance of the steps that aimed at one figure point.
struct TargetMean {
    std::int32_t targetPoint;
    double meanDistance;
    std::int64_t count;
};

// One series on the totals chart. The totals are distances off, so the best is the lowest.
struct TotalPoint {
    std::int64_t endedAtMs;
    double total;
    double bestSoFar;      // the lowest total up to and including this one
    double movingAverage;  // the mean of this total and the ones before it, at most averageWidth
};

// Each series' line in the table, in the order given.
std::vector<SeriesSummary> Summaries(const std::vector<StoredSeries>& series);

// The series played at the same difficulty as the newest one that records it (kept in their
// order); none when no series records one.
std::vector<StoredSeries> SameDifficultyAsLatest(const std::vector<StoredSeries>& series);

// The series in the order given (oldest first) that have a total; one without (NaN, or an
// infinite one) is left out and counts for neither the best nor the average.
std::vector<TotalPoint> TotalsOverTime(const std::vector<SeriesSummary>& series, int averageWidth);

// The positions of the personal bests in values: each one better than every one before it (lower,
// or higher where higher is better). A value that is not finite is never one and beats none.
std::vector<std::size_t> PersonalBests(const std::vector<double>& values, bool lowerIsBetter);

// One series' speed on the charts: its mean time per step and its throughput, where the series
// has them.
struct SpeedPoint {
    std::int64_t endedAtMs;
    std::optional<double> meanTimeMs;
    std::optional<double> throughput;  // bits per second
};
std::vector<SpeedPoint> SpeedOverTime(const std::vector<StoredSeries>& series);

// The offsets of the steps that aimed at one target point, and their mean (the bias).
struct TargetOffsets {
    std::int32_t targetPoint;
    std::vector<Offset> offsets;
    Offset bias;
};
// One entry per target point, in the order the steps first aim at them.
std::vector<TargetOffsets> OffsetsByTarget(const std::vector<StoredSeries>& series);

// An arrow from the origin to tip as one path: the shaft, then the two sides of its head at 25
// degrees from the shaft, each headLength long but at most half the shaft, so that a short arrow
// still shows its way. A tip at the origin is a single point.
std::vector<Offset> ArrowPath(Offset tip, double headLength);

// Each day's best (lowest) and mean total, for days with a series with a total, oldest first. A
// day runs from midnight to midnight in the local time utcOffsetMs east of UTC; dayStartMs is
// that midnight.
struct DayTotals {
    std::int64_t dayStartMs;
    double best;
    double mean;
    int count;
};
std::vector<DayTotals> TotalsPerDay(const std::vector<SeriesSummary>& series,
                                    std::int64_t utcOffsetMs);

// The mean distance of the steps aimed at each target point, those with an absurd figure (NaN)
// left out, in the order of the game's steps.
std::vector<TargetMean> MeanDistanceByTarget(const std::vector<StoredSeries>& series);

// The height of each target point's bar, in the order given: its mean distance, or 0 where it
// has none.
std::vector<double> MeanBarHeights(const std::vector<TargetMean>& means);

// The series' steps as CSV: a header line, then one line per step, oldest series first, each
// carrying its series' id, game, sequence, end time (ISO 8601, UTC), figure kind, layout and
// whether it was finished; the step numbered from 1; the target's coordinates and the distance
// with six decimals whatever the locale; the times in milliseconds; and the difficulty at that
// step (the series' own where the step has none). A value the history does not have is empty;
// a series without steps has no line.
std::string SeriesCsv(const std::vector<StoredSeries>& series);

}  // namespace history
