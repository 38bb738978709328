/*
 * Pins down what one animation tick does to a figure, first through the free step functions and
 * then through a headless program window. Tables of cases fix when a counter fires and where
 * bounces, turns, visualization stages and recolours end up, including odd values loaded from a
 * file. The window tests then send typed input and timer ticks and check the figures, the number
 * of repaints and the reads of the window's outer rectangle. Many of their tick counts rest on the
 * counter rule: at speed 1 a step happens on every second tick, so two steps need four ticks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Program.h"
#include "animation/Animation.h"
#include "automate/HeadlessHost.h"
#include "commands.h"
#include "resources/resource.h"

using namespace command;

namespace {

// ---- The counter rule ----

enum class Limit { Signed, Magnitude };

struct CounterCase {
    const char* name;
    // Chooses the function under test: the signed limit uses the speed as it is, so a negative one
    // is passed on every tick; the magnitude limit ignores the sign.
    Limit limit;
    std::int32_t speed;
    std::int32_t counter;  // at the start
    int ticks;
    int expectedSteps;
    std::int32_t expectedCounter;
};

// The rows fit a counter that is raised first, then compared, and reset to 0 when it exceeds the
// limit. Speed 9 from 0 reaches 10 on tick 10 and fires, so 25 ticks give 2 steps and leave 5.
// Raising first is also why INT32_MAX wraps to INT32_MIN and does not fire, and why -3 at speed 1
// needs five ticks.
TEST(CounterRule, StepsEveryLimitPlusOneTicks) {
    const CounterCase cases[] = {
        {"speed 0 freezes the counter", Limit::Magnitude, 0, 7, 10, 0, 7},
        {"speed 0 freezes a signed counter", Limit::Signed, 0, 7, 10, 0, 7},
        {"speed 1 every second tick", Limit::Magnitude, 1, 0, 10, 5, 0},
        {"speed -1 every second tick", Limit::Magnitude, -1, 0, 10, 5, 0},
        {"speed 9 every tenth tick", Limit::Signed, 9, 0, 25, 2, 5},
        {"negative bounce or colour speed every tick", Limit::Signed, -3, 0, 10, 10, 0},
        {"counter above a lowered speed fires at once", Limit::Magnitude, 2, 7, 1, 1, 0},
        {"negative counter from a file counts up first", Limit::Magnitude, 1, -3, 5, 1, 0},
        {"counter at the top wraps instead of firing", Limit::Signed, 5, INT32_MAX, 1, 0,
         INT32_MIN},
        {"most negative speed has the largest magnitude", Limit::Magnitude, INT32_MIN, 0, 50, 0,
         50},
    };
    for (const CounterCase& c : cases) {
        std::int32_t counter = c.counter;
        int steps = 0;
        for (int t = 0; t < c.ticks; ++t) {
            // The counter is changed in place by the call, so it carries over from tick to tick.
            bool fired = c.limit == Limit::Signed ? SignedCounterFires(c.speed, counter)
                                                  : MagnitudeCounterFires(c.speed, counter);
            steps += fired ? 1 : 0;
        }
        EXPECT_EQ(steps, c.expectedSteps) << c.name;
        EXPECT_EQ(counter, c.expectedCounter) << c.name;
    }
}

// ---- The bounce ----

struct BounceCase {
    const char* name;
    bool compact;
    // Each unit of numbers and notes moves the left and top walls in by 30: flags 2 and 1 give 245
    // + 90 = 335 and 15 + 90 = 105. The right wall moves in likewise, from 420 to 390 for one
    // label.
    std::int32_t left, top, stepX, stepY, circleSize, numbers, notes;
    std::int32_t expectLeft, expectTop, expectStepX, expectStepY;
};

// The headless window's outer edges in client coordinates: 717 x 640 plus the frame.
constexpr std::int32_t kOuterRight = 725;
constexpr std::int32_t kOuterBottom = 648;

// The step is added before the walls are checked, and hitting any wall negates it whatever its
// sign. So INT32_MAX + 1 wraps to the far left, lands on 245 and turns step 1 into -1. A figure
// too wide for the area is pinned at 240 and 10, five short of the usual left and top walls.
TEST(Bounce, ReflectsOffTheWallsOfTheDrawingArea) {
    const BounceCase cases[] = {
        // Circle size 100: right wall 725 - 200 - 5 = 520, bottom wall 648 - 205 = 443.
        {"moves freely inside", false, 400, 200, 30, -30, 100, 0, 0, 430, 170, 30, -30},
        {"left wall 245", false, 250, 100, -30, 0, 100, 0, 0, 245, 100, 30, 0},
        {"top wall 15", false, 300, 20, 0, -30, 100, 0, 0, 300, 15, 0, 30},
        {"both labels: walls 305 and 75", false, 310, 80, -30, -30, 100, 1, 1, 305, 75, 30, 30},
        {"compact walls 15 and 55", true, 20, 60, -30, -30, 100, 0, 0, 15, 55, 30, 30},
        {"compact with both labels: 75 and 115", true, 80, 120, -30, -30, 100, 1, 1, 75, 115, 30,
         30},
        {"label flags from a file count as they are", false, 300, 100, 0, 0, 100, 2, 1, 335, 105, 0,
         0},
        // Circle size 150: right wall 725 - 305 = 420, bottom wall 648 - 305 = 343.
        {"right wall negates the step", false, 400, 100, 30, 0, 150, 0, 0, 420, 100, -30, 0},
        {"bottom wall negates the step", false, 300, 330, 0, 30, 150, 0, 0, 300, 343, 0, -30},
        {"labels pull the right wall in", false, 380, 100, 30, 0, 150, 1, 0, 390, 100, -30, 0},
        {"zero steps still pushed inside", false, 240, 10, 0, 0, 100, 0, 0, 245, 15, 0, 0},
        {"figure wider than the area pinned", false, 300, 100, 30, 30, 400, 0, 0, 240, 10, -30,
         -30},
        {"pinned in the compact layout", true, 300, 100, 30, 30, 400, 0, 0, 10, 50, -30, -30},
        {"positions wrap at the extremes", false, INT32_MAX, INT32_MIN, 1, -1, 100, 0, 0, 245, 443,
         -1, 1},
    };
    for (const BounceCase& c : cases) {
        // Zeroed, so fields the case does not set cannot affect the bounce.
        Figure f{};
        f.left = c.left;
        f.top = c.top;
        f.bounceStepX = c.stepX;
        f.bounceStepY = c.stepY;
        f.circleSize = c.circleSize;
        f.showNumbers = c.numbers;
        f.showNotes = c.notes;
        BounceFigure(f, kOuterRight, kOuterBottom, OriginFor(c.compact));
        EXPECT_EQ(f.left, c.expectLeft) << c.name;
        EXPECT_EQ(f.top, c.expectTop) << c.name;
        EXPECT_EQ(f.bounceStepX, c.expectStepX) << c.name;
        EXPECT_EQ(f.bounceStepY, c.expectStepY) << c.name;
    }
}

// The overshoot is cut off, not mirrored: 400 + 45 = 445 is set to 420, and the next step gives
// 420 - 45 = 375.
TEST(Bounce, MovesBackFromTheRightWallByTheSameAmount) {
    Figure f{};
    f.left = 400;
    f.top = 100;
    f.bounceStepX = 45;
    f.circleSize = 150;
    BounceFigure(f, kOuterRight, kOuterBottom, OriginFor(false));
    EXPECT_EQ(f.left, 420);
    BounceFigure(f, kOuterRight, kOuterBottom, OriginFor(false));
    EXPECT_EQ(f.left, 375);
    EXPECT_EQ(f.bounceStepX, -45);
}

// ---- Rotation, spins, visualization, colours ----

TEST(StepAngle, TurnsTenByTheSignOfTheSpeed) {
    // Only the sign of the speed counts, and the angle is not reduced to below 360.
    EXPECT_EQ(StepAngle(350, 3), 360);
    EXPECT_EQ(StepAngle(0, -1), -10);
    // The sum wraps as 32 bits: INT32_MAX + 10 is INT32_MIN + 9.
    EXPECT_EQ(StepAngle(INT32_MAX, 1), INT32_MIN + 9);
}

struct VisCase {
    const char* name;
    std::int32_t speed, stage, phase, expectStage, expectPhase;
};

// Valid positions are stages 0 to 5 with phases 0 to 100 in steps of 20. As with angles, the size
// of the speed does not matter here, only its direction.
TEST(Visualization, StepsAndWrapsBothWays) {
    const VisCase cases[] = {
        {"forward within a stage", 1, 0, 0, 0, 20},
        {"forward into the next stage", 3, 0, 100, 1, 0},
        {"forward from the last phase wraps to the start", 1, 5, 100, 0, 0},
        {"backward within a stage", -1, 0, 40, 0, 20},
        {"backward into the previous stage", -2, 1, 0, 0, 100},
        {"backward from the start wraps to the end", -1, 0, 0, 5, 100},
        {"stage above 5 from a file becomes 0", 1, 9, 40, 0, 60},
        {"negative stage from a file becomes 5", -1, -3, 40, 5, 20},
        {"phase from a file wraps as 32 bits", 1, 2, INT32_MAX, 2, INT32_MIN + 19},
    };
    for (const VisCase& c : cases) {
        Figure f{};
        f.visSpeed = c.speed;
        f.visStage = c.stage;
        f.visPhase = c.phase;
        StepVisualization(f);
        EXPECT_EQ(f.visStage, c.expectStage) << c.name;
        EXPECT_EQ(f.visPhase, c.expectPhase) << c.name;
    }
}

TEST(Visualization, RunsThirtySixStepsPerCycle) {
    Figure forward{};
    forward.visSpeed = 1;
    Figure backward{};
    backward.visSpeed = -1;
    for (int k = 1; k <= 36; ++k) {
        StepVisualization(forward);
        StepVisualization(backward);
        // The position in the cycle as one number, six phases to a stage. For k = 7, ahead is 7,
        // which is stage 1 phase 20, and behind is 29, which is stage 4 phase 100.
        const int ahead = k % 36;
        const int behind = (36 - k) % 36;
        EXPECT_EQ(forward.visStage, ahead / 6) << k;
        EXPECT_EQ(forward.visPhase, ahead % 6 * 20) << k;
        EXPECT_EQ(backward.visStage, behind / 6) << k;
        EXPECT_EQ(backward.visPhase, behind % 6 * 20) << k;
    }
}

// Each slot takes three draws, blue first, then green and red, each modulo 255. The order of slots
// and channels matters because it decides which colours a given seed produces.
TEST(ColorChange, DrawsTwentyOneTimesSlotTwoBeforeSlotOne) {
    win::Random random;
    random.srand(1);
    // Copied before the recolour, so it can replay the same draws.
    win::Random reference = random;
    Figure f{};
    RecolorFigure(f, random);

    // Seed 1 starts 41, 18467, 6334 | 26500, 19169, 15724 | 11478, 29358, 26962.
    EXPECT_EQ(f.color0, 41 * 65536 + (18467 % 255) * 256 + 6334 % 255);
    EXPECT_EQ(f.color2, (26500 % 255) * 65536 + (19169 % 255) * 256 + 15724 % 255);
    EXPECT_EQ(f.color1, (11478 % 255) * 65536 + (29358 % 255) * 256 + 26962 % 255);

    // Skips the nine draws of slots 0, 2 and 1, already checked against literal numbers.
    for (int i = 0; i < 9; ++i) reference.rand();
    for (std::int32_t slot : {f.color3, f.color4, f.color5, f.color6}) {
        const int blue = reference.rand() % 255;
        const int green = reference.rand() % 255;
        const int red = reference.rand() % 255;
        EXPECT_EQ(slot, blue * 65536 + green * 256 + red);
    }
    // Both generators are now expected to be at the same place; one draw more or less would make
    // the next numbers differ.
    EXPECT_EQ(random.rand(), reference.rand()) << "exactly 21 draws";
}

// ---- The tick in the window ----

// Counts how often the window's outer rectangle is read.
class CountingHost : public automate::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    win::Rect OuterRectInClient(const win::Window& window) const override {
        ++outerReads;
        return HeadlessHost::OuterRectInClient(window);
    }
    // Mutable because the overridden read is const.
    mutable int outerReads = 0;
};

class CoreTick : public BasicProgramTest<CountingHost> {
protected:
    CoreTick() : BasicProgramTest(5) {}
};

TEST_F(CoreTick, AllSpeedsZeroChangesNothingAndNeverRepaints) {
    Run(Type(res::IDC_FIGURE_COUNT, "3"));
    const std::string before = State();
    Run(Tick(res::CORE_TIMER_ID, 100));
    EXPECT_EQ(State(), before);
    // With no bounce due, the rectangle must not be asked for at all.
    EXPECT_EQ(host.outerReads, 0);
}

// The rotate speed is typed before the figures are added, and all three are expected to turn. Four
// ticks at speed 1 make two steps, hence rotation 20 and spin -20.
TEST_F(CoreTick, RepaintsOncePerTickAndReadsTheRectangleOnlyForBounces) {
    Run(Type(res::IDC_ROTATE_SPEED, "1"));
    Run(Type(res::IDC_FIGURE_COUNT, "3"));
    EditFig(2, [](Figure& f) { f.bounceSpeed = 1; });
    EditFig(3, [](Figure& f) { f.spinSpeedY = -1; });
    const long paintsBefore = dlg.PaintCount();

    Run(Tick(res::CORE_TIMER_ID, 4));
    // Two of the four ticks change something. Each repaints once, although three figures and
    // several kinds of animation move in it.
    EXPECT_EQ(dlg.PaintCount() - paintsBefore, 2);
    EXPECT_EQ(host.outerReads, 2);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Fig(i + 1).rotation, 20) << i;
    EXPECT_EQ(Fig(3).spinAngleY, -20);
}

TEST_F(CoreTick, BouncesOffTheHostsRightEdge) {
    Run("resize 1000 800");  // outer right 1008: the wall is 1008 - 300 - 5 = 703
    EditFig(1, [](Figure& f) {
        f.bounceSpeed = -1;  // from a file: every tick
        f.left = 690;
        f.top = 100;
        f.bounceStepX = 30;
        f.bounceStepY = 0;
    });
    // Refers to the figure in the set, so the checks below see what each tick did to it.
    const Figure& f = Fig(1);
    Run(Tick(res::CORE_TIMER_ID));
    EXPECT_EQ(f.left, 703);
    Run(Tick(res::CORE_TIMER_ID));
    EXPECT_EQ(f.left, 673);
}

TEST_F(CoreTick, UsesTheCompactWallsWhileControlsAreHidden) {
    Run(Click(res::IDC_HIDE_CONTROLS));
    EditFig(1, [](Figure& f) {
        f.bounceSpeed = 1;
        // With speed 1 the counter goes from 1 to 2 and fires on the first tick, so a single tick
        // is enough.
        f.bounceTick = 1;
        f.left = 20;
        f.top = 60;
        f.bounceStepX = -30;
        f.bounceStepY = -30;
    });
    const Figure& f = Fig(1);
    Run(Tick(res::CORE_TIMER_ID));
    // 20 - 30 = -10 is pushed to the compact wall 15; with the controls shown the wall would be
    // 245.
    EXPECT_EQ(f.left, 15);
    EXPECT_EQ(f.top, 55);
}

TEST_F(CoreTick, ColourChangeDrawsFromTheWindowsGenerator) {
    Run(Type(res::IDC_COLOR_CHANGE_SPEED, "1"));
    // Copied after the typing and before the ticks, so it starts where the window's generator
    // stands. The two ticks then make one recolour.
    win::Random reference = dlg.RandomGenerator();
    Run(Tick(res::CORE_TIMER_ID, 2));
    Figure expected{};
    RecolorFigure(expected, reference);
    // The first and last slots drawn: a stray draw before or during the recolour would show in
    // them.
    EXPECT_EQ(Fig(1).color0, expected.color0);
    EXPECT_EQ(Fig(1).color6, expected.color6);
}

}  // namespace
