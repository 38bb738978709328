// The paint pass.

#include "app/NovastarDlg.h"

void CNovastarDlg::OnPaint(win::Surface&) {}
