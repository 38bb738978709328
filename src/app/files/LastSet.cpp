// The last set kept: every change of the set by the user is written, at most once a second, to
// a file of the host's choosing, and once more when the window ends, so that a crash or an
// unsaved quit loses little. Animation alone writes nothing.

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
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), ignored);
    // Nobody asked for this file: a failure to keep it shows on the next reopening, not now.
    win::WriteWholeFile(*path, EncodeFigureFile(m_figures));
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
