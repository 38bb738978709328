#pragma once
// The sink that records each series into the history as it ends, on the caller's thread. The
// store is opened when the recorder is made; a problem with it is told once per kind through
// the callback, and recording goes on as far as the file allows (nothing is kept when it cannot
// be opened). The game never waits for more than the store's busy timeout.

#include <functional>
#include <memory>
#include <string>

#include "games/SeriesRecord.h"
#include "history/Store.h"

namespace history {

class Recorder : public SeriesSink {
public:
    using ProblemCallback = std::function<void(const Status&)>;
    // Called after each series is in the file.
    using WrittenCallback = std::function<void()>;

    Recorder(const std::string& path, ProblemCallback onProblem, WrittenCallback onWritten = {},
             int busyTimeoutMs = Store::kBusyTimeoutMs);

    void SeriesEnded(const SeriesRecord& record) override;

private:
    void Tell(const Status& status);

    std::unique_ptr<Store> m_store;
    ProblemCallback m_onProblem;
    WrittenCallback m_onWritten;
    unsigned m_told = 0;  // a bit per Problem already told
};

// The time now in milliseconds since 1970 UTC.
std::int64_t NowMs();

}  // namespace history
