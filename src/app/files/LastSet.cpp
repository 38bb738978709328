// The last set kept: every change of the set by the user is written, at most once a second, to
// a file of the host's choosing, and once more when the window ends, so that a crash or an
// unsaved quit loses little. Animation alone writes nothing. Windows share the file, and the most
// recent change wins whichever window ends last: the file's modification time is the time of
// the change it holds, and a window writes only a change at least as recent.
//
// The file is the program's own: whatever is at its name, a symbolic link too, is replaced, never
// written through. A file dated well ahead of the clock was dated by a clock since set back, or
// came back with a backup; it counts as older than any change, else no change would be kept
// until the clock caught up. A set that cannot be kept is told once a run, and a set reopened
// while none can be kept is said to be possibly old.

#include <filesystem>

#include "app/NovastarDlg.h"
#include "win/FileAccess.h"
#include "win/Translatable.h"

namespace {

constexpr auto kLastSetInterval = std::chrono::seconds(1);
// How far ahead of this clock another window's clock may run and still date its changes.
constexpr auto kClockLead = std::chrono::minutes(1);

// Whether the file holds a set changed after the change dated `changed`, as far as its time
// tells. The clock is read once the file's time is known.
bool HoldsNewerSet(const std::string& path, std::chrono::system_clock::time_point changed,
                   const win::Host& host) {
    const auto kept = win::ModifiedAt(path);
    const auto latest = host.TimeOfDay() + kClockLead;
    return kept && *kept > changed && *kept <= latest;
}

}  // namespace

void CNovastarDlg::KeepLastSet(bool now) {
    if (!m_lastSetDue) return;
    const std::optional<std::string> path = GetHost().LastSetPath();
    if (!path) return;
    const auto time = GetHost().SteadyTime();
    if (!now && m_lastSetWritten && time - *m_lastSetWritten < kLastSetInterval) return;
    m_lastSetDue = false;
    m_lastSetWritten = time;
    const std::filesystem::path folder = std::filesystem::path(*path).parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Held while comparing and writing, so that two windows ending at once cannot both find
    // theirs the newer.
    const win::FolderLock writing(folder.string(), win::FolderLock::Kind::Exclusive);
    if (HoldsNewerSet(*path, *m_setChangedAt, GetHost())) return;  // another window's is newer
    const auto error =
        win::ReplaceOwnFile(*path, EncodeFigureFile(m_animation.Figures()), m_setChangedAt);
    if (!error || m_lastSetFailed) return;
    m_lastSetFailed = true;
    ReportFileError(
        {"Vorlix cannot keep your set for Reopen Last Set; reopening it may bring "
         "back an older set.",
         *error});
}

void CNovastarDlg::ReopenLastSet() {
    const std::optional<std::string> path = GetHost().LastSetPath();
    if (!path) return;
    const std::optional<DecodedFigureFile> file = ReadFigureFile(*path);
    if (!file) return;
    // Changes made while the file could not be written were not kept in it. Saying so tells
    // too that this run keeps nothing there.
    const std::optional<std::string> problem = win::OwnFileProblem(*path);
    if (problem) m_lastSetFailed = true;
    SetState before = CaptureState(m_history.Current());
    ShowOpenedFigures(*file);
    RecordStep(TRANSLATABLE("Window", "Reopen Last Set"), "", std::move(before));
    if (problem)
        ReportFileError(
            {"The set reopened may be old: Vorlix cannot keep your set for Reopen "
             "Last Set.",
             "\"" + *path + "\" may be old. " + *problem});
}
