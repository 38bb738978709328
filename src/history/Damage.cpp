/*
 * Finds out whose an SQLite file is and whether it is whole before anything is written to it.
 * OpenChecked opens the connection, installs the busy handler, asks ReadOwner and, for writing to
 * a file of ours, runs QuickCheck; connection and findings travel together in a Checked. When
 * SQLite reports damage, CloseDamaged drops the connection first and falls back on ReadHeader if
 * the owner was never read. AsidePath and MoveAside then give the damaged file and its logs a new
 * name.
 */
#include "history/Damage.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "history/Sqlite.h"

namespace history {

namespace {

// The files before the application id: a history of these versions has no id but is ours.
constexpr int kFirstVersionWithId = 3;

constexpr char kHeader[] = "SQLite format 3";  // with its NUL, the file's first 16 bytes

}  // namespace

// The buffer starts as zeros, so a file that is absent, unreadable or too short for the text
// matches nothing and both flags stay false.
Header ReadHeader(const std::string& path) {
    constexpr std::size_t kIdOffset = 68;
    std::ifstream file(path, std::ios::binary);
    unsigned char bytes[100] = {};
    file.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    Header header;
    header.database = std::memcmp(bytes, kHeader, sizeof kHeader) == 0;
    // SQLite stores header numbers with the high byte first, so the id is put together byte by
    // byte, whatever the machine's own order.
    const std::uint32_t id = std::uint32_t{bytes[kIdOffset]} << 24 |
                             std::uint32_t{bytes[kIdOffset + 1]} << 16 |
                             std::uint32_t{bytes[kIdOffset + 2]} << 8 | bytes[kIdOffset + 3];
    header.ours = header.database && file.gcount() == sizeof bytes &&
                  id == static_cast<std::uint32_t>(Store::kApplicationId);
    return header;
}

std::string AsidePath(const std::string& path) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string aside = path + ".damaged-" + stamp;
    // Two files found damaged within the same second would share a name: the second gets -2, the
    // next -3.
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = path + ".damaged-" + stamp + "-" + std::to_string(n);
    return aside;
}

bool MoveAside(const std::string& path, const std::string& aside) {
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) return false;
    // The suffix goes after the new name, so SQLite still finds the log with its database, and a
    // new history at the old path does not meet a log that is not its own.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (std::filesystem::exists(path + suffix))
            std::filesystem::rename(path + suffix, aside + suffix, error);
    }
    return true;
}

// On an error the owner is left as the caller set it, which is how CloseDamaged can tell that it
// was never read.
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
    // Two columns of each table must be there: a file without an id at version 2 is ours with 2 +
    // 2 = 4 of them, but foreign with 3.
    const bool earlier = *version >= 1 && *version < kFirstVersionWithId && contents.Int(1) == 4;
    *owner = empty || earlier ? Owner::Ours : Owner::Foreign;
    return SQLITE_OK;
}

int QuickCheck(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check(1)");
    const int rc = check.Step();
    if (rc != SQLITE_ROW) return rc;
    // A finding comes back as a row of text, not as an error, so it is turned into one here; a
    // step that fails keeps its own code.
    return check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// SQLite passes how often it has called for the same lock, so 0 starts the clock anew. Returning 0
// gives up and the statement fails as busy; 1 tries again. The hurry flag is read on each call, so
// setting it also shortens a wait already under way.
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

void OpenChecked(const std::string& path, Store::Mode mode, Store::BusyWait& wait,
                 Checked* checked) {
    const bool write = mode == Store::Mode::ReadWrite;
    const int flags = write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    *checked = Checked();
    // Kept even when opening failed: SQLite usually hands out a connection then too, and Checked
    // closes it.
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

Owner CloseDamaged(Checked* checked, const std::string& path) {
    // Read before the reset below, which swaps the connection into a temporary that closes it at
    // the end of the statement.
    const Owner owner = checked->owner;
    *checked = Checked();
    if (owner != Owner::Unknown) return owner;
    return ReadHeader(path).ours ? Owner::Ours : Owner::Unknown;
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path and lies in the current folder.
    return folder.empty() ? "." : folder.string();
}

}  // namespace history
