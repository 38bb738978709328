#pragma once
// File access for the program's documents, careful as a trusted editor is. A read opens only a
// regular file, without ever waiting on a pipe or device, and reads no more of it than asked. A
// save writes a complete copy beside the target, flushes it to disk and only then puts it in the
// target's place, so a failed or killed save leaves the old file exactly as it was. Failures come
// back as a sentence for the user that names the file and what is wrong.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace win {

struct FileHead {
    std::vector<unsigned char> bytes;  // the file's first bytes, as many as asked for or it has
    std::uint64_t size = 0;            // the whole file's size; the length read when it shrank
    std::optional<std::string> error;  // e.g. Cannot open "/x/y.vlx": No such file or directory.
};

// Reads at most maxBytes from the start of a regular file and measures the rest; a folder, pipe,
// device or socket is refused without being read.
FileHead ReadFileHead(const std::string& path, std::size_t maxBytes);

// Replaces the file whole with the bytes, or leaves it untouched and returns why not. A symbolic
// link is followed and stays. A file the user may not write is refused. The new file keeps the
// old one's mode, owner, group, extended attributes and access control list; when it could not
// keep them, or the file has other hard links, the bytes are written into the file itself once a
// complete copy is safely on disk. Given a time, the new file carries it as its modification
// time from the moment it takes the old one's place.
std::optional<std::string> WriteWholeFile(
    const std::string& path, const std::vector<unsigned char>& bytes,
    std::optional<std::chrono::system_clock::time_point> modified = std::nullopt);

// While true, copies take a hidden name from the start, as on file systems without unnamed files
// (FUSE); for the tests of that way.
void NameCopiesFromTheStart(bool named);

// Replaces a file of the program's own whole, as WriteWholeFile does a document, except that
// whatever is at its name, a symbolic link too, is replaced and never followed or written
// through, and that nothing of the old file is kept: the new one gets the permissions any new
// file gets.
std::optional<std::string> ReplaceOwnFile(
    const std::string& path, const std::vector<unsigned char>& bytes,
    std::optional<std::chrono::system_clock::time_point> modified = std::nullopt);

// Why ReplaceOwnFile could not replace the file now, without trying; none when it could.
std::optional<std::string> OwnFileProblem(const std::string& path);

// When what is at the name was last modified, a symbolic link itself rather than its target;
// none when there is nothing to ask.
std::optional<std::chrono::system_clock::time_point> ModifiedAt(const std::string& path);

// An advisory lock on a folder, held for the object's life, shared or exclusive; it waits for
// the lock. Processes that share a file in the folder agree through it on who may check, rename
// or replace the file. It is on the folder, not the file: closing any descriptor of a file drops
// every lock the process holds on it, SQLite's included. A folder that cannot be opened is not
// locked.
class FolderLock {
public:
    enum class Kind { Shared, Exclusive };
    FolderLock(const std::string& folder, Kind kind);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_fd;
};

// A file written piece by piece, as a recording is, with the same care as WriteWholeFile: the
// pieces go into an unnamed copy beside the target, which takes the target's place only on
// Commit. Dropped before that, by an error, a cancel or a kill, it leaves the target as it was
// and no copy behind. Its reasons are for the caller's own sentence: "No space left on device".
class StreamedFile {
public:
    // Checks that the target may be written and opens the copy; Problem() says why not.
    explicit StreamedFile(const std::string& path);
    ~StreamedFile();
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    // Why the file cannot be written, from its opening, a write or the commit; none while it can.
    const std::optional<std::string>& Problem() const { return m_problem; }
    // Writes at the position and moves it on; false once there is a problem.
    bool Write(const unsigned char* data, std::size_t size);
    // Moves the position as lseek does; negative on a problem.
    std::int64_t Seek(std::int64_t offset, int whence);
    // Puts the complete copy in the target's place.
    std::optional<std::string> Commit();

private:
    struct Copy;
    bool Fail();

    std::string m_target;  // with its symbolic links followed
    std::string m_folder;
    bool m_exists = false;
    bool m_keepsOld = true;  // the copy could take the old file's owner and attributes
    unsigned long m_oldLinks = 1;
    std::unique_ptr<Copy> m_copy;
    std::optional<std::string> m_problem;
};

}  // namespace win
