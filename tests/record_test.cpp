// Recording the animation: the files read back with FFmpeg's own decoders hold exactly the frames
// asked for, at the size asked for; the same session records the same bytes; the frames are the
// pictures the window itself goes on to show; and the session never notices a recording.

#include <gtest/gtest.h>
#include <malloc.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/crc.h>
#include <libswscale/swscale.h>
}

#include <QImage>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Nobody.h"
#include "Program.h"
#include "app/recording/AnimationFrames.h"
#include "commands.h"
#include "record/Recording.h"
#include "record/VideoEncoder.h"
#include "win/FileAccess.h"

using namespace command;
using namespace res;
namespace fs = std::filesystem;

namespace {

// What a file holds, as FFmpeg reads it: its codec, the size and number of its frames, and the
// frames asked for as pictures.
struct Clip {
    std::string codec;
    int width = 0, height = 0, frames = 0;
    std::vector<QImage> pictures;  // of the frames asked for, in their order
};

Clip Decode(const std::string& path, const std::vector<int>& wanted = {}) {
    Clip clip;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return clip;
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar);
    avcodec_open2(decoder, codec, nullptr);
    clip.codec = codec->name;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto take = [&] {
        while (avcodec_receive_frame(decoder, frame) == 0) {
            clip.width = frame->width;
            clip.height = frame->height;
            if (std::find(wanted.begin(), wanted.end(), clip.frames) != wanted.end()) {
                QImage picture(frame->width, frame->height, QImage::Format_RGB32);
                SwsContext* rgb = sws_getContext(frame->width, frame->height,
                                                 static_cast<AVPixelFormat>(frame->format),
                                                 frame->width, frame->height, AV_PIX_FMT_RGB32,
                                                 SWS_POINT, nullptr, nullptr, nullptr);
                uint8_t* planes[] = {picture.bits()};
                const int strides[] = {static_cast<int>(picture.bytesPerLine())};
                sws_scale(rgb, frame->data, frame->linesize, 0, frame->height, planes, strides);
                sws_freeContext(rgb);
                clip.pictures.push_back(picture);
            }
            ++clip.frames;
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream) avcodec_send_packet(decoder, packet);
        av_packet_unref(packet);
        take();
    }
    avcodec_send_packet(decoder, nullptr);
    take();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    return clip;
}

std::vector<char> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The formats this build records. It has FFmpeg, so the encoding module must load and offer at
// least its own APNG and FFmpeg's GIF: a recording test fails when it does not, and never passes
// with nothing checked.
std::vector<record::VideoFormat> Formats() {
    EXPECT_EQ(record::RecordingUnavailable(), std::nullopt);
    const auto formats = record::AvailableFormats();
    for (const record::VideoFormat format : {record::VideoFormat::Apng, record::VideoFormat::Gif})
        EXPECT_NE(std::find(formats.begin(), formats.end(), format), formats.end())
            << record::InfoOf(format).suffix;
    return formats;
}

bool Available(record::VideoFormat format) {
    const auto formats = Formats();
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

constexpr QRect kDrawingArea(230, 0, 487, 640);  // right of the panel at the default size

// A session with a few figures that move, change colour, carry labels and dots, and a folder.
class RecordTest : public ProgramTest {
protected:
    RecordTest() {
        folder = fs::temp_directory_path() / ("vorlix-record-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        Run({Type(IDC_FIGURE_COUNT, "4"), Click(IDC_RANDOMIZER), Click(IDC_NUMBERS),
             Tick(CORE_TIMER_ID, 3)});
    }
    ~RecordTest() override { fs::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }
    bool FolderEmpty() const { return fs::is_empty(folder); }

    // What a command printed in a child process of the session: as nobody when the test runs as
    // root, so that permissions and groups bind as for any user; with copies named from the
    // start when asked, as on a file system without unnamed files (FUSE).
    std::string OutputInAChild(const std::string& line, bool asNobody, bool namedCopiesOnly) {
        int ends[2];
        if (pipe(ends) != 0) return "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            if (asNobody && !BecomeNobody()) _exit(2);
            win::NameCopiesFromTheStart(namedCopiesOnly);
            const std::string out = host.Execute(dlg, line);
            _exit(write(ends[1], out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? 0
                                                                                             : 3);
        }
        close(ends[1]);
        std::string out;
        char buffer[512];
        for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << line << ": " << status;
        return out;
    }

    fs::path folder;
};

struct ClipCase {
    const char* name;
    record::VideoFormat format;
    const char* arguments;  // SECONDS [FPS] [SCALE]
    const char* codec;      // as the decoder names it
    int frames, width, height;
    const char* before = "";  // a command that sets the scene up, if any
};

