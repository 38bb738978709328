// The last set kept: every change of the set by the user is written, at most once a second, to
// a file of the host's choosing, and once more when the window ends, so that a crash or an
// unsaved quit loses little. Animation alone writes nothing. Windows share the file, and the most
// recent change wins whichever window ends last: the file's modification time is the time of
// the change it holds, and a window writes only a change at least as recent.

#include <filesystem>

#include "app/NovastarDlg.h"
#include "win/FileAccess.h"

namespace {

constexpr auto kLastSetInterval = std::chrono::seconds(1);

}  // namespace

void CNovastarDlg::KeepLastSet(bool now) {
    if (!m_lastSetDue) return;
    const std::optional<std::string> path = GetHost().LastSetPath();
    if (!path) return;
    const auto time = std::chrono::steady_clock::now();
    if (!now && time - m_lastSetWritten < kLastSetInterval) return;
    m_lastSetDue = false;
    m_lastSetWritten = time;
    const std::filesystem::path folder = std::filesystem::path(*path).parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Held while comparing and writing, so that two windows ending at once cannot both find
    // theirs the newer.
    const win::FolderLock writing(folder.string(), win::FolderLock::Kind::Exclusive);
    const auto kept = win::ModifiedAt(*path);
    if (kept && *kept > *m_setChangedAt) return;  // another window changed its set since
    // Nobody asked for this file: a failure to keep it shows on the next reopening, not now.
    win::WriteWholeFile(*path, EncodeFigureFile(m_figures), m_setChangedAt);
}

void CNovastarDlg::ReopenLastSet() {
    const std::optional<std::string> path = GetHost().LastSetPath();
    if (!path) return;
    const std::optional<DecodedFigureFile> file = ReadFigureFile(*path);
    if (!file) return;
    SetState before = CaptureState(m_history.Current());
    ShowOpenedFigures(*file);
    RecordStep("Reopen Last Set", "", std::move(before));
}
