#include "history/Store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "history/Damage.h"
#include "history/Sqlite.h"
#include "win/FileAccess.h"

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
    // Version 3: each series' difficulty as it started; each step's times and the difficulty at
    // its release. Rows from before have NULL there.
    "ALTER TABLE series ADD COLUMN circle_size INTEGER;"
    "ALTER TABLE series ADD COLUMN rotate_speed INTEGER;"
    "ALTER TABLE series ADD COLUMN spin_speed_x INTEGER;"
    "ALTER TABLE series ADD COLUMN spin_speed_y INTEGER;"
    "ALTER TABLE series ADD COLUMN bounce_speed INTEGER;"
    "ALTER TABLE series ADD COLUMN core_speed_ms INTEGER;"
    "ALTER TABLE step ADD COLUMN time_ms INTEGER;"
    "ALTER TABLE step ADD COLUMN interval_ms INTEGER;"
    "ALTER TABLE step ADD COLUMN circle_size INTEGER;"
    "ALTER TABLE step ADD COLUMN rotate_speed INTEGER;"
    "ALTER TABLE step ADD COLUMN spin_speed_x INTEGER;"
    "ALTER TABLE step ADD COLUMN spin_speed_y INTEGER;"
    "ALTER TABLE step ADD COLUMN bounce_speed INTEGER;"
    "ALTER TABLE step ADD COLUMN core_speed_ms INTEGER;",
    // Version 4: the series adopted from side files, by when they ended and their id there, so
    // that a side file that could not be removed adds nothing the next time.
    "CREATE TABLE adopted("
    "  ended_at INTEGER NOT NULL,"
    "  side_id INTEGER NOT NULL,"
    "  PRIMARY KEY(ended_at, side_id)) WITHOUT ROWID;",
};

constexpr const char* kDifficultyColumns =
    "circle_size, rotate_speed, spin_speed_x, spin_speed_y, bounce_speed, core_speed_ms";
// In their place when a file older than the columns is only read.
constexpr const char* kNoDifficulty = "NULL, NULL, NULL, NULL, NULL, NULL";
constexpr const char* kTimeColumns = "time_ms, interval_ms";
constexpr const char* kNoTimes = "NULL, NULL";

// The steps first, so that none is left without its series whatever the connection's foreign keys.
constexpr const char* kDeleteAll = "DELETE FROM step; DELETE FROM series";

// Another window may be migrating the same file: the version is read again inside each step's
// transaction, and a step already taken is skipped.
int Migrate(sqlite3* db) {
    for (int next = 1; next <= Store::kSchemaVersion; ++next) {
        Transaction transaction(db);
        if (transaction.Began() != SQLITE_OK) return transaction.Began();
        int version = 0;
        int rc = IntPragma(db, "PRAGMA user_version", &version);
        if (rc != SQLITE_OK) return rc;
        if (version >= next) continue;
        rc = Exec(db, kMigrations[version]);
        // PRAGMA takes no bound values; the numbers are this program's own constants.
        const std::string mark =
            "PRAGMA user_version = " + std::to_string(version + 1) +
            "; PRAGMA application_id = " + std::to_string(Store::kApplicationId);
        if (rc == SQLITE_OK) rc = Exec(db, mark.c_str());
        if (rc == SQLITE_OK) rc = transaction.Commit();
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

using win::FolderLock;

void ReadDifficulty(const Statement& row, int first, std::optional<Difficulty>* difficulty) {
    if (!row.OptionalInt(first)) return;
    auto i32 = [&row, first](int i) { return static_cast<std::int32_t>(row.Int(first + i)); };
    *difficulty = Difficulty{i32(0), i32(1), i32(2), i32(3), i32(4), i32(5)};
}

void BindDifficulty(Statement& statement, int first, const std::optional<Difficulty>& d) {
    auto value = [&d](std::int32_t Difficulty::*field) {
        return d ? std::optional<std::int64_t>((*d).*field) : std::nullopt;
    };
    statement.Bind(first, value(&Difficulty::circleSize))
        .Bind(first + 1, value(&Difficulty::rotateSpeed))
        .Bind(first + 2, value(&Difficulty::spinSpeedX))
        .Bind(first + 3, value(&Difficulty::spinSpeedY))
        .Bind(first + 4, value(&Difficulty::bounceSpeed))
        .Bind(first + 5, value(&Difficulty::coreSpeedMs));
}

// A kind name the database never stores reads as the last kind.
FigureKindName StoredKind(const std::string& name) {
    return KindFromName(name).value_or(FigureKindName::Pentacle);
}

}  // namespace

std::string FollowLinks(const std::string& path) {
    std::filesystem::path file = path;
    std::error_code error;
    // A loop of links ends here too; SQLite then refuses the file.
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(file, error); ++hops) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file.string();
}

