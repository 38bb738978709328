#include "history/Recorder.h"

#include <chrono>
#include <optional>

namespace history {

namespace {

// Problems that may pass: the series wait and are tried again.
bool Passes(Problem problem) {
    return problem == Problem::Locked || problem == Problem::WriteFailed;
}

unsigned Bit(Problem problem) { return 1u << static_cast<unsigned>(problem); }

// How many names a side file may take: the usual one and a few in case others are taken.
constexpr int kSideNames = 4;

// A sentence's reason, to go in brackets inside another sentence.
std::string Bracketed(std::string reason) {
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) reason.pop_back();
    return reason.empty() ? "" : " (" + reason + ")";
}

}  // namespace

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string SidePath(const std::string& historyPath) {
    return FollowLinks(historyPath) + ".unsaved";
}

std::vector<std::string> SidePaths(const std::string& historyPath) {
    const std::string usual = SidePath(historyPath);
    std::vector<std::string> names{usual};
    for (int n = 2; n <= kSideNames; ++n) names.push_back(usual + "-" + std::to_string(n));
    return names;
}

Recorder::Recorder(const std::string& path, ProblemCallback onProblem, WrittenCallback onWritten,
                   int busyTimeoutMs, const std::atomic<bool>* ending)
    : m_path(path),
      m_busyTimeoutMs(busyTimeoutMs),
      m_ending(ending),
      m_onProblem(std::move(onProblem)),
      m_onWritten(std::move(onWritten)) {
    // A busy history is nothing to tell yet: no series has waited for it.
    const Status status = OpenStore();
    if (!Passes(status.problem)) Tell(status);
}

Recorder::~Recorder() {
    if (m_waiting.empty()) return;
    if (WriteWaiting().problem != Problem::None) KeepAside();
}

void Recorder::SeriesEnded(const SeriesRecord& record) {
    m_waiting.push_back({record, NowMs()});
    // Once the program is ending, the series still coming are written together, at the end.
    if (m_ending && *m_ending) return;
    const Status status = WriteWaiting();
    Tell(status);
    // Kept aside at once, so that a crash or a kill loses none of them.
    if (status.problem != Problem::None) KeepAside();
}

// Opens the history unless it is open or cannot be used; the problem when it is not open.
Status Recorder::OpenStore() {
    if (m_store || m_refusal.problem != Problem::None) return m_refusal;
    Store::Opened opened = Store::Open(m_path, Store::Mode::ReadWrite, m_busyTimeoutMs, m_ending);
    if (!opened.store) {
        if (!Passes(opened.status.problem)) m_refusal = opened.status;
        return opened.status;
    }
    m_store = std::move(opened.store);
    Tell(opened.status);  // a damaged file renamed aside
    AddKeptAside();
    return {};
}

Status Recorder::WriteWaiting() {
    Status status = OpenStore();
    if (status.problem == Problem::None) status = m_store->Append(m_waiting);
    // On a full disk the history's log may hold the room the side file needs: it is emptied,
    // and the history closed until the next series.
    if (status.problem == Problem::WriteFailed && m_store) {
        m_store->EmptyLog();
        m_store.reset();
    }
    if (status.problem == Problem::None) {
        m_waiting.clear();
        m_told &= ~Bit(Problem::Lost);
        if (m_onWritten) m_onWritten();
        // The history takes series again: those kept aside meanwhile join them.
        if (m_keptAside) AddKeptAside();
    }
    return status;
}

void Recorder::AddKeptAside() {
    std::size_t added = 0;
    for (const std::string& side : SidePaths(m_path)) {
        std::size_t n = 0;
        Tell(m_store->AddSideFile(side, &n));
        added += n;
    }
    m_keptAside = false;
    if (added > 0) {
        Tell({Problem::Merged, std::to_string(added) +
                                   " series that could not be written before were added to the "
                                   "training history " +
                                   m_path + "."});
    }
}

void Recorder::KeepAside() {
    const std::string count = std::to_string(m_waiting.size());
    // Nothing is made beside a device or a pipe.
    if (m_refusal.problem == Problem::NotAFile) {
        return Tell({Problem::Lost, count + " series could not be saved: the training history " +
                                        m_path +
                                        " is not a regular file, and no side file is made "
                                        "beside it."});
    }
    std::string reason = "no side file name is free";
    const std::optional<std::string> side = WriteSideFile(&reason);
    if (!side) {
        // Until the recorder ends, the series wait for the next try.
        Tell({Problem::Lost, count + " series could not be saved: neither the training history " +
                                 m_path + " nor the side file " + SidePath(m_path) +
                                 " could take them" + Bracketed(reason) + "."});
        // Should they be kept later, that is news again.
        m_told &= ~Bit(Problem::KeptAside);
        return;
    }
    const std::string usual = SidePath(m_path);
    const std::string instead = *side == usual ? "" : " (" + usual + " is left as it is)";
    Tell({Problem::KeptAside, count +
                                  " series could not be written to your training history, so "
                                  "they are kept in " +
                                  *side + instead +
                                  " and will be added once the history can take them. The "
                                  "history is " +
                                  m_path + "."});
    m_waiting.clear();
    m_keptAside = true;
    m_told &= ~Bit(Problem::Lost);
}

std::optional<std::string> Recorder::WriteSideFile(std::string* reason) {
    bool first = true;
    for (const std::string& side : SidePaths(m_path)) {
        // A link, a folder, a device or a pipe under the name is left alone.
        if (!FreeOrRegular(side)) continue;
        std::string setAside;
        const Status status = Store::KeepInSideFile(side, m_waiting, &setAside);
        if (!setAside.empty()) Tell({Problem::Corrupt, setAside});
        if (status.problem == Problem::None) return side;
        if (first) *reason = status.message;
        first = false;
        // A full disk takes no other name either; a file that cannot be read is passed over.
        if (status.problem == Problem::WriteFailed) break;
    }
    return std::nullopt;
}

void Recorder::Tell(const Status& status) {
    const unsigned bit = Bit(status.problem);
    if (status.problem == Problem::None || (m_told & bit)) return;
    m_told |= bit;
    if (m_onProblem) m_onProblem(status);
}

}  // namespace history
