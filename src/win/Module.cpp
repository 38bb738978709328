#include "win/Module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace win {

namespace {

// The folder of the running program.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string program(path, static_cast<std::size_t>(n));
    return program.substr(0, program.rfind('/'));
}

// Whether the part of the file from offset, count entries of size bytes, lies within it.
bool Within(std::uint64_t fileSize, std::uint64_t offset, std::uint64_t count, std::uint64_t size) {
    return offset <= fileSize && count <= (fileSize - offset) / (size ? size : 1);
}

// Whether the file is a whole shared object for this program: the loader maps its segments
// straight from the file, and touching a segment that a truncated file (a broken upgrade) no
// longer holds would end the program with a bus error.
bool WholeModule(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    ElfW(Ehdr) header{};
    bool whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                 ::pread(fd, &header, sizeof header, 0) == sizeof header &&
                 std::equal(header.e_ident, header.e_ident + SELFMAG, ELFMAG) &&
                 header.e_ident[EI_CLASS] == (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) &&
                 header.e_phentsize == sizeof(ElfW(Phdr));
    const auto fileSize = static_cast<std::uint64_t>(info.st_size);
    // The section headers come last in the file; the segments are what the loader maps.
    whole = whole && Within(fileSize, header.e_shoff, header.e_shnum, header.e_shentsize) &&
            Within(fileSize, header.e_phoff, header.e_phnum, header.e_phentsize);
    for (unsigned i = 0; whole && i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        whole =
            ::pread(fd, &segment, sizeof segment,
                    static_cast<off_t>(header.e_phoff + i * sizeof segment)) == sizeof segment &&
            Within(fileSize, segment.p_offset, segment.p_filesz, 1);
    }
    ::close(fd);
    return whole;
}

}  // namespace

void* LoadModuleEntry(const char* besideProgram, const char* installed, const char* entry) {
    const std::string folder = ProgramFolder();
    for (const std::string& candidate : {folder + "/" + besideProgram, folder + "/" + installed}) {
        if (!WholeModule(candidate)) continue;
        void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) continue;
        if (void* found = ::dlsym(module, entry)) return found;
        ::dlclose(module);
    }
    return nullptr;
}

}  // namespace win
