#include "history/Axes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace history {

ValueAxis FitValueAxis(double largest, int maxSteps) {
    if (!(largest > 0.0) || !std::isfinite(largest)) largest = 1.0;
    // With fewer than 3 steps allowed, a value just over one step would fill half the axis.
    maxSteps = std::clamp(maxSteps, kMinValueSteps, kMaxValueSteps);
    for (int exponent = static_cast<int>(std::floor(std::log10(largest))) - 1;; ++exponent) {
        const double power = std::pow(10.0, exponent);
        for (double multiple : {1.0, 2.0, 2.5, 5.0}) {
            const double step = multiple * power;
            // Forgiving the last bit of rounding, so that 200 in steps of 50 is 4 steps, not 5.
            const double steps = std::max(1.0, std::ceil(largest / step * (1.0 - 1e-12)));
            if (steps > maxSteps) continue;
            const int decimals = std::max(0, (multiple == 2.5 ? 1 : 0) - exponent);
            return {steps * step, step, static_cast<int>(steps), decimals};
        }
    }
}

namespace {

// Times from a damaged file can be anything; past this (some 31,000 years from 1970) they are
// taken as this, so that the arithmetic cannot overflow.
constexpr std::int64_t kFarthestMs = 1'000'000'000'000'000;

std::int64_t Bounded(std::int64_t ms) { return std::clamp(ms, -kFarthestMs, kFarthestMs); }

std::int64_t CeilTo(std::int64_t t, std::int64_t step) {
    const std::int64_t floor = t / step * step - (t % step < 0 ? step : 0);
    return floor == t ? t : floor + step;
}

}  // namespace

TimeAxis FitTimeAxis(std::int64_t firstMs, std::int64_t lastMs, std::int64_t utcOffsetMs) {
    constexpr std::int64_t kMinute = 60 * 1000, kHour = 60 * kMinute, kDay = 24 * kHour;
    const struct {
        std::int64_t step;
        TimeUnit unit;
    } steps[] = {
        {kMinute, TimeUnit::Minutes},      {2 * kMinute, TimeUnit::Minutes},
        {5 * kMinute, TimeUnit::Minutes},  {10 * kMinute, TimeUnit::Minutes},
        {15 * kMinute, TimeUnit::Minutes}, {30 * kMinute, TimeUnit::Minutes},
        {kHour, TimeUnit::Hours},          {2 * kHour, TimeUnit::Hours},
        {3 * kHour, TimeUnit::Hours},      {6 * kHour, TimeUnit::Hours},
        {12 * kHour, TimeUnit::Hours},     {kDay, TimeUnit::Days},
        {2 * kDay, TimeUnit::Days},        {7 * kDay, TimeUnit::Days},
        {14 * kDay, TimeUnit::Days},       {28 * kDay, TimeUnit::Days},
    };
    const std::int64_t first = Bounded(firstMs);
    const std::int64_t last = std::max(first, Bounded(lastMs));
    // At least half a minute, so that even one series has a whole minute on its axis.
    const std::int64_t margin = std::max((last - first) / 20, kMinute / 2);
    TimeAxis axis{first - margin, last + margin, {}, TimeUnit::Days};
    // Rounded in local time, so that a day begins at local midnight.
    const std::int64_t from = axis.firstMs + utcOffsetMs, to = axis.lastMs + utcOffsetMs;
    const std::size_t count = std::size(steps);
    // Past the list, the longest step doubles until the ticks fit.
    for (std::size_t i = 0;; ++i) {
        const auto& s = steps[std::min(i, count - 1)];
        const std::int64_t step = i < count ? s.step : s.step << (i - count + 1);
        const std::int64_t tick = CeilTo(from, step);
        if ((to - tick) / step + 1 > kMaxTimeTicks) continue;
        for (std::int64_t t = tick; t <= to; t += step) axis.ticksMs.push_back(t - utcOffsetMs);
        axis.unit = s.unit;
        return axis;
    }
}

}  // namespace history
