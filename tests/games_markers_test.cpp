// The release dots and the target cross drawn on the current figure while a game runs.

#include <gtest/gtest.h>

#include <algorithm>

#include "commands.h"
#include "games/Markers.h"
#include "games_session.h"
#include "render_fixtures.h"
#include "surface/RecordingSurface.h"

using namespace command;
using namespace res;
using drawing::DrawOp;
using Kind = drawing::DrawOp::Kind;

namespace {

// Pen colours are in COLORREF order with red in the low byte, so 0x000000FF is red and 0x00FF0000
// is blue.
const DrawOp kRedPen{Kind::Pen, 3, 0x000000FF};
const DrawOp kBluePen{Kind::Pen, 4, 0x00FF0000};

// Each stroke starts 7 pixels before the target and is drawn to 8 past it, because a GDI line
// leaves out its end pixel. Cross(340, 10) runs from (333, 3) to (348, 18), then from (348, 3) to
// (333, 18).
std::vector<DrawOp> Cross(int x, int y) {
    return {{Kind::Move, x - 7, y - 7},
            {Kind::Line, x + 8, y + 8},
            {Kind::Move, x + 8, y - 7},
            {Kind::Line, x - 7, y + 8}};
}

// Takes a by value, so the caller's list stays as it was. The order matters, since the recorded
// operations are compared one by one.
std::vector<DrawOp> Concat(std::vector<DrawOp> a, const std::vector<DrawOp>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The markers the paint pass draws on the figure at this 1-based position: its operations from
// the release dots' red pen on (these figures have no labels, which would follow).
std::vector<DrawOp> Markers(GameSession& s, std::int32_t position) {
    s.Run("paint");
    const std::vector<DrawOp>& ops = s.host.Recorder().Ops();
    // The position must be one the paint drew, since the search for the next figure starts just
    // past this match.
    auto figure = std::find(ops.begin(), ops.end(), DrawOp{Kind::Figure, position});
    auto next = std::find_if(figure + 1, ops.end(),
                             [](const DrawOp& op) { return op.kind == Kind::Figure; });
    // Without a red pen, find returns next and the range is empty, which is how a figure without
    // markers reads.
    return {std::find(figure, next, kRedPen), next};
}

// circleSize 100 at (240, 10), no spin, not centred: centre (340, 110).
TEST(GameMarkers, CrossOnTheRunningStepsTarget) {
    // A step of -1 means that game is not running. The targets are cut to whole pixels: step 4
    // lies at 70 degrees, so 340 + 34.2 and 110 + 93.97 give (374, 203).
    struct Case {
        const char* name;
        std::int32_t accuracyStep, trainingStep, diatonic;
        bool crosshair;
        std::vector<DrawOp> cross;
    } cases[] = {
        {"AccuracyStepZeroTop", 0, -1, 0, true, Cross(340, 10)},
        {"HexagramPointFour", 4, -1, 0, true, Cross(374, 203)},
        {"DiatonicPointFourOnPointThree", 4, -1, 1, true, Cross(426, 159)},
        {"TrainingStep", -1, 4, 0, true, Cross(374, 203)},
        {"AccuracyStepChosenOverTraining", 0, 4, 0, true, Cross(340, 10)},
        {"CrosshairUncheckedNoCross", 0, -1, 0, false, {}},
        {"StepOutsideTableNoCross", 10, -1, 0, true, {}},
    };
    GameSession s;
    s.Run(Type(IDC_CIRCLE_SIZE, "100"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, so setting diatonic does not reach the session's figure or the next case.
        Figure figure = s.Fig(1);
        figure.diatonic = c.diatonic;
        GameState game;
        game.accuracyStep = c.accuracyStep;
        game.trainingStep = c.trainingStep;
        drawing::RecordingSurface surface([](const std::string&) { return win::Size{}; });
        DrawGameMarkers(surface, figure,
                        ComputeFigureFrame(figure, OriginFor(false), s.dlg.GetWindowRectInClient()),
                        game, c.crosshair);
        // Both pens are selected even when there are no dots and no cross, so they are expected in
        // every case.
        const std::vector<DrawOp> expected = Concat({kRedPen, kBluePen}, c.cross);
        EXPECT_EQ(surface.Ops(), expected);
    }
}

TEST(GameMarkers, DotForEachReleaseThenCrossOnNextTarget) {
    GameSession s;
    s.Run({Type(IDC_CIRCLE_SIZE, "100"), Click(IDC_ACCURACY_GAME), "release 500 300",
           "release 390 100"});
    // Each dot's box runs from 4 pixels before the release to 3 past it: 500 gives 496 to 503. The
    // blue pen comes after the last dot. The cross is at 340 - 86.6 and 110 + 50, cut to (253,
    // 160).
    const std::vector<DrawOp> expected = Concat({kRedPen,
                                                 {Kind::Ellipse, 496, 296, 503, 303},
                                                 {Kind::Ellipse, 386, 96, 393, 103},
                                                 kBluePen},
                                                Cross(253, 160));  // step 2: 150 degrees
    EXPECT_EQ(Markers(s, 1), expected);
}

TEST(GameMarkers, OnlyOnTheCurrentFigureWhileAGameRuns) {
    GameSession s;
    s.Run({Type(IDC_FIGURE_COUNT, "2"), Click(IDC_ACCURACY_GAME), "release 500 300"});
    EXPECT_FALSE(Markers(s, 1).empty());
    EXPECT_TRUE(Markers(s, 2).empty());

    // Selecting figure 2 ends the game; the dots of the old series are kept but not drawn.
    s.Run(Type(IDC_NUMBER, "2"));
    // A release is still stored here, so the empty results below come from the ended game and not
    // from an empty list.
    ASSERT_EQ(s.dlg.Game().releasePoints.size(), 1u);
    EXPECT_TRUE(Markers(s, 1).empty());
    EXPECT_TRUE(Markers(s, 2).empty());

    // Training starts on the current figure, now number 2, so the markers move there.
    s.Run(Click(IDC_FORCE_TRAINING));
    EXPECT_TRUE(Markers(s, 1).empty());
    EXPECT_EQ(Markers(s, 2).front(), kRedPen);
}

}  // namespace
