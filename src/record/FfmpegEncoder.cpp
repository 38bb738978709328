// VideoEncoder through FFmpeg's libraries, which only this file uses: WebM, MP4 and GIF.

#include "record/Encoders.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

namespace record {

namespace {

// QImage's Format_RGB32 as FFmpeg names it: 0xffRRGGBB in the machine's byte order.
constexpr AVPixelFormat kFramePixels = AV_PIX_FMT_RGB32;

// Colour conversion the same on every processor, without scaling; chroma from every pixel of a
// row, which is also the faster path from RGB.
constexpr int kConverterFlags = SWS_POINT | SWS_FULL_CHR_H_INP | SWS_BITEXACT | SWS_ACCURATE_RND;

constexpr char kNoMemory[] = "there was not enough memory";

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// A failure as the user is told it: want of memory in plain words, anything else in FFmpeg's.
int Check(int code, const char* what) {
    if (code == AVERROR(ENOMEM)) throw std::bad_alloc();
    if (code < 0) throw EncodeError(std::string(what) + ": " + Describe(code));
    return code;
}

// FFmpeg's allocations give null only for want of memory.
template <typename T>
T* Allocated(T* pointer) {
    if (!pointer) throw std::bad_alloc();
    return pointer;
}

// The output as FFmpeg's I/O callbacks. They never let an exception through FFmpeg's frames: a
// failure of the output, memory included, becomes an error FFmpeg returns, and is kept to be told.
struct OutputCallbacks {
    VideoEncoder::Output& output;
    std::optional<std::string> error;

    template <typename Call>
    static int64_t Guarded(void* opaque, Call&& call) {
        auto& self = *static_cast<OutputCallbacks*>(opaque);
        try {
            return call(self.output);
        } catch (const std::bad_alloc&) {
            self.error = kNoMemory;
        } catch (const std::exception& error) {
            self.error = error.what();
        }
        return AVERROR(EIO);
    }
    static int Write(void* opaque, uint8_t* data, int size) {
        return static_cast<int>(Guarded(opaque, [&](VideoEncoder::Output& output) -> int64_t {
            return output.Write(data, static_cast<std::size_t>(size)) ? size : AVERROR(EIO);
        }));
    }
    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        return Guarded(opaque, [&](VideoEncoder::Output& output) -> int64_t {
            if (whence & AVSEEK_SIZE) {
                const int64_t at = output.Seek(0, SEEK_CUR);
                const int64_t size = output.Seek(0, SEEK_END);
                return at < 0 || size < 0 || output.Seek(at, SEEK_SET) < 0 ? AVERROR(EIO) : size;
            }
            const int64_t at = output.Seek(offset, whence & ~AVSEEK_FORCE);
            return at < 0 ? AVERROR(EIO) : at;
        });
    }
};

struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

FramePtr NewFrame(AVPixelFormat format, QSize size) {
    FramePtr frame(Allocated(av_frame_alloc()));
    frame->format = format;
    frame->width = size.width();
    frame->height = size.height();
    Check(av_frame_get_buffer(frame.get(), 0), "frame");
    return frame;
}

// Encodes frames on a thread of its own, in their order, so that GIF's mapping of the next frame
// onto the palette overlaps the encoding of this one; the bytes are those of one thread. The
// first failure stops the thread and comes back from the next call.
class EncodingThread {
public:
    explicit EncodingThread(std::function<void(AVFrame*)> encode)
        : m_encode(std::move(encode)), m_thread([this] { Run(); }) {}
    ~EncodingThread() {
        {
            std::lock_guard lock(m_mutex);
            m_ending = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    EncodingThread(const EncodingThread&) = delete;
    EncodingThread& operator=(const EncodingThread&) = delete;

    // Takes the frame's pixels; waits while the thread is a few frames behind.
    void Push(AVFrame* frame) {
        FramePtr own(Allocated(av_frame_alloc()));
        av_frame_move_ref(own.get(), frame);
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_failure || m_waiting.size() < kQueued; });
        if (m_failure) std::rethrow_exception(m_failure);
        m_waiting.push_back(std::move(own));
        m_changed.notify_all();
    }

    // Waits until every frame pushed is encoded.
    void Drain() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_failure || (m_waiting.empty() && !m_busy); });
        if (m_failure) std::rethrow_exception(m_failure);
    }

