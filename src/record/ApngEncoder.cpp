// APNG written here rather than by FFmpeg, whose encoder compresses every frame several times
// over (once for each way of disposing of the last) on one thread: slower than the clip plays.
// Here a frame is the rectangle that changed since the last one, compressed once, on threads of
// its own while the next frames are made. A frame's bytes depend on its pixels alone, so the same
// frames give the same file on every run.

#include <libdeflate.h>

#include <QRect>
#include <cstring>
#include <deque>
#include <future>
#include <new>
#include <stdexcept>
#include <vector>

#include "record/Encoders.h"

namespace record {

namespace {

// libdeflate at this level makes files as small as FFmpeg's did, in a third of its time.
constexpr int kCompressionLevel = 6;
// Frames compressed at once: one for each core, and one more ready to be written.
constexpr std::size_t kInFlight = 3;

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::int64_t kAnimationControlAt = 8 + 12 + 13;  // after the signature and IHDR

using Bytes = std::vector<unsigned char>;

void PutU32(unsigned char* to, std::uint32_t value) {
    to[0] = static_cast<unsigned char>(value >> 24);
    to[1] = static_cast<unsigned char>(value >> 16);
    to[2] = static_cast<unsigned char>(value >> 8);
    to[3] = static_cast<unsigned char>(value);
}

void AppendU32(Bytes& to, std::uint32_t value) {
    to.resize(to.size() + 4);
    PutU32(to.data() + to.size() - 4, value);
}

void AppendU16(Bytes& to, int value) {
    to.push_back(static_cast<unsigned char>(value >> 8));
    to.push_back(static_cast<unsigned char>(value));
}

// A frame ready to be written: where it goes, and its pixels compressed behind four bytes kept
// free for the sequence number that an fdAT chunk puts first.
struct CompressedFrame {
    QRect rect;
    Bytes data;
};
constexpr std::size_t kSequenceRoom = 4;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const {
        libdeflate_free_compressor(compressor);
    }
};

// The rectangle's rows as PNG stores them, each led by its filter (none, as flat colours and thin
// lines compress well without one), in RGB, compressed as a zlib stream.
CompressedFrame Compress(const QImage& picture, QRect rect) {
    const std::size_t rowSize = 1 + 3 * static_cast<std::size_t>(rect.width());
    Bytes rows(rowSize * static_cast<std::size_t>(rect.height()));
    for (int y = 0; y < rect.height(); ++y) {
        const auto* from =
            reinterpret_cast<const QRgb*>(picture.constScanLine(rect.top() + y)) + rect.left();
        unsigned char* to = rows.data() + rowSize * static_cast<std::size_t>(y);
        *to++ = 0;
        for (int x = 0; x < rect.width(); ++x) {
            *to++ = static_cast<unsigned char>(qRed(from[x]));
            *to++ = static_cast<unsigned char>(qGreen(from[x]));
            *to++ = static_cast<unsigned char>(qBlue(from[x]));
        }
    }
    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(kCompressionLevel));
    if (!compressor) throw std::bad_alloc();
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rows.size());
    CompressedFrame frame{rect, Bytes(kSequenceRoom + bound)};
    const std::size_t size = libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(),
                                                      frame.data.data() + kSequenceRoom, bound);
    if (size == 0) throw std::runtime_error("the compressor failed");
    frame.data.resize(kSequenceRoom + size);
    return frame;
}

bool SameRow(const QImage& a, const QImage& b, int y) {
    return std::memcmp(a.constScanLine(y), b.constScanLine(y),
                       static_cast<std::size_t>(a.width()) * sizeof(QRgb)) == 0;
}

