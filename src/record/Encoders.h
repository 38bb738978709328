#pragma once
// The encoders inside the encoding module: FFmpeg's for video and GIF, our own for APNG.

#include "record/VideoEncoder.h"

namespace record {

// Whether the installed FFmpeg has the format's encoder and muxer.
bool FfmpegCanEncode(VideoFormat format);
std::unique_ptr<VideoEncoder> MakeFfmpegEncoder(VideoFormat format, QSize frameSize, int fps,
                                                VideoEncoder::Output& output);

std::unique_ptr<VideoEncoder> MakeApngEncoder(QSize frameSize, int fps,
                                              VideoEncoder::Output& output);

}  // namespace record