private:
    static constexpr std::size_t kQueued = 2;

    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
            if (m_waiting.empty()) return;
            FramePtr frame = std::move(m_waiting.front());
            m_waiting.pop_front();
            m_busy = true;
            m_changed.notify_all();
            lock.unlock();
            std::exception_ptr failure;
            try {
                m_encode(frame.get());
            } catch (...) {
                failure = std::current_exception();
            }
            frame.reset();
            lock.lock();
            m_busy = false;
            m_changed.notify_all();
            if (failure) {
                m_failure = failure;
                m_waiting.clear();
                return;
            }
        }
    }

    std::function<void(AVFrame*)> m_encode;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<FramePtr> m_waiting;
    bool m_busy = false;
    bool m_ending = false;
    std::exception_ptr m_failure;
    std::thread m_thread;  // last: it starts once the rest is ready
};

// A filter of the graph, made from its name and options.
AVFilterContext* AddFilter(AVFilterGraph* graph, const char* filter, const char* name,
                           const std::string& options) {
    AVFilterContext* context = nullptr;
    Check(avfilter_graph_create_filter(&context, avfilter_get_by_name(filter), name,
                                       options.c_str(), nullptr, graph),
          filter);
    return context;
}

std::string SourceOptions(AVPixelFormat format, QSize size, int fps) {
    return "video_size=" + std::to_string(size.width()) + "x" + std::to_string(size.height()) +
           ":pix_fmt=" + std::to_string(format) + ":time_base=1/" + std::to_string(fps) +
           ":pixel_aspect=1/1";
}

// Frames are given to the graph as a copy (they are views the caller reuses) and run through it at
// once: without the push a filter that gives nothing back until the end, as palettegen, leaves
// every frame of the clip queued in memory.
constexpr int kKeepAndPush = AV_BUFFERSRC_FLAG_KEEP_REF | AV_BUFFERSRC_FLAG_PUSH;

// The clip's palette is made from all its frames, then each frame is mapped onto it.
class GifPalette {
public:
    GifPalette(QSize size, int fps) : m_size(size), m_fps(fps) {
        m_graph = NewGraph();
        m_source = AddFilter(m_graph, "buffer", "in", SourceOptions(kFramePixels, size, fps));
        AVFilterContext* generate = AddFilter(m_graph, "palettegen", "palettegen", "");
        m_sink = AddFilter(m_graph, "buffersink", "out", "");
        Check(avfilter_link(m_source, 0, generate, 0), "palette");
        Check(avfilter_link(generate, 0, m_sink, 0), "palette");
        Check(avfilter_graph_config(m_graph, nullptr), "palette");
    }
    ~GifPalette() { avfilter_graph_free(&m_graph); }

    void Learn(AVFrame* frame) {
        Check(av_buffersrc_add_frame_flags(m_source, frame, kKeepAndPush), "palette");
    }

    // After every frame was learnt: the graph that maps frames onto the palette.
    void StartMapping() {
        Check(av_buffersrc_add_frame(m_source, nullptr), "palette");
        FramePtr palette(Allocated(av_frame_alloc()));
        Check(av_buffersink_get_frame(m_sink, palette.get()), "palette");
        avfilter_graph_free(&m_graph);

        m_graph = NewGraph();
        m_source = AddFilter(m_graph, "buffer", "in", SourceOptions(kFramePixels, m_size, m_fps));
        AVFilterContext* colours =
            AddFilter(m_graph, "buffer", "palette",
                      SourceOptions(static_cast<AVPixelFormat>(palette->format),
                                    QSize(palette->width, palette->height), m_fps));
        // Flat colours and one-pixel lines: no dithering, only the changed part of each frame.
        AVFilterContext* use =
            AddFilter(m_graph, "paletteuse", "paletteuse", "dither=none:diff_mode=rectangle");
        m_sink = AddFilter(m_graph, "buffersink", "out", "");
        Check(avfilter_link(m_source, 0, use, 0), "palette");
        Check(avfilter_link(colours, 0, use, 1), "palette");
        Check(avfilter_link(use, 0, m_sink, 0), "palette");
        Check(avfilter_graph_config(m_graph, nullptr), "palette");
        palette->pts = 0;
        Check(av_buffersrc_add_frame(colours, palette.get()), "palette");
        Check(av_buffersrc_add_frame(colours, nullptr), "palette");
    }

