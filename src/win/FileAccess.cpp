#include "win/FileAccess.h"

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace win {

namespace {

// As many symbolic links as the system itself follows in one path.
constexpr int kMaxLinkHops = 40;

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The sentence for the failure the system reported in errno.
std::string Failure(const char* verb, const std::string& path) {
    return std::string("Cannot ") + verb + " " + Quoted(path) + ": " + std::strerror(errno) + ".";
}

// The sentence for a refusal of our own.
std::string Refusal(const char* verb, const std::string& path, const std::string& why) {
    return std::string("Cannot ") + verb + " " + Quoted(path) + ": " + why + ".";
}

// The folder part of a path, with its slash; empty for a bare name in the current folder.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The folder as the system and the user name it.
std::string FolderName(const std::string& folder) {
    if (folder.empty()) return ".";
    return folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
}

const char* SpecialKind(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// Why a file of this kind is no document to read or replace; none for a regular file.
std::optional<std::string> KindRefusal(const char* verb, const std::string& path, mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) {
        errno = EISDIR;
        return Failure(verb, path);
    }
    return Refusal(verb, path, std::string("it is not a regular file but ") + SpecialKind(mode));
}

// Writes every byte at the position; a write that takes none is a failure, never the end.
bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces the path by the file its symbolic links lead to, which need not exist yet.
bool FollowLinks(std::string& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0) return false;
        const std::string next(target, static_cast<std::size_t>(n));
        path = next[0] == '/' ? next : FolderOf(path) + next;
    }
    errno = ELOOP;
    return false;
}

// Set by tests to take the way of file systems without unnamed files.
std::atomic<bool> namedCopiesOnly{false};

// Copies are named by the process that saves, so that the next save can tell a copy left by a
// save killed while it was named from one that another save is using.
constexpr char kCopyPrefix[] = ".vorlix-save-";

std::string TemporaryName(const std::string& folder) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%ld-%08x", static_cast<long>(::getpid()),
                  std::random_device()());
    return folder + kCopyPrefix + suffix;
}

// Removes the copies of saves whose process no longer runs.
void RemoveOrphanedCopies(const std::string& folder) {
    DIR* dir = ::opendir(FolderName(folder).c_str());
    if (!dir) return;
    const std::size_t prefixSize = sizeof kCopyPrefix - 1;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, kCopyPrefix, prefixSize) != 0) continue;
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name + prefixSize, &end, 10);
        if (pid > 0 && *end == '-' && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            ::unlink((folder + entry->d_name).c_str());
    }
    ::closedir(dir);
}

// Makes the folder's entries, a rename among them, survive a power cut.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(FolderName(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The new content's file in the target's folder. It has no name while the file system allows,
// so that a killed save leaves nothing behind, and a name only just before it takes the target's
// place or while the target is written in place; a name it still has when dropped is removed.
struct Copy {
    int fd = -1;
    std::string name;

    Copy() = default;
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() {
        if (fd >= 0) ::close(fd);
        if (!name.empty()) ::unlink(name.c_str());
    }
};

