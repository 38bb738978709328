// The encoding module's one entry point: what the program looks up when it loads the module.

#include "record/Encoders.h"

namespace record {

namespace {

bool CanEncode(VideoFormat format) {
    return format == VideoFormat::Apng || FfmpegCanEncode(format);
}

std::unique_ptr<VideoEncoder> MakeEncoder(VideoFormat format, QSize frameSize, int fps,
                                          VideoEncoder::Output& output) {
    if (format == VideoFormat::Apng) return MakeApngEncoder(frameSize, fps, output);
    return MakeFfmpegEncoder(format, frameSize, fps, output);
}

const EncoderModule kModule = {CanEncode, MakeEncoder};

}  // namespace

}  // namespace record

extern "C" __attribute__((visibility("default"))) const record::EncoderModule*
vorlix_encoder_module() {
    return &record::kModule;
}
