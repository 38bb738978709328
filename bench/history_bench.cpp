// Recording the games' history beside the game: the core tick and a release of the Accuracy
// Game with recording off, handed to the recording thread as the window does, and written on
// the spot as vorlix-automate does; and the statistics window opening over 10,000 series.
//
// Every tenth release ends a series, so a release's time includes a tenth of a series' hand-over
// (or write). Release build on the two-core development machine while other builds ran:
//
//                           off       to the thread       written on the spot
//   release (wall)          32 us     68 us               402 us
//   release (CPU)           32 us     41 us               89 us
//   core tick (wall)        487 us    453 us              -
//
// Written on the spot, the tenth release waits for the commit's fsync; handed to the thread it
// only copies the series, and the rest of its extra wall time is the writer taking one of the
// two cores. The core tick never touches the history. The statistics window over 10,000 series
// of ten steps opens, reads and lays out its charts and table in 220 ... 300 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "app/NovastarDlg.h"
#include "automate/HeadlessHost.h"
#include "history/BackgroundSink.h"
#include "history/Recorder.h"
#include "history/Store.h"
#include "qt/statistics/StatisticsWindow.h"
#include "resources/resource.h"

namespace fs = std::filesystem;

namespace {

enum Recording { kOff, kBackground, kOnTheSpot };

std::string FreshPath(const char* name) {
    const fs::path path = fs::temp_directory_path() / name;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
    return path.string();
}

// A started window with the Accuracy Game running and the chosen recording.
struct Game {
    explicit Game(Recording recording) : dlg(host) {
        const std::string path = FreshPath("vorlix-history-bench.sqlite");
        if (recording == kBackground) {
            background =
                std::make_unique<history::BackgroundSink>([path](const std::atomic<bool>*) {
                    return std::make_unique<history::Recorder>(path, nullptr);
                });
            dlg.SetSeriesSink(background.get());
        } else if (recording == kOnTheSpot) {
            direct = std::make_unique<history::Recorder>(path, nullptr);
            dlg.SetSeriesSink(direct.get());
        }
        dlg.Create();
        host.Execute(dlg, "click " + std::to_string(res::IDC_ACCURACY_GAME));
    }
    automate::HeadlessHost host{1u};
    std::unique_ptr<history::BackgroundSink> background;
    std::unique_ptr<history::Recorder> direct;
    CNovastarDlg dlg;
};

void BM_Release(benchmark::State& state) {
    Game game(static_cast<Recording>(state.range(0)));
    int k = 0;
    for (auto _ : state) {
        game.dlg.UserRelease({300 + k % 50, 40 + k % 30});
        ++k;
    }
    // What is still queued is written outside the measured time.
    if (game.background) game.background->Drain();
}
BENCHMARK(BM_Release)
    ->Arg(kOff)
    ->Arg(kBackground)
    ->Arg(kOnTheSpot)
    ->ArgName("recording")
    ->Unit(benchmark::kMicrosecond);

void BM_CoreTick(benchmark::State& state) {
    Game game(static_cast<Recording>(state.range(0)));
    game.host.Execute(game.dlg, "click " + std::to_string(res::IDC_RANDOMIZER));
    for (auto _ : state) game.dlg.TimerFired(res::CORE_TIMER_ID);
}
BENCHMARK(BM_CoreTick)
    ->Arg(kOff)
    ->Arg(kBackground)
    ->ArgName("recording")
    ->Unit(benchmark::kMicrosecond);

// 10,000 Accuracy Game series of ten steps over a year, made once.
const std::string& LargeHistory() {
    static const std::string path = [] {
        const std::string p = FreshPath("vorlix-history-bench-10000.sqlite");
        auto opened = history::Store::Open(p, history::Store::Mode::ReadWrite);
        for (int i = 0; i < 10000; ++i) {
            SeriesRecord r;
            r.finished = true;
            for (int s = 0; s < 10; ++s) {
                const float d = static_cast<float>((i * 7 + s * 13) % 90);
                r.steps.push_back({s, s + 1, {400.0, 200.0}, {400, 200 + (int)d}, {0, (int)d}, d});
                r.total += d;
            }
            r.totalText = std::to_string(r.total);
            opened.store->Append(r, 1735689600000 + static_cast<std::int64_t>(i) * 3153600);
        }
        return p;
    }();
    return path;
}

void BM_StatisticsWindowOpens(benchmark::State& state) {
    const std::string& path = LargeHistory();
    for (auto _ : state) {
        qt::StatisticsWindow window(path);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.winId());
    }
}
BENCHMARK(BM_StatisticsWindowOpens)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
