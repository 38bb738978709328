// The paint pass: the animation draws itself where the window is now, with the game markers.

#include "app/NovastarDlg.h"
#include "resources/resource.h"

void CNovastarDlg::OnPaint(win::Surface& surface) {
    if (IsIconic()) return;
    m_animation.Draw(
        surface, {m_game, GetDlgItemInt(res::IDC_NUMBER), IsDlgButtonChecked(res::IDC_CROSSHAIR)},
        Origin(), [this] { return GetWindowRectInClient(); });
}
