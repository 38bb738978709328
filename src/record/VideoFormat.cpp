#include "record/VideoFormat.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QFileInfo>
#include <QString>

namespace record {

namespace {

const FormatInfo kFormats[] = {
    {VideoFormat::WebM, "WebM video (VP9)", "webm", "libvpx-vp9", "webm"},
    {VideoFormat::Mp4, "MP4 video (H.264)", "mp4", "libx264", "mp4"},
    {VideoFormat::Gif, "GIF animation", "gif", "gif", "gif"},
    {VideoFormat::Apng, "APNG animation (lossless)", "apng", "apng", "apng"},
};

bool Encodable(const FormatInfo& info) {
    return avcodec_find_encoder_by_name(info.encoder) &&
           av_guess_format(info.muxer, nullptr, nullptr);
}

}  // namespace

const FormatInfo& InfoOf(VideoFormat format) {
    for (const FormatInfo& info : kFormats)
        if (info.format == format) return info;
    return kFormats[0];
}

std::vector<VideoFormat> AvailableFormats() {
    std::vector<VideoFormat> formats;
    for (const FormatInfo& info : kFormats)
        if (Encodable(info)) formats.push_back(info.format);
    return formats;
}

std::optional<VideoFormat> FormatOfPath(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    for (VideoFormat format : AvailableFormats())
        if (suffix == QLatin1String(InfoOf(format).suffix)) return format;
    return std::nullopt;
}

}  // namespace record
