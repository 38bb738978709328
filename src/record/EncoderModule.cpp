// Loading the encoding module, and the formats it offers.

#include <dlfcn.h>
#include <unistd.h>

#include <QFileInfo>
#include <QString>
#include <climits>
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

const EncoderModule* Load() {
    const std::string folder = ProgramFolder();
    // Beside the program in the build, or where an installation puts it, relative to the program.
    for (const std::string& candidate :
         {folder + "/" VORLIX_ENCODER_MODULE, folder + "/" VORLIX_INSTALLED_ENCODER_MODULE}) {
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
