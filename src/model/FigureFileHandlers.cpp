// Open and Save.

#include "app/NovastarDlg.h"

void CNovastarDlg::OnBnClickedOpen() {}
void CNovastarDlg::OnBnClickedSave() {}
void CNovastarDlg::LoadFigures(const std::string&) {}
void CNovastarDlg::SaveFigures(const std::string&) {}
