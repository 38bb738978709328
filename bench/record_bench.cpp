// Recording 10 s of 50 random figures (as the Randomizer draws them) in a 717 x 640 drawing area
// at 40 frames a second, once in each format. First drawing and encoding one after the other on
// this thread, timed apart: "draw_ms" and "encode_ms" per frame of the clip (GIF's drawing and
// palette pass included), "draw_share" the drawing's part, "x_apart" the clip's length over their
// sum. Then the recording as the program makes it, frames drawn ahead on a thread of their own
// while the encoder works, into a file: "x_realtime" is the clip's length over its wall time.
//
// Goal: every format at least 4 times faster than real time at 1x. RelWithDebInfo build on the
// two-core development machine, idle (load under 2), three runs on 2026-12-18; best and median:
//
//                     draw ms      encode ms     draw_share    x_apart      x_realtime
//   WebM (VP9 4:4:4)  1.24  1.30   20.1  21.5    5 ... 6 %     1.17 1.09    1.20 1.17
//   MP4 (H.264)       1.38  1.42   3.93  4.05    25 ... 27 %   4.67 4.59    4.61 4.53
//   GIF               2.26  2.36   4.83  4.88    32 ... 33 %   3.48 3.48    4.06 4.01
//   APNG              1.36  1.38   3.56  3.70    26 ... 28 %   5.03 4.91    4.76 4.69
//
// Drawing 50 figures takes about 1.3 ms a frame, overlapped with the encoding; GIF draws the clip
// twice, once for its palette. APNG is our own writer: only the rectangle that changed, compressed
// by libdeflate on threads of its own (FFmpeg's encoder, which compresses every frame once for
// each way of disposing of the last, on one thread, ran at 0.84). H.264 runs four frame threads
// (two gave 3.9 ... 4.3). GIF's encoder runs on a thread of its own while the next frame is
// mapped onto the palette (3.37 before); its LZW, about 3.9 ms a frame, now bounds it.
//
// WebM misses the goal: VP9 in full colour, which thin coloured lines need, spends nine tenths of
// its time inside libvpx at its fastest real-time speed (cpu-used 8, the most FFmpeg allows) on
// two tile columns. Neither rows shared among threads nor other real-time settings gained more
// than a tenth; 4:2:0 ran at about twice the speed but turned the lines grey.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "RandomFigures.h"
#include "app/NovastarDlg.h"
#include "app/recording/AnimationFrames.h"
#include "automate/HeadlessHost.h"
#include "record/Recording.h"
#include "record/VideoEncoder.h"

namespace {

constexpr int kSeconds = 10;
constexpr int kFps = 40;

// Wall time: the encoders may work on more than one thread. Measure on an idle machine.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The program with the random figures in a drawing area of 717 x 640 beside the panel.
struct Program {
    Program() : host(1), dlg(host) {
        dlg.Create();
        host.Execute(dlg, "resize 947 640");
        dlg.ReplaceFigures(RandomFigures());
        dlg.RedrawWindow();  // the pass a recording starts from
    }
    automate::HeadlessHost host;
    CNovastarDlg dlg;
};

// The file in memory, so that the encoder's own time is measured apart from the disk's.
class MemoryOutput : public record::VideoEncoder::Output {
public:
    bool Write(const unsigned char* data, std::size_t size) override {
        if (m_position + size > m_bytes.size()) m_bytes.resize(m_position + size);
        std::copy(data, data + size, m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position));
        m_position += size;
        return true;
    }
    std::int64_t Seek(std::int64_t offset, int whence) override {
        const auto base = whence == SEEK_CUR   ? static_cast<std::int64_t>(m_position)
                          : whence == SEEK_END ? static_cast<std::int64_t>(m_bytes.size())
                                               : 0;
        if (base + offset < 0) return -1;
        m_position = static_cast<std::size_t>(base + offset);
        return base + offset;
    }

private:
    std::vector<unsigned char> m_bytes;
    std::size_t m_position = 0;
};

void BM_Record(benchmark::State& state) {
    const auto format = static_cast<record::VideoFormat>(state.range(0));
    const std::vector<record::VideoFormat> available = record::AvailableFormats();
    if (std::find(available.begin(), available.end(), format) == available.end()) {
        state.SkipWithError("this FFmpeg lacks the encoder");
        return;
    }
    Program program;
    double drawing = 0, encoding = 0, recording = 0;
    long long frames = 0;
    for (auto _ : state) {
        record::AnimationFrames clip(program.dlg, program.host.Recorder().Ops(), kFps, 1);
        MemoryOutput output;
        const auto made = record::Encoders()->makeEncoder(format, clip.FrameSize(), kFps, output);
        record::VideoEncoder& encoder = *made;
        const auto pass = [&](auto&& add) {
            for (int k = 0; k < kSeconds * kFps; ++k) {
                const double start = Seconds();
                const QImage frame = clip.Next();
                const double drawn = Seconds();
                if (add(frame)) state.SkipWithError("the encoder failed");
                drawing += drawn - start;
                encoding += Seconds() - drawn;
            }
        };
        if (record::VideoEncoder::NeedsPalettePass(format)) {
            pass([&](const QImage& frame) { return encoder.AddPaletteFrame(frame); });
            clip.Restart();
        }
        pass([&](const QImage& frame) { return encoder.AddFrame(frame); });
        const double start = Seconds();
        if (encoder.Finish()) state.SkipWithError("the encoder failed");
        encoding += Seconds() - start;
        frames += kSeconds * kFps;
        benchmark::DoNotOptimize(output);

        // The recording as the program makes it, drawing ahead while it encodes, into a file.
        record::AnimationFrames again(program.dlg, program.host.Recorder().Ops(), kFps, 1);
        const record::RecordSettings settings{format, kSeconds, kFps, 1};
        const std::string path =
            (std::filesystem::temp_directory_path() /
             ("vorlix-record-bench." + std::string(record::InfoOf(format).suffix)))
                .string();
        const double began = Seconds();
        const auto outcome = record::RecordAnimation(again, settings, path,
                                                     [](const record::Progress&) { return true; });
        recording += Seconds() - began;
        if (outcome.kind != record::RecordOutcome::Kind::Written)
            state.SkipWithError("not written");
        std::filesystem::remove(path);
    }
    const double total = drawing + encoding;
    const double seconds = static_cast<double>(frames) / kFps;
    state.counters["draw_ms"] = 1000 * drawing / static_cast<double>(frames);
    state.counters["encode_ms"] = 1000 * encoding / static_cast<double>(frames);
    state.counters["draw_share"] = drawing / total;
    state.counters["x_apart"] = seconds / total;
    state.counters["x_realtime"] = seconds / recording;
    state.SetLabel(record::InfoOf(format).name);
}
BENCHMARK(BM_Record)
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
