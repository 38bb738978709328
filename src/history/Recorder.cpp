#include "history/Recorder.h"

#include <chrono>
#include <filesystem>

namespace history {

namespace {

// Problems that may pass: the series wait and are tried again.
bool Passes(Problem problem) {
    return problem == Problem::Locked || problem == Problem::WriteFailed;
}

}  // namespace

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string SidePath(const std::string& historyPath) {
    return FollowLinks(historyPath) + ".unsaved";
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
    if (m_waiting.empty() || m_refusal.problem != Problem::None) return;
    if (WriteWaiting().problem != Problem::None) KeepAside();
}

void Recorder::SeriesEnded(const SeriesRecord& record) {
    m_waiting.push_back({record, NowMs()});
    // Once the program is ending, the series still coming are written together, at the end.
    if (m_ending && *m_ending) return;
    const Status status = WriteWaiting();
    if (m_refusal.problem != Problem::None) m_waiting.clear();
    Tell(status);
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
    MergeKeptAside();
    return {};
}

Status Recorder::WriteWaiting() {
    Status status = OpenStore();
    if (status.problem == Problem::None) status = m_store->Append(m_waiting);
    if (status.problem == Problem::None) {
        m_waiting.clear();
        if (m_onWritten) m_onWritten();
    }
    return status;
}

void Recorder::MergeKeptAside() {
    const std::string side = SidePath(m_path);
    std::error_code error;
    if (!std::filesystem::exists(side, error)) return;
    Store::Opened kept = Store::Open(side, Store::Mode::ReadWrite, m_busyTimeoutMs, m_ending);
    std::size_t moved = 0;
    const Status status = kept.store ? kept.store->MoveAllInto(*m_store, &moved) : kept.status;
    if (status.problem != Problem::None) {
        Tell(status);
    } else if (moved > 0) {
        Tell({Problem::Merged, std::to_string(moved) +
                                   " series that could not be written when Vorlix last ended "
                                   "were added to the training history " +
                                   m_path + "."});
    }
}

void Recorder::KeepAside() {
    const std::string side = SidePath(m_path);
    Store::Opened kept =
        Store::Open(side, Store::Mode::ReadWrite, Store::kHurriedTimeoutMs, m_ending);
    const Status status = kept.store ? kept.store->Append(m_waiting) : kept.status;
    const std::string count = std::to_string(m_waiting.size());
    if (status.problem == Problem::None) {
        Tell({Problem::KeptAside, count + " series could not be written to the training history " +
                                      m_path + "; they are kept in " + side +
                                      " and added at the next start."});
    } else {
        Tell({status.problem, count + " series could not be kept: " + status.message});
    }
}

void Recorder::Tell(const Status& status) {
    const unsigned bit = 1u << static_cast<unsigned>(status.problem);
    if (status.problem == Problem::None || (m_told & bit)) return;
    m_told |= bit;
    if (m_onProblem) m_onProblem(status);
}

}  // namespace history