QRgb Pixel(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// The smallest rectangle outside which the two pictures agree; a frame cannot be empty, so one
// pixel where nothing changed.
QRect ChangedRect(const QImage& before, const QImage& after) {
    if (before.isNull()) return after.rect();
    int top = 0, bottom = after.height() - 1;
    while (top <= bottom && SameRow(before, after, top)) ++top;
    if (top > bottom) return QRect(0, 0, 1, 1);
    while (SameRow(before, after, bottom)) --bottom;
    int left = after.width(), right = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < left; ++x)
            if (Pixel(before, x, y) != Pixel(after, x, y)) left = x;
        for (int x = after.width() - 1; x > right; --x)
            if (Pixel(before, x, y) != Pixel(after, x, y)) right = x;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

class ApngEncoder : public VideoEncoder {
public:
    ApngEncoder(QSize frameSize, int fps, Output& output)
        : m_frameSize(frameSize), m_fps(fps), m_output(output) {}

    std::optional<EncodeFailure> AddPaletteFrame(const QImage&) override {
        return Attempt(m_failed, [] { throw EncodeError("no palette pass here"); });
    }

    std::optional<EncodeFailure> AddFrame(const QImage& frame) override {
        return Attempt(m_failed, [&] {
            if (frame.size() != m_frameSize || frame.format() != QImage::Format_RGB32)
                throw EncodeError("a frame of the wrong size or kind");
            QImage own = frame.copy();  // the caller may reuse the frame's pixels
            if (own.isNull()) throw std::bad_alloc();
            const QRect rect = ChangedRect(m_previous, own);
            m_compressing.push_back(std::async(std::launch::async, Compress, own, rect));
            m_previous = std::move(own);
            if (m_compressing.size() >= kInFlight) WriteNext();
        });
    }

    std::optional<EncodeFailure> Finish() override {
        return Attempt(m_failed, [&] {
            while (!m_compressing.empty()) WriteNext();
            if (m_framesWritten == 0) throw EncodeError("the clip has no frames");
            WriteChunk("IEND", {});
            // The number of frames, known only now, goes into the header's place for it.
            const std::int64_t end = m_output.Seek(0, SEEK_CUR);
            if (end < 0 || m_output.Seek(kAnimationControlAt, SEEK_SET) < 0) Unwritten();
            WriteAnimationControl();
            if (m_output.Seek(end, SEEK_SET) < 0) Unwritten();
        });
    }

private:
    [[noreturn]] static void Unwritten() { throw EncodeError("the file could not be written"); }

    void Write(const unsigned char* data, std::size_t size) {
        if (size && !m_output.Write(data, size)) Unwritten();
    }

    // A chunk of the given type; its data may start with room that is not written.
    void WriteChunk(const char* type, const Bytes& data, std::size_t skip = 0) {
        const unsigned char* body = data.data() + skip;
        const std::size_t size = data.size() - skip;
        unsigned char head[8];
        PutU32(head, static_cast<std::uint32_t>(size));
        std::memcpy(head + 4, type, 4);
        std::uint32_t checksum = libdeflate_crc32(0, head + 4, 4);
        if (size) checksum = libdeflate_crc32(checksum, body, size);  // null data would restart it
        unsigned char crc[4];
        PutU32(crc, checksum);
        Write(head, sizeof head);
        Write(body, size);
        Write(crc, sizeof crc);
    }

    void WriteHeader() {
        Write(kSignature, sizeof kSignature);
        Bytes header;
        AppendU32(header, static_cast<std::uint32_t>(m_frameSize.width()));
        AppendU32(header, static_cast<std::uint32_t>(m_frameSize.height()));
        header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits a channel, RGB, no interlace
        WriteChunk("IHDR", header);
        WriteAnimationControl();
    }

    // The number of frames so far, played in a loop as animations are in chats and on web pages.
    void WriteAnimationControl() {
        Bytes control;
        AppendU32(control, static_cast<std::uint32_t>(m_framesWritten));
        AppendU32(control, 0);
        WriteChunk("acTL", control);
    }

    // The oldest frame being compressed, once it is, after its frame control: the first frame is
    // the picture's own image data, the others frame data numbered in the same sequence.
    void WriteNext() {
        CompressedFrame frame = m_compressing.front().get();
        m_compressing.pop_front();
        if (m_framesWritten == 0) WriteHeader();
        Bytes control;
        AppendU32(control, m_sequence++);
        AppendU32(control, static_cast<std::uint32_t>(frame.rect.width()));
        AppendU32(control, static_cast<std::uint32_t>(frame.rect.height()));
        AppendU32(control, static_cast<std::uint32_t>(frame.rect.left()));
        AppendU32(control, static_cast<std::uint32_t>(frame.rect.top()));
        AppendU16(control, 1);  // shown for 1 / fps seconds
        AppendU16(control, m_fps);
        control.insert(control.end(), {0, 0});  // left in place, replacing what it covers
        WriteChunk("fcTL", control);
        if (m_framesWritten == 0) {
            WriteChunk("IDAT", frame.data, kSequenceRoom);
        } else {
            PutU32(frame.data.data(), m_sequence++);
            WriteChunk("fdAT", frame.data);
        }
        ++m_framesWritten;
    }

    QSize m_frameSize;
    int m_fps;
    Output& m_output;
    QImage m_previous;
    std::deque<std::future<CompressedFrame>> m_compressing;
    std::uint32_t m_sequence = 0;
    long long m_framesWritten = 0;
    bool m_failed = false;
};

}  // namespace

std::unique_ptr<VideoEncoder> MakeApngEncoder(QSize frameSize, int fps,
                                              VideoEncoder::Output& output) {
    return std::make_unique<ApngEncoder>(frameSize, fps, output);
}

}  // namespace record
