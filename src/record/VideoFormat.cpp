/*
 * Holds one constant row per recordable format, with its user-visible name, suffix and FFmpeg
 * names, and finds a row by its format value.
 */
#include "record/VideoFormat.h"

#include "win/Translatable.h"

namespace record {

namespace {

// APNG's encoder and muxer are null, so check before using them as strings.
const FormatInfo kFormats[] = {
    {VideoFormat::WebM, TRANSLATABLE("Record", "WebM video (VP9, keeps colours)"), "webm",
     "libvpx-vp9", "webm"},
    {VideoFormat::Mp4, TRANSLATABLE("Record", "MP4 video (H.264, plays everywhere)"), "mp4",
     "libx264", "mp4"},
    {VideoFormat::Gif, TRANSLATABLE("Record", "GIF animation (plays everywhere)"), "gif", "gif",
     "gif"},
    {VideoFormat::Apng, TRANSLATABLE("Record", "APNG animation (lossless)"), "apng", nullptr,
     nullptr},
};

}  // namespace

const FormatInfo& InfoOf(VideoFormat format) {
    for (const FormatInfo& info : kFormats)
        if (info.format == format) return info;
    // A value with no row gets WebM's, so the reference is always valid.
    return kFormats[0];
}

}  // namespace record
