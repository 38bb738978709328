// A second window that continues the animation of the first, for recording it offline.

#include "app/NovastarDlg.h"

void CNovastarDlg::CopyAnimationFrom(const CNovastarDlg& original) {
    CopyControlsAndTimers(original);
    m_icon = original.m_icon;
    m_syncingPanel = original.m_syncingPanel;
    m_randomSizeBound = original.m_randomSizeBound;
    m_animation = original.m_animation;
    m_game = original.m_game;
    m_controlsHidden = original.m_controlsHidden;
}