void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class RecordedClip : public RecordTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(RecordedClip, HoldsTheFramesAskedForTheSameOnEveryRun) {
    const ClipCase& c = GetParam();
    if (!Available(c.format)) GTEST_SKIP() << "this FFmpeg lacks the encoder";
    const std::string suffix = record::InfoOf(c.format).suffix;
    const std::string first = Path("first." + suffix), second = Path("second." + suffix);
    if (*c.before) Run({c.before});
    Run({"record " + first + " " + c.arguments, "record " + second + " " + c.arguments});

    const Clip clip = Decode(first);
    EXPECT_EQ(clip.codec, c.codec);
    EXPECT_EQ(clip.frames, c.frames);
    EXPECT_EQ(clip.width, c.width);
    EXPECT_EQ(clip.height, c.height);
    EXPECT_EQ(Bytes(first), Bytes(second)) << "two recordings of one session differ";
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RecordedClip,
    ::testing::Values(
        ClipCase{"WebM", record::VideoFormat::WebM, "1", "vp9", 40, 487, 640},
        ClipCase{"Mp4OddWidthPadded", record::VideoFormat::Mp4, "1", "h264", 40, 488, 640},
        ClipCase{"Mp4OddHeightPadded", record::VideoFormat::Mp4, "1", "h264", 40, 488, 642,
                 "resize 717 641"},
        ClipCase{"WebMAtTheHighestRate", record::VideoFormat::WebM, "1 60", "vp9", 60, 487, 640},
        ClipCase{"GifAtTheHighestRate", record::VideoFormat::Gif, "1 50", "gif", 50, 487, 640},
        ClipCase{"Gif", record::VideoFormat::Gif, "1", "gif", 40, 487, 640},
        ClipCase{"Apng", record::VideoFormat::Apng, "1", "apng", 40, 487, 640},
        ClipCase{"WebMTwiceAsSharp", record::VideoFormat::WebM, "1 5 2", "vp9", 5, 974, 1280},
        ClipCase{"Mp4ThreeTimes", record::VideoFormat::Mp4, "1 4 3", "h264", 4, 1462, 1920},
        ClipCase{"GifTenFps", record::VideoFormat::Gif, "1 10 2", "gif", 10, 974, 1280},
        ClipCase{"ApngOneFps", record::VideoFormat::Apng, "2 1 1", "apng", 2, 487, 640}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

// The recording's frames are the window's own pictures: frame 0 the one it shows now, frame k the
// one after the core ticks (25 ms) due by k / fps seconds, also where a frame's time is not a
// whole number of ticks (30 frames a second: frame 3 after 4 ticks, not 3), and with the window's
// colours held to three changes a second.
TEST_F(RecordTest, FramesAreThePicturesTheWindowGoesOnToShow) {
    if (!Available(record::VideoFormat::Apng)) GTEST_SKIP() << "this FFmpeg lacks APNG";
    const struct {
        const char* arguments;  // SECONDS FPS
        std::vector<int> frames;
        std::vector<int> ticksDue;  // by each of the frames
        bool limitFlashing = false;
    } cases[] = {{"2 40", {0, 40}, {0, 40}},
                 {"2 30", {0, 1, 2, 3, 30, 31}, {0, 1, 2, 4, 40, 41}},
                 {"1 40", {0, 1, 2, 13, 14, 15, 39}, {0, 1, 2, 13, 14, 15, 39}, true}};
    for (const auto& c : cases) {
        dlg.SetLimitFlashing(c.limitFlashing);
        Run({Type(IDC_VIS_SPEED, "1"), Tick(CORE_TIMER_ID),
             std::string("record ") + Path("clip.apng") + " " + c.arguments});
        const Clip clip = Decode(Path("clip.apng"), c.frames);
        ASSERT_EQ(clip.pictures.size(), c.frames.size()) << c.arguments;
        int ticked = 0;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            Run({Tick(CORE_TIMER_ID, c.ticksDue[i] - ticked), "png " + Path("shown.png")});
            ticked = c.ticksDue[i];
            const QImage shown = QImage(QString::fromStdString(Path("shown.png")))
                                     .copy(kDrawingArea)
                                     .convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(clip.pictures[i], shown) << c.arguments << ": frame " << c.frames[i];
            if (i > 0) {
                EXPECT_NE(clip.pictures[i], clip.pictures[i - 1]) << "nothing moved";
            }
        }
    }
}

// The encoder's file in memory.
class MemoryOutput : public record::VideoEncoder::Output {
public:
    bool Write(const unsigned char* data, std::size_t size) override {
        if (position + size > bytes.size()) bytes.resize(position + size);
        std::copy(data, data + size, bytes.begin() + static_cast<std::ptrdiff_t>(position));
        position += size;
        return true;
    }
    std::int64_t Seek(std::int64_t offset, int whence) override {
        const auto base = whence == SEEK_CUR   ? static_cast<std::int64_t>(position)
                          : whence == SEEK_END ? static_cast<std::int64_t>(bytes.size())
                                               : 0;
        position = static_cast<std::size_t>(base + offset);
        return base + offset;
    }
    std::vector<unsigned char> bytes;
    std::size_t position = 0;
};

struct PngChunk {
    std::string type;
    std::vector<unsigned char> data;
    bool crcRight;
};

std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The chunks after the signature, each with whether its CRC is right.
std::vector<PngChunk> Chunks(const std::vector<unsigned char>& file) {
    std::vector<PngChunk> chunks;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t size = U32(&file[at]);
        if (at + 12 + size > file.size()) break;
        const std::uint32_t crc =
            av_crc(av_crc_get_table(AV_CRC_32_IEEE_LE), UINT32_MAX, &file[at + 4], 4 + size) ^
            UINT32_MAX;
        chunks.push_back({std::string(file.begin() + at + 4, file.begin() + at + 8),
                          {file.begin() + at + 8, file.begin() + at + 8 + size},
                          crc == U32(&file[at + 8 + size])});
        at += 12 + size;
    }
    return chunks;
}

