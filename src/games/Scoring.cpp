// Scoring of releases during a game.

#include "app/NovastarDlg.h"

void CNovastarDlg::OnLButtonUp(unsigned flags, win::Point point) { OnLButtonDblClk(flags, point); }

void CNovastarDlg::OnLButtonDblClk(unsigned, win::Point) {}
