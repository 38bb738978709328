#pragma once
// The training history: every series of the games in one SQLite database file, written by any
// number of windows at once. The schema is versioned with PRAGMA user_version and brought up to
// date on opening; the journal is a write-ahead log, so readers never wait for a writer and
// writers wait for each other up to a busy timeout. Each series is written in one transaction.
//
// Each history carries this program's application id. A file this program cannot use is never
// written: a file that is not a database, another program's database (no application id, and
// neither empty nor a history of the versions before the id) or one of a newer schema stays
// byte for byte as it is. A damaged history is renamed aside by the first window that finds it,
// while the others wait, and a new one started in its place; when SQLite cannot read whose it
// is, the application id in the file's header tells. A history reached through symbolic links
// is the file they lead to.
//
// Only a regular file is a history: a folder, device or pipe named as one is left untouched, and
// nothing is made beside it.
//
// Series a history cannot take wait in a side file, a small database of their own replaced whole
// on each write, so that a full disk leaves the old side file as it was. A side file is opened
// only as a regular file, never through a symbolic link; one that cannot be read or is larger
// than any this program writes is renamed aside unread, never deleted. The series a history
// adopts from a side file are marked in it, so that a side file that could not be removed adds
// nothing the next time.
//
// Store.cpp holds the schema, opening and the queries; Sqlite.h the statements and transactions;
// Damage.h how a file is checked, set aside and locked; SideFile.cpp the side file.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/SeriesRecord.h"
#include "history/KindNames.h"
#include "history/SequenceNames.h"
#include "history/Status.h"

struct sqlite3;

namespace history {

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

// A series with the time it ended, in milliseconds since 1970 UTC.
struct EndedSeries {
    SeriesRecord record;
    std::int64_t endedAtMs;
};

struct StoredSeries {
    std::int64_t id;
    EndedSeries series;
};

class Store {
public:
    static constexpr int kSchemaVersion = 4;
    static constexpr std::int32_t kApplicationId = 0x56524C58;  // "VRLX"
    static constexpr int kBusyTimeoutMs = 5000;
    // How long a lock is waited for once the program is ending.
    static constexpr int kHurriedTimeoutMs = 100;
    // A side file holds at most this many bytes: a series of ten steps takes some 900 bytes,
    // far less than a page of 4 KiB, so this is 10,000 series at the least. A larger file is
    // not one of ours.
    static constexpr std::uint64_t kMaxSideFileBytes = 10000 * 4096;

    enum class Mode { ReadWrite, ReadOnly };
    struct Opened;

    // Opens the database, for writing creating it and its folder when missing and bringing its
    // schema up to date. Reading a missing file gives an empty history. The store is null when
    // the file cannot be used; with a damaged file renamed aside it comes with that status.
    // Once *hurry is set, every wait for a lock, this one's and later ones, is cut to
    // kHurriedTimeoutMs.
    static Opened Open(const std::string& path, Mode mode, int busyTimeoutMs = kBusyTimeoutMs,
                       const std::atomic<bool>* hurry = nullptr);

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Writes the series in one transaction: all of them or nothing.
    Status Append(const std::vector<EndedSeries>& series);
    Status Append(const SeriesRecord& record, std::int64_t endedAtMs) {
        return Append({{record, endedAtMs}});
    }
    // Adds every series waiting in the side file that this history has not adopted before, marks
    // them adopted and removes the file. An empty file is removed; one that cannot be read or is
    // too large is renamed aside; anything but a regular file is left alone. On a problem the
    // file stays.
    Status AddSideFile(const std::string& side, std::size_t* added);
    // Adds the series to the side file, replacing it whole: a failed write leaves the old file.
    // An old file that cannot be read, or is too large, is renamed aside first, and *setAside
    // says so; one that is not a regular file is refused.
    static Status KeepInSideFile(const std::string& side, const std::vector<EndedSeries>& series,
                                 std::string* setAside);
    // Writes the log back into the history and empties it, so that it holds no room on the disk
    // while the history is not written; waits for other windows' readers as for a lock.
    void EmptyLog();
    // Deletes the series with these ids and their steps, in one transaction: all or none. An id
    // that is not there is passed over.
    Status Delete(const std::vector<std::int64_t>& seriesIds);
    // Deletes every series and step, in one transaction.
    Status Clear();

    // The series of one sequence, oldest first; the unfinished ones only when asked.
    std::vector<SeriesSummary> ListSeries(GameSequence sequence, bool withUnfinished) const;
    // The steps of one series in the order they were played.
    std::vector<SeriesStep> Steps(std::int64_t seriesId) const;
    // Whole series with their steps, oldest first: of one sequence or of all.
    std::vector<StoredSeries> ReadSeries(std::optional<GameSequence> sequence,
                                         bool withUnfinished) const;

    // Waits for a lock: how long and whether to cut it short.
    struct BusyWait {
        int timeoutMs;
        const std::atomic<bool>* hurry;
        std::chrono::steady_clock::time_point since{};
    };

private:
    // Writes the series within the caller's transaction; SQLite's result.
    int Insert(const std::vector<EndedSeries>& series);
    static Opened OpenOnce(const std::string& path, Mode mode, int busyTimeoutMs,
                           const std::atomic<bool>* hurry);
    // A history in memory holding a copy of the file's bytes; none when they are not ours.
    static std::unique_ptr<Store> InMemory(std::vector<unsigned char> bytes);
    std::vector<unsigned char> Bytes() const;
    Store(sqlite3* db, std::unique_ptr<BusyWait> wait, int version)
        : m_db(db), m_wait(std::move(wait)), m_version(version) {}
    sqlite3* m_db;
    std::unique_ptr<BusyWait> m_wait;  // the busy handler's, for the connection's life
    int m_version;                     // an older file opened only for reading keeps its own
};

struct Store::Opened {
    std::unique_ptr<Store> store;
    Status status;
};

// The file a path leads to through symbolic links, the path itself when it is none.
std::string FollowLinks(const std::string& path);

// Whether nothing is at the path or a regular file is, the path itself looked at, not a link's
// target: the names a side file may be written under.
bool FreeOrRegular(const std::string& path);

}  // namespace history
