#include "history/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
#include <utility>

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

// The files before the application id: a history of these versions has no id but is ours.
constexpr int kFirstVersionWithId = 3;

constexpr const char* kDifficultyColumns =
    "circle_size, rotate_speed, spin_speed_x, spin_speed_y, bounce_speed, core_speed_ms";
// In their place when a file older than the columns is only read.
constexpr const char* kNoDifficulty = "NULL, NULL, NULL, NULL, NULL, NULL";
constexpr const char* kTimeColumns = "time_ms, interval_ms";
constexpr const char* kNoTimes = "NULL, NULL";

// The steps first, so that none is left without its series whatever the connection's foreign keys.
constexpr const char* kDeleteAll = "DELETE FROM step; DELETE FROM series";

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
    template <typename T>
    Statement& Bind(int i, const std::optional<T>& v) {
        return v ? Bind(i, *v) : Check(sqlite3_bind_null(m_stmt, i));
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
    std::optional<std::int64_t> OptionalInt(int i) const {
        if (sqlite3_column_type(m_stmt, i) == SQLITE_NULL) return std::nullopt;
        return Int(i);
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
            return {problem,
                    "The training history " + path + " cannot be written (" + detail + ")."};
        case Problem::Locked:
            return {problem, "The training history " + path +
                                 " is kept busy by another program; the series waits and is "
                                 "written once the history is free."};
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

// What a file's header says about whose it is: SQLite's own bytes, read when SQLite cannot
// read them. Only for a file SQLite has refused: closing any descriptor of a file drops every
// lock this process holds on it, those of other connections to a good database included.
struct Header {
    bool database = false;  // begins as a database does
    bool ours = false;      // carries our application id
};

Header ReadHeader(const std::string& path) {
    constexpr std::size_t kIdOffset = 68;
    std::ifstream file(path, std::ios::binary);
    unsigned char bytes[100] = {};
    file.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    Header header;
    header.database = std::memcmp(bytes, kHeader, sizeof kHeader) == 0;
    const std::uint32_t id = std::uint32_t{bytes[kIdOffset]} << 24 |
                             std::uint32_t{bytes[kIdOffset + 1]} << 16 |
                             std::uint32_t{bytes[kIdOffset + 2]} << 8 | bytes[kIdOffset + 3];
    header.ours = header.database && file.gcount() == sizeof bytes &&
                  id == static_cast<std::uint32_t>(Store::kApplicationId);
    return header;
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

int IntPragma(sqlite3* db, const char* sql, int* value) {
    Statement read(db, sql);
    const int rc = read.Step();
    if (rc == SQLITE_ROW) *value = static_cast<int>(read.Int(0));
    return rc == SQLITE_ROW ? SQLITE_OK : rc;
}

enum class Owner { Unknown, Ours, Foreign };

// Whose file this is, from what can be read without writing: our application id; or no id
// with nothing in it yet; or no id with the tables of our versions before the id.
int ReadOwner(sqlite3* db, Owner* owner, int* version) {
    int id = 0;
    int rc = IntPragma(db, "PRAGMA application_id", &id);
    if (rc == SQLITE_OK) rc = IntPragma(db, "PRAGMA user_version", version);
    if (rc != SQLITE_OK) return rc;
    if (id != 0) {
        *owner = id == Store::kApplicationId ? Owner::Ours : Owner::Foreign;
        return SQLITE_OK;
    }
    Statement contents(db,
                       "SELECT (SELECT count(*) FROM sqlite_master),"
                       " (SELECT count(*) FROM pragma_table_info('series')"
                       "   WHERE name IN ('ended_at', 'total_text')) +"
                       " (SELECT count(*) FROM pragma_table_info('step')"
                       "   WHERE name IN ('offset_x', 'distance'))");
    rc = contents.Step();
    if (rc != SQLITE_ROW) return rc;
    const bool empty = contents.Int(0) == 0 && *version == 0;
    const bool earlier = *version >= 1 && *version < kFirstVersionWithId && contents.Int(1) == 4;
    *owner = empty || earlier ? Owner::Ours : Owner::Foreign;
    return SQLITE_OK;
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

// SQLite's busy handler: waits in short sleeps until the timeout, or the hurried one.
int WaitWhileBusy(void* context, int count) {
    auto* wait = static_cast<Store::BusyWait*>(context);
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) wait->since = now;
    int limitMs = wait->timeoutMs;
    if (wait->hurry && wait->hurry->load()) limitMs = std::min(limitMs, Store::kHurriedTimeoutMs);
    if (now - wait->since >= std::chrono::milliseconds(limitMs)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(count < 20 ? 1 : 5));
    return 1;
}

// An open connection and what was found about its file.
struct Checked {
    Checked() = default;
    Checked(const Checked&) = delete;
    Checked& operator=(Checked&& o) {
        std::swap(db, o.db);
        rc = o.rc;
        owner = o.owner;
        version = o.version;
        return *this;
    }
    ~Checked() { sqlite3_close(db); }
    sqlite3* Release() { return std::exchange(db, nullptr); }

    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    Owner owner = Owner::Unknown;
    int version = 0;
};

// Opens an existing or new file and finds whose it is, and for writing whether it is whole,
// without writing to it.
void OpenChecked(const std::string& path, Store::Mode mode, Store::BusyWait& wait,
                 Checked* checked) {
    const bool write = mode == Store::Mode::ReadWrite;
    const int flags = write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    *checked = Checked();
    checked->db = db;
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_handler(db, WaitWhileBusy, &wait);
        // SQLite opens a file it may not write for reading, without an error.
        if (write && sqlite3_db_readonly(db, "main") == 1) rc = SQLITE_READONLY;
    }
    if (rc == SQLITE_OK) {
        // One snapshot: another window may be setting the file up between the reads.
        rc = Exec(db, "BEGIN");
        if (rc == SQLITE_OK) rc = ReadOwner(db, &checked->owner, &checked->version);
        Exec(db, "COMMIT");
    }
    if (rc == SQLITE_OK && write && checked->owner == Owner::Ours) rc = QuickCheck(db);
    checked->rc = rc;
}

// Closes a connection to a file SQLite found damaged, before anyone may rename the file, and
// tells whose the file is: as SQLite read it, or else as its header says.
Owner CloseDamaged(Checked* checked, const std::string& path) {
    const Owner owner = checked->owner;
    *checked = Checked();
    if (owner != Owner::Unknown) return owner;
    return ReadHeader(path).ours ? Owner::Ours : Owner::Unknown;
}

// Windows check a history under a shared lock on its folder and rename a damaged history under
// an exclusive one, so that no window has the damaged file open while it is renamed: SQLite,
// closing its last connection to a file, removes the file's log and index by their names, which
// by then would be the new history's.
using win::FolderLock;

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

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

// What a side file holds: read only from a regular file reached without a symbolic link, and
// only up to the largest this program writes.
struct SideBytes {
    enum class Kind { Missing, NotAFile, TooLarge, Failed, Read } kind;
    std::vector<unsigned char> bytes;
    std::string reason;  // why it could not be read
};

SideBytes ReadSideFile(const std::string& path) {
    struct stat st {};
    // Looked at before opening: opening a device may already do something.
    if (lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {SideBytes::Kind::Missing, {}, {}};
        return {SideBytes::Kind::Failed, {}, std::strerror(errno)};
    }
    if (!S_ISREG(st.st_mode)) return {SideBytes::Kind::NotAFile, {}, {}};
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {SideBytes::Kind::Missing, {}, {}};
        if (errno == ELOOP) return {SideBytes::Kind::NotAFile, {}, {}};
        return {SideBytes::Kind::Failed, {}, std::strerror(errno)};
    }
    SideBytes file{SideBytes::Kind::Read, {}, {}};
    // Replaced since it was looked at: looked at again through what was opened.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        file.kind = SideBytes::Kind::NotAFile;
    } else if (static_cast<std::uint64_t>(st.st_size) > Store::kMaxSideFileBytes) {
        file.kind = SideBytes::Kind::TooLarge;
    } else {
        unsigned char buffer[65536];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                file = {SideBytes::Kind::Failed, {}, std::strerror(errno)};
                break;
            }
            if (n == 0) break;
            file.bytes.insert(file.bytes.end(), buffer, buffer + n);
            // Grown since it was measured: as large as none of ours.
            if (file.bytes.size() > Store::kMaxSideFileBytes) {
                file = {SideBytes::Kind::TooLarge, {}, {}};
                break;
            }
        }
    }
    close(fd);
    return file;
}

