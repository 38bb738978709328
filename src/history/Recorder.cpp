#include "history/Recorder.h"

#include <chrono>

namespace history {

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Recorder::Recorder(const std::string& path, ProblemCallback onProblem, WrittenCallback onWritten,
                   int busyTimeoutMs)
    : m_onProblem(std::move(onProblem)), m_onWritten(std::move(onWritten)) {
    Store::Opened opened = Store::Open(path, Store::Mode::ReadWrite, busyTimeoutMs);
    m_store = std::move(opened.store);
    Tell(opened.status);
}

void Recorder::SeriesEnded(const SeriesRecord& record) {
    if (!m_store) return;
    const Status status = m_store->Append(record, NowMs());
    Tell(status);
    if (status.problem == Problem::None && m_onWritten) m_onWritten();
}

void Recorder::Tell(const Status& status) {
    const unsigned bit = 1u << static_cast<unsigned>(status.problem);
    if (status.problem == Problem::None || (m_told & bit)) return;
    m_told |= bit;
    if (m_onProblem) m_onProblem(status);
}

}  // namespace history
