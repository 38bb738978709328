#include "history/BackgroundSink.h"

namespace history {

BackgroundSink::BackgroundSink(std::function<std::unique_ptr<SeriesSink>()> makeSink)
    : m_worker([this, makeSink = std::move(makeSink)] { Run(makeSink); }) {}

BackgroundSink::~BackgroundSink() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

void BackgroundSink::SeriesEnded(const SeriesRecord& record) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(record);
    }
    m_changed.notify_all();
}

void BackgroundSink::Drain() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void BackgroundSink::Run(const std::function<std::unique_ptr<SeriesSink>()>& makeSink) {
    const std::unique_ptr<SeriesSink> sink = makeSink();
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_closing || !m_queue.empty(); });
        if (m_queue.empty()) return;
        SeriesRecord record = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        sink->SeriesEnded(record);
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace history
