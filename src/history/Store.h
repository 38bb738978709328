#pragma once
// The training history: every series of the games in one SQLite database file, written by any
// number of windows at once. The schema is versioned with PRAGMA user_version and brought up to
// date on opening; the journal is a write-ahead log, so readers never wait for a writer and
// writers wait for each other up to a busy timeout. Each series is written in one transaction.
//
// A file this program cannot use is never overwritten: a file that is not a database, or one of
// a newer schema, stays as it is and nothing is recorded; a damaged database is renamed aside
// (the status names where) and a new one started in its place.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/SeriesRecord.h"
#include "history/KindNames.h"

struct sqlite3;

namespace history {

enum class Problem {
    None,
    NotADatabase,  // the file exists and is something else; kept as it is
    Corrupt,       // a damaged database; renamed aside when opening
    NewerSchema,   // written by a newer program; kept as it is
    ReadOnly,      // the file or its folder cannot be written
    Locked,        // another process held the database longer than the busy timeout
    WriteFailed,   // the disk is full or the file system refused a write
    Failed,        // anything else: the message tells
};

struct Status {
    Problem problem = Problem::None;
    std::string message;  // a sentence for the user; empty without a problem
};

struct SeriesSummary {
    std::int64_t id;
    std::int64_t endedAtMs;  // milliseconds since 1970 UTC
    FigureKindName kind;
    bool diatonic;
    bool finished;
    std::int32_t stepCount;
    float total;  // NaN when a step's distance was (an absurd figure); stored as NULL
    std::string totalText;
};

// The mean distance of the steps that aimed at one figure point.
struct TargetMean {
    std::int32_t targetPoint;
    double meanDistance;
    std::int64_t count;
};

class Store {
public:
    static constexpr int kSchemaVersion = 2;
    static constexpr int kBusyTimeoutMs = 5000;

    enum class Mode { ReadWrite, ReadOnly };
    struct Opened;

    // Opens the database, for writing creating it and its folder when missing and bringing its
    // schema up to date. Reading a missing file gives an empty history. The store is null when
    // the file cannot be used; with a damaged file renamed aside it comes with that status.
    static Opened Open(const std::string& path, Mode mode, int busyTimeoutMs = kBusyTimeoutMs);

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Writes the series, ended at the given time, in one transaction: all of it or nothing.
    Status Append(const SeriesRecord& record, std::int64_t endedAtMs);

    // The series of one sequence, oldest first; the unfinished ones only when asked.
    std::vector<SeriesSummary> ListSeries(GameSequence sequence, bool withUnfinished) const;
    // The mean distance per target point over those series, in the order the sequence aims.
    std::vector<TargetMean> MeanDistanceByTarget(GameSequence sequence, bool withUnfinished) const;
    // The steps of one series in the order they were played.
    std::vector<SeriesStep> Steps(std::int64_t seriesId) const;

private:
    static Opened OpenOnce(const std::string& path, Mode mode, int busyTimeoutMs);
    explicit Store(sqlite3* db) : m_db(db) {}
    sqlite3* m_db;
};

struct Store::Opened {
    std::unique_ptr<Store> store;
    Status status;
};

// The name the database stores, also used in exports; KindNames.h has the figure kinds'.
const char* SequenceName(GameSequence sequence);

}  // namespace history