// An APNG is a well-formed PNG whose frames are the pictures given: each frame only the part that
// changed (a single pixel where nothing did), the chunks numbered in one sequence, the number of
// frames filled in at the end.
TEST_F(RecordTest, ApngHoldsOnlyWhatChangedInAWellFormedFile) {
    if (!Available(record::VideoFormat::Apng)) GTEST_SKIP() << "this FFmpeg lacks APNG";
    QImage first(5, 4, QImage::Format_RGB32);
    first.fill(qRgb(200, 10, 10));
    first.setPixel(1, 1, qRgb(0, 0, 255));
    QImage third = first;
    third.setPixel(3, 2, qRgb(0, 255, 0));
    third.setPixel(4, 3, qRgb(255, 255, 255));
    QImage fourth(5, 4, QImage::Format_RGB32);
    fourth.fill(qRgb(1, 2, 3));
    const std::vector<QImage> pictures = {first, first, third, fourth};
    const std::vector<QRect> expectedRects = {QRect(0, 0, 5, 4), QRect(0, 0, 1, 1),
                                              QRect(3, 2, 2, 2), QRect(0, 0, 5, 4)};

    MemoryOutput output;
    const auto encoder =
        record::Encoders()->makeEncoder(record::VideoFormat::Apng, first.size(), 25, output);
    for (const QImage& picture : pictures) ASSERT_FALSE(encoder->AddFrame(picture));
    ASSERT_FALSE(encoder->Finish());

    const std::vector<PngChunk> chunks = Chunks(output.bytes);
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks.front().type, "IHDR");
    EXPECT_EQ(chunks[1].type, "acTL");
    EXPECT_EQ(U32(&chunks[1].data[0]), pictures.size()) << "frames";
    EXPECT_EQ(U32(&chunks[1].data[4]), 0u) << "plays in a loop";
    EXPECT_EQ(chunks.back().type, "IEND");
    std::uint32_t sequence = 0;
    std::vector<QRect> rects;
    for (const PngChunk& chunk : chunks) {
        EXPECT_TRUE(chunk.crcRight) << chunk.type;
        if (chunk.type == "fcTL" || chunk.type == "fdAT") {
            EXPECT_EQ(U32(&chunk.data[0]), sequence++) << chunk.type;
        }
        if (chunk.type == "fcTL") {
            const unsigned char* d = chunk.data.data();
            rects.emplace_back(U32(d + 12), U32(d + 16), U32(d + 4), U32(d + 8));
            EXPECT_EQ(d[20] << 8 | d[21], 1);  // shown for 1/25 s
            EXPECT_EQ(d[22] << 8 | d[23], 25);
        }
    }
    EXPECT_EQ(rects, expectedRects);

    const std::string path = Path("made.apng");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(output.bytes.data()),
               static_cast<std::streamsize>(output.bytes.size()));
    const Clip clip = Decode(path, {0, 1, 2, 3});
    ASSERT_EQ(clip.pictures.size(), pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(clip.pictures[i], pictures[i]) << "frame " << i;
}

// An encoder that fails says so in plain words, its own words as details, and stays failed.
TEST(Encoder, FailureIsToldPlainlyWithTheEncodersWordsAsDetails) {
    for (const record::VideoFormat format : Formats()) {
        MemoryOutput output;
        const auto encoder = record::Encoders()->makeEncoder(format, QSize(8, 8), 10, output);
        const QImage wrongSize(4, 4, QImage::Format_RGB32);
        const auto failure = record::VideoEncoder::NeedsPalettePass(format)
                                 ? encoder->AddPaletteFrame(wrongSize)
                                 : encoder->AddFrame(wrongSize);
        ASSERT_TRUE(failure) << record::InfoOf(format).suffix;
        EXPECT_EQ(failure->reason, "the encoder stopped with an error");
        EXPECT_EQ(failure->details, "a frame of the wrong size or kind");
        EXPECT_TRUE(encoder->Finish()) << "a failed encoder finished a file";
    }
}

// The part of the frame that is not background.
QRect Drawn(const QImage& frame) {
    const QRgb background = frame.pixel(frame.width() - 1, frame.height() - 1);
    QRect drawn;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != background) drawn |= QRect(x, y, 1, 1);
    return drawn;
}

