// The core animation tick: every figure advances each of its six animations by its own speed and
// counter, and the drawing area is repainted once if anything moved.

#include "animation/Animation.h"
#include "app/NovastarDlg.h"

void CNovastarDlg::CoreTick() {
    const bool compact = m_controlsHidden != 0;
    bool changed = false;
    for (Figure& f : m_figures) {
        if (SignedCounterFires(f.bounceSpeed, f.bounceTick)) {
            // The window rectangle is read only for figures that actually bounce on this tick.
            const win::Rect outer = GetWindowRectInClient();
            BounceFigure(f, outer.right, outer.bottom, compact);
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
        if (SignedCounterFires(f.colorChangeSpeed, f.colorTick)) {
            RecolorFigure(f, m_random);
            changed = true;
        }
        if (MagnitudeCounterFires(f.visSpeed, f.visTick)) {
            StepVisualization(f);
            changed = true;
        }
    }
    if (changed) RedrawFigureArea();
}
