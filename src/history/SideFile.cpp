// The side file: series a history could not take, kept in a small database of their own until
// a history adopts them.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "history/Damage.h"
#include "history/Sqlite.h"
#include "history/Store.h"
#include "win/FileAccess.h"

namespace history {

namespace {

using win::FolderLock;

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

}  // namespace history
