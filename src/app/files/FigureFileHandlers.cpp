// Open and Save: the whole figure set as one figure file. A file is checked whole, and the records
// a set keeps are read, before the set is touched; a save replaces the old file only once every
// byte is on disk. A file of more figures than a set holds opens with its first ones, and the
// user is told; saving over it asks first, since the rest would be lost.

#include <filesystem>

#include "app/NovastarDlg.h"
#include "model/FigureFile.h"
#include "resources/resource.h"
#include "win/FileAccess.h"
#include "win/Translatable.h"

using namespace res;

namespace {

win::FileDialogSpec FigureFileDialog(win::FileDialogKind kind) {
    return {kind, "vlx", "*.vlx", TRANSLATABLE("Window", "Vorlix Files (*.vlx)"), "*.vlx"};
}

// The file's name as a person knows it; the details name the whole path.
std::string Named(const std::string& path) {
    return "\u201C" + std::filesystem::path(path).filename().string() + "\u201D";
}

}  // namespace

void CNovastarDlg::OnBnClickedOpen() {
    if (auto path = AskFileName(FigureFileDialog(win::FileDialogKind::Open))) LoadFigures(*path);
}

void CNovastarDlg::OnBnClickedSave() {
    if (auto path = AskFileName(FigureFileDialog(win::FileDialogKind::Save))) SaveFigures(*path);
}

void CNovastarDlg::LoadFigures(const std::string& path) {
    const std::optional<DecodedFigureFile> file = ReadFigureFile(path);
    if (!file) return;
    SetState before = CaptureState(m_history.Current());
    ShowOpenedFigures(*file);
    RecordStep(TRANSLATABLE("Window", "Open"), "", std::move(before));
    FigureFileStored(path);
    if (file->count > static_cast<std::int32_t>(kMaxFigures)) {
        m_figureFileExcess = file->count;
        ReportFileError("Only the first " + std::to_string(kMaxFigures) + " figures of \"" + path +
                        "\" are shown. The file holds " + std::to_string(file->count) +
                        " figures, and a set holds at most " + std::to_string(kMaxFigures) + ".");
    }
}

std::optional<DecodedFigureFile> CNovastarDlg::ReadFigureFile(const std::string& path) {
    const win::FileHead file = win::ReadFileHead(path, kFigureFileHeadBytes);
    if (file.error) {
        ReportFileError({"Vorlix could not open " + Named(path) + ".", *file.error});
        return std::nullopt;
    }
    DecodedFigureFile decoded = DecodeFigureFile(file.bytes.data(), file.bytes.size(), file.size);
    if (decoded.error) {
        ReportFileError({Named(path) + " is not a Vorlix figure file.",
                         "\"" + path + "\" is not a figure file: " + *decoded.error + "."});
        return std::nullopt;
    }
    return decoded;
}

// An installed example is never written to: the set leaves the file it came from behind. As
// opened, it holds nothing to save.
bool CNovastarDlg::OpenExample(const std::string& path) {
    const std::optional<DecodedFigureFile> file = ReadFigureFile(path);
    if (!file) return false;
    SetState before = CaptureState(m_history.Current());
    ShowOpenedFigures(*file);
    RecordStep(TRANSLATABLE("Window", "Open Example"), "", std::move(before));
    m_figureFile.clear();
    m_history.MarkUnmodified();
    SetModified(false);
    return true;
}

void CNovastarDlg::ShowOpenedFigures(const DecodedFigureFile& file) {
    ReplaceFigures(file.records);
    ShowFigureInPanel(false);
    // The "of" handler brings the set in line: at least one figure, at most 50, and Number
    // within the count.
    SetDlgItemInt(IDC_FIGURE_COUNT, file.count);
    ShowControlsOfShownKind();
}

void CNovastarDlg::SaveFigures(const std::string& path) {
    if (auto error = win::WriteWholeFile(path, EncodeFigureFile(m_animation.Figures())))
        ReportFileError({"The figures could not be saved as " + Named(path) + ".", *error});
    else
        FigureFileStored(path);
}

void CNovastarDlg::SaveInPlace() {
    if (m_figureFile.empty()) {
        OnBnClickedSave();
        return;
    }
    if (m_figureFileExcess > 0 &&
        !AskToGoOn("Save over \"" + m_figureFile + "\" and lose all but its first " +
                   std::to_string(kMaxFigures) + " figures? The file holds " +
                   std::to_string(m_figureFileExcess) + " figures and only the first " +
                   std::to_string(kMaxFigures) + " are open. Save As keeps the file whole."))
        return;
    SaveFigures(m_figureFile);
}

void CNovastarDlg::FigureFileStored(const std::string& path) {
    m_figureFile = path;
    m_figureFileExcess = 0;
    SetCurrentFile(path);
    m_history.MarkUnmodified();
    SetModified(false);
}