    // Maps the frame (or, with none, the end of the clip); the mapped frames ready so far go to
    // the consumer.
    template <typename Consumer>
    void Map(AVFrame* frame, Consumer&& consume) {
        Check(av_buffersrc_add_frame_flags(m_source, frame, kKeepAndPush), "palette");
        FramePtr mapped(Allocated(av_frame_alloc()));
        for (;;) {
            const int got = av_buffersink_get_frame(m_sink, mapped.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
            Check(got, "palette");
            consume(mapped.get());
            av_frame_unref(mapped.get());
        }
    }

private:
    static AVFilterGraph* NewGraph() {
        AVFilterGraph* graph = Allocated(avfilter_graph_alloc());
        graph->nb_threads = 1;  // the filters run on the recording's thread alone
        return graph;
    }

    QSize m_size;
    int m_fps;
    AVFilterGraph* m_graph = nullptr;
    AVFilterContext* m_source = nullptr;
    AVFilterContext* m_sink = nullptr;
};

AVPixelFormat EncoderPixels(VideoFormat format) {
    switch (format) {
        case VideoFormat::WebM:
            return AV_PIX_FMT_YUV444P;  // full colour: thin coloured lines keep their colour
        case VideoFormat::Mp4:
            return AV_PIX_FMT_YUV420P;  // the one H.264 every player decodes
        case VideoFormat::Gif:
            return AV_PIX_FMT_PAL8;
        case VideoFormat::Apng:  // written by our own encoder
            break;
    }
    return AV_PIX_FMT_NONE;
}

// Encoder settings per format. Speed counts: a clip should encode several times faster than it
// plays. The video encoders work on a fixed number of threads in ways whose bytes depend on that
// number alone, never on timing or on the machine: VP9 one thread for each of two tile columns
// (rows shared out among threads would not be), H.264 four frames in parallel, which keeps both
// cores of a small machine busier than two do.
constexpr int kVp9Threads = 2;
constexpr int kH264Threads = 4;

void SetEncoderOptions(VideoFormat format, AVCodecContext* codec, AVDictionary** options) {
    switch (format) {
        case VideoFormat::WebM:
            codec->bit_rate = 0;  // constant quality
            codec->thread_count = kVp9Threads;
            av_dict_set(options, "crf", "26", 0);
            av_dict_set(options, "deadline", "realtime", 0);
            av_dict_set(options, "cpu-used", "8", 0);
            av_dict_set(options, "tune-content", "screen", 0);
            av_dict_set(options, "row-mt", "0", 0);
            av_dict_set(options, "tile-columns", "1", 0);  // log2: two columns
            break;
        case VideoFormat::Mp4:
            codec->thread_count = kH264Threads;
            av_dict_set(options, "preset", "superfast", 0);
            av_dict_set(options, "crf", "20", 0);
            break;
        case VideoFormat::Gif:
        case VideoFormat::Apng:
            break;
    }
}

// One clip's encoder, muxer and file.
struct Codec {
    VideoFormat format;
    QSize frameSize;
    QSize encodedSize;
    int fps;
    OutputCallbacks file;
    AVFormatContext* muxer = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* encoder = nullptr;
    SwsContext* converter = nullptr;
    FramePtr picture;  // the frame in the encoder's pixels
    std::unique_ptr<GifPalette> palette;
    std::unique_ptr<EncodingThread> encoding;  // GIF's, while frames are mapped
    QImage padded;                             // the frame copied for the converter, see Padded()
    std::int64_t next = 0;
    bool started = false;
    bool failed = false;

    Codec(VideoFormat f, QSize size, int rate, VideoEncoder::Output& output)
        : format(f),
          frameSize(size),
          encodedSize(VideoEncoder::EncodedSize(f, size)),
          fps(rate),
          file{output, {}} {}

    ~Codec() {
        encoding.reset();  // before what it encodes with
        avcodec_free_context(&encoder);
        sws_freeContext(converter);
        if (muxer) {
            if (muxer->pb) {
                av_freep(&muxer->pb->buffer);
                avio_context_free(&muxer->pb);
            }
            avformat_free_context(muxer);
        }
    }

