#include "win/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace win {

namespace {

// The sentence for the failure the system reported in errno.
std::string Failure(const char* verb, const std::string& path) {
    return std::string("Cannot ") + verb + " \"" + path + "\": " + std::strerror(errno) + ".";
}

// The folder part of a path, with its slash; empty for a bare name in the current folder.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The saved file keeps the permissions of the file it replaces; a new one gets the usual ones.
mode_t CreationMode(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const std::vector<unsigned char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileContents ReadWholeFile(const std::string& path) {
    FileContents file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        file.error = Failure("open", path);
        return file;
    }
    struct stat info;
    bool readable = ::fstat(fd, &info) == 0;
    if (readable && S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        readable = false;
    }
    if (!readable) {
        file.error = Failure("read", path);
        ::close(fd);
        return file;
    }
    // The size at opening bounds the buffer; a file that shrinks meanwhile reads shorter.
    file.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < file.bytes.size()) {
        const ssize_t n = ::read(fd, file.bytes.data() + filled, file.bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) file.error = Failure("read", path);
        if (n <= 0) break;
        filled += static_cast<std::size_t>(n);
    }
    file.bytes.resize(filled);
    ::close(fd);
    return file;
}

std::optional<std::string> WriteWholeFile(const std::string& path,
                                          const std::vector<unsigned char>& bytes) {
    // Beside the target, so that the rename stays within one file system.
    std::string temporary = FolderOf(path) + ".vorlix-save-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Failure("save", path);

    std::optional<std::string> error;
    if (::fchmod(fd, CreationMode(path)) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0)
        error = Failure("save", path);
    if (::close(fd) != 0 && !error) error = Failure("save", path);
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = Failure("save", path);
    if (error) ::unlink(temporary.c_str());
    return error;
}

}  // namespace win