// At scale 2 the figures are drawn at twice their size, not at their own size in a larger frame.
TEST_F(RecordTest, ScaleTwoDrawsTwiceAsLarge) {
    if (!Available(record::VideoFormat::Apng)) GTEST_SKIP() << "this FFmpeg lacks APNG";
    Run({"record " + Path("one.apng") + " 1 1 1", "record " + Path("two.apng") + " 1 1 2"});
    const QRect one = Drawn(Decode(Path("one.apng"), {0}).pictures.at(0));
    const QRect two = Drawn(Decode(Path("two.apng"), {0}).pictures.at(0));
    ASSERT_FALSE(one.isEmpty());
    EXPECT_NEAR(two.left(), 2 * one.left(), 2);
    EXPECT_NEAR(two.top(), 2 * one.top(), 2);
    EXPECT_NEAR(two.width(), 2 * one.width(), 3);
    EXPECT_NEAR(two.height(), 2 * one.height(), 3);
}

// The mean difference of two pictures' channels, 0 ... 255.
double MeanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// A GIF's frames are the session's frames, as the APNG's: its palette pass leaves the clip at its
// start for the encoding pass. Each is the APNG's frame of its own number, up to the palette's
// rounding of the figures' smoothed edges, and not its neighbour.
TEST_F(RecordTest, GifFramesAreTheApngFrames) {
    if (!Available(record::VideoFormat::Gif) || !Available(record::VideoFormat::Apng))
        GTEST_SKIP() << "this FFmpeg lacks GIF or APNG";
    Run({Type(IDC_VIS_SPEED, "1"), "record " + Path("clip.gif") + " 1 10",
         "record " + Path("clip.apng") + " 1 10"});
    const std::vector<int> frames = {0, 1, 2, 8, 9};
    const Clip gif = Decode(Path("clip.gif"), frames), apng = Decode(Path("clip.apng"), frames);
    ASSERT_EQ(gif.pictures.size(), frames.size());
    ASSERT_EQ(apng.pictures.size(), frames.size());
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        const double same = MeanDifference(gif.pictures[i], apng.pictures[i]);
        const double next = MeanDifference(gif.pictures[i], apng.pictures[i + 1]);
        EXPECT_LT(same, 0.01) << "frame " << frames[i];
        EXPECT_LT(same, next / 100) << "frame " << frames[i];
    }
}

// The peak signal-to-noise ratio of a picture against the exact one, in dB over the red, green
// and blue channels; 100 for the same picture.
double Psnr(const QImage& exact, const QImage& picture) {
    if (exact.size() != picture.size()) return 0;
    double sum = 0;
    for (int y = 0; y < exact.height(); ++y)
        for (int x = 0; x < exact.width(); ++x) {
            const QRgb p = exact.pixel(x, y), q = picture.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                sum += d * d;
        }
    const double meanSquare = sum / (3.0 * exact.width() * exact.height());
    return meanSquare == 0 ? 100 : 10 * std::log10(255.0 * 255.0 / meanSquare);
}

// A WebM keeps the colours of the figures' thin lines and labels: every frame stays close to the
// APNG's lossless frame of the same session, which halving the colour's resolution would not.
TEST_F(RecordTest, WebMKeepsTheColoursOfThinLines) {
    if (!Available(record::VideoFormat::WebM) || !Available(record::VideoFormat::Apng))
        GTEST_SKIP() << "this FFmpeg lacks WebM or APNG";
    Run({"record " + Path("clip.webm") + " 1 10", "record " + Path("clip.apng") + " 1 10"});
    std::vector<int> frames(10);
    for (int k = 0; k < 10; ++k) frames[k] = k;
    const Clip webm = Decode(Path("clip.webm"), frames), apng = Decode(Path("clip.apng"), frames);
    ASSERT_EQ(webm.pictures.size(), frames.size());
    ASSERT_EQ(apng.pictures.size(), frames.size());
    double sum = 0;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const double psnr = Psnr(apng.pictures[k], webm.pictures[k]);
        EXPECT_GE(psnr, 35) << "frame " << k;
        sum += psnr;
    }
    EXPECT_GE(sum / frames.size(), 40) << "mean over the clip";
}

// During a GIF the progress climbs to half while the palette is chosen, then on to the whole; it
// never falls back.
TEST_F(RecordTest, GifProgressClimbsOnceToTheWhole) {
    if (!Available(record::VideoFormat::Gif)) GTEST_SKIP() << "this FFmpeg lacks GIF";
    record::RecordSettings settings;
    settings.format = record::VideoFormat::Gif;
    settings.seconds = 1;
    settings.fps = 10;
    record::AnimationFrames frames(dlg, host.Recorder().Ops(), settings.fps, settings.scale);
    std::vector<double> fractions;
    const record::RecordOutcome outcome =
        record::RecordAnimation(frames, settings, Path("clip.gif"), [&](const record::Progress& p) {
            fractions.push_back(p.Fraction());
            return true;
        });
    ASSERT_EQ(outcome.kind, record::RecordOutcome::Kind::Written) << outcome.message.Account();
    ASSERT_EQ(fractions.size(), 20u);
    EXPECT_DOUBLE_EQ(fractions[9], 0.5);
    EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
}

