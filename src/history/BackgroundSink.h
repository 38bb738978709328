#pragma once
// Hands each series to a recorder on a thread of its own, so that a release never waits for
// the disk. The recorder is made on that thread and lives there; its callbacks run there too.
// Destroying the sink writes what is still queued before it returns, in a hurry: a lock is
// waited for only briefly, and what it keeps out goes to the recorder's side file.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "history/Recorder.h"

namespace history {

class BackgroundSink : public SeriesSink {
public:
    // The recorder is given the flag that is set once the sink is ending.
    using MakeRecorder = std::function<std::unique_ptr<Recorder>(const std::atomic<bool>* ending)>;

    explicit BackgroundSink(MakeRecorder makeRecorder);
    ~BackgroundSink() override;

    void SeriesEnded(const SeriesRecord& record) override;
    // Waits until every series handed over so far has reached the recorder.
    void Drain();

private:
    void Run(const MakeRecorder& makeRecorder);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<SeriesRecord> m_queue;
    bool m_busy = false;  // the worker is handing a series to the recorder
    bool m_closing = false;
    std::atomic<bool> m_ending{false};
    std::thread m_worker;
};

}  // namespace history
