#pragma once
// The encoders inside the encoding module: FFmpeg's for video and GIF, our own for APNG.

#include <exception>
#include <new>
#include <stdexcept>

#include "record/VideoEncoder.h"

namespace record {

// A failure in the middle of encoding; caught where the encoder answers its caller.
struct EncodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs one step of an encoder; a failure is kept, and every later step fails at once. Running out
// of memory is told as such; whatever else went wrong is in the encoder's own words, as details.
template <typename Step>
std::optional<EncodeFailure> Attempt(bool& failed, Step&& step) {
    constexpr char kStopped[] = "the encoder stopped with an error";
    if (failed) return EncodeFailure{kStopped, "the encoder failed before"};
    try {
        step();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        failed = true;
        return EncodeFailure{"there was not enough memory", {}};
    } catch (const std::exception& error) {
        failed = true;
        return EncodeFailure{kStopped, error.what()};
    }
}

// Whether the installed FFmpeg has the format's encoder and muxer.
bool FfmpegCanEncode(VideoFormat format);
std::unique_ptr<VideoEncoder> MakeFfmpegEncoder(VideoFormat format, QSize frameSize, int fps,
                                                VideoEncoder::Output& output);

std::unique_ptr<VideoEncoder> MakeApngEncoder(QSize frameSize, int fps,
                                              VideoEncoder::Output& output);

}  // namespace record
