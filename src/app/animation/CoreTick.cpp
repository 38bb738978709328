// The core animation tick: every figure advances each of its six animations by its own speed and
// counter, and the drawing area is repainted once if anything moved.

#include "animation/Animation.h"
#include "app/NovastarDlg.h"
#include "resources/resource.h"

void CNovastarDlg::CoreTick() {
    const FigureOrigin origin = Origin();
    // The tick counts as its timer's period, none when it is run by hand.
    const auto timer = Timers().find(res::CORE_TIMER_ID);
    m_flashLimit.Tick(timer != Timers().end() ? timer->second : 0);
    const bool colorsMayChange = m_flashLimit.MayChange();
    bool recolored = false;
    bool changed = false;
    for (Figure& f : m_figures) {
        if (SignedCounterFires(f.bounceSpeed, f.bounceTick)) {
            // The window rectangle is read only for figures that actually bounce on this tick.
            const win::Rect outer = GetWindowRectInClient();
            BounceFigure(f, outer.right, outer.bottom, origin);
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
    if (recolored) m_flashLimit.Changed();
    if (changed) RedrawFigureArea();
}

void CNovastarDlg::PauseAnimation(bool paused) {
    if (paused == m_animationPaused) return;
    m_animationPaused = paused;
    if (paused)
        KillTimer(res::CORE_TIMER_ID);
    else
        ArmCoreTimer();
}
