#pragma once
// The two dialog templates (the main window 102 and the about box 100) and the string table.

#include "win/Template.h"

namespace res {

const win::DialogTemplate& MainDialogTemplate();
const win::DialogTemplate& AboutDialogTemplate();
// The string resource with this id, or an empty text.
const char* LoadString(int id);

}  // namespace res
