#include "history/Store.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

namespace history {

namespace {

// Each entry brings the schema from its index to the next version, in one transaction.
constexpr const char* kMigrations[Store::kSchemaVersion] = {
    // Version 1: the series and their steps. Sequence and kind are stored by name so that the
    // file reads well in other tools; a NaN distance or total is stored as NULL.
    "CREATE TABLE series("
    "  id INTEGER PRIMARY KEY,"
    "  ended_at INTEGER NOT NULL,"
    "  sequence TEXT NOT NULL,"
    "  kind TEXT NOT NULL,"
    "  diatonic INTEGER NOT NULL,"
    "  finished INTEGER NOT NULL,"
    "  total REAL,"
    "  total_text TEXT NOT NULL);"
    "CREATE TABLE step("
    "  series_id INTEGER NOT NULL REFERENCES series(id) ON DELETE CASCADE,"
    "  position INTEGER NOT NULL,"
    "  step INTEGER NOT NULL,"
    "  target_point INTEGER NOT NULL,"
    "  target_x REAL NOT NULL,"
    "  target_y REAL NOT NULL,"
    "  release_x INTEGER NOT NULL,"
    "  release_y INTEGER NOT NULL,"
    "  offset_x INTEGER NOT NULL,"
    "  offset_y INTEGER NOT NULL,"
    "  distance REAL,"
    "  PRIMARY KEY(series_id, position)) WITHOUT ROWID;",
    // Version 2: the statistics read one sequence in time order.
    "CREATE INDEX series_by_sequence ON series(sequence, ended_at);",
};

constexpr char kHeader[] = "SQLite format 3";  // with its NUL, the file's first 16 bytes

// A prepared statement that finalizes itself; values are bound, never written into the SQL.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Prepared() const { return m_rc; }
    Statement& Bind(int i, std::int64_t v) { return Check(sqlite3_bind_int64(m_stmt, i, v)); }
    Statement& Bind(int i, double v) {
        // SQLite would store NaN as NULL anyway; saying so keeps the rule in one place.
        return Check(std::isnan(v) ? sqlite3_bind_null(m_stmt, i)
                                   : sqlite3_bind_double(m_stmt, i, v));
    }
    Statement& Bind(int i, const std::string& v) {
        return Check(
            sqlite3_bind_text(m_stmt, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() {
        if (m_rc != SQLITE_OK) return m_rc;
        return sqlite3_step(m_stmt);
    }
    // Makes the statement ready for new values.
    void Reset() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    std::int64_t Int(int i) const { return sqlite3_column_int64(m_stmt, i); }
    double Real(int i) const {
        return sqlite3_column_type(m_stmt, i) == SQLITE_NULL
                   ? std::numeric_limits<double>::quiet_NaN()
                   : sqlite3_column_double(m_stmt, i);
    }
    std::string Text(int i) const {
        const unsigned char* text = sqlite3_column_text(m_stmt, i);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    Statement& Check(int rc) {
        if (m_rc == SQLITE_OK && rc != SQLITE_OK) m_rc = rc;
        return *this;
    }
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc;
};

Problem ProblemOf(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return Problem::None;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Problem::Corrupt;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return Problem::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Problem::Locked;
        case SQLITE_FULL:
        case SQLITE_IOERR:
            return Problem::WriteFailed;
        default:
            return Problem::Failed;
    }
}

Status StatusOf(int rc, sqlite3* db, const std::string& path) {
    const Problem problem = ProblemOf(rc);
    // The connection's own message names the table or file; it is gone after a rollback.
    const std::string detail =
        db && sqlite3_extended_errcode(db) == rc ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    switch (problem) {
        case Problem::None:
            return {};
        case Problem::Corrupt:
            return {problem, "The training history " + path + " is damaged (" + detail + ")."};
        case Problem::ReadOnly:
            return {problem, "The training history " + path +
                                 " cannot be written; nothing is recorded (" + detail + ")."};
        case Problem::Locked:
            return {problem, "The training history " + path +
                                 " was kept busy by another program; a series was not recorded."};
        case Problem::WriteFailed:
            return {problem, "The training history " + path +
                                 " could not be written: the disk may be full (" + detail + ")."};
        default:
            return {Problem::Failed,
                    "The training history " + path + " cannot be used (" + detail + ")."};
    }
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : m_db(db) { m_rc = Exec(db, "BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (m_rc == SQLITE_OK && !m_committed) Exec(m_db, "ROLLBACK");
    }
    int Began() const { return m_rc; }
    int Commit() {
        const int rc = Exec(m_db, "COMMIT");
        m_committed = rc == SQLITE_OK;
        return rc;
    }

private:
    sqlite3* m_db;
    int m_rc;
    bool m_committed = false;
};

// Whether the file begins as a database does. Only for a file SQLite has refused: closing any
// descriptor of a file drops every lock this process holds on it, those of other connections
// to a good database included.
bool HasDatabaseHeader(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char header[sizeof kHeader] = {};
    file.read(header, sizeof header);
    return std::memcmp(header, kHeader, sizeof kHeader) == 0;
}

// Where a damaged file goes: beside it, named after the time it was found.
std::string AsidePath(const std::string& path) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string aside = path + ".damaged-" + stamp;
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = path + ".damaged-" + stamp + "-" + std::to_string(n);
    return aside;
}

// Moves the database and its log files aside; false when the folder refuses.
bool MoveAside(const std::string& path, const std::string& aside) {
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (std::filesystem::exists(path + suffix))
            std::filesystem::rename(path + suffix, aside + suffix, error);
    }
    return true;
}

int SchemaVersion(sqlite3* db, int* version) {
    Statement read(db, "PRAGMA user_version");
    const int rc = read.Step();
    if (rc == SQLITE_ROW) *version = static_cast<int>(read.Int(0));
    return rc == SQLITE_ROW ? SQLITE_OK : rc;
}

// Reads the whole file's structure: a damaged page shows here rather than mid-game.
int QuickCheck(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check(1)");
    const int rc = check.Step();
    if (rc != SQLITE_ROW) return rc;
    return check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// Another window may be migrating the same file: the version is read again inside each step's
// transaction, and a step already taken is skipped.
int Migrate(sqlite3* db) {
    for (int next = 1; next <= Store::kSchemaVersion; ++next) {
        Transaction transaction(db);
        if (transaction.Began() != SQLITE_OK) return transaction.Began();
        int version = 0;
        int rc = SchemaVersion(db, &version);
        if (rc != SQLITE_OK) return rc;
        if (version >= next) continue;
        rc = Exec(db, kMigrations[version]);
        // PRAGMA takes no bound values; the number is this program's own constant.
        const std::string setVersion = "PRAGMA user_version = " + std::to_string(version + 1);
        if (rc == SQLITE_OK) rc = Exec(db, setVersion.c_str());
        if (rc == SQLITE_OK) rc = transaction.Commit();
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// Opens an existing or new file and checks it; nonzero SQLite codes for what went wrong.
int OpenChecked(const std::string& path, Store::Mode mode, int busyTimeoutMs, sqlite3** db,
                int* version) {
    const bool write = mode == Store::Mode::ReadWrite;
    const int flags = write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    int rc = sqlite3_open_v2(path.c_str(), db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(*db, 1);
    sqlite3_busy_timeout(*db, busyTimeoutMs);
    // SQLite opens a file it may not write for reading, without an error.
    if (write && sqlite3_db_readonly(*db, "main") == 1) return SQLITE_READONLY;
    rc = SchemaVersion(*db, version);
    if (rc == SQLITE_OK && write) rc = QuickCheck(*db);
    return rc;
}

}  // namespace

const char* SequenceName(GameSequence sequence) {
    switch (sequence) {
        case GameSequence::Accuracy:
            return "accuracy";
        case GameSequence::LawOfThree:
            return "law-of-three";
        case GameSequence::LawOfOctaves:
            return "law-of-octaves";
    }
    return "";
}

Store::Opened Store::Open(const std::string& path, Mode mode, int busyTimeoutMs) {
    // A file that another window sets up at the same moment (switching it to WAL, recovering its
    // log) can be refused without SQLite waiting: try again until the timeout has passed.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(busyTimeoutMs);
    for (;;) {
        Opened opened = OpenOnce(path, mode, busyTimeoutMs);
        if (opened.store || opened.status.problem != Problem::Locked ||
            std::chrono::steady_clock::now() >= deadline)
            return opened;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

Store::Opened Store::OpenOnce(const std::string& path, Mode mode, int busyTimeoutMs) {
    const bool write = mode == Mode::ReadWrite;
    if (write) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    } else if (!std::filesystem::exists(path)) {
        // Nothing recorded yet: an empty history in memory, so reading needs no file.
        return Open(":memory:", Mode::ReadWrite, busyTimeoutMs);
    }

    sqlite3* db = nullptr;
    int version = 0;
    int rc = OpenChecked(path, mode, busyTimeoutMs, &db, &version);
    Status status;
    if (ProblemOf(rc) == Problem::Corrupt) {
        sqlite3_close(db);
        db = nullptr;
        if (!HasDatabaseHeader(path)) {
            return {nullptr,
                    {Problem::NotADatabase,
                     "The training history " + path +
                         " is not a database; it is left as it is and nothing is "
                         "recorded."}};
        }
        const std::string aside = write ? AsidePath(path) : std::string();
        if (!write || !MoveAside(path, aside)) return {nullptr, StatusOf(rc, nullptr, path)};
        status = {Problem::Corrupt, "The training history " + path +
                                        " was damaged; it was moved to " + aside +
                                        " and a new history begun."};
        rc = OpenChecked(path, mode, busyTimeoutMs, &db, &version);
    }
    if (rc == SQLITE_OK && version > kSchemaVersion) {
        sqlite3_close(db);
        return {nullptr,
                {Problem::NewerSchema,
                 "The training history " + path +
                     " was written by a newer version of Vorlix; it is left as it is "
                     "and nothing is recorded."}};
    }
    if (rc == SQLITE_OK && write) {
        // WAL: a window reading its statistics never blocks one that records.
        Statement wal(db, "PRAGMA journal_mode = WAL");
        rc = wal.Step() == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(db);
    }
    if (rc == SQLITE_OK && write && version < kSchemaVersion) rc = Migrate(db);
    if (rc != SQLITE_OK) {
        Status failed = StatusOf(rc, db, path);
        sqlite3_close(db);
        return {nullptr, failed};
    }
    Exec(db, "PRAGMA foreign_keys = ON");
    return {std::unique_ptr<Store>(new Store(db)), status};
}

Store::~Store() { sqlite3_close(m_db); }

Status Store::Append(const SeriesRecord& record, std::int64_t endedAtMs) {
    const std::string path = sqlite3_db_filename(m_db, "main");
    Transaction transaction(m_db);
    if (transaction.Began() != SQLITE_OK) return StatusOf(transaction.Began(), m_db, path);

    Statement series(m_db,
                     "INSERT INTO series(ended_at, sequence, kind, diatonic, finished, total, "
                     "total_text) VALUES(?, ?, ?, ?, ?, ?, ?)");
    series.Bind(1, endedAtMs)
        .Bind(2, std::string(SequenceName(record.sequence)))
        .Bind(3, std::string(KindName(record.kind)))
        .Bind(4, std::int64_t{record.diatonic})
        .Bind(5, std::int64_t{record.finished})
        .Bind(6, static_cast<double>(record.total))
        .Bind(7, record.totalText);
    int rc = series.Step();
    if (rc != SQLITE_DONE) return StatusOf(rc, m_db, path);
    const std::int64_t id = sqlite3_last_insert_rowid(m_db);

    Statement step(m_db,
                   "INSERT INTO step(series_id, position, step, target_point, target_x, target_y, "
                   "release_x, release_y, offset_x, offset_y, distance) "
                   "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (std::size_t i = 0; i < record.steps.size(); ++i) {
        const SeriesStep& s = record.steps[i];
        step.Reset();
        step.Bind(1, id)
            .Bind(2, static_cast<std::int64_t>(i))
            .Bind(3, std::int64_t{s.step})
            .Bind(4, std::int64_t{s.targetPoint})
            .Bind(5, s.target.x)
            .Bind(6, s.target.y)
            .Bind(7, std::int64_t{s.release.x})
            .Bind(8, std::int64_t{s.release.y})
            .Bind(9, std::int64_t{s.offset.x})
            .Bind(10, std::int64_t{s.offset.y})
            .Bind(11, static_cast<double>(s.distance));
        rc = step.Step();
        if (rc != SQLITE_DONE) return StatusOf(rc, m_db, path);
    }
    rc = transaction.Commit();
    return StatusOf(rc, m_db, path);
}

std::vector<SeriesSummary> Store::ListSeries(GameSequence sequence, bool withUnfinished) const {
    Statement list(m_db,
                   "SELECT id, ended_at, kind, diatonic, finished, total, total_text, "
                   "(SELECT count(*) FROM step WHERE series_id = series.id) "
                   "FROM series WHERE sequence = ? AND (finished OR ?) ORDER BY ended_at, id");
    list.Bind(1, std::string(SequenceName(sequence))).Bind(2, std::int64_t{withUnfinished});
    std::vector<SeriesSummary> rows;
    while (list.Step() == SQLITE_ROW) {
        const FigureKindName kind = KindFromName(list.Text(2)).value_or(FigureKindName::Pentacle);
        rows.push_back({list.Int(0), list.Int(1), kind, list.Int(3) != 0, list.Int(4) != 0,
                        static_cast<std::int32_t>(list.Int(7)), static_cast<float>(list.Real(5)),
                        list.Text(6)});
    }
    return rows;
}

std::vector<TargetMean> Store::MeanDistanceByTarget(GameSequence sequence,
                                                    bool withUnfinished) const {
    Statement means(m_db,
                    "SELECT step.target_point, avg(step.distance), count(step.distance) "
                    "FROM step JOIN series ON series.id = step.series_id "
                    "WHERE series.sequence = ? AND (series.finished OR ?) "
                    "GROUP BY step.target_point ORDER BY min(step.step)");
    means.Bind(1, std::string(SequenceName(sequence))).Bind(2, std::int64_t{withUnfinished});
    std::vector<TargetMean> rows;
    while (means.Step() == SQLITE_ROW)
        rows.push_back({static_cast<std::int32_t>(means.Int(0)), means.Real(1), means.Int(2)});
    return rows;
}

std::vector<SeriesStep> Store::Steps(std::int64_t seriesId) const {
    Statement steps(m_db,
                    "SELECT step, target_point, target_x, target_y, release_x, release_y, "
                    "offset_x, offset_y, distance FROM step WHERE series_id = ? ORDER BY position");
    steps.Bind(1, seriesId);
    std::vector<SeriesStep> rows;
    auto i32 = [&steps](int i) { return static_cast<std::int32_t>(steps.Int(i)); };
    while (steps.Step() == SQLITE_ROW) {
        rows.push_back({i32(0),
                        i32(1),
                        {steps.Real(2), steps.Real(3)},
                        {i32(4), i32(5)},
                        {i32(6), i32(7)},
                        static_cast<float>(steps.Real(8))});
    }
    return rows;
}

}  // namespace history
