// Recording the animation: the files read back with FFmpeg's own decoders hold exactly the frames
// asked for, at the size asked for; the same session records the same bytes; the frames are the
// pictures the window itself goes on to show; and the session never notices a recording.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QImage>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Program.h"
#include "commands.h"
#include "record/Recording.h"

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

bool Available(record::VideoFormat format) {
    const auto formats = record::AvailableFormats();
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

    fs::path folder;
};

struct ClipCase {
    const char* name;
    record::VideoFormat format;
    const char* arguments;  // SECONDS [FPS] [SCALE]
    const char* codec;      // as the decoder names it
    int frames, width, height;
};

void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class RecordedClip : public RecordTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(RecordedClip, HoldsTheFramesAskedForTheSameOnEveryRun) {
    const ClipCase& c = GetParam();
    if (!Available(c.format)) GTEST_SKIP() << "this FFmpeg lacks the encoder";
    const std::string suffix = record::InfoOf(c.format).suffix;
    const std::string first = Path("first." + suffix), second = Path("second." + suffix);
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
        ClipCase{"Gif", record::VideoFormat::Gif, "1", "gif", 40, 487, 640},
        ClipCase{"Apng", record::VideoFormat::Apng, "1", "apng", 40, 487, 640},
        ClipCase{"WebMTwiceAsSharp", record::VideoFormat::WebM, "1 5 2", "vp9", 5, 974, 1280},
        ClipCase{"Mp4ThreeTimes", record::VideoFormat::Mp4, "1 4 3", "h264", 4, 1462, 1920},
        ClipCase{"GifTenFps", record::VideoFormat::Gif, "1 10 2", "gif", 10, 974, 1280},
        ClipCase{"ApngOneFps", record::VideoFormat::Apng, "2 1 1", "apng", 2, 487, 640}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

// The recording's frames are the window's own pictures: frame 0 the one it shows now, frame 40
// at 40 frames a second the one after the 40 ticks of one second at the core timer's 25 ms.
TEST_F(RecordTest, FramesAreThePicturesTheWindowGoesOnToShow) {
    if (!Available(record::VideoFormat::Apng)) GTEST_SKIP() << "this FFmpeg lacks APNG";
    Run({Type(IDC_VIS_SPEED, "1"), Tick(CORE_TIMER_ID), "png " + Path("now.png"),
         "record " + Path("clip.apng") + " 2", Tick(CORE_TIMER_ID, 40),
         "png " + Path("later.png")});
    const Clip clip = Decode(Path("clip.apng"), {0, 40});
    ASSERT_EQ(clip.pictures.size(), 2u);
    const QImage now = QImage(QString::fromStdString(Path("now.png"))).copy(kDrawingArea);
    const QImage later = QImage(QString::fromStdString(Path("later.png"))).copy(kDrawingArea);
    ASSERT_NE(now, later) << "nothing moved";
    EXPECT_EQ(clip.pictures[0], now.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(clip.pictures[1], later.convertToFormat(QImage::Format_RGB32));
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

TEST_F(RecordTest, CancelledLeavesNothing) {
    for (record::VideoFormat format : record::AvailableFormats()) {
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
    ::umount(small.c_str());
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