// With and without a recording in between, the session goes on alike: the same state, the same
// next pass and the same picture; the random sequence included, which colours and dots use.
TEST(RecordSession, IsLeftExactlyAsItWas) {
    const std::string path =
        (fs::temp_directory_path() / ("vorlix-session-" + std::to_string(::getpid()) + ".gif"))
            .string();
    std::vector<std::string> outputs[2];
    QImage pictures[2];
    for (int withRecording = 0; withRecording < 2; ++withRecording) {
        automate::HeadlessHost host(7);
        CNovastarDlg dlg(host);
        dlg.Create();
        dlg.RedrawWindow();
        for (const std::string& line : {Type(IDC_FIGURE_COUNT, "6"), Click(IDC_RANDOMIZER),
                                        Type(IDC_VIS_SPEED, "1"), Tick(CORE_TIMER_ID, 2)})
            host.Execute(dlg, line);
        if (withRecording) {
            EXPECT_EQ(host.Execute(dlg, "record " + path + " 1"), "");
        }
        for (const std::string& line : {std::string("state"), std::string("ops")})
            outputs[withRecording].push_back(host.Execute(dlg, line));
        host.Execute(dlg, Tick(CORE_TIMER_ID, 5));
        for (const std::string& line : {std::string("state"), std::string("ops")})
            outputs[withRecording].push_back(host.Execute(dlg, line));
        pictures[withRecording] = host.Picture();
    }
    fs::remove(path);
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_EQ(pictures[0], pictures[1]);
}

TEST_F(RecordTest, RefusesWhatItCannotRecordAndWritesNothing) {
    const struct {
        std::string line, error;
    } cases[] = {
        {"record", "record needs PATH SECONDS [FPS] [SCALE]"},
        {"record " + Path("a.webm"), "record needs PATH SECONDS [FPS] [SCALE]"},
        {"record " + Path("a.webm") + " 1 40 1 1", "record needs PATH SECONDS [FPS] [SCALE]"},
        {"record " + Path("a.webm") + " x", "expected a number, got 'x'"},
        {"record " + Path("a.avi") + " 1", "must end in one of"},
        {"record " + Path("a.webm") + " 0", "The duration in seconds must be from 1 to 600"},
        {"record " + Path("a.webm") + " 601", "The duration in seconds must be from 1 to 600"},
        {"record " + Path("a.webm") + " 1 0", "The frame rate must be from 1 to 60"},
        {"record " + Path("a.gif") + " 1 51", "The frame rate must be from 1 to 50"},
        {"record " + Path("a.webm") + " 1 40 5", "The scale must be from 1 to 4"},
        {"record " + Path("a.webm") + " 1 40 " + std::to_string(INT_MIN),
         "The scale must be from 1 to 4"},
        {"record " + Path("no/such/folder/a.webm") + " 1", "no/such/folder/a.webm"},
    };
    for (const auto& c : cases) {
        const std::string out = host.Execute(dlg, c.line);
        EXPECT_NE(out.find("\"error\""), std::string::npos) << c.line;
        EXPECT_NE(out.find(c.error), std::string::npos) << c.line << " printed " << out;
    }
    Run({"resize 9000 200"});
    EXPECT_NE(host.Execute(dlg, "record " + Path("wide.webm") + " 1").find("8770 x 200 pixels"),
              std::string::npos);
    Run({"resize 200 200"});
    EXPECT_NE(host.Execute(dlg, "record " + Path("none.webm") + " 1").find("no drawing"),
              std::string::npos);
    EXPECT_TRUE(FolderEmpty());
}

// A target that cannot be written is told before the first frame is drawn, in the one wording.
TEST_F(RecordTest, BadTargetFailsBeforeTheFirstFrame) {
    const struct {
        std::string path, reason;
    } cases[] = {
        {Path("no/such/folder/a.webm"), "No such file or directory"},
        {Path(std::string(300, 'a') + ".webm"), "File name too long"},
        {folder.string(), "Is a directory"},
        {folder.string() + "/", "Is a directory"},
    };
    for (const auto& c : cases) {
        record::RecordSettings settings;
        settings.seconds = 600;
        record::AnimationFrames frames(dlg, host.Recorder().Ops(), settings.fps, settings.scale);
        int framesDone = 0;
        const record::RecordOutcome outcome =
            record::RecordAnimation(frames, settings, c.path, [&](const record::Progress&) {
                ++framesDone;
                return true;
            });
        EXPECT_EQ(outcome.kind, record::RecordOutcome::Kind::Failed) << c.path;
        EXPECT_EQ(outcome.message.lead,
                  "Cannot record to \u201c" + c.path + "\u201d: " + c.reason + ".");
        EXPECT_EQ(framesDone, 0) << c.path;
    }
    EXPECT_TRUE(FolderEmpty());
}

