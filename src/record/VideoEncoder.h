#pragma once
// An encoder of a clip of equally sized frames at a fixed rate into the bytes of a video or
// animation file: FFmpeg's encoders and muxers, and our own APNG writer. The output is bit-exact:
// the same frames give the same bytes on every run (no creation time, fixed identifiers, a fixed
// number of threads).
//
// Frames are 32-bit QImages (Format_RGB32). WebM is 4:4:4 video, so one-pixel coloured lines keep
// their colour; MP4 is 4:2:0, which every player decodes, at a quality that keeps such lines
// readable, and its H.264 needs even sides, so an odd side gets one more pixel repeating the edge.
// GIF uses one palette made for the whole clip, so its frames are given twice: first all of them to
// AddPaletteFrame, then all again to AddFrame. APNG is lossless, each frame only what changed.

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "record/VideoFormat.h"

namespace record {

// Why encoding failed: a reason the user can read, and the encoder's own words when it has any.
struct EncodeFailure {
    std::string reason;
    std::string details;
};

class VideoEncoder {
public:
    // Where the file's bytes go as they are made; the muxer seeks back to fill in sizes. A
    // failure comes back as false or a negative position.
    class Output {
    public:
        virtual ~Output() = default;
        virtual bool Write(const unsigned char* data, std::size_t size) = 0;
        // Moves the position as lseek does.
        virtual std::int64_t Seek(std::int64_t offset, int whence) = 0;
    };

    virtual ~VideoEncoder() = default;

    // Whether the clip's frames must be seen once before encoding (GIF's palette).
    static bool NeedsPalettePass(VideoFormat format) { return format == VideoFormat::Gif; }
    // The size of the file's pictures: the frame size, or one more on an odd side for MP4.
    static QSize EncodedSize(VideoFormat format, QSize frameSize) {
        if (format != VideoFormat::Mp4) return frameSize;
        return QSize(frameSize.width() + frameSize.width() % 2,
                     frameSize.height() + frameSize.height() % 2);
    }

    // Each returns why it failed; after a failure nothing more may be added. A failure of any
    // kind, memory included, ends only the clip.
    virtual std::optional<EncodeFailure> AddPaletteFrame(const QImage& frame) = 0;
    virtual std::optional<EncodeFailure> AddFrame(const QImage& frame) = 0;
    // Flushes the encoder and writes the end of the file.
    virtual std::optional<EncodeFailure> Finish() = 0;
};

// The encoders live in a module of their own that links FFmpeg, loaded on the first recording,
// so that the program starts without FFmpeg's libraries.
struct EncoderModule {
    // Whether the module can encode the format: APNG always, the others if FFmpeg has them.
    bool (*canEncode)(VideoFormat format);
    // An encoder of frames of the size, fps of them a second, into the output.
    std::unique_ptr<VideoEncoder> (*makeEncoder)(VideoFormat format, QSize frameSize, int fps,
                                                 VideoEncoder::Output& output);
};

// The module, loaded on the first call; null when it or FFmpeg's libraries are not installed.
const EncoderModule* Encoders();

}  // namespace record