    void Start() {
        const FormatInfo& info = InfoOf(format);
        const AVCodec* codec = avcodec_find_encoder_by_name(info.encoder);
        if (!codec) throw EncodeError(std::string("this FFmpeg has no ") + info.encoder);
        Check(avformat_alloc_output_context2(&muxer, nullptr, info.muxer, nullptr), info.muxer);
        muxer->flags |= AVFMT_FLAG_BITEXACT;
        constexpr int kBufferSize = 1 << 16;
        auto* buffer = static_cast<unsigned char*>(Allocated(av_malloc(kBufferSize)));
        muxer->pb = avio_alloc_context(buffer, kBufferSize, 1, &file, nullptr,
                                       &OutputCallbacks::Write, &OutputCallbacks::Seek);
        if (!muxer->pb) {
            av_free(buffer);
            throw std::bad_alloc();
        }

        encoder = Allocated(avcodec_alloc_context3(codec));
        encoder->width = encodedSize.width();
        encoder->height = encodedSize.height();
        encoder->pix_fmt = EncoderPixels(format);
        encoder->time_base = AVRational{1, fps};
        encoder->framerate = AVRational{fps, 1};
        encoder->sample_aspect_ratio = AVRational{1, 1};
        encoder->gop_size = 2 * fps;
        encoder->thread_count = 1;  // unless the format's settings give more
        encoder->flags |= AV_CODEC_FLAG_BITEXACT;
        if (muxer->oformat->flags & AVFMT_GLOBALHEADER)
            encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (encoder->pix_fmt == AV_PIX_FMT_YUV420P || encoder->pix_fmt == AV_PIX_FMT_YUV444P) {
            encoder->color_range = AVCOL_RANGE_MPEG;
            encoder->colorspace = AVCOL_SPC_SMPTE170M;
            encoder->color_primaries = AVCOL_PRI_SMPTE170M;
            encoder->color_trc = AVCOL_TRC_SMPTE170M;
        }
        AVDictionary* options = nullptr;
        SetEncoderOptions(format, encoder, &options);
        const int opened = avcodec_open2(encoder, codec, &options);
        av_dict_free(&options);
        Check(opened, info.encoder);

        stream = Allocated(avformat_new_stream(muxer, nullptr));
        stream->time_base = encoder->time_base;
        stream->avg_frame_rate = encoder->framerate;
        Check(avcodec_parameters_from_context(stream->codecpar, encoder), info.muxer);
        Check(avformat_write_header(muxer, nullptr), info.muxer);

        if (format != VideoFormat::Gif) {
            converter = Allocated(sws_getContext(encodedSize.width(), encodedSize.height(),
                                                 kFramePixels, encodedSize.width(),
                                                 encodedSize.height(), encoder->pix_fmt,
                                                 kConverterFlags, nullptr, nullptr, nullptr));
            picture = NewFrame(encoder->pix_fmt, encodedSize);
        }
        started = true;
    }

    // The frame as the converter's input: a copy of its own, padded where MP4 needs an even side.
    // A frame is a view into the window's picture, its rows starting part way into longer ones;
    // converted from there, the chroma at an odd right edge came out different from run to run.
    const QImage& Padded(const QImage& frame) {
        if (padded.isNull()) padded = QImage(encodedSize, QImage::Format_RGB32);
        if (padded.isNull()) throw std::bad_alloc();
        const int width = frame.width();
        for (int y = 0; y < encodedSize.height(); ++y) {
            const auto* from =
                reinterpret_cast<const QRgb*>(frame.constScanLine(std::min(y, frame.height() - 1)));
            auto* to = reinterpret_cast<QRgb*>(padded.scanLine(y));
            std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(QRgb));
            for (int x = width; x < encodedSize.width(); ++x) to[x] = from[width - 1];
        }
        return padded;
    }

    // The frame's pixels as an FFmpeg frame that borrows them.
    FramePtr Borrowed(const QImage& frame) {
        FramePtr borrowed(Allocated(av_frame_alloc()));
        borrowed->format = kFramePixels;
        borrowed->width = frame.width();
        borrowed->height = frame.height();
        borrowed->data[0] = const_cast<uint8_t*>(frame.constBits());
        borrowed->linesize[0] = static_cast<int>(frame.bytesPerLine());
        borrowed->pts = next;
        return borrowed;
    }

    void CheckFrame(const QImage& frame) const {
        if (frame.size() != frameSize || frame.format() != QImage::Format_RGB32)
            throw EncodeError("a frame of the wrong size or kind");
    }

