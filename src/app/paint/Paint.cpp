// The paint pass: every figure of the set, in set order, each element in its fixed order.

#include "app/NovastarDlg.h"
#include "games/Markers.h"
#include "render/Labels.h"
#include "render/PaintPass.h"
#include "resources/resource.h"

void CNovastarDlg::OnPaint(win::Surface& surface) {
    if (IsIconic()) return;
    const std::int32_t current = GetDlgItemInt(res::IDC_NUMBER);
    std::int32_t position = 1;
    for (Figure& f : m_figures) {
        surface.BeginFigure(position);
        WrapFigureAngles(f);
        // Only a centred figure asks for the window's outer rectangle.
        const win::Rect outer = f.centered ? GetWindowRectInClient() : win::Rect{};
        const FigureFrame frame = ComputeFigureFrame(f, Origin(), outer);
        if (f.colorChangeSpeed == 0) m_colorsActive = false;
        DrawFigureLines(surface, f, frame, m_colorsActive, m_random);
        // The markers choose their own fixed pens; nothing after them draws lines.
        if (position == current)
            DrawGameMarkers(surface, f, frame, m_game, IsDlgButtonChecked(res::IDC_CROSSHAIR));
        if (f.showNumbers || f.showNotes) {
            surface.SelectLabelFont();
            DrawLabels(surface, frame, f.rotation, f.showNumbers != 0, f.showNotes != 0);
        }

        m_colorsActive = true;
        ++position;
    }
}