Store::Opened Store::Open(const std::string& path, Mode mode, int busyTimeoutMs,
                          const std::atomic<bool>* hurry) {
    const std::string file = FollowLinks(path);
    // SQLite would take a device's bytes for a database, write over them and put its journal
    // beside the device.
    struct stat st {};
    if (stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return {nullptr,
                {Problem::NotAFile, "The training history " + path +
                                        " is not a regular file but a folder, device or pipe; it "
                                        "is left as it is."}};
    }
    // A file that another window sets up at the same moment (switching it to WAL, recovering its
    // log) can be refused without SQLite waiting: try again until the timeout has passed.
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        Opened opened = OpenOnce(file, mode, busyTimeoutMs, hurry);
        const int limitMs = hurry && hurry->load() ? kHurriedTimeoutMs : busyTimeoutMs;
        if (opened.store || opened.status.problem != Problem::Locked ||
            std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(limitMs))
            return opened;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

Store::Opened Store::OpenOnce(const std::string& path, Mode mode, int busyTimeoutMs,
                              const std::atomic<bool>* hurry) {
    const bool write = mode == Mode::ReadWrite;
    if (write) {
        std::error_code ignored;
        std::filesystem::create_directories(FolderOf(path), ignored);
    } else if (!std::filesystem::exists(path)) {
        // Nothing recorded yet: an empty history in memory, so reading needs no file.
        return Open(":memory:", Mode::ReadWrite, busyTimeoutMs);
    }

    auto wait = std::make_unique<BusyWait>(BusyWait{busyTimeoutMs, hurry});
    Checked checked;
    Owner owner = Owner::Unknown;
    int damage = SQLITE_OK;
    {
        const FolderLock checking(FolderOf(path), FolderLock::Kind::Shared);
        OpenChecked(path, mode, *wait, &checked);
        if (ProblemOf(checked.rc) == Problem::Corrupt) {
            damage = checked.rc;
            owner = CloseDamaged(&checked, path);
        }
    }
    Status status;
    if (damage != SQLITE_OK) {
        // Another program's file, or one too damaged to tell, is never renamed.
        if (!write || owner != Owner::Ours) {
            if (ReadHeader(path).database) return {nullptr, StatusOf(damage, nullptr, path)};
            return {nullptr,
                    {Problem::NotADatabase,
                     "The training history " + path + " is not a database; it is left as it is."}};
        }
        // The first window to find the damage renames the file; the others wait here and then
        // find the new history in its place.
        const FolderLock renaming(FolderOf(path), FolderLock::Kind::Exclusive);
        OpenChecked(path, mode, *wait, &checked);
        if (ProblemOf(checked.rc) == Problem::Corrupt) {
            damage = checked.rc;
            if (CloseDamaged(&checked, path) != Owner::Ours)
                return {nullptr, StatusOf(damage, nullptr, path)};
            const std::string aside = AsidePath(path);
            if (!MoveAside(path, aside)) return {nullptr, StatusOf(damage, nullptr, path)};
            status = {Problem::Corrupt, "The training history " + path +
                                            " was damaged; it was moved to " + aside +
                                            " and a new history begun."};
            OpenChecked(path, mode, *wait, &checked);
        }
    }
    if (checked.rc == SQLITE_OK && checked.owner == Owner::Foreign) {
        return {nullptr,
                {Problem::Foreign,
                 "The file " + path +
                     " belongs to another program, it is not a Vorlix training history; it is "
                     "left as it is."}};
    }
    if (checked.rc == SQLITE_OK && checked.version > kSchemaVersion) {
        return {nullptr,
                {Problem::NewerSchema,
                 "The training history " + path +
                     " was written by a newer version of Vorlix; it is left as it is."}};
    }
    int rc = checked.rc;
    if (rc == SQLITE_OK && write) {
        // WAL: a window reading its statistics never blocks one that records.
        Statement wal(checked.db, "PRAGMA journal_mode = WAL");
        rc = wal.Step() == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(checked.db);
    }
    // Each series is written back from the log as it is committed and the log kept to one
    // series' size: a log left to grow takes the room that a full disk leaves for the side file.
    if (rc == SQLITE_OK && write)
        rc = Exec(checked.db, "PRAGMA wal_autocheckpoint = 1; PRAGMA journal_size_limit = 0");
    if (rc == SQLITE_OK && write && checked.version < kSchemaVersion) rc = Migrate(checked.db);
    if (rc != SQLITE_OK) return {nullptr, StatusOf(rc, checked.db, path)};
    Exec(checked.db, "PRAGMA foreign_keys = ON");
    const int version = write ? kSchemaVersion : checked.version;
    return {std::unique_ptr<Store>(new Store(checked.Release(), std::move(wait), version)), status};
}

Store::~Store() { sqlite3_close(m_db); }

Status Store::Append(const std::vector<EndedSeries>& all) {
    const std::string path = sqlite3_db_filename(m_db, "main");
    Transaction transaction(m_db);
    if (transaction.Began() != SQLITE_OK) return StatusOf(transaction.Began(), m_db, path);
    int rc = Insert(all);
    if (rc == SQLITE_OK) rc = transaction.Commit();
    return StatusOf(rc, m_db, path);
}

int Store::Insert(const std::vector<EndedSeries>& all) {
    Statement series(m_db, (std::string("INSERT INTO series(ended_at, sequence, kind, diatonic, "
                                        "finished, total, total_text, ") +
                            kDifficultyColumns + ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                               .c_str());
    Statement step(m_db, (std::string("INSERT INTO step(series_id, position, step, target_point, "
                                      "target_x, target_y, release_x, release_y, offset_x, "
                                      "offset_y, distance, ") +
                          kTimeColumns + ", " + kDifficultyColumns +
                          ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                             .c_str());
    for (const EndedSeries& ended : all) {
        const SeriesRecord& record = ended.record;
        series.Reset();
        series.Bind(1, ended.endedAtMs)
            .Bind(2, std::string(SequenceName(record.sequence)))
            .Bind(3, std::string(KindName(record.kind)))
            .Bind(4, std::int64_t{record.diatonic})
            .Bind(5, std::int64_t{record.finished})
            .Bind(6, static_cast<double>(record.total))
            .Bind(7, record.totalText);
        BindDifficulty(series, 8, record.difficulty);
        int rc = series.Step();
        if (rc != SQLITE_DONE) return rc;
        const std::int64_t id = sqlite3_last_insert_rowid(m_db);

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
                .Bind(11, static_cast<double>(s.distance))
                .Bind(12, s.timeMs)
                .Bind(13, s.intervalMs);
            BindDifficulty(step, 14, s.difficulty);
            rc = step.Step();
            if (rc != SQLITE_DONE) return rc;
        }
    }
    return SQLITE_OK;
}

std::unique_ptr<Store> Store::InMemory(std::vector<unsigned char> bytes) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(
        ":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Bytes 18 and 19 say how the file was journaled; a database in memory has no log.
    constexpr std::size_t kWriteVersion = 18;
    if (bytes.size() > kWriteVersion + 1) bytes[kWriteVersion] = bytes[kWriteVersion + 1] = 1;
    if (rc == SQLITE_OK && !bytes.empty()) {
        auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
        if (copy) std::memcpy(copy, bytes.data(), bytes.size());
        const auto size = static_cast<sqlite3_int64>(bytes.size());
        rc = copy ? sqlite3_deserialize(
                        db, "main", copy, size, size,
                        SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE)
                  : SQLITE_NOMEM;
    }
    Owner owner = Owner::Unknown;
    int version = 0;
    if (rc == SQLITE_OK) rc = ReadOwner(db, &owner, &version);
    if (rc == SQLITE_OK && (owner != Owner::Ours || version > kSchemaVersion)) rc = SQLITE_NOTADB;
    if (rc == SQLITE_OK) rc = QuickCheck(db);
    if (rc == SQLITE_OK) rc = Migrate(db);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    Exec(db, "PRAGMA foreign_keys = ON");
    return std::unique_ptr<Store>(new Store(db, nullptr, kSchemaVersion));
}

std::vector<unsigned char> Store::Bytes() const {
    sqlite3_int64 size = 0;
    unsigned char* data = sqlite3_serialize(m_db, "main", &size, 0);
    std::vector<unsigned char> bytes(data, data + (data ? size : 0));
    sqlite3_free(data);
    return bytes;
}

void Store::EmptyLog() { Exec(m_db, "PRAGMA wal_checkpoint(TRUNCATE)"); }

Status Store::Delete(const std::vector<std::int64_t>& seriesIds) {
    const std::string path = sqlite3_db_filename(m_db, "main");
    Transaction transaction(m_db);
    if (transaction.Began() != SQLITE_OK) return StatusOf(transaction.Began(), m_db, path);
    Statement steps(m_db, "DELETE FROM step WHERE series_id = ?");
    Statement series(m_db, "DELETE FROM series WHERE id = ?");
    for (std::int64_t id : seriesIds) {
        for (Statement* statement : {&steps, &series}) {
            statement->Reset();
            const int rc = statement->Bind(1, id).Step();
            if (rc != SQLITE_DONE) return StatusOf(rc, m_db, path);
        }
    }
    return StatusOf(transaction.Commit(), m_db, path);
}

Status Store::Clear() {
    const std::string path = sqlite3_db_filename(m_db, "main");
    Transaction transaction(m_db);
    if (transaction.Began() != SQLITE_OK) return StatusOf(transaction.Began(), m_db, path);
    int rc = Exec(m_db, kDeleteAll);
    if (rc == SQLITE_OK) rc = transaction.Commit();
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
        rows.push_back({list.Int(0), list.Int(1), StoredKind(list.Text(2)), list.Int(3) != 0,
                        list.Int(4) != 0, static_cast<std::int32_t>(list.Int(7)),
                        static_cast<float>(list.Real(5)), list.Text(6)});
    }
    return rows;
}

std::vector<SeriesStep> Store::Steps(std::int64_t seriesId) const {
    const bool timed = m_version >= 3;
    const std::string sql =
        std::string(
            "SELECT step, target_point, target_x, target_y, release_x, release_y, "
            "offset_x, offset_y, distance, ") +
        (timed ? kTimeColumns : kNoTimes) + ", " + (timed ? kDifficultyColumns : kNoDifficulty) +
        " FROM step WHERE series_id = ? ORDER BY position";
    Statement steps(m_db, sql.c_str());
    steps.Bind(1, seriesId);
    std::vector<SeriesStep> rows;
    auto i32 = [&steps](int i) { return static_cast<std::int32_t>(steps.Int(i)); };
    while (steps.Step() == SQLITE_ROW) {
        SeriesStep row{i32(0),           i32(1),           {steps.Real(2), steps.Real(3)},
                       {i32(4), i32(5)}, {i32(6), i32(7)}, static_cast<float>(steps.Real(8))};
        row.timeMs = steps.OptionalInt(9);
        row.intervalMs = steps.OptionalInt(10);
        ReadDifficulty(steps, 11, &row.difficulty);
        rows.push_back(row);
    }
    return rows;
}

std::vector<StoredSeries> Store::ReadSeries(std::optional<GameSequence> sequence,
                                            bool withUnfinished) const {
    const std::string sql =
        std::string(
            "SELECT id, ended_at, sequence, kind, diatonic, finished, total, total_text, ") +
        (m_version >= 3 ? kDifficultyColumns : kNoDifficulty) +
        " FROM series WHERE (sequence = ? OR ?) AND (finished OR ?) ORDER BY ended_at, id";
    Statement list(m_db, sql.c_str());
    list.Bind(1, std::string(sequence ? SequenceName(*sequence) : ""))
        .Bind(2, std::int64_t{!sequence})
        .Bind(3, std::int64_t{withUnfinished});
    std::vector<StoredSeries> rows;
    while (list.Step() == SQLITE_ROW) {
        StoredSeries row{list.Int(0), {SeriesRecord(), list.Int(1)}};
        SeriesRecord& r = row.series.record;
        r.sequence = SequenceFromName(list.Text(2)).value_or(GameSequence::Accuracy);
        r.kind = StoredKind(list.Text(3));
        r.diatonic = list.Int(4) != 0;
        r.finished = list.Int(5) != 0;
        r.total = static_cast<float>(list.Real(6));
        r.totalText = list.Text(7);
        ReadDifficulty(list, 8, &r.difficulty);
        rows.push_back(std::move(row));
    }
    for (StoredSeries& row : rows) row.series.record.steps = Steps(row.id);
    return rows;
}

}  // namespace history
