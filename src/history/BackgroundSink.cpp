/*
 * Finished series pass through one queue to a worker thread, which alone makes and uses the
 * recorder. SeriesEnded copies a series in and signals; Run takes them from the front, so their
 * order is kept. The destructor sets the flags, then joins the worker once the queue is empty.
 */
#include "history/BackgroundSink.h"

namespace history {

BackgroundSink::BackgroundSink(MakeRecorder makeRecorder)
    : m_worker([this, makeRecorder = std::move(makeRecorder)] { Run(makeRecorder); }) {}

BackgroundSink::~BackgroundSink() {
    m_ending = true;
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

void BackgroundSink::Run(const MakeRecorder& makeRecorder) {
    const std::unique_ptr<Recorder> sink = makeRecorder(&m_ending);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_closing || !m_queue.empty(); });
        if (m_queue.empty()) return;
        SeriesRecord record = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // Written without the lock, so that SeriesEnded can queue meanwhile; m_busy keeps Drain
        // waiting for the series already off the queue.
        lock.unlock();
        sink->SeriesEnded(record);
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

}  // namespace history
