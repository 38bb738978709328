#pragma once
// Opening a history file with care: whose it is and whether it is whole, found without writing
// to it; a damaged one of ours moved aside; and the waits and folder locks that keep the windows
// sharing a file out of each other's way meanwhile.

#include <sqlite3.h>

#include <string>
#include <utility>

#include "history/Store.h"

namespace history {

// What a file's header says about whose it is: SQLite's own bytes, read when SQLite cannot
// read them. Only for a file SQLite has refused: closing any descriptor of a file drops every
// lock this process holds on it, those of other connections to a good database included.
struct Header {
    bool database = false;  // begins as a database does
    bool ours = false;      // carries our application id
};

Header ReadHeader(const std::string& path);

// Where a damaged file goes: beside it, named after the time it was found.
std::string AsidePath(const std::string& path);

// Moves the database and its log files aside; false when the folder refuses.
bool MoveAside(const std::string& path, const std::string& aside);

enum class Owner { Unknown, Ours, Foreign };

// Whose file this is, from what can be read without writing: our application id; or no id
// with nothing in it yet; or no id with the tables of our versions before the id.
int ReadOwner(sqlite3* db, Owner* owner, int* version);

// Reads the whole file's structure: a damaged page shows here rather than mid-game.
int QuickCheck(sqlite3* db);

// SQLite's busy handler: waits in short sleeps until the timeout, or the hurried one.
int WaitWhileBusy(void* context, int count);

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
                 Checked* checked);

// Closes a connection to a file SQLite found damaged, before anyone may rename the file, and
// tells whose the file is: as SQLite read it, or else as its header says.
Owner CloseDamaged(Checked* checked, const std::string& path);

// The folder whose lock a file is opened under. Windows check a history under a shared lock on its
// folder and rename a damaged history under an exclusive one, so that no window has the damaged
// file open while it is renamed: SQLite, closing its last connection to a file, removes the file's
// log and index by their names, which by then would be the new history's.
std::string FolderOf(const std::string& path);

}  // namespace history
