// The Randomizer.

#include "app/NovastarDlg.h"

void CNovastarDlg::OnBnClickedRandomizer() {}

void CNovastarDlg::RandomizeFigure(std::int32_t, int) {}
