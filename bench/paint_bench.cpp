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
//
// Wide pens and the worst figure files. "x_spanfill": a pass over std::fill_n writing exactly the
// spans it writes. "x_ordinary": a pass over that of 50 random figures in the default window
// (717 x 640), about 1 ms. "x_drawing_all": a pass over one drawing every shape at once. Times
// are processor time a pass; release build, three runs or more while other builds ran. Before,
// wide lines were sampled in floating point row by row and every shape was drawn; "stepped" is
// after exact stepping and skipping; "spans by 4" after spans written four pixels a store and,
// back to front, shapes drawn only on runs of rows still open; "direct" after wide lines write
// each row into the picture as they step it, one quotient giving both edges of the band, and
// label rows are copied 16 bytes a store:
//
//                                    before          stepped         spans by 4      direct
//   pen 11, 1920 x 1080  x_spanfill   2.7 ... 3.4    1.66 ... 1.85   1.52 ... 1.70   1.27 ... 1.39
//   50 random figures    x_spanfill   2.3 ... 2.6    1.42 ... 1.59   1.40 ... 1.47   1.13 ... 1.23
//   window-filling pens  ms a pass    260 ... 460    0.13 ... 0.21   0.15 ... 0.24   0.19 ... 0.24
//                        x_ordinary   139 ... 164    0.13 ... 0.16   0.17 ... 0.18   0.18 ... 0.19
//   pen 400, radius 150  ms a pass    120 ... 210    24 ... 27       16.7 ... 18.5   17.5 ... 18.1
//                        x_ordinary   67 ... 73      21 ... 24       16.0 ... 18.6   18.0 ... 19.4
//   pen 1                x_bresenham  1.30 ... 1.47  1.39 ... 1.47   1.60 ... 1.72   1.34 ... 1.40
//   random set           x_drawing_all               0.99 ... 1.04   1.00 ... 1.05   1.01 ... 1.02
//
// Pen 400 took up to 25.9 ms in runs where other work slowed the ordinary pass from 0.94 to 1.34
// ms; x_ordinary stayed within the range above. The plain loop's own time moved by up to a third
// with where the linker happened to place it: 0.48 ... 0.81 ms over builds of one source, which
// swung x_bresenham between 1.40 and 1.72 for one and the same pass. The benchmark's loops are now
// aligned to 64 bytes (CMakeLists.txt), where the plain loop takes 0.60 ... 0.65 ms on a quiet
// machine; "direct" is against that. The build before wide pens were touched gives 1.34 ... 1.39
// for pen 1 in the same minutes.
//
// Splitting the wide and thin lines into named steps was checked by instruction counts, which the
// shared machine does not disturb: callgrind over the BeHereNow and pen-400 passes, the same
// 33,338 wide lines, 715.5 M instructions in RasterWideLine before and 696.0 M after (the row
// functions carry their stepping state by value; by reference they took 737.4 M). The thin lines'
// clipping and drawing stayed at 36.1 and 35.9 M.
//
// Extreme values in the default window, release build, processor time, while the machine's load
// stood at 6 to 9. Single shapes at the ends of the 32-bit range (BM_ExtremeShape): a label far
// away 3 us, a thin line across the plane 4 us, the circle of the largest box 9 us, pens millions
// wide 61 ... 66 us, a filled circle around the picture 72 us. One figure showing everything with
// each word at each extreme value (BM_ExtremeFigureWords): the slowest pass 0.14 ms (left at
// INT_MIN), all 350 passes 23 ms. The tests once held these to 200 ms a shape and 50 ms a pass;
// they now count the rows the surface works out instead.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "RandomFigures.h"
#include "app/NovastarDlg.h"
#include "automate/HeadlessHost.h"
#include "render/PaintPass.h"
#include "surface/PainterSurface.h"
#include "surface/Raster.h"
#include "surface/RecordingSurface.h"

