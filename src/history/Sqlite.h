#pragma once
// SQLite for the training history: prepared statements that finalize themselves, transactions
// that roll back unless committed, and SQLite's result codes told as the history's problems.

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "history/Status.h"

namespace history {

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

// The problem a result code means; None for success.
Problem ProblemOf(int rc);

// The result code as a status naming the history's file; the connection's message when it has one.
Status StatusOf(int rc, sqlite3* db, const std::string& path);

int Exec(sqlite3* db, const char* sql);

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

// Reads a PRAGMA that gives one number.
int IntPragma(sqlite3* db, const char* sql, int* value);

}  // namespace history
