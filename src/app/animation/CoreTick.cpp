// The core animation tick: the animation advances, and the drawing area is repainted once if
// anything moved.

#include "app/NovastarDlg.h"
#include "resources/resource.h"

void CNovastarDlg::CoreTick() {
    // The tick counts as its timer's period, none when it is run by hand.
    const auto timer = Timers().find(res::CORE_TIMER_ID);
    const unsigned periodMs = timer != Timers().end() ? timer->second : 0;
    if (m_animation.Tick(periodMs, Origin(), [this] { return GetWindowRectInClient(); }))
        RedrawFigureArea();
}

void CNovastarDlg::PauseAnimation(bool paused) {
    if (paused == m_animationPaused) return;
    m_animationPaused = paused;
    if (paused)
        KillTimer(res::CORE_TIMER_ID);
    else
        ArmCoreTimer();
}
