// Open and Save: the whole figure set as one figure file. A file is checked whole, and the records
// a set keeps are read, before the set is touched; a save replaces the old file only once every
// byte is on disk.

#include "app/NovastarDlg.h"
#include "model/FigureFile.h"
#include "resources/resource.h"
#include "win/FileAccess.h"

using namespace res;

namespace {

win::FileDialogSpec FigureFileDialog(win::FileDialogKind kind) {
    return {kind, "vlx", "*.vlx", "Vorlix Files (*.vlx)", "*.vlx"};
}

}  // namespace

void CNovastarDlg::OnBnClickedOpen() {
    if (auto path = AskFileName(FigureFileDialog(win::FileDialogKind::Open))) LoadFigures(*path);
}

void CNovastarDlg::OnBnClickedSave() {
    if (auto path = AskFileName(FigureFileDialog(win::FileDialogKind::Save))) SaveFigures(*path);
}

void CNovastarDlg::LoadFigures(const std::string& path) {
    const win::FileHead file = win::ReadFileHead(path, kFigureFileHeadBytes);
    if (file.error) {
        ReportFileError(*file.error);
        return;
    }
    const DecodedFigureFile decoded =
        DecodeFigureFile(file.bytes.data(), file.bytes.size(), file.size);
    if (decoded.error) {
        ReportFileError("\"" + path + "\" is not a figure file: " + *decoded.error + ".");
        return;
    }

    ReplaceFigures(decoded.records);
    ShowFigureInPanel(false);
    // The "of" handler brings the set in line: at least one figure, at most 50, and Number
    // within the count.
    SetDlgItemInt(IDC_FIGURE_COUNT, decoded.count);
    SetCurrentFile(path);
}

void CNovastarDlg::SaveFigures(const std::string& path) {
    if (auto error = win::WriteWholeFile(path, EncodeFigureFile(m_figures)))
        ReportFileError(*error);
    else
        SetCurrentFile(path);
}
