// Loading the encoding module, and the formats it offers.

#include <QFileInfo>
#include <QString>
#include <mutex>

#include "record/VideoEncoder.h"
#include "record/VideoFormat.h"
#include "win/Module.h"

namespace record {

namespace {

const EncoderModule* Load() {
    using Entry = const EncoderModule* (*)();
    auto entry = reinterpret_cast<Entry>(win::LoadModuleEntry(
        VORLIX_ENCODER_MODULE, VORLIX_INSTALLED_ENCODER_MODULE, "vorlix_encoder_module"));
    return entry ? entry() : nullptr;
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
