// The statistics' arithmetic with no window: the totals over time with the best so far and the
// moving average, the mean distance of each target point, and the CSV text of the series.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "history/SeriesStatistics.h"

namespace fs = std::filesystem;
using history::SeriesSummary;
using history::TotalPoint;

namespace {

// Values that are no usable total or distance; the cases below mix them with finite ones to show
// that they are passed over.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

// Series ended a minute apart, at minutes 1, 2, 3 …
std::vector<SeriesSummary> Series(std::initializer_list<float> totals) {
    std::vector<SeriesSummary> rows;
    for (float total : totals) {
        // Taken before the row is added, so the first series gets 1. The id and the minute are the
        // same number.
        const std::int64_t n = static_cast<std::int64_t>(rows.size()) + 1;
        rows.push_back({n, n * 60000, FigureKindName::Novastar, false, true, 3, total, ""});
    }
    return rows;
}

// Takes the record by value and moves it in, so a case can pass a temporary or reuse a named
// record for several series.
history::StoredSeries Stored(std::int64_t id, std::int64_t endedAtMs, SeriesRecord record) {
    return {id, {std::move(record), endedAtMs}};
}

// The four expected lists run in parallel, one entry for each point returned. They are shorter
// than the series where some totals are not finite.
struct TotalsCase {
    const char* name;
    int width;
    std::vector<SeriesSummary> series;
    std::vector<std::int64_t> minutes;
    std::vector<double> totals, best, average;
};

TEST(SeriesStatistics, TotalsCarryTheLowestSoFarAndTheMeanOfTheLastFew) {
    // With a width of 3 the average at 30 is (9 + 12 + 30) / 3 = 17, and before three totals exist
    // it divides by those there are: (3 + 6) / 2 = 4.5. The width counts usable totals, not rows:
    // 4, NaN, 8 with a width of 2 average 6. Negative infinity does not become the best, though it
    // is the lowest.
    const TotalsCase cases[] = {
        {"the best is the lowest, kept until a lower one",
         10,
         Series({30, 12, 18, 40, 5}),
         {1, 2, 3, 4, 5},
         {30, 12, 18, 40, 5},
         {30, 12, 12, 12, 5},
         {30, 21, 20, 25, 21}},
        {"the average forgets the totals beyond its width",
         3,
         Series({3, 6, 9, 12, 30, 0}),
         {1, 2, 3, 4, 5, 6},
         {3, 6, 9, 12, 30, 0},
         {3, 3, 3, 3, 3, 0},
         {3, 4.5, 6, 9, 17, 14}},
        {"a width of one follows the totals",
         1,
         Series({8, 2, 4}),
         {1, 2, 3},
         {8, 2, 4},
         {8, 2, 2},
         {8, 2, 4}},
        {"series without a total count for nothing",
         2,
         Series({4, kNaN, 8, kInf, 2, -kInf}),
         {1, 3, 5},
         {4, 8, 2},
         {4, 4, 2},
         {4, 6, 5}},
        {"no series, no points", 10, {}, {}, {}, {}, {}},
    };
    for (const TotalsCase& c : cases) {
        std::vector<std::int64_t> minutes;
        std::vector<double> totals, best, average;
        for (const TotalPoint& p : history::TotalsOverTime(c.series, c.width)) {
            // Back to the minute, which tells which series a point came from and so which ones
            // were skipped.
            minutes.push_back(p.endedAtMs / 60000);
            totals.push_back(p.total);
            best.push_back(p.bestSoFar);
            average.push_back(p.movingAverage);
        }
        EXPECT_EQ(minutes, c.minutes) << c.name;
        // Exact comparison works here because these totals and means are whole numbers or halves,
        // which doubles hold exactly.
        EXPECT_EQ(totals, c.totals) << c.name;
        EXPECT_EQ(best, c.best) << c.name;
        EXPECT_EQ(average, c.average) << c.name;
    }
}

// Written to a real store: the means come from its query, in the order the sequence aims.
TEST(SeriesStatistics, EachTargetPointsBarIsTheMeanOfItsSteps) {
    // The process id keeps test runs going on at the same time out of each other's file; a
    // leftover under the same name is removed first, since its series would change the means.
    const fs::path path = fs::temp_directory_path() / ("vorlix-means-" + std::to_string(getpid()));
    fs::remove(path);
    {
        // The store lives in this inner block so that it is closed before the file is removed.
        auto opened = history::Store::Open(path.string(), history::Store::Mode::ReadWrite);
        ASSERT_TRUE(opened.store) << opened.status.message;
        // A step stored with no distance (NaN) counts for neither its point's sum nor its count.
        const std::vector<std::vector<float>> distances = {{10, 10, 10}, {2, kNaN, 6}, {6, 6, 6}};
        // One round more than there are rows of distances: the extra one is the unfinished series.
        for (std::size_t n = 0; n <= distances.size(); ++n) {
            SeriesRecord r;
            r.sequence = GameSequence::LawOfThree;
            // A last series stopped early, far off: only counted when asked.
            r.finished = n < distances.size();
            // The unfinished series has a single step, so its distance of 100 falls on point 9
            // alone.
            const std::vector<float> d = r.finished ? distances[n] : std::vector<float>{100};
            const int points[] = {9, 3, 6};
            for (std::size_t i = 0; i < d.size(); ++i)
                r.steps.push_back({static_cast<std::int32_t>(i), points[i], {}, {}, {}, d[i]});
            // End times a second apart give the stored series a definite order.
            ASSERT_EQ(opened.store->Append(r, 1000 * static_cast<std::int64_t>(n)).problem,
                      history::Problem::None);
        }
        // Reads from the store at each call; the flag decides whether the series stopped early is
        // included.
        const auto means = [&opened](bool withUnfinished) {
            return history::MeanDistanceByTarget(
                opened.store->ReadSeries(GameSequence::LawOfThree, withUnfinished));
        };
        std::vector<std::int32_t> points;
        for (const history::TargetMean& mean : means(false)) points.push_back(mean.targetPoint);
        EXPECT_EQ(points, (std::vector<std::int32_t>{9, 3, 6}));
        // Point 9 has (10 + 2 + 6) / 3 = 6. Point 3 has (10 + 6) / 2 = 8, as its NaN step is left
        // out of the divisor too. Point 6 has 22 / 3.
        EXPECT_EQ(history::MeanBarHeights(means(false)), (std::vector<double>{6, 8, 22.0 / 3}));
        // The stopped series adds 100 to the 18 of point 9 and makes four steps, 29.5; the other
        // two points stay as they were.
        EXPECT_EQ(history::MeanBarHeights(means(true)),
                  (std::vector<double>{118.0 / 4, 8, 22.0 / 3}));
    }
    fs::remove(path);
    // A point whose steps have no finite distance gets an empty bar rather than none.
    EXPECT_EQ(history::MeanBarHeights({{1, kInf, 2}, {2, 3.5, 1}, {5, std::nan(""), 1}}),
              (std::vector<double>{0, 3.5, 0}));
}

TEST(SeriesStatistics, PersonalBestsAreEachBetterThanAllBefore) {
    // The expected bests are indexes into the values. In the first case 12 at index 3 only equals
    // the best so far and is left out, while 5 at index 4 beats it. The first finite value is a
    // best in either direction.
    const struct {
        const char* name;
        std::vector<double> values;
        bool lowerIsBetter;
        std::vector<std::size_t> bests;
    } cases[] = {
        {"lower is better; a tie is no new best", {30, 12, 18, 12, 5}, true, {0, 1, 4}},
        {"higher is better", {2.5, 2.0, 3.1, 3.1, 4.0}, false, {0, 2, 4}},
        {"what is not finite is passed over", {NAN, 8, HUGE_VAL, 4, -HUGE_VAL}, true, {1, 3}},
        {"nothing, no best", {}, true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(history::PersonalBests(c.values, c.lowerIsBetter), c.bests) << c.name;
}

TEST(SeriesStatistics, OffsetsGatherByTargetWithTheirBias) {
    // The steps leave their stored whole-pixel offset at zero, so the expected offsets can only
    // come from the release and the exact target.
    SeriesRecord a, b;
    // Offsets are exact: release minus target, here (+2, -1), (-4, +3) and (0, +2).
    a.steps = {{0, 9, {10, 10}, {12, 9}, {}, 0}, {1, 3, {0, 0}, {-4, 3}, {}, 0}};
    // A target on half a pixel: 10 - 10.5 gives -0.5, which whole-pixel arithmetic would lose.
    b.steps = {{0, 9, {10.5, 10}, {10, 12}, {}, 0}};
    const std::vector<history::TargetOffsets> targets =
        history::OffsetsByTarget({Stored(1, 0, a), Stored(2, 0, b)});
    ASSERT_EQ(targets.size(), 2u);
    // Point 9 comes before point 3, so the targets are not sorted by number.
    EXPECT_EQ(targets[0].targetPoint, 9);
    ASSERT_EQ(targets[0].offsets.size(), 2u);
    EXPECT_EQ(targets[0].offsets[1].x, -0.5);
    // The mean of the two offsets across both series: (2 - 0.5) / 2 = 0.75 along x and (-1 + 2) /
    // 2 = 0.5 along y.
    EXPECT_EQ(targets[0].bias.x, 0.75);
    EXPECT_EQ(targets[0].bias.y, 0.5);
    EXPECT_EQ(targets[1].targetPoint, 3);
    // A target with one step has that step's offset as its bias.
    EXPECT_EQ(targets[1].bias.x, -4);
    EXPECT_EQ(targets[1].bias.y, 3);
}

TEST(SeriesStatistics, TheBiasArrowHasAHeadAtItsTip) {
    // Pointing along x, the head's sides go back 2·cos 25° and aside 2·sin 25°.
    std::vector<history::Offset> arrow = history::ArrowPath({8, 0}, 2);
    // One continuous line: points 1 and 3 are both the tip, because the path returns there between
    // the two sides of the head at points 2 and 4.
    ASSERT_EQ(arrow.size(), 5u);
    EXPECT_EQ(arrow[1].x, 8);
    EXPECT_EQ(arrow[3].x, 8);
    EXPECT_NEAR(arrow[2].x, 8 - 1.812616, 1e-6);
    EXPECT_NEAR(arrow[2].y, -0.845237, 1e-6);
    EXPECT_NEAR(arrow[4].y, 0.845237, 1e-6);
    // A head longer than half the shaft would hide its direction: up the y axis, 4 long at most.
    arrow = history::ArrowPath({0, 8}, 10);
    // The shaft is 8 long, so the requested head of 10 is cut to 4: its sides go back 4·cos 25° =
    // 3.625231 and aside 4·sin 25° = 1.690473.
    EXPECT_NEAR(arrow[2].y, 8 - 3.625231, 1e-6);
    EXPECT_NEAR(arrow[2].x, 1.690473, 1e-6);
    // A zero offset has no direction to point a head in, so a single point remains.
    EXPECT_EQ(history::ArrowPath({0, 0}, 10).size(), 1u);
}

// Only the circle size and the rotation speed vary; the other values are the same everywhere, so a
// case differs only in what it names.
SeriesRecord AtDifficulty(std::int32_t size, std::int32_t rotate) {
    SeriesRecord r;
    r.difficulty = Difficulty{size, rotate, 0, 0, 0, 25};
    return r;
}

TEST(SeriesStatistics, TheDifficultyFilterKeepsTheSeriesPlayedAsTheLatest) {
    const SeriesRecord none;  // from before the difficulty was kept
    // In the first case series 6 sets the measure with 150 and 2: series 2 and 5 differ in speed,
    // series 3 in size. In the second the last two record no difficulty, so series 1 sets it.
    const struct {
        const char* name;
        std::vector<history::StoredSeries> series;
        std::vector<std::int64_t> kept;
    } cases[] = {
        {"the same size and speeds only",
         {Stored(1, 0, AtDifficulty(150, 2)), Stored(2, 0, AtDifficulty(150, 3)),
          Stored(3, 0, AtDifficulty(200, 2)), Stored(4, 0, AtDifficulty(150, 2)),
          Stored(5, 0, AtDifficulty(150, 3)), Stored(6, 0, AtDifficulty(150, 2))},
         {1, 4, 6}},
        {"the latest that records one, the others left out",
         {Stored(1, 0, AtDifficulty(120, 0)), Stored(2, 0, none), Stored(3, 0, none)},
         {1}},
        {"nothing recorded, nothing kept", {Stored(1, 0, none)}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::int64_t> kept;
        // All series here end at time 0, so the latest is told by its place in the list, and the
        // ones kept stay in that order.
        for (const history::StoredSeries& s : history::SameDifficultyAsLatest(c.series))
            kept.push_back(s.id);
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

TEST(SeriesStatistics, EachDayHasItsBestAndMeanTotal) {
    constexpr std::int64_t kHour = 60 * 60 * 1000, kDay = 24 * kHour;
    constexpr std::int64_t kMidnight = 1764979200000;  // 2025-12-06 00:00 UTC
    // A finished series with the given end and total; the other fields are the same for all of
    // them.
    const auto at = [](std::int64_t ms, float total) {
        return SeriesSummary{0, ms, FigureKindName::Novastar, false, true, 3, total, ""};
    };
    // 23:30 UTC is already the next day two hours east; a series without a total counts nowhere.
    const std::vector<SeriesSummary> series = {
        at(kMidnight + 9 * kHour, 30),           at(kMidnight + 18 * kHour, 12),
        at(kMidnight + 23 * kHour + 1800000, 6), at(kMidnight + kDay + 8 * kHour, kNaN),
        at(kMidnight + 3 * kDay + 8 * kHour, 9),
    };
    // A day is named by the UTC time of its local midnight. In UTC the first day has 30, 12 and 6:
    // best 6, mean 16. Two hours east the 6 moves to the next day, leaving best 12 and mean 21.
    // Days without a usable total get no entry, so the list may have gaps.
    const struct {
        const char* name;
        std::int64_t offset;
        std::vector<history::DayTotals> days;
    } cases[] = {
        {"UTC", 0, {{kMidnight, 6, 16, 3}, {kMidnight + 3 * kDay, 9, 9, 1}}},
        {"two hours east",
         2 * kHour,
         {{kMidnight - 2 * kHour, 12, 21, 2},
          {kMidnight + kDay - 2 * kHour, 6, 6, 1},
          {kMidnight + 3 * kDay - 2 * kHour, 9, 9, 1}}},
        {"five hours west: the day begins at 05:00 UTC",
         -5 * kHour,
         {{kMidnight + 5 * kHour, 6, 16, 3}, {kMidnight + 3 * kDay + 5 * kHour, 9, 9, 1}}},
    };
    // The latest time plus 14 hours does not fit 64 bits; both extremes must still come out as a
    // day of their own.
    EXPECT_EQ(history::TotalsPerDay({at(kLeast, 1), at(kMost, 2)}, 14 * kHour).size(), 2u);
    for (const auto& c : cases) {
        const std::vector<history::DayTotals> days = history::TotalsPerDay(series, c.offset);
        // Fatal on a mismatch, since the loop indexes both lists together.
        ASSERT_EQ(days.size(), c.days.size()) << c.name;
        for (std::size_t i = 0; i < days.size(); ++i) {
            EXPECT_EQ(days[i].dayStartMs, c.days[i].dayStartMs) << c.name << " day " << i;
            EXPECT_EQ(days[i].best, c.days[i].best) << c.name << " day " << i;
            // The mean comes from a division, so a difference of a few last digits is allowed; the
            // best is one of the totals unchanged and compared exactly.
            EXPECT_DOUBLE_EQ(days[i].mean, c.days[i].mean) << c.name << " day " << i;
            EXPECT_EQ(days[i].count, c.days[i].count) << c.name << " day " << i;
        }
    }
}

// The column names in their order; each expected text begins with this line. The last eight, from
// time_ms on, are those that an older series leaves empty.
constexpr const char* kCsvHeader =
    "series,game,sequence,ended_at,kind,layout,finished,step,target_point,target_x,target_y,"
    "release_x,release_y,offset_x,offset_y,distance,time_ms,interval_ms,circle_size,rotate_speed,"
    "spin_speed_x,spin_speed_y,bounce_speed,core_speed_ms\n";

TEST(SeriesStatistics, CsvCarriesEachStepWithItsSeriesAndDifficulty) {
    // Its first step has no difficulty of its own and shows the series' values; the second shows
    // its own, 120,5,1,7,2,25. Steps count from 0 in the record and from 1 in the text.
    SeriesRecord timed;
    timed.sequence = GameSequence::LawOfThree;
    timed.kind = FigureKindName::BeHereNow;
    timed.diatonic = true;
    timed.finished = true;
    timed.difficulty = Difficulty{120, 3, 0, 7, 0, 25};
    // The offset columns repeat the stored whole pixels: the first step prints 0 and 9, although
    // the release lies -0.5 and 9.75 from the exact target.
    timed.steps = {
        {0, 9, {400.5, 10.25}, {400, 20}, {0, 9}, 9.75f, 850, 850},
        // Force Training drew new speeds for this step.
        {1, 3, {10, 20}, {12, 19}, {2, -1}, 2.25f, 1300, 450, Difficulty{120, 5, 1, 7, 2, 25}}};
    SeriesRecord old;  // recorded before times and difficulty were kept, stopped early
    // A third shows the rounding to six decimals, and 1e7 must be written out without an exponent.
    // The NaN distance is printed as nan, unlike the missing times, which stay empty.
    old.steps = {{0, 1, {-1.0 / 3, 1e7}, {-5, 0}, {-4, -10000000}, kNaN}};
    SeriesRecord empty;  // stopped before its first step

    // Each case gives the rows without the header. One millisecond before 1970 must become
    // 23:59:59.999 of the day before: dividing toward zero would give second 0 with a negative
    // remainder.
    const struct {
        const char* name;
        std::vector<history::StoredSeries> series;
        std::string rows;
    } cases[] = {
        {"times and difficulty, the step's own where it has one",
         {Stored(7, 1765000000123, timed)},
         "7,force-training,law-of-three,2025-12-06T05:46:40.123Z,be-here-now,diatonic,yes,"
         "1,9,400.500000,10.250000,400,20,0,9,9.750000,850,850,120,3,0,7,0,25\n"
         "7,force-training,law-of-three,2025-12-06T05:46:40.123Z,be-here-now,diatonic,yes,"
         "2,3,10.000000,20.000000,12,19,2,-1,2.250000,1300,450,120,5,1,7,2,25\n"},
        {"what the history lacks is empty; an absurd distance is nan",
         {Stored(1, 0, old)},
         "1,accuracy-game,accuracy,1970-01-01T00:00:00.000Z,novastar,regular,no,"
         "1,1,-0.333333,10000000.000000,-5,0,-4,-10000000,nan,,,,,,,,\n"},
        {"a time before 1970 rounds down to its second",
         {Stored(2, -1, old)},
         "2,accuracy-game,accuracy,1969-12-31T23:59:59.999Z,novastar,regular,no,"
         "1,1,-0.333333,10000000.000000,-5,0,-4,-10000000,nan,,,,,,,,\n"},
        {"the earliest time a damaged file can hold",
         {Stored(4, kLeast, old)},
         "4,accuracy-game,accuracy,-292275055-05-16T16:47:04.192Z,novastar,regular,no,"
         "1,1,-0.333333,10000000.000000,-5,0,-4,-10000000,nan,,,,,,,,\n"},
        {"a series without steps has no line", {Stored(3, 0, empty)}, ""},
        {"no series, the header alone", {}, ""},
    };
    // The whole text is compared, so a change in column order, number format or line ending fails
    // here.
    for (const auto& c : cases)
        EXPECT_EQ(history::SeriesCsv(c.series), kCsvHeader + c.rows) << c.name;
}

}  // namespace
