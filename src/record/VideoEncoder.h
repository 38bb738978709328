#pragma once
// Encodes a clip of equally sized frames at a fixed rate into the bytes of a video or animation
// file, through FFmpeg's encoders and muxers. The output is bit-exact: the same frames give the
// same bytes on every run (no creation time, fixed identifiers, a fixed number of threads).
//
// Frames are 32-bit QImages (Format_RGB32). WebM and MP4 are 4:2:0 video at a quality that keeps
// one-pixel lines readable; MP4's H.264 needs even sides, so an odd side gets one more pixel
// repeating the edge. GIF uses one palette made for the whole clip, so its frames are given twice:
// first all of them to AddPaletteFrame, then all again to AddFrame. APNG is lossless.

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "record/VideoFormat.h"

namespace record {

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

    // The size of the frames; fps frames make a second; the file goes to the output.
    VideoEncoder(VideoFormat format, QSize frameSize, int fps, Output& output);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // Whether the clip's frames must be seen once before encoding (GIF's palette).
    static bool NeedsPalettePass(VideoFormat format);
    // The size of the file's pictures: the frame size, or one more on an odd side for MP4.
    static QSize EncodedSize(VideoFormat format, QSize frameSize);

    // Each returns why it failed, for the user; after a failure nothing more may be added. A
    // failure of any kind, memory included, ends only the clip.
    std::optional<std::string> AddPaletteFrame(const QImage& frame);
    std::optional<std::string> AddFrame(const QImage& frame);
    // Flushes the encoder and writes the end of the file.
    std::optional<std::string> Finish();

private:
    struct Codec;
    std::unique_ptr<Codec> m_codec;
};

}  // namespace record
