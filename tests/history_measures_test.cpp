// The training measures against series worked out by hand.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "history/Measures.h"

namespace {

using history::Measure;

SeriesStep Step(ExactPoint target, win::Point release, std::optional<std::int64_t> intervalMs) {
    SeriesStep s{0, 9, target, release, {}, 0.0f};
    s.intervalMs = intervalMs;
    return s;
}

void ExpectNear(const std::optional<double>& actual, const std::optional<double>& expected,
                const char* what) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-9) << what;
    }
}

TEST(HistoryMeasures, WorkedExamples) {
    // Three steps: on target, then 4 px past a target straight to the right (104 px moved, 600
    // ms), then 4 px short of one straight below (96 px, 800 ms). Projected offsets 4 and -4.
    const std::vector<SeriesStep> three = {
        Step({0, 0}, {0, 0}, 400),
        Step({100, 0}, {104, 0}, 600),
        Step({104, 100}, {104, 96}, 800),
    };
    const double we3 = 4.133 * std::sqrt((16.0 + 16.0) / 1);  // sample deviation of 4, -4
    const double de3 = (104.0 + 96.0) / 2;
    // A fourth step aimed along (3, 4) from (104, 96), released (3, 4) past it: projected 5,
    // moved 10 px in 500 ms. The projections 4, -4, 5 have the mean 5/3.
    std::vector<SeriesStep> four = three;
    four.push_back(Step({107, 100}, {110, 104}, 500));
    const double dev4 = std::sqrt((49.0 + 289.0 + 100.0) / 9 / 2);
    const double we4 = 4.133 * dev4;
    const double de4 = (104.0 + 96.0 + 10.0) / 3;

    struct Case {
        const char* name;
        std::vector<SeriesStep> steps;
        std::optional<double> meanTimeMs;
        history::Offset bias;
        double spread;
        std::optional<double> width, distance, throughput;
    } cases[] = {
        // Offsets (0, 0), (4, 0), (0, -4): bias (4/3, -4/3), squared distances from it 32/9,
        // 80/9, 80/9.
        {"three steps",
         three,
         600.0,
         {4.0 / 3, -4.0 / 3},
         std::sqrt(192.0 / 9 / 3),
         we3,
         de3,
         std::log2(de3 / we3 + 1) / 0.7},
        {"four steps",
         four,
         575.0,
         {7.0 / 4, 0.0},
         std::sqrt((3.0625 + 5.0625 + 19.0625 + 17.5625) / 4),
         we4,
         de4,
         std::log2(de4 / we4 + 1) / ((600.0 + 800.0 + 500.0) / 3 / 1000)},
        // Two steps make one movement: no deviation, no throughput.
        {"two steps", {three[0], three[1]}, 500.0, {2.0, 0.0}, 2.0, {}, {}, {}},
        // A history from before the times: aim only.
        {"untimed",
         {Step({0, 0}, {0, 0}, {}), Step({100, 0}, {104, 0}, {}), Step({104, 100}, {104, 96}, {})},
         {},
         {4.0 / 3, -4.0 / 3},
         std::sqrt(192.0 / 9 / 3),
         {},
         {},
         {}},
        // Every release on its target: no spread along the movements, no width to divide by.
        {"all on target",
         {Step({0, 0}, {0, 0}, 300), Step({100, 0}, {100, 0}, 300),
          Step({100, 50}, {100, 50}, 300)},
         300.0,
         {0.0, 0.0},
         0.0,
         0.0,
         75.0,
         {}},
        // Releases at int's two ends: each movement spans the whole range.
        {"releases at INT_MIN and INT_MAX",
         {Step({INT_MIN, 0}, {INT_MIN, 0}, 100), Step({INT_MAX, 0}, {INT_MAX, 0}, 100),
          Step({INT_MIN, 0}, {INT_MIN, 0}, 100)},
         100.0,
         {0.0, 0.0},
         0.0,
         0.0,
         4294967295.0,
         {}},
        {"no steps", {}, {}, {0.0, 0.0}, 0.0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const history::SeriesMeasures m = Measure(c.steps);
        EXPECT_EQ(m.steps, static_cast<int>(c.steps.size()));
        ExpectNear(m.meanTimeMs, c.meanTimeMs, "mean time");
        EXPECT_NEAR(m.bias.x, c.bias.x, 1e-9);
        EXPECT_NEAR(m.bias.y, c.bias.y, 1e-9);
        EXPECT_NEAR(m.spread, c.spread, 1e-9);
        ExpectNear(m.effectiveWidth, c.width, "We");
        ExpectNear(m.effectiveDistance, c.distance, "De");
        ExpectNear(m.throughput, c.throughput, "throughput");
    }
    // The first case by number, in bits per second.
    EXPECT_NEAR(*Measure(three).throughput, 3.42824, 1e-5);
}

}  // namespace
