// Axes that fit their data: round value steps the data fills, time ticks on round local times.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "history/Axes.h"

namespace {

// The first half checks FitValueAxis against a table of exact answers, the second sweeps many
// magnitudes and step limits and checks only the rules that hold for each result.
TEST(Axes, ValueAxesTakeRoundStepsThatTheDataFills) {
    // A case gives the largest value, then the expected axis end, step and label decimals. For 201
    // a step of 50 needs five steps and ends at 250; for 1.2 the step 0.25 needs two decimals.
    // Zero, negative, NaN and infinite data fall back to an axis from 0 to 1 in steps of 0.2.
    const struct {
        double largest, top, step;
        int decimals;
    } cases[] = {
        {201, 250, 50, 0},
        {1200, 1250, 250, 0},
        {200, 200, 50, 0},
        {3, 3, 1, 0},
        {7, 8, 2, 0},
        {14.9, 15, 5, 0},
        {21, 25, 5, 0},
        {1.2, 1.25, 0.25, 2},
        {0.4, 0.4, 0.1, 1},
        {1e9, 1e9, 2e8, 0},
        {0, 1, 0.2, 1},
        {-3, 1, 0.2, 1},
        {std::nan(""), 1, 0.2, 1},
        {HUGE_VAL, 1, 0.2, 1},
        {11, 12.5, 2.5, 1},
    };
    for (const auto& c : cases) {
        const history::ValueAxis axis = history::FitValueAxis(c.largest);
        EXPECT_DOUBLE_EQ(axis.top, c.top) << c.largest;
        EXPECT_DOUBLE_EQ(axis.step, c.step) << c.largest;
        // The axis must end on a whole step, so the last grid line and the top coincide.
        EXPECT_DOUBLE_EQ(axis.steps * axis.step, axis.top) << c.largest;
        EXPECT_EQ(axis.decimals, c.decimals) << c.largest;
    }
    // Whatever the data and however few steps are asked for, it fills more than 60 % of the axis
    // in round steps.
    for (int maxSteps : {0, 3, 4, 5, 9}) {
        // A limit outside the supported range counts as the nearest bound, so the result is held
        // to the clamped number and not to the one passed in.
        const int allowed = std::clamp(maxSteps, history::kMinValueSteps, history::kMaxValueSteps);
        // Growing by 3.7 % gives about 63 values in each power of ten, enough to land on both
        // sides of the points where the step changes.
        for (double largest = 0.013; largest < 1e7; largest *= 1.037) {
            const history::ValueAxis axis = history::FitValueAxis(largest, maxSteps);
            EXPECT_GT(largest / axis.top, 0.6) << largest << " in " << maxSteps;
            EXPECT_LE(largest, axis.top) << largest;
            EXPECT_LE(axis.steps, allowed) << largest << " in " << maxSteps;
            // Dividing by the power of ten below the step leaves its leading part: 250 becomes
            // 2.5. The logarithm and the power may round, hence the tolerance in the comparison.
            const double mantissa = axis.step / std::pow(10.0, std::floor(std::log10(axis.step)));
            EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                        std::abs(mantissa - 2.5) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
                << largest << " step " << axis.step;
        }
    }
    // With three steps at most, 201 needs a step of at least 67. The next round one is 100, so the
    // top is 300 instead of the 250 of the first table.
    EXPECT_DOUBLE_EQ(history::FitValueAxis(201, 3).top, 300);
}

TEST(Axes, TimeAxesRunFromFirstToLastWithTicksOnRoundLocalTimes) {
    constexpr std::int64_t kMinute = 60000, kHour = 60 * kMinute, kDay = 24 * kHour;
    constexpr std::int64_t k0 = 1765000000000;         // 2025-12-06 05:46:40 UTC, a Saturday
    constexpr std::int64_t kMidnight = 1764979200000;  // 2025-12-06 00:00 UTC
    // In these cases the margin on either side is a twentieth of the span, but half a minute for a
    // single moment: ten minutes give 30 s, three days give 3 h 36 min. Ticks are given as the
    // first one, their distance and their count, all in UTC milliseconds.
    const struct {
        const char* name;
        std::int64_t first, last, offset;
        std::int64_t axisFirst, axisLast, firstTick, step;
        int ticks;
        history::TimeUnit unit;
    } cases[] = {
        {"one series: half a minute either side, its whole minute", k0, k0, 0, k0 - 30000,
         k0 + 30000, k0 + 20000, kMinute, 1, history::TimeUnit::Minutes},
        {"ten minutes in two-minute steps", k0, k0 + 10 * kMinute, 0, k0 - 30000,
         k0 + 10 * kMinute + 30000, k0 + 80000, 2 * kMinute, 5, history::TimeUnit::Minutes},
        {"three days two hours east of UTC: local noon and midnight", k0, k0 + 3 * kDay, 2 * kHour,
         k0 - 3 * kHour - 36 * kMinute, k0 + 3 * kDay + 3 * kHour + 36 * kMinute,
         kMidnight + 10 * kHour, 12 * kHour, 6, history::TimeUnit::Hours},
        // Weeks fall on Thursdays, as the first of January 1970 did.
        {"a month in weeks", k0, k0 + 30 * kDay, 0, k0 - 36 * kHour, k0 + 30 * kDay + 36 * kHour,
         kMidnight + 5 * kDay, 7 * kDay, 4, history::TimeUnit::Days},
    };
    for (const auto& c : cases) {
        const history::TimeAxis axis = history::FitTimeAxis(c.first, c.last, c.offset);
        EXPECT_EQ(axis.firstMs, c.axisFirst) << c.name;
        EXPECT_EQ(axis.lastMs, c.axisLast) << c.name;
        EXPECT_EQ(axis.unit, c.unit) << c.name;
        // Fatal on a mismatch, because the loop below indexes the ticks by the expected count.
        ASSERT_EQ(axis.ticksMs.size(), static_cast<std::size_t>(c.ticks)) << c.name;
        for (int i = 0; i < c.ticks; ++i)
            EXPECT_EQ(axis.ticksMs[i], c.firstTick + i * c.step) << c.name << " tick " << i;
    }
    // Years, and times a damaged file may hold: still a few ticks on local midnights within
    // the axis.
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    // The second pair covers the whole 64-bit range: its span does not fit a signed 64-bit number,
    // and a margin would run past both ends.
    for (const auto& [first, last] : {std::pair{k0, k0 + 3000 * kDay}, std::pair{kLeast, kMost}}) {
        const history::TimeAxis axis = history::FitTimeAxis(first, last, -14 * kHour);
        EXPECT_GE(axis.ticksMs.size(), 2u);
        EXPECT_LE(axis.ticksMs.size(), static_cast<std::size_t>(history::kMaxTimeTicks));
        EXPECT_LE(axis.firstMs, axis.ticksMs.front());
        EXPECT_GE(axis.lastMs, axis.ticksMs.back());
        // Adding the offset turns a tick into local time, where a midnight is a multiple of a day.
        // The remainder is 0 for times before 1970 too, whatever the sign.
        for (std::int64_t tick : axis.ticksMs) EXPECT_EQ((tick - 14 * kHour) % kDay, 0);
    }
}

}  // namespace