// Runs the test again, alone, in a process of its own started afresh, and passes when it passes
// there; true in that process. What earlier tests left in this one would count against a limit on
// its memory.
bool InAFreshProcess() {
    if (std::getenv("VORLIX_FRESH_PROCESS")) return true;
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    const pid_t child = fork();
    if (child == 0) {
        // Alone: in no shard, writing no report over this run's.
        for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT"})
            unsetenv(name);
        setenv("VORLIX_FRESH_PROCESS", "1", 1);
        execl("/proc/self/exe", "vorlix_tests", filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << test.name() << " failed in a process of its own: " << status;
    return false;
}

// Running out of memory anywhere in a recording ends that recording alone, with a message and no
// file: the program goes on. The larger limit leaves room to fail later, or to finish.
TEST_F(RecordTest, NoMemoryEndsOnlyTheRecording) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves its shadow memory up front and ends the process when a later
    // mapping fails, so a limit on the address space cannot be met with an exception there.
    GTEST_SKIP() << "AddressSanitizer's allocator cannot run under an address-space limit";
#endif
    enum { kTold, kWritten, kNeither };
    if (!InAFreshProcess()) return;
    ASSERT_FALSE(Formats().empty());  // the encoders loaded before the limit
    for (const char* suffix : {"apng", "gif", "webm", "mp4"})
        for (const long budgetMb : {30, 100}) {
            const std::string path = Path(std::string("big.") + suffix);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                std::ifstream status("/proc/self/status");
                std::string line;
                long sizeKb = 0;
                while (std::getline(status, line))
                    if (line.rfind("VmSize:", 0) == 0) sizeKb = std::stol(line.substr(7));
                // Address space measures memory more closely with one arena for all threads, and
                // with every large block mapped anew: space that earlier tests freed would
                // otherwise serve the frames without counting against the limit.
                mallopt(M_ARENA_MAX, 1);
                mallopt(M_MMAP_THRESHOLD, 128 * 1024);
                const rlimit limit{static_cast<rlim_t>(sizeKb + budgetMb * 1024) * 1024,
                                   RLIM_INFINITY};
                setrlimit(RLIMIT_AS, &limit);
                const std::string out = host.Execute(dlg, "record " + path + " 1 40 4");
                const bool told = out.find("Cannot record to \u201c" + path) != std::string::npos;
                const bool goesOn =
                    host.Execute(dlg, "state").find("\"figures\"") != std::string::npos;
                if (!goesOn || (!told && !out.empty())) std::fprintf(stderr, "%s\n", out.c_str());
                _exit(!goesOn ? kNeither : told ? kTold : out.empty() ? kWritten : kNeither);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status)) << suffix << " with " << budgetMb << " MB: " << status;
            if (budgetMb == 30) {
                EXPECT_EQ(WEXITSTATUS(status), kTold) << suffix;
            } else {
                EXPECT_NE(WEXITSTATUS(status), kNeither) << suffix;
            }
            if (WEXITSTATUS(status) == kTold) {
                EXPECT_FALSE(fs::exists(path)) << path;
            }
            fs::remove(path);
        }
}

TEST_F(RecordTest, CancelledLeavesNothing) {
    for (record::VideoFormat format : Formats()) {
        const std::string path = Path(std::string("cancelled.") + record::InfoOf(format).suffix);
        record::RecordSettings settings;
        settings.format = format;
        settings.seconds = 2;
        record::AnimationFrames frames(dlg, host.Recorder().Ops(), settings.fps, settings.scale);
        const record::RecordOutcome outcome = record::RecordAnimation(
            frames, settings, path,
            [](const record::Progress& progress) { return progress.framesDone < 30; });
        EXPECT_EQ(outcome.kind, record::RecordOutcome::Kind::Cancelled) << path;
    }
    EXPECT_TRUE(FolderEmpty());
}

