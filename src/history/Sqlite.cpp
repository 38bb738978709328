/*
 * Turns SQLite result codes into the history's problems and user sentences, and runs SQL that
 * binds no values. StatusOf relies on ProblemOf for the kind, and Store acts on that kind, not on
 * the raw code.
 */
#include "history/Sqlite.h"

namespace history {

Problem ProblemOf(int rc) {
    // Extended codes keep the primary code in their low byte: SQLITE_IOERR_WRITE, 778, masks to
    // 10, SQLITE_IOERR.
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
        // Store::Open tries again only for this problem, until its time limit.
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

// db may be null, as for a damaged file in Store::OpenOnce; the detail is then SQLite's general
// text for rc.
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

// Runs every statement in sql, stopping at the first error; earlier ones stay done unless a
// surrounding transaction rolls back.
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int IntPragma(sqlite3* db, const char* sql, int* value) {
    Statement read(db, sql);
    const int rc = read.Step();
    // Without a row, *value keeps what the caller put there.
    if (rc == SQLITE_ROW) *value = static_cast<int>(read.Int(0));
    return rc == SQLITE_ROW ? SQLITE_OK : rc;
}

}  // namespace history
