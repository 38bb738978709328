#include "history/Recorder.h"

#include <chrono>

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
    if (m_waiting.empty()) return;
    if (WriteWaiting().problem != Problem::None) KeepAside(true);
}

void Recorder::SeriesEnded(const SeriesRecord& record) {
    m_waiting.push_back({record, NowMs()});
    // Once the program is ending, the series still coming are written together, at the end.
    if (m_ending && *m_ending) return;
    const Status status = WriteWaiting();
    Tell(status);
    // Kept aside at once, so that a crash or a kill loses none of them.
    if (status.problem != Problem::None) KeepAside(false);
}

// Opens the history unless it is open or cannot be used; the problem when it is not open.
Status Recorder::OpenStore() {
    if (m_store || m_refusal.problem != Problem::None) return m_refusal;
    Store::Opened opened = Store::Open(m_path, Store::Mode::ReadWrite, m_busyTimeoutMs, m_ending);
    if (!opened.store) {
        if (Passes(opened.status.problem)) return opened.status;
        m_refusal = opened.status;
        // Said at once, so that the series played meanwhile need no word of their own.
        m_refusal.message =
            "Your training history cannot take new series, so the series you "
            "play are kept in " +
            SidePath(m_path) + " and will be added once it can. " + m_refusal.message;
        m_told |= 1u << static_cast<unsigned>(Problem::KeptAside);
        return m_refusal;
    }
    m_store = std::move(opened.store);
    Tell(opened.status);  // a damaged file renamed aside
    AddKeptAside();
    return {};
}

Status Recorder::WriteWaiting() {
    Status status = OpenStore();
    if (status.problem == Problem::None) status = m_store->Append(m_waiting);
    if (status.problem == Problem::None) {
        m_waiting.clear();
        if (m_onWritten) m_onWritten();
        // The history takes series again: those kept aside meanwhile join them.
        if (m_keptAside) AddKeptAside();
    }
    return status;
}

void Recorder::AddKeptAside() {
    std::size_t added = 0;
    const Status status = m_store->AddSideFile(SidePath(m_path), &added);
    m_keptAside = false;
    if (status.problem != Problem::None) {
        Tell(status);
    } else if (added > 0) {
        Tell({Problem::Merged, std::to_string(added) +
                                   " series that could not be written before were added to the "
                                   "training history " +
                                   m_path + "."});
    }
}

void Recorder::KeepAside(bool last) {
    const std::string side = SidePath(m_path);
    const Status status = Store::KeepInSideFile(side, m_waiting);
    const std::string count = std::to_string(m_waiting.size());
    // Until the recorder ends, series the side file could not take wait for the next try.
    if (status.problem != Problem::None && !last) return;
    if (status.problem == Problem::None) {
        m_keptAside = true;
        Tell({Problem::KeptAside, count +
                                      " series could not be written to your training "
                                      "history, so they are kept in " +
                                      side +
                                      " and will be added once the history can take them. "
                                      "The history is " +
                                      m_path + "."});
    } else {
        Tell({Problem::Lost, count + " series could not be saved: neither the training history " +
                                 m_path + " nor the side file " + side + " could take them. " +
                                 status.message});
    }
    m_waiting.clear();
}

void Recorder::Tell(const Status& status) {
    const unsigned bit = 1u << static_cast<unsigned>(status.problem);
    if (status.problem == Problem::None || (m_told & bit)) return;
    m_told |= bit;
    if (m_onProblem) m_onProblem(status);
}

}  // namespace history