// Opens the copy with the permissions any new file gets: the system applies the umask and the
// folder's default access rules. It is opened for reading too, since a file written in place is
// written from its copy.
bool CreateCopy(const std::string& folder, Copy& copy) {
    if (!namedCopiesOnly) {
        copy.fd = ::open(FolderName(folder).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (copy.fd >= 0) return true;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
    }
    // A file system without unnamed files: a hidden name from the start.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName(folder);
        copy.fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
        if (copy.fd >= 0) {
            copy.name = std::move(name);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// Gives an unnamed copy the name, which must not exist: a link never replaces a file.
bool LinkCopy(const Copy& copy, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(copy.fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    // Without /proc, linking the descriptor itself, which needs more privileges.
    return errno == ENOENT && ::linkat(copy.fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// Gives the copy a hidden name beside the target, unless it has one.
bool NameCopy(Copy& copy, const std::string& folder) {
    for (int attempt = 0; copy.name.empty() && attempt < 100; ++attempt) {
        std::string name = TemporaryName(folder);
        if (LinkCopy(copy, name))
            copy.name = std::move(name);
        else if (errno != EEXIST)
            return false;
    }
    return !copy.name.empty();
}

// The times futimens sets: the access time as it is, the modification time as given.
struct FileTimes {
    timespec times[2];
};

std::optional<FileTimes> TimesOf(std::optional<std::chrono::system_clock::time_point> modified) {
    if (!modified) return std::nullopt;
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified->time_since_epoch()).count();
    return FileTimes{
        {{0, UTIME_OMIT},
         {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)}}};
}

// Sets the times when there are any.
bool SetTimes(int fd, const std::optional<FileTimes>& times) {
    return !times || ::futimens(fd, times->times) == 0;
}

// Opens the target to be written in place with the copy's bytes, room for them taken first, so
// that a full disk is found while the target is still as it was; -1 when either fails. File
// systems that cannot reserve room are written regardless.
int OpenWithRoom(const std::string& target, int copyFd) {
    struct stat copy;
    if (::fstat(copyFd, &copy) != 0) return -1;
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 || copy.st_size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, copy.st_size) == 0 ||
        errno == EOPNOTSUPP || errno == ENOSYS)
        return fd;
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// Writes the whole copy into the target that OpenWithRoom opened, from its start, cuts the target
// to the copy's length and closes it. A failed or short read of the copy is a failure, never the
// end of its bytes.
bool CopyInPlace(int copyFd, int fd, const std::optional<FileTimes>& times) {
    struct stat copy;
    bool written = ::fstat(copyFd, &copy) == 0;
    std::vector<unsigned char> piece(1 << 16);
    for (off_t at = 0; written && at < copy.st_size;) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<off_t>(copy.st_size - at, 1 << 16));
        const ssize_t n = ::pread(copyFd, piece.data(), wanted, at);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // the copy is shorter than it was
        written = n > 0 && WriteAll(fd, piece.data(), static_cast<std::size_t>(n));
        at += n;
    }
    written =
        written && ::ftruncate(fd, copy.st_size) == 0 && SetTimes(fd, times) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0) return false;
    errno = error;
    return written;
}

// Puts the complete copy in the target's place, under the target's own name when there is no
// file yet, so that nothing else is ever named, or by a rename over the old file.
std::optional<std::string> PutCopyInPlace(Copy& copy, const std::string& folder,
                                          const std::string& target, const std::string& path) {
    struct stat info;
    const bool placed =
        copy.name.empty() && ::lstat(target.c_str(), &info) != 0
            ? LinkCopy(copy, target)
            : NameCopy(copy, folder) && ::rename(copy.name.c_str(), target.c_str()) == 0;
    if (!placed) return Failure("save", path);
    copy.name.clear();
    return SyncFolder(folder) ? std::nullopt : std::optional(Failure("save", path));
}

// Writes the copy into the target itself once the complete copy is on disk under a name of its
// own; should that fail, the copy stays and the message names it.
std::optional<std::string> WriteThroughCopy(Copy& copy, const std::string& folder,
                                            const std::string& target, const std::string& path,
                                            const std::optional<FileTimes>& times) {
    if (!NameCopy(copy, folder) || !SyncFolder(folder)) return Failure("save", path);
    // Without room the file is left as it was, and the copy goes.
    const int fd = OpenWithRoom(target, copy.fd);
    if (fd < 0) return Failure("save", path);
    if (!CopyInPlace(copy.fd, fd, times)) {
        std::string error =
            Failure("save", path) + " The new figures are in " + Quoted(copy.name) + ".";
        copy.name.clear();
        return error;
    }
    ::unlink(copy.name.c_str());
    copy.name.clear();
    return SyncFolder(folder) ? std::nullopt : std::optional(Failure("save", path));
}

// Gives the copy the old file's extended attributes and access control list, as a copying tool
// that keeps permissions does; false when any of them could not be read or set.
bool CopyAttributes(const std::string& target, int copyFd) {
    const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    // Without a check the attributes the ACL is made of are left to perm_copy_fd.
    const bool copied = ::attr_copy_fd(target.c_str(), fd, "", copyFd, nullptr, nullptr) == 0 &&
                        ::perm_copy_fd(target.c_str(), fd, "", copyFd, nullptr) == 0;
    ::close(fd);
    return copied;
}

// Why an existing target may not be replaced, in a few words; none when it may.
std::optional<std::string> TargetProblem(const std::string& target, const struct stat& old) {
    if (S_ISDIR(old.st_mode)) return std::string(std::strerror(EISDIR));
    if (!S_ISREG(old.st_mode))
        return std::string("it is not a regular file but ") + SpecialKind(old.st_mode);
    // By the user's own rights: the permissions alone decide, not who owns the folder.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return std::nullopt;
    if (errno != EACCES) return std::string(std::strerror(errno));
    return std::string("the file is read-only for you; it was left as it was");
}

