// The release dots and the target cross drawn on the current figure while a game runs.

#include <gtest/gtest.h>

#include "games_session.h"
#include "surface/RecordingSurface.h"

namespace qtsurface {
inline void PrintTo(const DrawOp& op, std::ostream* os) {
    *os << "{kind " << static_cast<int>(op.kind) << ": " << op.a << ", " << op.b << ", " << op.c
        << ", " << op.d << "}";
}
}  // namespace qtsurface

using namespace res;
using qtsurface::DrawOp;
using Kind = qtsurface::DrawOp::Kind;

namespace {

const DrawOp kRedPen{Kind::Pen, 3, 0x000000FF};
const DrawOp kBluePen{Kind::Pen, 4, 0x00FF0000};

std::vector<DrawOp> Cross(int x, int y) {
    return {{Kind::Move, x - 7, y - 7},
            {Kind::Line, x + 8, y + 8},
            {Kind::Move, x + 8, y - 7},
            {Kind::Line, x - 7, y + 8}};
}

std::vector<DrawOp> Concat(std::vector<DrawOp> a, const std::vector<DrawOp>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The markers of the figure at this 1-based position, drawn as the paint pass draws them.
std::vector<DrawOp> Markers(GameSession& s, std::int32_t position) {
    qtsurface::RecordingSurface surface([](const std::string&) { return win::Size{}; });
    const Figure& f = *s.dlg.m_figures.at(static_cast<std::size_t>(position) - 1);
    const FigureFrame frame =
        ComputeFigureFrame(f, s.dlg.m_controlsHidden != 0, s.dlg.GetWindowRectInClient());
    s.dlg.DrawGameMarkers(surface, f, frame, position);
    return surface.Ops();
}

// circleSize 100 at (240, 10), no spin, not centred: centre (340, 110).
TEST(GameMarkers, CrossOnTheRunningStepsTarget) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.Run("type 1001 100");
        s.FirstFigure().diatonic = c.diatonic;
        s.dlg.m_accuracyStep = c.accuracyStep;
        s.dlg.m_trainingStep = c.trainingStep;
        s.dlg.CheckDlgButton(IDC_CROSSHAIR, c.crosshair);
        const std::vector<DrawOp> expected = Concat({kRedPen, kBluePen}, c.cross);
        EXPECT_EQ(Markers(s, 1), expected);
    }
}

TEST(GameMarkers, DotForEachReleaseThenCrossOnNextTarget) {
    GameSession s;
    s.Run({"type 1001 100", "click 3", "release 500 300", "release 390 100"});
    const std::vector<DrawOp> expected = Concat({kRedPen,
                                                 {Kind::Ellipse, 496, 296, 503, 303},
                                                 {Kind::Ellipse, 386, 96, 393, 103},
                                                 kBluePen},
                                                Cross(253, 160));  // step 2: 150 degrees
    EXPECT_EQ(Markers(s, 1), expected);
}

TEST(GameMarkers, OnlyOnTheCurrentFigureWhileAGameRuns) {
    GameSession s;
    s.Run({"type 1047 2", "click 3", "release 500 300"});
    EXPECT_FALSE(Markers(s, 1).empty());
    EXPECT_TRUE(Markers(s, 2).empty());

    // Selecting figure 2 ends the game; the dots of the old series are kept but not drawn.
    s.Run("type 1046 2");
    ASSERT_EQ(s.dlg.m_releasePoints.size(), 1u);
    EXPECT_TRUE(Markers(s, 1).empty());
    EXPECT_TRUE(Markers(s, 2).empty());

    s.Run("click 4");
    EXPECT_TRUE(Markers(s, 1).empty());
    EXPECT_EQ(Markers(s, 2).front(), kRedPen);
}

}  // namespace
