#pragma once
// Chart axes that fit their data: a value axis on round steps that the data fills, and a time
// axis from the first to the last time shown with ticks on round local times.

#include <cstdint>
#include <vector>

namespace history {

// From 0 (or -top) to top in steps of 1, 2, 2.5 or 5 times a power of ten: at most maxSteps
// steps (3 to kMaxValueSteps; fewer where the axis is short), the fewest that reach the largest
// value, so that it fills more than 60 % of the axis (a larger step would leave too few steps).
// Nothing to show (no value above 0, or one that is not finite) gives 0 to 1.
struct ValueAxis {
    double top;
    double step;
    int steps;
    int decimals;  // as many as the step has: 0 for 50, 1 for 2.5, 2 for 0.25
};
constexpr int kMaxValueSteps = 5;
constexpr int kMinValueSteps = 3;
ValueAxis FitValueAxis(double largest, int maxSteps = kMaxValueSteps);

// Ticks on whole local minutes, hours or days (local midnight) at a step from a fixed list, at
// most kMaxTimeTicks of them, within firstMs to lastMs. The axis runs from first to last with a
// margin of a twentieth of the span each side, at least half a minute. utcOffsetMs is the local
// time zone's offset, east positive. The unit says what the ticks' labels need to show.
enum class TimeUnit { Minutes, Hours, Days };
struct TimeAxis {
    std::int64_t firstMs;
    std::int64_t lastMs;
    std::vector<std::int64_t> ticksMs;
    TimeUnit unit;
};
constexpr int kMaxTimeTicks = 7;
TimeAxis FitTimeAxis(std::int64_t firstMs, std::int64_t lastMs, std::int64_t utcOffsetMs);

}  // namespace history
