#pragma once
// Whether the trainee is improving: for the finished series of one sequence, the best value and
// when it was reached, and the mean of the last 7 days against the 7 days before. Lower is
// better for every value measured here (totals and time per step).

#include <cstdint>
#include <optional>
#include <vector>

#include "history/Store.h"

namespace history {

constexpr std::int64_t kWeekMs = 7 * 24 * 60 * 60 * 1000LL;

struct TimedValue {
    std::int64_t atMs;
    double value;
};

struct Trend {
    double best;  // the lowest value
    std::int64_t bestAtMs;
    // Over latest - 7 days < t <= latest, latest being the newest value's time.
    double recentMean;
    // Over latest - 14 days < t <= latest - 7 days; none without a value there.
    std::optional<double> previousMean;
    // (recent - previous) / previous in percent: below 0 is better. None without a previous
    // mean, or when it is 0 (no change can be a percentage of nothing).
    std::optional<double> change;
};

// None without a finite value; values that are not finite are left out. Of equal bests the
// earliest counts.
std::optional<Trend> WeeklyTrend(const std::vector<TimedValue>& values);

// The total, and the mean time per step where the steps were timed, of each finished series,
// at its end time. A total is taken as the game printed it, the float only where it printed
// none.
std::vector<TimedValue> FinishedTotals(const std::vector<StoredSeries>& series);
std::vector<TimedValue> FinishedTimesPerStep(const std::vector<StoredSeries>& series);

// The series of the last 7 days up to the newest one's end (latest - 7 days < t <= latest), as
// the trend counts them, in their order.
std::vector<StoredSeries> LastWeek(const std::vector<StoredSeries>& series);

}  // namespace history