std::optional<std::string> FolderProblem(const std::string& folder) {
    if (::faccessat(AT_FDCWD, FolderName(folder).c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return std::nullopt;
    if (errno != EACCES) return std::string(std::strerror(errno));
    return "the folder " + Quoted(FolderName(folder)) + " is not writable";
}

// Why the file's own name cannot be given in its folder; an unnamed copy is only named at the end,
// so this is asked at the start.
std::optional<std::string> NameProblem(const std::string& target, const std::string& folder) {
    const std::string name = target.substr(folder.size());
    if (name.empty() || name == "." || name == "..") return std::string(std::strerror(EISDIR));
    const long longest = ::pathconf(FolderName(folder).c_str(), _PC_NAME_MAX);
    if (name.size() > static_cast<std::size_t>(longest > 0 ? longest : NAME_MAX) ||
        target.size() >= PATH_MAX)
        return std::string(std::strerror(ENAMETOOLONG));
    return std::nullopt;
}

std::optional<std::string> AsSaveRefusal(const std::string& path,
                                         const std::optional<std::string>& problem) {
    if (!problem) return std::nullopt;
    return Refusal("save", path, *problem);
}

}  // namespace

FileHead ReadFileHead(const std::string& path, std::size_t maxBytes) {
    FileHead file;
    struct stat info;
    // Looked at before opening, since opening a device can already act on it.
    if (::stat(path.c_str(), &info) != 0) {
        file.error = Failure("open", path);
        return file;
    }
    if ((file.error = KindRefusal("read", path, info.st_mode))) return file;
    // Never waits for a writer, should the name have become a pipe meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        file.error = Failure("open", path);
        return file;
    }
    file.error =
        ::fstat(fd, &info) == 0 ? KindRefusal("read", path, info.st_mode) : Failure("read", path);
    if (!file.error) {
        file.size = static_cast<std::uint64_t>(info.st_size);
        file.bytes.resize(std::min<std::uint64_t>(file.size, maxBytes));
        std::size_t filled = 0;
        while (filled < file.bytes.size()) {
            const ssize_t n = ::read(fd, file.bytes.data() + filled, file.bytes.size() - filled);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) file.error = Failure("read", path);
            if (n <= 0) break;
            filled += static_cast<std::size_t>(n);
        }
        // A file that shrank meanwhile ends where the reading did.
        if (filled < file.bytes.size()) {
            file.bytes.resize(filled);
            file.size = filled;
        }
    }
    ::close(fd);
    return file;
}

std::optional<std::string> WriteWholeFile(
    const std::string& path, const std::vector<unsigned char>& bytes,
    std::optional<std::chrono::system_clock::time_point> modified) {
    std::string target = path;
    if (!FollowLinks(target)) return Failure("save", path);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return Failure("save", path);
    if (exists)
        if (auto refusal = AsSaveRefusal(path, TargetProblem(target, old))) return refusal;
    const std::string folder = FolderOf(target);
    if (auto refusal = AsSaveRefusal(path, FolderProblem(folder))) return refusal;
    RemoveOrphanedCopies(folder);

    Copy copy;
    if (!CreateCopy(folder, copy)) return Failure("save", path);
    // Owner first: changing it clears the set-id bits that the mode then restores.
    const bool ownerKept = !exists || ::fchown(copy.fd, old.st_uid, old.st_gid) == 0;
    if (exists && ::fchmod(copy.fd, old.st_mode & 07777) != 0) return Failure("save", path);
    const bool attributesKept = !exists || CopyAttributes(target, copy.fd);
    const std::optional<FileTimes> times = TimesOf(modified);
    if (!WriteAll(copy.fd, bytes.data(), bytes.size()) || !SetTimes(copy.fd, times) ||
        ::fsync(copy.fd) != 0)
        return Failure("save", path);

    if (!exists || (ownerKept && attributesKept && old.st_nlink == 1))
        return PutCopyInPlace(copy, folder, target, path);
    // A new file would part the other hard links from this one, belong to the user where the old
    // one did not, or lack attributes the old one has.
    return WriteThroughCopy(copy, folder, target, path, times);
}

void NameCopiesFromTheStart(bool named) { namedCopiesOnly = named; }