// Renames a side file that cannot be read or is too large, as a damaged history is: what it
// holds stays, under a name no window takes it for a side file by.
Status SetAside(const std::string& side, SideBytes::Kind kind) {
    const std::string aside = AsidePath(side);
    const std::string what = kind == SideBytes::Kind::TooLarge ? " is larger than any Vorlix writes"
                                                               : " cannot be read as kept series";
    if (!MoveAside(side, aside))
        return {Problem::Failed, "The side file " + side + what +
                                     ", and it cannot be moved aside; it is left as it is."};
    return {Problem::Corrupt, "The side file " + side + what + "; it was moved to " + aside + "."};
}

}  // namespace

bool FreeOrRegular(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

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

Status Store::AddSideFile(const std::string& side, std::size_t* added) {
    *added = 0;
    // Held until the series are here and the file gone, so that no other window adds them too.
    const FolderLock adding(FolderOf(side), FolderLock::Kind::Exclusive);
    const SideBytes file = ReadSideFile(side);
    if (file.kind == SideBytes::Kind::Missing || file.kind == SideBytes::Kind::NotAFile) return {};
    if (file.kind == SideBytes::Kind::Failed)
        return {Problem::Failed, "The side file " + side + " cannot be read (" + file.reason +
                                     "); it is left as it is."};
    const std::unique_ptr<Store> kept =
        file.kind == SideBytes::Kind::Read ? InMemory(file.bytes) : nullptr;
    if (!kept) return SetAside(side, file.kind);

    const std::string path = sqlite3_db_filename(m_db, "main");
    Transaction transaction(m_db);
    if (transaction.Began() != SQLITE_OK) return StatusOf(transaction.Began(), m_db, path);
    Statement mark(m_db, "INSERT OR IGNORE INTO adopted(ended_at, side_id) VALUES(?, ?)");
    std::vector<EndedSeries> fresh;
    int rc = SQLITE_OK;
    for (StoredSeries& stored : kept->ReadSeries(std::nullopt, true)) {
        mark.Reset();
        rc = mark.Bind(1, stored.series.endedAtMs).Bind(2, stored.id).Step();
        if (rc != SQLITE_DONE) break;
        rc = SQLITE_OK;
        // Marked already: an earlier start added it.
        if (sqlite3_changes(m_db) == 1) fresh.push_back(std::move(stored.series));
    }
    if (rc == SQLITE_OK) rc = Insert(fresh);
    if (rc == SQLITE_OK) rc = transaction.Commit();
    if (rc != SQLITE_OK) return StatusOf(rc, m_db, path);
    *added = fresh.size();

    std::error_code error;
    std::filesystem::remove(side, error);
    // Still there, the file adds nothing the next time; said once, as its series come in.
    if (error && !fresh.empty())
        return {Problem::Failed, "The series kept in " + side +
                                     " were added to the training history, but the file could "
                                     "not be removed (" +
                                     error.message() + ")."};
    return {};
}

Status Store::KeepInSideFile(const std::string& side, const std::vector<EndedSeries>& series,
                             std::string* setAside) {
    const FolderLock keeping(FolderOf(side), FolderLock::Kind::Exclusive);
    const SideBytes file = ReadSideFile(side);
    if (file.kind == SideBytes::Kind::NotAFile)
        return {Problem::Failed, "The side file " + side + " is not a regular file."};
    if (file.kind == SideBytes::Kind::Failed)
        return {Problem::Failed,
                "The side file " + side + " cannot be read (" + file.reason + ")."};
    std::unique_ptr<Store> kept =
        file.kind == SideBytes::Kind::Read ? InMemory(file.bytes) : nullptr;
    if (!kept && file.kind != SideBytes::Kind::Missing) {
        // Its series, if any, stay in it where it was set aside.
        const Status aside = SetAside(side, file.kind);
        if (aside.problem == Problem::Failed) return aside;
        *setAside = aside.message;
    }
    if (!kept) kept = InMemory({});
    if (!kept) return {Problem::Failed, "The side file " + side + " cannot be made."};
    const Status added = kept->Append(series);
    if (added.problem != Problem::None) return added;
    const std::vector<unsigned char> bytes = kept->Bytes();
    if (bytes.size() > kMaxSideFileBytes)
        return {Problem::WriteFailed, "The side file " + side + " is full."};
    if (auto error = win::WriteWholeFile(side, bytes)) return {Problem::WriteFailed, *error};
    return {};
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
