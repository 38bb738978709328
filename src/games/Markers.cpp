// The game markers drawn on the current figure while a game runs: a red dot for each release of
// the series and, with "Crosshair" checked, a blue X on the next target.

#include "games/Markers.h"

#include "games/Targets.h"
#include "model/Arith.h"

namespace {

constexpr int kReleaseDotPenWidth = 3;
constexpr win::ColorRef kReleaseDotColor = 0x000000FF;  // red
constexpr int kTargetCrossPenWidth = 4;
constexpr win::ColorRef kTargetCrossColor = 0x00FF0000;  // blue

}  // namespace

void DrawGameMarkers(win::Surface& surface, const Figure& figure, const FigureFrame& frame,
                     const GameState& game, bool crosshair) {
    const std::int32_t step = game.RunningStep();
    if (step == -1) return;

    surface.SelectPen(kReleaseDotPenWidth, kReleaseDotColor);
    for (const win::Point& p : game.releasePoints)
        surface.Ellipse(WrapSub(p.x, 4), WrapSub(p.y, 4), WrapAdd(p.x, 3), WrapAdd(p.y, 3));
    surface.SelectPen(kTargetCrossPenWidth, kTargetCrossColor);

    if (!crosshair) return;
    const std::optional<std::int32_t> theta = TargetAngle(step, figure.diatonic != 0);
    if (!theta) return;
    const win::Point t = FigurePoint(frame, figure.rotation, *theta);
    surface.MoveTo(WrapSub(t.x, 7), WrapSub(t.y, 7));
    surface.LineTo(WrapAdd(t.x, 8), WrapAdd(t.y, 8));
    surface.MoveTo(WrapAdd(t.x, 8), WrapSub(t.y, 7));
    surface.LineTo(WrapSub(t.x, 7), WrapAdd(t.y, 8));
}