// A file system too small for the clip: a real one, mounted for this test alone where the system
// lets it.
TEST_F(RecordTest, FullDiskSaysSoAndLeavesNothing) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
        GTEST_SKIP() << "cannot mount a small file system here";
    const fs::path small = folder / "small";
    fs::create_directories(small);
    ASSERT_EQ(::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k"), 0);
    const std::string path = (small / "clip.apng").string();
    const std::string out = host.Execute(dlg, "record " + path + " 2");
    EXPECT_NE(out.find("No space left on device"), std::string::npos) << out;
    EXPECT_NE(out.find(path), std::string::npos) << out;
    EXPECT_TRUE(fs::is_empty(small));
    // Told when the disk fills, not at the end of the clip.
    record::RecordSettings settings;
    settings.format = record::VideoFormat::Apng;
    settings.seconds = 600;
    record::AnimationFrames frames(dlg, host.Recorder().Ops(), settings.fps, settings.scale);
    long long framesDone = 0;
    const record::RecordOutcome outcome =
        record::RecordAnimation(frames, settings, path, [&](const record::Progress& progress) {
            framesDone = progress.framesDone;
            return true;
        });
    EXPECT_EQ(outcome.message.lead,
              "Cannot record to \u201c" + path + "\u201d: No space left on device.");
    EXPECT_LT(framesDone, 100);
    EXPECT_TRUE(fs::is_empty(small));
    ::umount(small.c_str());

    // A file with a second hard link is written in place. A disk with room for the complete copy
    // but not for the file's new length as well is found before a byte of the file changes.
    const std::string reference = Path("reference.apng");
    Run({"record " + reference + " 1 10"});
    const std::uintmax_t pages = (fs::file_size(reference) + 4095) / 4096;
    ASSERT_GE(pages, 3u);
    const fs::path tight = folder / "tight";
    fs::create_directories(tight);
    const std::string size = "size=" + std::to_string((1 + pages + pages / 2) * 4) + "k";
    ASSERT_EQ(::mount("tmpfs", tight.c_str(), "tmpfs", 0, size.c_str()), 0);
    std::ofstream(tight / "clip.apng") << "old";
    fs::create_hard_link(tight / "clip.apng", tight / "link.apng");
    const std::string clip = (tight / "clip.apng").string();
    EXPECT_EQ(
        host.Execute(dlg, "record " + clip + " 1 10"),
        "{\"error\":\"Cannot record to \u201c" + clip + "\u201d: No space left on device.\"}");
    EXPECT_EQ(Bytes(tight / "clip.apng"), std::vector<char>({'o', 'l', 'd'}));
    EXPECT_EQ(fs::hard_link_count(tight / "clip.apng"), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(tight), {}), 2);
    ::umount(tight.c_str());
}

// Every file in the folder with its bytes.
std::map<std::string, std::vector<char>> Snapshot(const fs::path& folder) {
    std::map<std::string, std::vector<char>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = Bytes(entry.path());
    return files;
}

struct ExistingCase {
    const char* name;
    // Puts the target, holding "old", at the path in an empty folder of the user who records, and
    // any other names of it; the target.
    std::function<fs::path(const fs::path& path, uid_t user, gid_t group)> make;
    const char* refusal;  // the reason told; none when the recording takes the target's place
    bool namedCopiesOnly = false;  // as on a file system without unnamed files (FUSE)
    bool needsRoot = false;        // only root makes a file of a group its owner is not in
};

void PrintTo(const ExistingCase& c, std::ostream* out) { *out << c.name; }

fs::path PutOld(const fs::path& path, uid_t user, gid_t group, mode_t mode) {
    std::ofstream(path) << "old";
    EXPECT_EQ(chown(path.c_str(), user, group), 0);
    EXPECT_EQ(chmod(path.c_str(), mode), 0);
    return path;
}

fs::path WithSecondLink(const fs::path& path) {
    fs::create_hard_link(path, path.parent_path() / "second");
    return path;
}

class RecordingOverAFile : public RecordTest, public ::testing::WithParamInterface<ExistingCase> {};

