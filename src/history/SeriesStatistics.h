#pragma once
// The arithmetic behind the training statistics, with no window: each series' total over time
// with the best so far and a moving average, the bars of the mean distance per target point, and
// the CSV text of the series' steps. The statistics window only shows what these return.

#include <cstdint>
#include <string>
#include <vector>

#include "history/Store.h"

namespace history {

// One series on the totals chart. The totals are distances off, so the best is the lowest.
struct TotalPoint {
    std::int64_t endedAtMs;
    double total;
    double bestSoFar;      // the lowest total up to and including this one
    double movingAverage;  // the mean of this total and the ones before it, at most averageWidth
};

// The series in the order given (oldest first) that have a total; one without (NaN, or an
// infinite one) is left out and counts for neither the best nor the average.
std::vector<TotalPoint> TotalsOverTime(const std::vector<SeriesSummary>& series, int averageWidth);

// The height of each target point's bar, in the order given: its mean distance, or 0 where it
// has none.
std::vector<double> MeanBarHeights(const std::vector<TargetMean>& means);

// The top of a value axis from 0 that holds every value up to the largest: the next of 1, 2
// and 5 times a power of ten at or above it, so that the same values always get the same axis.
// 1 when there is nothing to show.
double AxisTop(double largest);

// The series' steps as CSV: a header line, then one line per step, oldest series first, each
// carrying its series' id, game, sequence, end time (ISO 8601, UTC), figure kind, layout and
// whether it was finished; the step numbered from 1; the target's coordinates and the distance
// with six decimals whatever the locale; the times in milliseconds; and the difficulty at that
// step (the series' own where the step has none). A value the history does not have is empty;
// a series without steps has no line.
std::string SeriesCsv(const std::vector<StoredSeries>& series);

}  // namespace history
