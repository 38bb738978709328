// The game markers drawn on the current figure while a game runs: a red dot for each release of
// the series and, with "Crosshair" checked, a blue X on the next target.

#include "app/NovastarDlg.h"
#include "games/Targets.h"
#include "model/Arith.h"
#include "resources/resource.h"

using namespace res;

namespace {

constexpr int kReleaseDotPenWidth = 3;
constexpr win::ColorRef kReleaseDotColor = 0x000000FF;  // red
constexpr int kTargetCrossPenWidth = 4;
constexpr win::ColorRef kTargetCrossColor = 0x00FF0000;  // blue

}  // namespace

void CNovastarDlg::DrawGameMarkers(win::Surface& surface, const Figure& figure,
                                   const FigureFrame& frame, std::int32_t position) {
    if (position != GetDlgItemInt(IDC_NUMBER) || RunningGameStep() == -1) return;

    // The dots take the figure's fill, which the paint pass has selected.
    surface.SelectPen(kReleaseDotPenWidth, kReleaseDotColor);
    for (const win::Point& p : m_releasePoints)
        surface.Ellipse(WrapSub(p.x, 4), WrapSub(p.y, 4), WrapAdd(p.x, 3), WrapAdd(p.y, 3));
    surface.SelectPen(kTargetCrossPenWidth, kTargetCrossColor);

    if (!IsDlgButtonChecked(IDC_CROSSHAIR)) return;
    const std::optional<std::int32_t> theta = TargetAngle(RunningGameStep(), figure.diatonic != 0);
    if (!theta) return;
    const win::Point t = FigurePoint(frame, figure.rotation, *theta);
    surface.MoveTo(WrapSub(t.x, 7), WrapSub(t.y, 7));
    surface.LineTo(WrapAdd(t.x, 8), WrapAdd(t.y, 8));
    surface.MoveTo(WrapAdd(t.x, 8), WrapSub(t.y, 7));
    surface.LineTo(WrapSub(t.x, 7), WrapAdd(t.y, 8));
}
