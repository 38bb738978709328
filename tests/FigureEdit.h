#pragma once
// Changes words of one figure the way a figure file brings them in: the set is replaced word for
// word and the panel is left as it is. Tests use it to set up figures the panel cannot make.

#include <vector>

#include "app/NovastarDlg.h"

template <typename Edit>
void EditFigure(CNovastarDlg& dlg, int position, Edit edit) {
    std::vector<Figure> records(dlg.Figures().begin(), dlg.Figures().end());
    edit(records.at(static_cast<std::size_t>(position) - 1));
    dlg.ReplaceFigures(records);
}
