// Whether the trainee improves: the best value and the mean of the last week against the week
// before, over the finished series of a sequence.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "history/Trends.h"

using history::TimedValue;

namespace {

// Times here are in milliseconds, so a day is 86,400,000.
constexpr std::int64_t kDay = 24 * 60 * 60 * 1000LL;
constexpr std::int64_t kT = 1765000000000;  // the newest series in each case

// The best is the lowest value of the whole list, while the two means cover the windows (newest -
// 7 days, newest] and (newest - 14 days, newest - 7 days]. In the second case these are (44 + 36)
// / 2 = 40 and (50 + 50) / 2 = 50, so the change is (40 - 50) / 50 = -20 percent.
TEST(Trends, TheLastWeekAgainstTheWeekBefore) {
    const struct {
        const char* name;
        std::vector<TimedValue> values;
        double best;
        std::int64_t bestAt;
        double recent;
        // Both stay empty without a value in the week before; the change alone is empty when that
        // week's mean is 0, as it would be the divisor.
        std::optional<double> previous, change;
    } cases[] = {
        {"one value: no week before", {{kT, 40}}, 40, kT, 40, std::nullopt, std::nullopt},
        {"20 % better than the week before",
         {{kT - 10 * kDay, 50}, {kT - 8 * kDay, 50}, {kT - 2 * kDay, 44}, {kT, 36}},
         36,
         kT,
         40,
         50,
         -20},
        {"worse: a positive change; the best was earlier",
         {{kT - 9 * kDay, 10}, {kT, 15}},
         10,
         kT - 9 * kDay,
         15,
         10,
         50},
        // Exactly 7 days before the newest is the week before; exactly 14 is neither.
        {"the weeks' edges",
         {{kT - 14 * kDay, 1}, {kT - 7 * kDay, 30}, {kT - 7 * kDay + 1, 20}, {kT, 20}},
         1,
         kT - 14 * kDay,
         20,
         30,
         -100.0 / 3},
        {"a gap of more than two weeks leaves no week before",
         {{kT - 20 * kDay, 30}, {kT, 20}},
         20,
         kT,
         20,
         std::nullopt,
         std::nullopt},
        {"the newest is the latest time, whatever the order; of equal bests the earliest",
         {{kT, 8}, {kT - 8 * kDay, 8}, {kT - kDay, 12}},
         8,
         kT - 8 * kDay,
         10,
         8,
         25},
        {"a week before at 0 gives no percentage",
         {{kT - 8 * kDay, 0}, {kT, 5}},
         0,
         kT - 8 * kDay,
         5,
         0,
         std::nullopt},
        {"what is not finite is left out",
         {{kT - 8 * kDay, NAN}, {kT + kDay, HUGE_VAL}, {kT, 6}},
         6,
         kT,
         6,
         std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<history::Trend> t = history::WeeklyTrend(c.values);
        // The lines below dereference the trend, so an empty one has to end the test here.
        ASSERT_TRUE(t) << c.name;
        EXPECT_EQ(t->best, c.best) << c.name;
        EXPECT_EQ(t->bestAtMs, c.bestAt) << c.name;
        EXPECT_DOUBLE_EQ(t->recentMean, c.recent) << c.name;
        // Comparing the optionals themselves also fails when only one of them is empty.
        EXPECT_EQ(t->previousMean, c.previous) << c.name;
        EXPECT_EQ(t->change.has_value(), c.change.has_value()) << c.name;
        if (t->change && c.change) {
            // Compared with a tolerance because a change such as -100 / 3 has no exact binary
            // form.
            EXPECT_DOUBLE_EQ(*t->change, *c.change) << c.name;
        }
    }
    // Without a single finite value there is nothing to call the newest, so there is no trend.
    EXPECT_FALSE(history::WeeklyTrend({}));
    EXPECT_FALSE(history::WeeklyTrend({{kT, NAN}}));
    // Times a damaged file may hold still give a trend.
    const auto far = history::WeeklyTrend({{std::numeric_limits<std::int64_t>::min(), 3},
                                           {std::numeric_limits<std::int64_t>::max(), 4}});
    // The distance between these two times does not fit in 64 bits. Only the 4 lies in the last
    // week, so it alone makes the mean.
    ASSERT_TRUE(far);
    EXPECT_EQ(far->recentMean, 4);
}

// Series 0 and 2 are finished and series 1 is not, so the totals hold two entries and the second
// comes from series 2.
TEST(Trends, OnlyFinishedSeriesCountWithTheirTotalAsPrinted) {
    std::vector<history::StoredSeries> series(3);
    for (int i = 0; i < 3; ++i) {
        SeriesRecord& r = series[i].series.record;
        r.finished = i != 1;
        r.total = 41.03f + static_cast<float>(i);
        // 41.03f is not the double 41.03. With the text present the total has to equal the double
        // exactly; series 2 has no text and gives its float, 43.03f.
        if (i == 0) r.totalText = "41.030000";
        series[i].series.endedAtMs = kT + i;
        // Two timed steps, 300 ms and 500 ms, in the first series only.
        if (i == 0) r.steps = {{0, 1, {}, {}, {}, 0, 300, 300}, {1, 2, {}, {}, {}, 0, 800, 500}};
    }
    const std::vector<TimedValue> totals = history::FinishedTotals(series);
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0].value, 41.03);
    EXPECT_EQ(totals[1].atMs, kT + 2);
    EXPECT_EQ(totals[1].value, 43.03f);
    const std::vector<TimedValue> times = history::FinishedTimesPerStep(series);
    // Series 2 is finished too, but it has no steps to divide by and gives no time. Series 0 gives
    // (300 + 500) / 2 = 400.
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(times[0].value, 400);
}

// The ids follow the order of the list. Id 1 is the newest and id 3 lies one millisecond inside
// its week; id 2, exactly 7 days older, is already outside. What is kept stays in list order.
TEST(Trends, TheLastWeekEndsWithTheNewestSeries) {
    std::vector<history::StoredSeries> series;
    for (std::int64_t at : {kT - 8 * kDay, kT, kT - 7 * kDay, kT - 7 * kDay + 1})
        series.push_back({static_cast<std::int64_t>(series.size()), {{}, at}});
    std::vector<std::int64_t> ids;
    for (const history::StoredSeries& s : history::LastWeek(series)) ids.push_back(s.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 3}));
    EXPECT_TRUE(history::LastWeek({}).empty());
}

}  // namespace
