// Every step's target in both layouts and both games: the cross is drawn on the point at the
// step's angle, and a release on the middle of the cross is off by nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commands.h"
#include "games_session.h"
#include "surface/RecordingSurface.h"

using namespace command;
using namespace res;
using qtsurface::DrawOp;
using Kind = qtsurface::DrawOp::Kind;

namespace {

struct Target {
    int step;
    int regular, diatonic;  // angle offset in degrees
};

// Steps 0 to 2 are the triangle (points 9, 3, 6); steps 3 to 9 walk the hexagram 1-4-2-8-5-7-1,
// whose points 4 and 7 lie on 3 and 6 in the diatonic layout.
constexpr Target kTargets[] = {
    {0, -90, -90}, {1, 30, 30},   {2, 150, 150}, {3, -50, -45}, {4, 70, 30},
    {5, -10, 0},   {6, 230, 225}, {7, 110, 90},  {8, 190, 150}, {9, -50, -45},
};

// The figure below (circleSize 100 at (240, 10), rotation 0, no spin) drawn at an angle: the
// radians in single precision with 3.1415 for pi, the cosine and sine in single precision, then
// truncated toward zero from the centre (340, 110).
win::Point DrawnAt(int theta) {
    const float a = static_cast<float>(theta * static_cast<double>(3.1415f) / 180.0);
    const float c = static_cast<float>(std::cos(static_cast<double>(a)));
    const float s = static_cast<float>(std::sin(static_cast<double>(a)));
    return {static_cast<int>(c * 100.0 + 340), static_cast<int>(s * 100.0 + 110)};
}

std::vector<DrawOp> Cross(win::Point p) {
    return {{Kind::Move, p.x - 7, p.y - 7},
            {Kind::Line, p.x + 8, p.y + 8},
            {Kind::Move, p.x + 8, p.y - 7},
            {Kind::Line, p.x - 7, p.y + 8}};
}

// The four operations after the cross's blue pen in a fresh paint pass.
std::vector<DrawOp> DrawnCross(GameSession& s) {
    s.Run("paint");
    const std::vector<DrawOp>& ops = s.host.Recorder().Ops();
    const DrawOp bluePen{Kind::Pen, 4, 0x00FF0000};
    auto pen = std::find(ops.rbegin(), ops.rend(), bluePen).base();
    return {pen, std::min(pen + 4, ops.end())};
}

// The newest step line, below the total of a series that ends with it: every offset is 0.
std::string NewestStepLine(std::string report) {
    const std::string total = "Your overall off-by's:0.000000...\r\n";
    if (report.rfind(total, 0) == 0) report.erase(0, total.size());
    return report.substr(0, report.find("\r\n"));
}

TEST(Targets, EveryStepInBothLayoutsAndBothGamesIsScoredWhereItsCrossIsDrawn) {
    struct Run {
        std::string start;
        int firstStep, lastStep;
    };
    struct Game {
        const char* name;
        std::vector<Run> runs;
    } games[] = {
        {"AccuracyGame", {{Click(IDC_ACCURACY_GAME), 0, 9}}},
        {"ForceTraining", {{Click(IDC_FORCE_TRAINING), 0, 2}, {Click(IDC_LAW_OF_OCTAVES), 3, 9}}},
    };
    for (const Game& game : games) {
        for (const bool diatonic : {false, true}) {
            SCOPED_TRACE(std::string(game.name) + (diatonic ? " diatonic" : " regular"));
            GameSession s;
            s.Run(Type(IDC_CIRCLE_SIZE, "100"));
            s.EditFig(1, [diatonic](Figure& f) { f.diatonic = diatonic; });
            for (const Run& run : game.runs) {
                s.Run(run.start);
                for (int step = run.firstStep; step <= run.lastStep; ++step) {
                    const Target& t = kTargets[step];
                    SCOPED_TRACE("step " + std::to_string(step));
                    const win::Point target = DrawnAt(diatonic ? t.diatonic : t.regular);
                    ASSERT_EQ(DrawnCross(s), Cross(target));
                    s.Release(target);
                    EXPECT_EQ(NewestStepLine(s.Report()),
                              "Step " + std::to_string(step + 1) + ":" + std::to_string(target.x) +
                                  "," + std::to_string(target.y) + "-off by:0.000000");
                }
            }
        }
    }
}

}  // namespace
