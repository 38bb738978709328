#pragma once
// The kinds of file an animation is recorded into, and which of them the encoding module can
// write: a format whose encoder the installed FFmpeg lacks is never offered.

#include <optional>
#include <string>
#include <vector>

namespace record {

enum class VideoFormat { WebM, Mp4, Gif, Apng };

struct FormatInfo {
    VideoFormat format;
    const char* name;     // for the user: "WebM video (VP9, keeps colours)"
    const char* suffix;   // "webm"
    const char* encoder;  // FFmpeg's encoder: "libvpx-vp9"; null for APNG, which we write
    const char* muxer;    // FFmpeg's container: "webm"
};

const FormatInfo& InfoOf(VideoFormat format);

// The formats the installed FFmpeg can encode, in the order they are offered; none when the
// encoders cannot be loaded. The first call loads them.
std::vector<VideoFormat> AvailableFormats();

// Why nothing can be recorded, in one plain sentence; none when something can.
std::optional<std::string> RecordingUnavailable();

// The format a file's suffix names, any case, if it is one of the available ones.
std::optional<VideoFormat> FormatOfPath(const std::string& path);

}  // namespace record
