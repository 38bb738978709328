// The core animation tick.

#include "app/NovastarDlg.h"

void CNovastarDlg::CoreTick() {}
