/*
 * Advances and paints a set of figures; the figures, the random generator and the colour flag are
 * state that carries over from one call to the next. Tick moves what is due and tells whether
 * anything changed, and Draw walks the same figures in order, turning each into a frame from which
 * its lines, markers and labels are drawn.
 */
#include "scene/Animation.h"

#include "animation/Animation.h"
#include "games/Markers.h"
#include "render/Geometry.h"
#include "render/Labels.h"
#include "render/PaintPass.h"

bool Animation::Tick(unsigned periodMs, FigureOrigin origin, const OuterRect& outer) {
    m_flashLimit.Tick(periodMs);
    const bool colorsMayChange = m_flashLimit.MayChange();
    bool recolored = false;
    bool changed = false;
    for (Figure& f : m_figures) {
        if (SignedCounterFires(f.bounceSpeed, f.bounceTick)) {
            const win::Rect walls = outer();
            BounceFigure(f, walls.right, walls.bottom, origin);
            changed = true;
        }
        if (MagnitudeCounterFires(f.rotateSpeed, f.rotateTick)) {
            f.rotation = StepAngle(f.rotation, f.rotateSpeed);
            changed = true;
        }
        if (MagnitudeCounterFires(f.spinSpeedX, f.spinTickX)) {
            f.spinAngleX = StepAngle(f.spinAngleX, f.spinSpeedX);
            changed = true;
        }
        if (MagnitudeCounterFires(f.spinSpeedY, f.spinTickY)) {
            f.spinAngleY = StepAngle(f.spinAngleY, f.spinSpeedY);
            changed = true;
        }
        // The counter stands left of && so that it is called even while colours may not change;
        // nothing here remembers a firing that falls then.
        if (SignedCounterFires(f.colorChangeSpeed, f.colorTick) && colorsMayChange) {
            RecolorFigure(f, m_random);
            recolored = true;
            changed = true;
        }
        if (MagnitudeCounterFires(f.visSpeed, f.visTick)) {
            StepVisualization(f);
            changed = true;
        }
    }
    // Reported once after the loop, so three figures recoloured in one tick count as one change.
    if (recolored) m_flashLimit.Changed();
    return changed;
}

void Animation::Draw(win::Surface& surface, const GameMarks& marks, FigureOrigin origin,
                     const OuterRect& outer) {
    std::int32_t position = 1;
    for (Figure& f : m_figures) {
        surface.BeginFigure(position);
        // Must precede the frame, so that the frame and the labels work from the same wrapped
        // rotation.
        WrapFigureAngles(f);
        const FigureFrame frame = ComputeFigureFrame(f, origin, f.centered ? outer() : win::Rect{});
        if (f.colorChangeSpeed == 0) m_colorsActive = false;
        DrawFigureLines(surface, f, frame, m_colorsActive, m_random);
        // The markers choose their own fixed pens; nothing after them draws lines.
        if (position == marks.current)
            DrawGameMarkers(surface, f, frame, marks.game, marks.crosshair);
        if (f.showNumbers || f.showNotes) {
            surface.SelectLabelFont();
            DrawLabels(surface, frame, f.rotation, f.showNumbers != 0, f.showNotes != 0);
        }

        // Without this, one figure with colour speed 0 would blacken every figure after it, in
        // this pass and the next.
        m_colorsActive = true;
        ++position;
    }
}
