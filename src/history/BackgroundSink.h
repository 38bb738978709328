#pragma once
// Hands each series to another sink on a thread of its own, so that a release never waits for
// the disk. The inner sink is made on that thread and lives there; its callbacks run there too.
// Destroying the sink writes what is still queued before it returns.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "games/SeriesRecord.h"

namespace history {

class BackgroundSink : public SeriesSink {
public:
    explicit BackgroundSink(std::function<std::unique_ptr<SeriesSink>()> makeSink);
    ~BackgroundSink() override;

    void SeriesEnded(const SeriesRecord& record) override;
    // Waits until every series handed over so far has reached the inner sink.
    void Drain();

private:
    void Run(const std::function<std::unique_ptr<SeriesSink>()>& makeSink);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<SeriesRecord> m_queue;
    bool m_busy = false;  // the worker is handing a series to the inner sink
    bool m_closing = false;
    std::thread m_worker;
};

}  // namespace history
