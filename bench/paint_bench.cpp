// The paint pass on a full-HD picture: 50 Be Here Now Diagrams with numbers and note names, with
// thin and wide pens, each measured against erasing the same picture in the same run.
//
// Counters: "x_erase" is the paint time over the erase time; "allocs" the heap allocations of one
// pass, against "lines", the lines it draws, so per-line allocation would show at once.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>

#include "app/NovastarDlg.h"
#include "automate/HeadlessHost.h"
#include "qt/surface/PainterSurface.h"
#include "render/PaintPass.h"

namespace {

std::atomic<long> g_allocations{0};

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFigures = 50;
constexpr QRgb kBackground = automate::HeadlessHost::kBackground;

// Ten columns of five figures, radius 80, labelled, in colour.
void FillWithDiagrams(CNovastarDlg& dlg, int penWidth) {
    dlg.m_figures.clear();
    for (int i = 0; i < kFigures; ++i) {
        auto f = std::make_unique<Figure>();
        *f = Figure{};
        f->left = 20 + (i % 10) * 190;
        f->top = 30 + (i / 10) * 210;
        f->circleSize = 80;
        f->penWidth = penWidth;
        f->rotation = 7 * i;
        f->kindBeHereNow = f->showTwelve = f->showCircle = 1;
        f->showNumbers = f->showNotes = 1;
        f->colorChangeSpeed = 1;
        f->color0 = 0x00AA00;
        f->color3 = 0xC04000 + i;
        dlg.m_figures.push_back(std::move(f));
    }
    dlg.m_figureCount = kFigures;
}

void Erase(QImage& image) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor::fromRgb(kBackground));
}

double SecondsPer(int repeats, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           repeats;
}

void BM_Erase(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        Erase(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Erase)->Unit(benchmark::kMicrosecond);

void BM_PaintBeHereNow(benchmark::State& state) {
    automate::EnsureGuiApplication();
    automate::HeadlessHost host(1);
    CNovastarDlg dlg(host);
    dlg.Create();
    FillWithDiagrams(dlg, static_cast<int>(state.range(0)));
    s_colorsActive = true;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    Erase(image);
    auto paint = [&dlg, &image] {
        QPainter painter(&image);
        qtsurface::PainterSurface surface(painter);
        dlg.Paint(surface);
    };
    paint();  // warm the font caches

    const double erase = SecondsPer(20, [&image] { Erase(image); });
    const long allocationsBefore = g_allocations.load();
    paint();
    const long allocations = g_allocations.load() - allocationsBefore;

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) paint();
    const double perPass =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());

    state.counters["x_erase"] = perPass / erase;
    state.counters["erase_us"] = erase * 1e6;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["lines"] = kFigures * 72;
}
BENCHMARK(BM_PaintBeHereNow)->Arg(1)->Arg(11)->ArgName("pen")->Unit(benchmark::kMillisecond);

}  // namespace

// Counts every heap allocation of the process, Qt's included: operator new and Qt's containers
// both end in these, which glibc lets a program replace.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);

void* malloc(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}

BENCHMARK_MAIN();
