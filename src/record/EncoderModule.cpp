// Loading the encoding module, and the formats it offers.

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>

#include "record/VideoEncoder.h"
#include "record/VideoFormat.h"

namespace record {

namespace {

// The folder of the running program: the build puts the module beside it.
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

const EncoderModule* Load() {
    const std::string folder = ProgramFolder();
    // Beside the program in the build, or where an installation puts it, relative to the program.
    for (const std::string& candidate :
         {folder + "/" VORLIX_ENCODER_MODULE, folder + "/" VORLIX_INSTALLED_ENCODER_MODULE}) {
        if (!WholeModule(candidate)) continue;
        void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) continue;
        using Entry = const EncoderModule* (*)();
        if (auto entry = reinterpret_cast<Entry>(::dlsym(module, "vorlix_encoder_module")))
            return entry();
        ::dlclose(module);
    }
    return nullptr;
}

}  // namespace

const EncoderModule* Encoders() {
    // Kept for the rest of the run once loaded; tried again while it could not be, which may
    // have been for want of memory.
    static std::mutex loading;
    static const EncoderModule* loaded = nullptr;
    std::lock_guard lock(loading);
    if (!loaded) loaded = Load();
    return loaded;
}

std::vector<VideoFormat> AvailableFormats() {
    std::vector<VideoFormat> formats;
    if (const EncoderModule* module = Encoders())
        for (VideoFormat format :
             {VideoFormat::WebM, VideoFormat::Mp4, VideoFormat::Gif, VideoFormat::Apng})
            if (module->canEncode(format)) formats.push_back(format);
    return formats;
}

std::optional<std::string> RecordingUnavailable() {
    if (!Encoders())
        return std::string(
            "Recording is not available: its encoding module or the FFmpeg libraries it needs "
            "are not installed.");
    if (AvailableFormats().empty())
        return std::string(
            "Recording is not available: the installed FFmpeg can write none of "
            "the formats.");
    return std::nullopt;
}

std::optional<VideoFormat> FormatOfPath(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    for (VideoFormat format : AvailableFormats())
        if (suffix == QLatin1String(InfoOf(format).suffix)) return format;
    return std::nullopt;
}

}  // namespace record
