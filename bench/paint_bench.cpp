// The paint pass on a full-HD picture: 50 Be Here Now Diagrams of radius 150 with numbers and
// note names, with thin and wide pens, against the raster limit: a plain Bresenham loop setting
// the pixels of exactly the chords the pass draws, with nothing else around it.
//
// Counters of the pass: "x_bresenham" is its time over the plain loop's, both measured in the
// same run; "allocs" the heap allocations of one pass, against "lines", the lines it draws, so
// per-line allocation would show at once. The loop itself and Qt's own aliased drawLine over the
// same chords are measured beside it for reference.
//
// Release build on the two-core development machine, three runs each while other builds ran;
// 3,600 lines, the plain loop alone 0.52 ... 0.77 ms, allocations per pass 827 before, 3 after:
//
//            pen 1: time        x_bresenham     pen 11: time        x_bresenham
//   before   7.1 ... 9.3 ms     8.7 ... 10.1    15.5 ... 19.3 ms    16.5 ... 20.9
//   after    0.94 ... 1.22 ms   1.33 ... 1.38    8.1 ... 11.8 ms     8.5 ... 12.0
//
// Before, every span went through a list and QImage::scanLine and every label was laid out anew
// for each surface and drawn by QPainter. Qt's own drawLine takes 5.1 ... 6.6 ms for the chords
// alone with pen 1 and 11.4 ... 15.5 ms with pen 11.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/NovastarDlg.h"
#include "automate/HeadlessHost.h"
#include "render/PaintPass.h"
#include "surface/PainterSurface.h"
#include "surface/RecordingSurface.h"

namespace {

std::atomic<long> g_allocations{0};

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFigures = 50;
constexpr int kRadius = 150;
constexpr QRgb kBackground = qtsurface::kWindowBackground;
constexpr QRgb kChordColor = 0xFFC04000;

// Ten columns of five figures spread over the picture, overlapping, labelled, in colour.
void FillWithDiagrams(CNovastarDlg& dlg, int penWidth) {
    std::vector<Figure> figures(kFigures);
    for (int i = 0; i < kFigures; ++i) {
        Figure& f = figures[static_cast<std::size_t>(i)];
        f.left = 20 + (i % 10) * 175;
        f.top = 30 + (i / 10) * 180;
        f.circleSize = kRadius;
        f.penWidth = penWidth;
        f.rotation = 7 * i;
        f.kindBeHereNow = f.showTwelve = f.showCircle = 1;
        f.showNumbers = f.showNotes = 1;
        f.colorChangeSpeed = 1;
        f.color0 = 0x00AA00;
        f.color3 = 0xC04000 + i;
    }
    dlg.ReplaceFigures(figures);
    // The first pass after start draws the first figure black; every timed pass comes later.
    qtsurface::RecordingSurface firstPass([](const std::string&) { return win::Size{10, 19}; });
    dlg.Paint(firstPass);
}

// The program on the headless host, filled with the diagrams.
struct Program {
    explicit Program(int penWidth) : host(1), dlg(host) {
        dlg.Create();
        FillWithDiagrams(dlg, penWidth);
    }
    automate::HeadlessHost host;
    CNovastarDlg dlg;
};

struct Chord {
    int x0, y0, x1, y1;
};

// The lines of one pass as its record shows them: from the current position to each LineTo.
std::vector<Chord> ChordsOfThePass() {
    Program program(1);
    qtsurface::RecordingSurface recorder([](const std::string&) { return win::Size{10, 19}; });
    program.dlg.Paint(recorder);
    std::vector<Chord> chords;
    int x = 0, y = 0;
    for (const qtsurface::DrawOp& op : recorder.Ops()) {
        if (op.kind == qtsurface::DrawOp::Kind::Line) chords.push_back({x, y, op.a, op.b});
        if (op.kind == qtsurface::DrawOp::Kind::Move || op.kind == qtsurface::DrawOp::Kind::Line) {
            x = op.a;
            y = op.b;
        }
    }
    return chords;
}

bool InsidePicture(const std::vector<Chord>& chords) {
    return std::all_of(chords.begin(), chords.end(), [](const Chord& c) {
        return std::min(c.x0, c.x1) >= 0 && std::max(c.x0, c.x1) < kWidth &&
               std::min(c.y0, c.y1) >= 0 && std::max(c.y0, c.y1) < kHeight;
    });
}

// The raster limit: one pixel a step along the longer axis, the shorter one rounding half away
// from the start, no end pixel, no clipping (every chord lies inside the picture).
void PlainBresenham(QImage& image, const std::vector<Chord>& chords, QRgb color) {
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Chord& c : chords) {
        const int dx = std::abs(c.x1 - c.x0), dy = std::abs(c.y1 - c.y0);
        const qsizetype xStep = c.x1 < c.x0 ? -4 : 4;
        const qsizetype yStep = c.y1 < c.y0 ? -stride : stride;
        const bool xMajor = dx >= dy;
        const int steps = xMajor ? dx : dy, run = xMajor ? dy : dx;
        const qsizetype majorStep = xMajor ? xStep : yStep, minorStep = xMajor ? yStep : xStep;
        uchar* p = bits + c.y0 * stride + c.x0 * 4;
        int error = steps;
        for (int t = 0; t < steps; ++t) {
            *reinterpret_cast<QRgb*>(p) = color;
            p += majorStep;
            error += 2 * run;
            if (error >= 2 * steps) {
                error -= 2 * steps;
                p += minorStep;
            }
        }
    }
}