std::optional<std::string> ReplaceOwnFile(
    const std::string& path, const std::vector<unsigned char>& bytes,
    std::optional<std::chrono::system_clock::time_point> modified) {
    if (auto problem = OwnFileProblem(path)) return problem;
    const std::string folder = FolderOf(path);
    RemoveOrphanedCopies(folder);
    Copy copy;
    const std::optional<FileTimes> times = TimesOf(modified);
    if (!CreateCopy(folder, copy) || !WriteAll(copy.fd, bytes.data(), bytes.size()) ||
        !SetTimes(copy.fd, times) || ::fsync(copy.fd) != 0)
        return Failure("save", path);
    // A rename over a symbolic link replaces the link, not its target.
    return PutCopyInPlace(copy, folder, path, path);
}

std::optional<std::string> OwnFileProblem(const std::string& path) {
    return AsSaveRefusal(path, FolderProblem(FolderOf(path)));
}

std::optional<std::chrono::system_clock::time_point> ModifiedAt(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    const auto since =
        std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

FolderLock::FolderLock(const std::string& folder, Kind kind)
    : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_fd >= 0) ::flock(m_fd, kind == Kind::Shared ? LOCK_SH : LOCK_EX);
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace win

namespace win {

struct StreamedFile::Copy : win::Copy {};

StreamedFile::StreamedFile(const std::string& path) : m_target(path) {
    if (!FollowLinks(m_target)) {
        m_problem = std::strerror(errno);
        return;
    }
    struct stat old;
    m_exists = ::stat(m_target.c_str(), &old) == 0;
    if (!m_exists && errno != ENOENT) {
        m_problem = std::strerror(errno);
        return;
    }
    if (m_exists && (m_problem = TargetProblem(m_target, old))) return;
    m_folder = FolderOf(m_target);
    if ((m_problem = FolderProblem(m_folder)) || (m_problem = NameProblem(m_target, m_folder)))
        return;
    RemoveOrphanedCopies(m_folder);

    m_copy = std::make_unique<Copy>();
    if (!CreateCopy(m_folder, *m_copy)) {
        Fail();
        return;
    }
    if (!m_exists) return;
    m_oldLinks = old.st_nlink;
    // Owner first: changing it clears the set-id bits that the mode then restores.
    m_keepsOld = ::fchown(m_copy->fd, old.st_uid, old.st_gid) == 0;
    if (::fchmod(m_copy->fd, old.st_mode & 07777) != 0) {
        Fail();
        return;
    }
    m_keepsOld = m_keepsOld && CopyAttributes(m_target, m_copy->fd);
}

StreamedFile::~StreamedFile() = default;

bool StreamedFile::Fail() {
    if (!m_problem) m_problem = std::strerror(errno);
    return false;
}

bool StreamedFile::Write(const unsigned char* data, std::size_t size) {
    if (m_problem) return false;
    return WriteAll(m_copy->fd, data, size) || Fail();
}

std::int64_t StreamedFile::Seek(std::int64_t offset, int whence) {
    if (m_problem) return -1;
    const off_t at = ::lseek(m_copy->fd, static_cast<off_t>(offset), whence);
    if (at < 0) Fail();
    return at;
}

std::optional<std::string> StreamedFile::Commit() {
    if (m_problem) return m_problem;
    if (::fsync(m_copy->fd) != 0) {
        Fail();
        return m_problem;
    }
    bool placed = false;
    if (!m_exists || (m_keepsOld && m_oldLinks == 1)) {
        // Under the target's own name when there is no file yet, else by a rename over it.
        struct stat info;
        placed = m_copy->name.empty() && ::lstat(m_target.c_str(), &info) != 0
                     ? LinkCopy(*m_copy, m_target)
                     : NameCopy(*m_copy, m_folder) &&
                           ::rename(m_copy->name.c_str(), m_target.c_str()) == 0;
        if (placed) m_copy->name.clear();
    } else {
        // A new file would part the other hard links from this one, or lose the old one's owner
        // or attributes: the bytes go into the file itself once the copy is safe under a name,
        // which is kept should the writing fail. Without room the file is left as it was, and
        // the copy goes.
        int fd = -1;
        if (!NameCopy(*m_copy, m_folder) || !SyncFolder(m_folder) ||
            (fd = OpenWithRoom(m_target, m_copy->fd)) < 0) {
            Fail();
            return m_problem;
        }
        if (!CopyInPlace(m_copy->fd, fd, std::nullopt)) {
            Fail();
            *m_problem += "; the complete file is in " + Quoted(m_copy->name);
            m_copy->name.clear();
            return m_problem;
        }
        ::unlink(m_copy->name.c_str());
        m_copy->name.clear();
        placed = true;
    }
    if (!placed || !SyncFolder(m_folder)) Fail();
    return m_problem;
}

}  // namespace win