// In every format, a recording over a file takes the file's place with every name, owner and
// group the file has, or is refused before the first frame and leaves it as it was; never a file
// emptied or a success told for bytes that are not there.
TEST_P(RecordingOverAFile, TakesItsPlaceUnderEveryNameOrLeavesItAsItWas) {
    const ExistingCase& c = GetParam();
    const bool asNobody = geteuid() == 0;
    if (c.needsRoot && !asNobody) GTEST_SKIP() << "only root makes a file of another group";
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    if (asNobody && !NobodyCanEnter(folder)) GTEST_SKIP() << "nobody cannot reach " << folder;
    const uid_t user = asNobody ? kNobody : geteuid();
    const gid_t group = asNobody ? kNobodyGroup : getegid();
    for (const record::VideoFormat format : Formats()) {
        const std::string suffix = record::InfoOf(format).suffix;
        SCOPED_TRACE(suffix);
        const std::string reference = Path("reference." + suffix);
        Run({"record " + reference + " 1 2"});
        const fs::path box = folder / suffix;
        fs::create_directories(box);
        ASSERT_EQ(chown(box.c_str(), user, group), 0);
        const std::string target = c.make(box / ("clip." + suffix), user, group).string();
        struct stat old;
        ASSERT_EQ(stat(target.c_str(), &old), 0);
        const auto before = Snapshot(box);

        const std::string out =
            OutputInAChild("record " + target + " 1 2", asNobody, c.namedCopiesOnly);
        auto expected = before;
        if (c.refusal) {
            EXPECT_EQ(out, "{\"error\":\"Cannot record to \u201c" + target +
                               "\u201d: " + c.refusal + ".\"}");
        } else {
            EXPECT_EQ(out, "");
            for (auto& file : expected) file.second = Bytes(reference);
        }
        EXPECT_EQ(Snapshot(box), expected);
        struct stat now;
        ASSERT_EQ(stat(target.c_str(), &now), 0);
        EXPECT_EQ(now.st_uid, old.st_uid);
        EXPECT_EQ(now.st_gid, old.st_gid);
        EXPECT_EQ(now.st_mode, old.st_mode);
        EXPECT_EQ(now.st_nlink, old.st_nlink);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordingOverAFile,
    ::testing::Values(ExistingCase{"WithASecondHardLink",
                                   [](const fs::path& p, uid_t user, gid_t group) {
                                       return WithSecondLink(PutOld(p, user, group, 0644));
                                   },
                                   nullptr},
                      ExistingCase{"OfAGroupTheUserIsNotIn",
                                   [](const fs::path& p, uid_t user, gid_t) {
                                       return PutOld(p, user, 0, 0644);
                                   },
                                   nullptr, false, true},
                      ExistingCase{"ReadOnly",
                                   [](const fs::path& p, uid_t user, gid_t group) {
                                       return PutOld(p, user, group, 0444);
                                   },
                                   "the file is read-only for you; it was left as it was"},
                      ExistingCase{"WithoutUnnamedFiles",
                                   [](const fs::path& p, uid_t user, gid_t group) {
                                       return PutOld(p, user, group, 0644);
                                   },
                                   nullptr, true},
                      ExistingCase{"WithASecondHardLinkWithoutUnnamedFiles",
                                   [](const fs::path& p, uid_t user, gid_t group) {
                                       return WithSecondLink(PutOld(p, user, group, 0644));
                                   },
                                   nullptr, true}),
    [](const ::testing::TestParamInfo<ExistingCase>& info) {
        return std::string(info.param.name);
    });

// Without unnamed files the copy has a name from the start, which a killed recording leaves; the
// next recording in the folder removes it, its process being gone.
TEST_F(RecordTest, ACopyThatAKilledRecordingLeftGoesWithTheNextRecording) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        win::NameCopiesFromTheStart(true);
        record::RecordSettings settings;
        settings.format = record::VideoFormat::Apng;
        settings.seconds = 600;
        record::AnimationFrames frames(dlg, host.Recorder().Ops(), settings.fps, settings.scale);
        record::RecordAnimation(frames, settings, Path("clip.apng"), [&](const record::Progress&) {
            const char started = 1;
            return write(ends[1], &started, 1) == 1;
        });
        _exit(0);
    }
    close(ends[1]);
    char started = 0;
    ASSERT_EQ(read(ends[0], &started, 1), 1);
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ends[0]);
    const auto left = Snapshot(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->first.rfind(".vorlix-save-" + std::to_string(child) + "-", 0), 0u);

    Run({"record " + Path("clip.apng") + " 1 2"});
    const auto files = Snapshot(folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.begin()->first, "clip.apng");
}

// The output of a shell command.
std::string ShellOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The program starts without FFmpeg. Without the encoding module, or with one cut short as a
// broken upgrade leaves it, it says in one sentence that it cannot record, and goes on.
TEST_F(RecordTest, WithoutAWholeEncodingModuleRecordingSaysSoAndTheRestWorks) {
    EXPECT_EQ(ShellOutput("ldd " VORLIX_AUTOMATE " | grep -E 'libav|libsw'"), "");
    const fs::path alone = folder / "vorlix-automate";
    fs::copy_file(VORLIX_AUTOMATE, alone);
    const std::vector<char> module = Bytes(VORLIX_ENCODER_MODULE_FILE);
    const std::optional<std::size_t> cuts[] = {std::nullopt, 4096, 20000, 61440, module.size() - 1};
    for (const std::optional<std::size_t> cut : cuts) {
        if (cut)
            std::ofstream(folder / "vorlix-encoders.so", std::ios::binary)
                .write(module.data(), static_cast<std::streamsize>(*cut));
        const std::string out =
            ShellOutput("printf 'record " + Path("clip.webm") + " 1\\nclick 5\\nstate\\n' | " +
                        alone.string() + " --seed 7 2>/dev/null");
        EXPECT_EQ(out.substr(0, out.find('\n')),
                  "{\"error\":\"Recording is not available: its encoding module or the FFmpeg "
                  "libraries it needs are not installed.\"}")
            << "module cut at " << cut.value_or(0);
        EXPECT_NE(out.find("\"figures\""), std::string::npos) << out;
        EXPECT_FALSE(fs::exists(Path("clip.webm")));
    }
}

// Figure words at the ends of their range, as a file may hold them, record like any others; the
// sanitizer build turns any undefined behaviour on the way into a failure.
TEST_F(RecordTest, ExtremeFiguresRecord) {
    if (!Available(record::VideoFormat::Gif)) GTEST_SKIP() << "this FFmpeg lacks GIF";
    for (const std::int32_t value : {INT_MIN, -1, INT_MAX}) {
        EditFig(1, [value](Figure& f) {
            for (std::size_t i = 0; i < kFigureWords; ++i) FigureWord(f, i) = value;
        });
        Run({"record " + Path("extreme.gif") + " 1 10 2"});
        EXPECT_EQ(Decode(Path("extreme.gif")).frames, 10) << value;
    }
}

}  // namespace