void QtDrawLines(QImage& image, const std::vector<Chord>& chords, QRgb color, int width) {
    QPainter painter(&image);
    painter.setPen(QPen(QColor::fromRgb(color), width, Qt::SolidLine, Qt::RoundCap));
    for (const Chord& c : chords) painter.drawLine(c.x0, c.y0, c.x1, c.y1);
}

// The same chords through the surface, to check that the loop sets the pixels the pass sets.
void SurfaceLines(QImage& image, const std::vector<Chord>& chords, QRgb color) {
    QPainter painter(&image);
    qtsurface::PainterSurface surface(painter);
    surface.SelectPen(1, qRed(color) | qGreen(color) << 8 | qBlue(color) << 16);
    for (const Chord& c : chords) {
        surface.MoveTo(c.x0, c.y0);
        surface.LineTo(c.x1, c.y1);
    }
}

QImage ErasedPicture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Whether the loop sets exactly the pixels the surface sets for the chords.
bool LoopMatchesSurface(const std::vector<Chord>& chords) {
    QImage loop = ErasedPicture(), surface = ErasedPicture();
    PlainBresenham(loop, chords, kChordColor);
    SurfaceLines(surface, chords, kChordColor);
    return InsidePicture(chords) && loop == surface;
}

void BM_Erase(benchmark::State& state) {
    QImage image = ErasedPicture();
    for (auto _ : state) {
        QPainter(&image).fillRect(image.rect(), QColor::fromRgb(kBackground));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Erase)->Unit(benchmark::kMicrosecond);

void BM_ChordsPlainBresenham(benchmark::State& state) {
    const std::vector<Chord> chords = ChordsOfThePass();
    QImage image = ErasedPicture();
    for (auto _ : state) {
        PlainBresenham(image, chords, kChordColor);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["lines"] = static_cast<double>(chords.size());
}
BENCHMARK(BM_ChordsPlainBresenham)->Unit(benchmark::kMicrosecond);

void BM_ChordsQtDrawLine(benchmark::State& state) {
    const std::vector<Chord> chords = ChordsOfThePass();
    QImage image = ErasedPicture();
    for (auto _ : state) {
        QtDrawLines(image, chords, kChordColor, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["lines"] = static_cast<double>(chords.size());
}
BENCHMARK(BM_ChordsQtDrawLine)->Arg(1)->Arg(11)->ArgName("pen")->Unit(benchmark::kMicrosecond);

// The whole pass as the window runs it on every tick: painter, surface, every figure and label.
// Each pass alternates with a run of the plain loop over the same chords in the same picture, so
// that the two meet the same machine and caches; the ratio is of their medians.
void BM_PaintBeHereNow(benchmark::State& state) {
    const std::vector<Chord> chords = ChordsOfThePass();
    if (!LoopMatchesSurface(chords)) {
        state.SkipWithError("the plain loop does not set the pass's pixels");
        return;
    }
    Program program(static_cast<int>(state.range(0)));
    QImage image = ErasedPicture();
    auto paint = [&program, &image] {
        QPainter painter(&image);
        qtsurface::PainterSurface surface(painter);
        program.dlg.Paint(surface);
    };
    auto loop = [&image, &chords] { PlainBresenham(image, chords, kChordColor); };
    paint();  // warm the font caches

    const long allocationsBefore = g_allocations.load();
    paint();
    const long allocations = g_allocations.load() - allocationsBefore;

    std::vector<double> passes, loops;
    for (auto _ : state) {
        const double pass = Seconds(paint);
        state.SetIterationTime(pass);
        passes.push_back(pass);
        loops.push_back(Seconds(loop));
    }
    state.counters["x_bresenham"] = Median(passes) / Median(loops);
    state.counters["bresenham_us"] = Median(loops) * 1e6;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["lines"] = static_cast<double>(chords.size());
}
BENCHMARK(BM_PaintBeHereNow)
    ->Arg(1)
    ->Arg(11)
    ->ArgName("pen")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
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
