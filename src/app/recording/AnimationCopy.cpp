// A second window that continues the animation of the first, for recording it offline.

#include "app/NovastarDlg.h"

void CNovastarDlg::CopyAnimationFrom(const CNovastarDlg& original) {
    CopyControlsAndTimers(original);
    m_icon = original.m_icon;
    m_syncingPanel = original.m_syncingPanel;
    m_randomSizeBound = original.m_randomSizeBound;
    std::vector<Figure> figures;
    for (const Figure& figure : original.m_figures) figures.push_back(figure);
    m_figures.Assign(figures);
    m_game = original.m_game;
    m_controlsHidden = original.m_controlsHidden;
    m_random = original.m_random;
    m_colorsActive = original.m_colorsActive;
}
