#pragma once
// The sink that records each series into the history as it ends, on the caller's thread. The
// store is opened when the recorder is made; a problem with it is told once per kind through
// the callback. No series is dropped: a series the history cannot take (another program's file,
// a newer version's, one too damaged to tell, one that may not be written, one kept busy past
// the timeout, a full disk) goes at once to a side file beside the history, which is added to
// the history as soon as it takes a series again, or at the next start. A series is told kept
// only once it is in the side file. Should no side file take it, the loss is told at once, and
// the series wait and are tried again with the next one and as the recorder ends. A history
// that is not a regular file gets no side file at all.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/SeriesRecord.h"
#include "history/Store.h"

namespace history {

class Recorder : public SeriesSink {
public:
    using ProblemCallback = std::function<void(const Status&)>;
    // Called after each series is in the file.
    using WrittenCallback = std::function<void()>;

    // Once *ending is set, waits for a lock are cut short: the program is ending.
    Recorder(const std::string& path, ProblemCallback onProblem, WrittenCallback onWritten = {},
             int busyTimeoutMs = Store::kBusyTimeoutMs, const std::atomic<bool>* ending = nullptr);
    // Writes what still waits, or keeps it in the side file.
    ~Recorder() override;

    void SeriesEnded(const SeriesRecord& record) override;

private:
    Status OpenStore();
    Status WriteWaiting();
    void AddKeptAside();
    // Moves the waiting series to a side file, or tells at once that none could take them.
    void KeepAside();
    // Writes the waiting series into the first side file that takes them: its name, or none
    // with the first reason why not.
    std::optional<std::string> WriteSideFile(std::string* reason);
    void Tell(const Status& status);

    std::string m_path;
    int m_busyTimeoutMs;
    const std::atomic<bool>* m_ending;
    ProblemCallback m_onProblem;
    WrittenCallback m_onWritten;
    std::unique_ptr<Store> m_store;
    Status m_refusal;                    // why the file cannot be used at all; none while it may
    std::vector<EndedSeries> m_waiting;  // ended, not yet in the file
    bool m_keptAside = false;            // series went to the side file since the history opened
    unsigned m_told = 0;                 // a bit per Problem already told
};

// The time now in milliseconds since 1970 UTC.
std::int64_t NowMs();

// Where series wait that the history could not take: beside it.
std::string SidePath(const std::string& historyPath);
// Every name a side file of the history may have, SidePath's first: the others are used while
// something that is not a regular file holds the first.
std::vector<std::string> SidePaths(const std::string& historyPath);

}  // namespace history