    void Encode(AVFrame* frame) {
        Check(avcodec_send_frame(encoder, frame), InfoOf(format).encoder);
        AVPacket* packet = Allocated(av_packet_alloc());
        for (;;) {
            const int got = avcodec_receive_packet(encoder, packet);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) break;
            if (got < 0) {
                av_packet_free(&packet);
                Check(got, InfoOf(format).encoder);
            }
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int written = av_interleaved_write_frame(muxer, packet);
            if (written < 0) {
                av_packet_free(&packet);
                Check(written, InfoOf(format).muxer);
            }
        }
        av_packet_free(&packet);
    }

    void Add(const QImage& frame) {
        CheckFrame(frame);
        if (!started) Start();
        if (palette) {
            if (next == 0) {
                palette->StartMapping();
                encoding = std::make_unique<EncodingThread>([this](AVFrame* f) { Encode(f); });
            }
            FramePtr source = Borrowed(frame);
            palette->Map(source.get(), [this](AVFrame* mapped) { encoding->Push(mapped); });
        } else {
            const QImage& input = Padded(frame);
            const uint8_t* planes[] = {input.constBits()};
            const int strides[] = {static_cast<int>(input.bytesPerLine())};
            Check(av_frame_make_writable(picture.get()), "frame");
            sws_scale(converter, planes, strides, 0, input.height(), picture->data,
                      picture->linesize);
            picture->pts = next;
            Encode(picture.get());
        }
        ++next;
    }

    void Learn(const QImage& frame) {
        CheckFrame(frame);
        if (!palette) palette = std::make_unique<GifPalette>(frameSize, fps);
        FramePtr source = Borrowed(frame);
        source->pts = next++;
        palette->Learn(source.get());
    }

    void Close() {
        if (!started) Start();
        if (encoding) {
            palette->Map(nullptr, [this](AVFrame* mapped) { encoding->Push(mapped); });
            encoding->Drain();
        }
        Encode(nullptr);
        Check(av_write_trailer(muxer), InfoOf(format).muxer);
        avio_flush(muxer->pb);
        if (muxer->pb->error < 0) Check(muxer->pb->error, InfoOf(format).muxer);
    }
};

class FfmpegEncoder : public VideoEncoder {
public:
    FfmpegEncoder(VideoFormat format, QSize frameSize, int fps, Output& output)
        : m_codec(format, frameSize, fps, output) {}

    std::optional<EncodeFailure> AddPaletteFrame(const QImage& frame) override {
        return Step([&] {
            if (!NeedsPalettePass(m_codec.format) || m_codec.started)
                throw EncodeError("no palette pass here");
            m_codec.Learn(frame);
        });
    }

    std::optional<EncodeFailure> AddFrame(const QImage& frame) override {
        return Step([&] {
            if (m_codec.palette && !m_codec.started) m_codec.next = 0;
            if (NeedsPalettePass(m_codec.format) && !m_codec.palette)
                throw EncodeError("the palette pass is missing");
            m_codec.Add(frame);
        });
    }

    std::optional<EncodeFailure> Finish() override {
        return Step([&] { m_codec.Close(); });
    }

private:
    // A step that fails stops GIF's encoding thread before the failure is told, so that nothing
    // writes while the output's own error is read; that error comes first, as FFmpeg would only
    // say that writing failed.
    template <typename Work>
    std::optional<EncodeFailure> Step(Work&& work) {
        auto failure = Attempt(m_codec.failed, [&] {
            try {
                work();
            } catch (...) {
                m_codec.encoding.reset();
                throw;
            }
        });
        if (failure && m_codec.file.error) failure->reason = *m_codec.file.error;
        return failure;
    }

    Codec m_codec;
};

}  // namespace

bool FfmpegCanEncode(VideoFormat format) {
    const FormatInfo& info = InfoOf(format);
    return info.encoder && avcodec_find_encoder_by_name(info.encoder) &&
           av_guess_format(info.muxer, nullptr, nullptr);
}

std::unique_ptr<VideoEncoder> MakeFfmpegEncoder(VideoFormat format, QSize frameSize, int fps,
                                                VideoEncoder::Output& output) {
    // The encoders' statistics are of no use to the user; their errors come back as messages.
    av_log_set_level(AV_LOG_ERROR);
    return std::make_unique<FfmpegEncoder>(format, frameSize, fps, output);
}

}  // namespace record
