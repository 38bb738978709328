// The game markers drawn on the current figure while a game runs.

#include "app/NovastarDlg.h"

void CNovastarDlg::DrawGameMarkers(win::Surface&, const Figure&, const FigureFrame&, std::int32_t) {}
