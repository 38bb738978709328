// Limit Flashing and Pause Animation: colours change at most three times a second while the
// limit is on and exactly as before while it is off; a paused animation keeps its figures still
// while the games go on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Program.h"

using namespace res;

namespace {

class FlashingTest : public ProgramTest {
protected:
    // The simulated times, in milliseconds, at which figure 1's colours changed over the ticks.
    std::vector<long> ColourChangeTimes(int ticks, int periodMs) {
        std::vector<long> times;
        for (int tick = 1; tick <= ticks; ++tick) {
            const std::int32_t before = Fig(1).color0;
            Run({"tick 19900"});
            if (Fig(1).color0 != before) times.push_back(static_cast<long>(tick) * periodMs);
        }
        return times;
    }
    // The most changes that fall within any one second.
    static int MostInOneSecond(const std::vector<long>& times) {
        int most = 0;
        for (std::size_t i = 0; i < times.size(); ++i) {
            int count = 0;
            for (std::size_t j = i; j < times.size() && times[j] < times[i] + 1000; ++j) ++count;
            most = std::max(most, count);
        }
        return most;
    }
};

struct FlashCase {
    const char* name;
    const char* coreSpeed;
    int colorSpeed;   // negative only from a file: fires on every tick
    int rotateSpeed;  // a figure that moves on the ticks its colours may not change
};

class LimitedFlashing : public FlashingTest, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(LimitedFlashing, AtMostThreeColourChangesASecond) {
    const FlashCase& c = GetParam();
    dlg.SetLimitFlashing(true);
    Run({std::string("type ") + std::to_string(IDC_CORE_SPEED) + " " + c.coreSpeed});
    EditFig(1, [&](Figure& f) {
        f.colorChangeSpeed = c.colorSpeed;
        f.rotateSpeed = c.rotateSpeed;
    });
    const int period = static_cast<int>(dlg.Timers().at(CORE_TIMER_ID));
    const std::vector<long> times = ColourChangeTimes(3000 / period, period);
    EXPECT_LE(MostInOneSecond(times), 3);
    EXPECT_GE(times.size(), 5u);  // still changing, about three times a second
}

INSTANTIATE_TEST_SUITE_P(Speeds, LimitedFlashing,
                         ::testing::Values(FlashCase{"DefaultCore", "25", 1, 0},
                                           FlashCase{"FastestCore", "0", 1, 0},
                                           FlashCase{"EveryTick", "25", -1, 0},
                                           FlashCase{"SlowCore", "200", 1, 0},
                                           // Three periods make 333 ms, a whisker short of a third
                                           // of a second: four changes would fit in one.
                                           FlashCase{"ThirdOfASecondInThreeTicks", "111", -1, 0},
                                           FlashCase{"Rotating", "25", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlashingTest, UnlimitedColoursChangeAsTheirSpeedSays) {
    EditFig(1, [](Figure& f) { f.colorChangeSpeed = 1; });
    // Every second tick of 25 ms: twenty a second.
    EXPECT_EQ(ColourChangeTimes(40, 25).size(), 20u);
    dlg.SetLimitFlashing(true);
    dlg.SetLimitFlashing(false);
    EXPECT_EQ(ColourChangeTimes(40, 25).size(), 20u);
}

TEST_F(ProgramTest, PauseStopsTheCoreTimerUntilResumed) {
    Run({"type 1002 1"});  // Rotate Speed
    dlg.PauseAnimation(true);
    EXPECT_EQ(dlg.Timers().count(CORE_TIMER_ID), 0u);
    // Core Speed and Default leave it stopped; the figure does not move.
    Run({"type 1049 40", "click 1017", "type 1002 1"});
    EXPECT_EQ(dlg.Timers().count(CORE_TIMER_ID), 0u);
    const std::int32_t rotation = Fig(1).rotation;
    Run({"tick 19900 10"});
    EXPECT_EQ(Fig(1).rotation, rotation);

    // The games go on with the still figure: a release is scored.
    Run({"click 3", "release 600 300"});
    EXPECT_EQ(dlg.Game().releasePoints.size(), 1u);

    dlg.PauseAnimation(false);
    EXPECT_EQ(dlg.Timers().at(CORE_TIMER_ID), 25u);  // Default's Core Speed
    Run({"tick 19900 2"});
    EXPECT_NE(Fig(1).rotation, rotation);
}

}  // namespace