namespace {

std::atomic<long> g_allocations{0};

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kWindowWidth = 717;  // the drawing area of the default window
constexpr int kWindowHeight = 640;
constexpr int kFigures = 50;
constexpr int kRadius = 150;
constexpr QRgb kBackground = qtsurface::kWindowBackground;
constexpr QRgb kChordColor = 0xFFC04000;

// Ten columns of five figures spread over the picture, overlapping, labelled, in colour.
std::vector<Figure> Diagrams(int penWidth) {
    std::vector<Figure> figures(kFigures);
    for (int i = 0; i < kFigures; ++i) {
        Figure& f = figures[i];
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
    return figures;
}

// The random set with every kind flag and every element shown and one pen and radius for all, as
// a figure file may hold them.
std::vector<Figure> EverythingShown(int penWidth, int radius) {
    std::vector<Figure> figures = RandomFigures();
    for (Figure& f : figures) {
        f.kindNovastar = f.kindBeHereNow = f.kindEvoligram = f.kindPentacle = 1;
        f.showCircle = f.showStar = f.showTwelve = f.showHexagram = f.showTriangle = 1;
        f.showTwo = f.showThree = f.showFour = f.showNumbers = f.showNotes = 1;
        f.penWidth = penWidth;
        f.circleSize = radius;
    }
    return figures;
}

// The program on the headless host, holding the figures.
struct Program {
    explicit Program(const std::vector<Figure>& figures) : host(1), dlg(host) {
        dlg.Create();
        dlg.RedrawWindow();  // the start-up pass turns the colours on
        dlg.ReplaceFigures(figures);
    }
    automate::HeadlessHost host;
    CNovastarDlg dlg;
};

struct Chord {
    int x0, y0, x1, y1;
};

// The lines of one pass as its record shows them: from the current position to each LineTo.
std::vector<Chord> ChordsOfThePass() {
    Program program(Diagrams(1));
    drawing::RecordingSurface recorder([](const std::string&) { return win::Size{10, 19}; });
    program.dlg.Paint(recorder);
    std::vector<Chord> chords;
    int x = 0, y = 0;
    for (const drawing::DrawOp& op : recorder.Ops()) {
        if (op.kind == drawing::DrawOp::Kind::Line) chords.push_back({x, y, op.a, op.b});
        if (op.kind == drawing::DrawOp::Kind::Move || op.kind == drawing::DrawOp::Kind::Line) {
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

// The processor time of the work on this thread: other builds sharing the machine then slow it
// only through the caches, not by taking the processor away.
double Seconds(const std::function<void()>& work) {
    auto now = [] {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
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

// A span the pass writes, in its colour.
struct ColouredSpan {
    int y, first, last;
    QRgb rgb;
};

class SpanCollector final : public qtsurface::SpanSink {
public:
    std::vector<ColouredSpan> spans;
    QRgb rgb = 0;

private:
    void Take(const Span* batch, int count) override {
        for (int i = 0; i < count; ++i)
            spans.push_back({batch[i].y, batch[i].first, batch[i].last, rgb});
    }
};

QRgb FromColorRef(int c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Every span one pass of the program writes into a picture of the given size, shapes and label
// cells alike, worked out by the raster from the pass's record.
std::vector<ColouredSpan> SpansOfThePass(Program& program, const QRect& visible) {
    const QFontMetrics metrics(qtsurface::LabelFont());
    drawing::RecordingSurface recorder(
        [&metrics](const std::string& text) { return qtsurface::TextExtent(metrics, text); });
    program.dlg.Paint(recorder);
    SpanCollector out;
    int pen = 1;
    QRgb penRgb = 0;
    bool white = false;
    int x = 0, y = 0;
    using Kind = drawing::DrawOp::Kind;
    for (const drawing::DrawOp& op : recorder.Ops()) {
        switch (op.kind) {
            case Kind::Pen:
                pen = op.a;
                penRgb = FromColorRef(op.b);
                break;
            case Kind::Fill:
                white = op.a != 0;
                break;
            case Kind::Ellipse: {
                const qtsurface::EllipseBox box{op.a, op.b, op.c, op.d};
                if (white) {
                    out.rgb = 0xFFFFFFFF;
                    qtsurface::RasterEllipseFill(visible, box, out);
                    out.Flush();
                }
                out.rgb = penRgb;
                qtsurface::RasterEllipseOutline(visible, box, pen, out);
                out.Flush();
                break;
            }
            case Kind::Move:
                x = op.a;
                y = op.b;
                break;
            case Kind::Line:
                out.rgb = penRgb;
                if (x == op.a && y == op.b) break;
                if (pen > 1)
                    qtsurface::RasterWideLine(visible, x, y, op.a, op.b, pen, out);
                else
                    qtsurface::RasterThinLine(qtsurface::ClipThinLine(visible, x, y, op.a, op.b),
                                              out);
                out.Flush();
                x = op.a;
                y = op.b;
                break;
            case Kind::Text: {
                const win::Size extent = qtsurface::TextExtent(metrics, op.text);
                const QRect cell = QRect(op.a, op.b, extent.cx, extent.cy) & visible;
                for (int row = cell.top(); row <= cell.bottom() && !cell.isEmpty(); ++row)
                    out.spans.push_back({row, cell.left(), cell.right(), 0xFFFFFFFF});
                break;
            }
            case Kind::Figure:
                break;
        }
    }
    return out.spans;
}

// The fill limit: exactly the pass's spans, each one std::fill_n.
void FillSpans(QImage& image, const std::vector<ColouredSpan>& spans) {
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const ColouredSpan& s : spans)
        std::fill_n(reinterpret_cast<QRgb*>(bits + s.y * stride) + s.first, s.last - s.first + 1,
                    s.rgb);
}

// The medians of `first` and `second` run in turn, one pair per iteration; the benchmark's time
// is that of `first`.
std::pair<double, double> Alternate(benchmark::State& state, const std::function<void()>& first,
                                    const std::function<void()>& second) {
    first();  // warm the font caches
    second();
    std::vector<double> firsts, seconds;
    for (auto _ : state) {
        const double time = Seconds(first);
        state.SetIterationTime(time);
        firsts.push_back(time);
        seconds.push_back(Seconds(second));
    }
    return {Median(firsts), Median(seconds)};
}

// One pass of the program into the picture, as the window paints it after erasing; with
// skipHidden false the surface draws every shape at once, as it did before it skipped any.
std::function<void()> PaintPass(Program& program, QImage& image, bool skipHidden = true) {
    return [&program, &image, skipHidden] {
        QPainter painter(&image);
        qtsurface::PainterSurface surface(painter, skipHidden);
        program.dlg.Paint(surface);
    };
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
    Program program(Diagrams(static_cast<int>(state.range(0))));
    QImage image = ErasedPicture();
    const std::function<void()> paint = PaintPass(program, image);
    paint();  // warm the font caches

    const long allocationsBefore = g_allocations.load();
    paint();
    const long allocations = g_allocations.load() - allocationsBefore;

    const auto [pass, loop] =
        Alternate(state, paint, [&image, &chords] { PlainBresenham(image, chords, kChordColor); });
    state.counters["x_bresenham"] = pass / loop;
    state.counters["bresenham_us"] = loop * 1e6;
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["lines"] = static_cast<double>(chords.size());
}
BENCHMARK(BM_PaintBeHereNow)
    ->Arg(1)
    ->Arg(11)
    ->ArgName("pen")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A pass against the fill limit: "x_spanfill" is its time over that of std::fill_n writing exactly
// the spans it writes (label cells included), the two run in turn on the same picture.
void SpanFillRatio(benchmark::State& state, const std::vector<Figure>& figures, int width,
                   int height) {
    Program program(figures);
    QImage image(width, height, QImage::Format_RGB32);
    const std::vector<ColouredSpan> spans = SpansOfThePass(program, image.rect());
    const auto [pass, fill] =
        Alternate(state, PaintPass(program, image), [&image, &spans] { FillSpans(image, spans); });
    state.counters["x_spanfill"] = pass / fill;
    state.counters["spanfill_us"] = fill * 1e6;
    state.counters["spans"] = static_cast<double>(spans.size());
}

void BM_SpanFillBeHereNow(benchmark::State& state) {
    SpanFillRatio(state, Diagrams(static_cast<int>(state.range(0))), kWidth, kHeight);
}
BENCHMARK(BM_SpanFillBeHereNow)
    ->Arg(11)
    ->ArgName("pen")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// 50 figures as the Randomizer draws them, in the default window's drawing area.
void BM_SpanFillRandom(benchmark::State& state) {
    SpanFillRatio(state, RandomFigures(), kWindowWidth, kWindowHeight);
}
BENCHMARK(BM_SpanFillRandom)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The worst figure files against an ordinary set: "x_ordinary" is the pass's time over that of
// the random set's pass, the two run in turn in pictures of the default window's size.
void OrdinaryRatio(benchmark::State& state, const std::vector<Figure>& figures) {
    Program worst(figures), ordinary(RandomFigures());
    QImage worstImage(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    QImage ordinaryImage = worstImage;
    const auto [pass, ordinaryPass] =
        Alternate(state, PaintPass(worst, worstImage), PaintPass(ordinary, ordinaryImage));
    state.counters["x_ordinary"] = pass / ordinaryPass;
    state.counters["ordinary_us"] = ordinaryPass * 1e6;
}

// The bookkeeping of skipping on an ordinary set, where nothing is hidden: "x_drawing_all" is the
// pass's time over that of a pass drawing every shape at once, the two run in turn.
void BM_SkipBookkeeping(benchmark::State& state) {
    Program skipping(RandomFigures()), drawingAll(RandomFigures());
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    QImage other = image;
    const auto [pass, passDrawingAll] =
        Alternate(state, PaintPass(skipping, image), PaintPass(drawingAll, other, false));
    state.counters["x_drawing_all"] = pass / passDrawingAll;
}
BENCHMARK(BM_SkipBookkeeping)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every element of every kind with the widest pen and a radius of a million: each shape covers the
// whole picture.
void BM_WindowFillingPens(benchmark::State& state) {
    OrdinaryRatio(state, EverythingShown(INT_MAX, 1000000));
}
BENCHMARK(BM_WindowFillingPens)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Pen 400, radius 150: no shape covers the picture, but most pixels are written many times.
void BM_Pen400Radius150(benchmark::State& state) {
    OrdinaryRatio(state, EverythingShown(400, 150));
}
BENCHMARK(BM_Pen400Radius150)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Single shapes at the ends of the 32-bit range, each drawn alone into the default window's
// picture: the surface works out only the visible rows, so each costs about what a shape on
// screen does (the tests count those rows).
struct ExtremeShape {
    const char* name;
    void (*draw)(win::Surface&);
};
const ExtremeShape kExtremeShapes[] = {
    {"circle of the largest box",
     [](win::Surface& s) { s.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
    {"filled circle around the picture",
     [](win::Surface& s) {
         s.SelectFill(true);
         s.Ellipse(-1000000000, -1000000000, 1000000000, 1000000000);
     }},
    {"pen millions wide",
     [](win::Surface& s) {
         s.SelectPen(3000000, 0);
         s.MoveTo(-5000, 50);
         s.LineTo(5000, 60);
     }},
    {"widest pen across the picture",
     [](win::Surface& s) {
         s.SelectPen(INT_MAX, 0);
         s.MoveTo(INT_MIN, 0);
         s.LineTo(INT_MAX, INT_MIN);
     }},
    {"thin line across the plane",
     [](win::Surface& s) {
         s.MoveTo(INT_MIN, INT_MIN);
         s.LineTo(INT_MAX, INT_MAX);
     }},
    {"label far away", [](win::Surface& s) { s.TextOut(INT_MIN, INT_MAX, "sol"); }},
};

void BM_ExtremeShape(benchmark::State& state) {
    automate::EnsureGuiApplication();  // for the label font
    const ExtremeShape& shape = kExtremeShapes[state.range(0)];
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&image, &shape] {
            QPainter painter(&image);
            qtsurface::PainterSurface surface(painter);
            surface.SelectPen(1, 0);
            shape.draw(surface);
        }));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(shape.name);
}
BENCHMARK(BM_ExtremeShape)
    ->DenseRange(0, std::size(kExtremeShapes) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One figure showing every element of every kind, with each of its words in turn at each value
// the extreme-value tests give it, painted in the default window. The time is that of all 350
// passes; "worst_ms" is the slowest pass (the fastest of its runs), named in the label.
void BM_ExtremeFigureWords(benchmark::State& state) {
    constexpr std::int32_t kValues[] = {INT_MIN, -1, 0, 1, 2, 1000000, INT_MAX};
    const Figure base = EverythingShown(3, 150).front();
    Program program({base});
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    const std::function<void()> paint = PaintPass(program, image);
    std::vector<double> fastest(kFigureWords * std::size(kValues), 1e9);
    for (auto _ : state) {
        double all = 0;
        for (std::size_t i = 0; i < fastest.size(); ++i) {
            Figure figure = base;
            FigureWord(figure, i / std::size(kValues)) = kValues[i % std::size(kValues)];
            program.dlg.ReplaceFigures({figure});
            const double pass = Seconds(paint);
            fastest[i] = std::min(fastest[i], pass);
            all += pass;
        }
        state.SetIterationTime(all);
    }
    const std::size_t worst = static_cast<std::size_t>(
        std::max_element(fastest.begin(), fastest.end()) - fastest.begin());
    state.counters["worst_ms"] = fastest[worst] * 1e3;
    state.SetLabel(std::string("worst: ") + kFigureWordNames[worst / std::size(kValues)] + " = " +
                   std::to_string(kValues[worst % std::size(kValues)]));
}
BENCHMARK(BM_ExtremeFigureWords)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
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
