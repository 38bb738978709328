// The raster's pictures stay bit for bit what they were when these checksums were taken: a table of
// scenes (every figure kind, thin and wide pens, huge sizes and pens, shapes partly and wholly off
// the picture, white and no fill, labels over fills, a wide ring whose hole shows what lies
// beneath) painted and hashed. Label cells are left out of the hash, since their glyphs come from
// the installed font. Each scene is also painted with every shape drawn, hidden or not, and
// compared whole; so are random scenes of much overdraw.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Program.h"
#include "animation/RandomFigure.h"
#include "render/PaintPass.h"
#include "render_fixtures.h"
#include "surface/PainterSurface.h"

using namespace rendertest;

namespace {

// The fill comes from the surface code itself and is hashed wherever no shape covers it, so a
// change of that colour changes the checksums too.
constexpr QRgb kBackground = qtsurface::kWindowBackground;

// One picture to paint. The name is also the key into kGolden, so renaming a scene without its
// table row fails the lookup, and the ops serve twice: Paint replays them and Checksum finds the
// label cells in them.
struct Scene {
    std::string name;
    int width, height;
    QRect clip;  // none when invalid
    std::vector<DrawOp> ops;
};

// Every call paints on a fresh image, so the two paintings of a scene that the tests compare share
// nothing but the ops. With skipHidden false the surface is told to draw every shape, which gives
// the reference for the skipping path.
QImage Paint(const Scene& scene, bool skipHidden = true) {
    QImage image(scene.width, scene.height, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    // The clip has to be on the painter before the replay starts. Pixels outside it keep the
    // background and are still hashed and compared, so a shape that leaks past the clip shows up.
    if (scene.clip.isValid()) painter.setClipRect(scene.clip);
    qtsurface::PainterSurface surface(painter, skipHidden);
    drawing::Replay(scene.ops, surface);
    return image;
}

// FNV-1a over the pixels outside every label cell.
std::uint64_t Checksum(const QImage& image, const std::vector<DrawOp>& ops) {
    // The same font and TextExtent as the surface code's own give the cell its size. Font metrics
    // need a running QGuiApplication, which is why the tests without a fixture call
    // EnsureGuiApplication first.
    const QFontMetrics metrics(qtsurface::LabelFont());
    // QImage shares its pixels until one copy is written to, so painting the masks here detaches
    // the copy and leaves the caller's picture whole.
    QImage masked = image;
    QPainter painter(&masked);
    // Cells are masked after the whole scene has been painted, so a shape drawn over a label is
    // left out inside that cell as well. The masked pixels stay in the sum as black.
    for (const DrawOp& op : ops) {
        if (op.kind != DrawOp::Kind::Text) continue;
        const win::Size extent = qtsurface::TextExtent(metrics, op.text);
        painter.fillRect(QRect(op.a, op.b, extent.cx, extent.cy), Qt::black);
    }
    // Painting must be finished before the rows are read below.
    painter.end();
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < masked.height(); ++y) {
        // Each step takes a whole 32-bit pixel, not a byte, so a bytewise FNV-1a over the same
        // memory gives another sum. The order of rows and columns is part of the result and must
        // stay as it is.
        const auto* row = reinterpret_cast<const QRgb*>(masked.constScanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            hash = (hash ^ row[x]) * 1099511628211ull;
        }
    }
    return hash;
}

// A small deterministic generator, so the scenes never depend on the program's own.
class Draws {
public:
    // The seed is the whole state: two generators with one seed, asked for the same ranges in the
    // same order, give the same numbers.
    explicit Draws(std::uint64_t seed = 7) : m_state(seed) {}
    // Gives a number from lo to hi, both included. The range hi - lo + 1 is worked out in int, so
    // hi must not be below lo and the two must not lie too far apart. For Next(-6, 6) the
    // remainder by 13 is 0 to 12, which moves to -6 to 6.
    int Next(int lo, int hi) {
        // The product wraps modulo 2^64, as unsigned arithmetic does. The low bits of such a
        // generator repeat after short periods, so the result is taken from the upper 31.
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return lo + static_cast<int>((m_state >> 33) % static_cast<std::uint64_t>(hi - lo + 1));
    }

private:
    std::uint64_t m_state;
};

// Ops on a 160 x 120 picture.
class Ops {
public:
    // Pen and Fill are ops of their own, not properties of a shape, so a scene can set one and
    // follow it with several shapes. Each builder method returns the object to allow chaining.
    Ops& Pen(int width, int color = 0x2040C0) { return Add(DrawOp::Kind::Pen, width, color); }
    Ops& Fill(bool white) { return Add(DrawOp::Kind::Fill, white); }
    Ops& Ellipse(int l, int t, int r, int b) { return Add(DrawOp::Kind::Ellipse, l, t, r, b); }
    // A Line op holds just its end point, so the start goes into a Move op before it. Two calls
    // therefore give two separate lines, even where they meet.
    Ops& Line(int x0, int y0, int x1, int y1) {
        Add(DrawOp::Kind::Move, x0, y0);
        return Add(DrawOp::Kind::Line, x1, y1);
    }
    // The position lands in a and b, where Checksum reads it back as the top left corner of the
    // cell to mask.
    Ops& Text(int x, int y, const std::string& text) {
        m_ops.emplace_back(DrawOp::Kind::Text, x, y, 0, 0, text);
        return *this;
    }
    // Moves the list out, so it belongs at the end of a chain; the builder should not be used for
    // more ops afterwards.
    std::vector<DrawOp> Take() { return std::move(m_ops); }

private:
    Ops& Add(DrawOp::Kind kind, int a = 0, int b = 0, int c = 0, int d = 0) {
        m_ops.emplace_back(kind, a, b, c, d);
        return *this;
    }
    std::vector<DrawOp> m_ops;
};

// The generator is passed by reference and runs on from scene to scene. Another count, or one more
// draw in here, changes the scenes built later as well as this one.
std::vector<DrawOp> RandomLines(int width, int count, Draws& draws) {
    Ops ops;
    for (int i = 0; i < count; ++i) {
        ops.Pen(width, draws.Next(0, 0xFFFFFF));
        // On the 160 x 120 picture the ends lie up to 100 pixels past the left and right edges and
        // 80 past the top and bottom, so lines may cross the picture, stop inside it or miss it.
        ops.Line(draws.Next(-100, 260), draws.Next(-80, 200), draws.Next(-100, 260),
                 draws.Next(-80, 200));
    }
    // Short ones, where the round ends are most of the line.
    for (int i = 0; i < count; ++i) {
        // Both offsets below may come out as 0, so a line that ends where it starts is among the
        // possible cases.
        const int x = draws.Next(-10, 170), y = draws.Next(-10, 130);
        ops.Pen(width, draws.Next(0, 0xFFFFFF));
        ops.Line(x, y, x + draws.Next(-6, 6), y + draws.Next(-6, 6));
    }
    return ops.Take();
}

// The fill is set once for the whole scene, while each ellipse gets a colour of its own.
std::vector<DrawOp> RandomEllipses(int width, bool white, int count, Draws& draws) {
    Ops ops;
    ops.Fill(white);
    for (int i = 0; i < count; ++i) {
        ops.Pen(width, draws.Next(0, 0xFFFFFF));
        // The corners are drawn independently, so the right one may lie left of the left one, and
        // likewise top and bottom: a box from 150 to -20 is a legal draw. Boxes given backwards
        // are thus part of what the checksums hold fixed.
        ops.Ellipse(draws.Next(-60, 200), draws.Next(-60, 160), draws.Next(-60, 200),
                    draws.Next(-60, 160));
    }
    return ops.Take();
}

// Builds 32 lists of ops, each used whole and clipped, which makes 64 scenes.
std::vector<Scene> DirectScenes() {
    std::vector<Scene> scenes;
    // All the random scenes below draw from this one generator in turn. A pen width added in the
    // middle of a list shifts the later random scenes and their checksums; the handwritten scenes
    // take nothing from it.
    Draws draws;
    // The unclipped scene copies the list and the clipped one then moves it, so the two lines must
    // keep this order. The clip leaves columns 30 to 119 and rows 20 to 89.
    auto add = [&scenes](std::string name, std::vector<DrawOp> ops) {
        scenes.push_back({name, 160, 120, QRect(), ops});
        scenes.push_back({name + ", clipped", 160, 120, QRect(30, 20, 90, 70), std::move(ops)});
    };
    // Odd and even widths are both here because a pen of even width cannot lie evenly about a row
    // of pixels. The widest, 400, reaches 200 to each side, as far as the diagonal of a 160 x 120
    // picture.
    for (int width : {1, 2, 3, 4, 5, 11, 12, 57, 400})
        add("lines of pen " + std::to_string(width), RandomLines(width, 40, draws));
    // The white and the unfilled scene of one width are built from successive draws, so they hold
    // different ellipses and their pictures cannot be compared with each other.
    for (int width : {0, 1, 2, 3, 4, 11, 12, 57, 400}) {
        for (bool white : {false, true})
            add("ellipses of pen " + std::to_string(width) + (white ? ", white" : ""),
                RandomEllipses(width, white, 16, draws));
    }
    // From INT_MIN to INT_MAX is 4294967295, more than an int holds, so lengths and slopes have to
    // be worked out in a wider type. The first pen, 3000000 wide, covers the whole picture, and
    // the later shapes show against its colour.
    add("huge pens and far ends", Ops()
                                      .Pen(3000000)
                                      .Line(-5000, 50, 5000, 60)
                                      .Pen(INT_MAX, 0x00FF00)
                                      .Line(INT_MIN, INT_MIN, INT_MAX, INT_MIN)
                                      .Pen(INT_MAX, 0xFF0000)
                                      .Line(INT_MIN, 0, INT_MAX, INT_MIN)
                                      .Pen(1000000, 0x0000FF)
                                      .Line(-1000000, -1000000, -1000000, -1000000 + 1)
                                      .Pen(1)
                                      .Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX)
                                      .Pen(7, 0x808080)
                                      .Line(INT_MIN, 60, INT_MAX, 61)
                                      .Take());
    // The first box spans the whole range of int, so its width does not fit in one. Two later
    // boxes are given backwards, and the last of them lies so near INT_MAX that even its pen of
    // 2000000000 does not reach the picture.
    add("huge ellipses", Ops()
                             .Fill(true)
                             .Pen(1)
                             .Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX)
                             .Ellipse(-1000000, -1000000, 1000000, 1000000)
                             .Pen(INT_MAX, 0x00FF00)
                             .Ellipse(-1000000, -1000000, 1000000, 1000000)
                             .Pen(9, 0xFF0000)
                             .Ellipse(-2000000, -1000000, 80, 1000000)
                             .Fill(false)
                             .Pen(1000, 0x0000FF)
                             .Ellipse(80, 60, -1000000, 1000000)
                             .Pen(2000000000, 0x00FFFF)
                             .Ellipse(INT_MAX, INT_MAX, INT_MAX - 40, INT_MAX - 40)
                             .Take());
    // The green band covers rows 15 to 45 or so, which puts the label at 20,20 on top of it; the
    // white ellipse, starting at column 25, then paints over part of that label. Another label
    // begins left of the picture.
    add("labels over fills and shapes over labels", Ops()
                                                        .Pen(30, 0x00FF00)
                                                        .Line(0, 30, 160, 30)
                                                        .Text(20, 20, "12")
                                                        .Fill(true)
                                                        .Pen(3)
                                                        .Ellipse(25, 10, 90, 90)
                                                        .Text(40, 40, "sol")
                                                        .Text(-5, 110, "do")
                                                        .Pen(5, 0xFF00FF)
                                                        .Line(0, 0, 160, 120)
                                                        .Take());
    // The line of pen 500 and the white ellipse of radius 500 each cover the picture, so what
    // comes before them can be skipped. The thin line and the label at the end must survive on
    // top.
    add("shapes covering the whole picture, then more", Ops()
                                                            .Pen(3)
                                                            .Line(0, 0, 150, 100)
                                                            .Text(10, 10, "7")
                                                            .Pen(500, 0x00FF00)
                                                            .Line(80, 60, 81, 60)
                                                            .Pen(1)
                                                            .Ellipse(20, 20, 60, 60)
                                                            .Fill(true)
                                                            .Ellipse(-400, -400, 600, 600)
                                                            .Pen(400, 0xFF0000)
                                                            .Fill(false)
                                                            .Ellipse(-100, -100, 300, 300)
                                                            .Pen(2)
                                                            .Line(10, 100, 150, 5)
                                                            .Text(100, 80, "si")
                                                            .Take());
    // The ring covers the picture's four corners, yet its hole dips into the top edge between
    // them and shows the shapes beneath.
    add("a wide ring whose hole shows the shapes beneath", Ops()
                                                               .Pen(3, 0x00AA00)
                                                               .Line(20, 4, 140, 6)
                                                               .Fill(true)
                                                               .Pen(1)
                                                               .Ellipse(70, -6, 92, 12)
                                                               .Fill(false)
                                                               .Pen(140, 0xFF0000)
                                                               .Ellipse(-190, -460, 350, 80)
                                                               .Take());
    return scenes;
}

// The figure sets the headless host paints at 717 x 640, as the ops it records.
// The start-up pass has turned the colours on.
class FigureScenes : public ProgramTest {
protected:
    // The figures go through the program's own painting, and the scene keeps the ops of that pass.
    // The replacement must come before the redraw, or the ops would be those of the previous
    // figures.
    Scene Record(const std::string& name, const std::vector<Figure>& figures) {
        dlg.ReplaceFigures(figures);
        dlg.RedrawWindow();
        return {name, 717, 640, QRect(), host.Recorder().Ops()};
    }

    // Gives 38 scenes: four kinds by four pens by two sizes, and three for each of two seeds. They
    // all pass through the fixture's one dialog, one after another.
    std::vector<Scene> Scenes() {
        std::vector<Scene> scenes;
        // Each kind with everything it shows, labelled, over a white fill.
        const std::pair<const char*, std::int32_t Figure::*> kinds[] = {
            {"nine-point figure", &Figure::kindNovastar},
            {"Be Here Now", &Figure::kindBeHereNow},
            {"Evoligram", &Figure::kindEvoligram},
            {"Pentacle", &Figure::kindPentacle}};
        // The pointer to member picks the flag to set, and the text beside it begins the scene's
        // name and so its key in kGolden.
        for (const auto& [kindName, kind] : kinds) {
            for (int pen : {1, 11, 400, INT_MAX}) {
                // Equal checksums are expected here: in kGolden all kinds share one sum at size
                // 1000000 for pens 1, 11 and 400, and another for pen INT_MAX at either size.
                for (int size : {150, 1000000}) {
                    Figure f = Shown(ExampleFigure());
                    f.*kind = 1;
                    f.penWidth = pen;
                    f.circleSize = size;
                    f.colorChangeSpeed = 1;
                    f.color0 = 0x00AA00;
                    f.whiteBackground = size < 1000000;  // or it would hide the others
                    // Three copies share the kind, pen and size: one where the example figure
                    // stands, one moved partly off the picture, and one at 5000, far right of the
                    // 717 pixels, which at size 150 takes a huge pen to be seen.
                    Figure off = f;
                    off.left = -150;
                    off.top = 500;
                    off.whiteBackground = 0;
                    Figure gone = f;
                    gone.left = 5000;
                    gone.whiteBackground = 0;
                    // The name is built from the numbers, so INT_MAX appears in the table as
                    // 2147483647.
                    scenes.push_back(Record(std::string(kindName) + ", pen " + std::to_string(pen) +
                                                ", size " + std::to_string(size),
                                            {f, off, gone}));
                }
            }
        }
        for (std::uint32_t seed : {1u, 2u}) {
            // The three scenes of a seed are steps on one list: the figures as drawn, then with
            // everything shown and a pen of 400, then with just pen and size changed again.
            // Recording them in another order would give other scenes.
            std::vector<Figure> figures = RandomFigures(seed);
            scenes.push_back(Record("50 random figures, seed " + std::to_string(seed), figures));
            for (Figure& f : figures) {
                f = Shown(f);
                f.kindNovastar = f.kindBeHereNow = f.kindEvoligram = f.kindPentacle = 1;
                f.penWidth = 400;
                f.circleSize = 150;
            }
            scenes.push_back(Record("pen 400, radius 150, seed " + std::to_string(seed), figures));
            for (Figure& f : figures) {
                f.penWidth = INT_MAX;
                f.circleSize = 1000000;
            }
            scenes.push_back(Record("window-filling pens, seed " + std::to_string(seed), figures));
        }
        return scenes;
    }

    // Every element shown, over a white fill.
    static Figure Shown(Figure f) {
        // The figure is a copy, so the caller's own is untouched. The white fill is forced on
        // here, so a caller who wants none must clear it afterwards, as Scenes does for the huge
        // sizes.
        f.showCircle = f.showStar = f.showTwelve = f.showHexagram = f.showTriangle = 1;
        f.showTwo = f.showThree = f.showFour = f.showNumbers = f.showNotes = 1;
        f.whiteBackground = 1;
        return f;
    }

    // All 50 figures draw from one sequence, so each depends on those before it. They start as the
    // example figure, which supplies whatever the two calls below leave alone.
    static std::vector<Figure> RandomFigures(std::uint32_t seed) {
        win::Random random;
        random.srand(seed);
        std::vector<Figure> figures(50, ExampleFigure());
        for (Figure& f : figures) {
            // This call comes before the other for each figure; swapping them, or running one over
            // the whole list first, would hand the random numbers to other fields.
            RandomizeFigurePartial(f, random, false, OriginFor(false));
            RandomizeFigureRest(f, random, 200, OriginFor(false));
        }
        return figures;
    }
};

// Today's checksums, by scene name.
const std::map<std::string, std::uint64_t> kGolden = {
    {"lines of pen 1", 0x251a228d7f55a440ull},
    {"lines of pen 1, clipped", 0x1eec5364bc98a8d8ull},
    {"lines of pen 2", 0x58d70b82d33e4f35ull},
    {"lines of pen 2, clipped", 0xc3412e6bcdc31ae6ull},
    {"lines of pen 3", 0x3a60cdd6053eacc2ull},
    {"lines of pen 3, clipped", 0xc749a79cbfa9ab41ull},
    {"lines of pen 4", 0x7ff117ef3ab62e5eull},
    {"lines of pen 4, clipped", 0xcb21f7271fdea279ull},
    {"lines of pen 5", 0xf3bfb6dbdb265858ull},
    {"lines of pen 5, clipped", 0x97056e5fc669ef0dull},
    {"lines of pen 11", 0xb04bf03ba5b6a2f2ull},
    {"lines of pen 11, clipped", 0x32c4b0a2cee54459ull},
    {"lines of pen 12", 0xbd5c76ce888b0024ull},
    {"lines of pen 12, clipped", 0x2f35a25274ed6bf6ull},
    {"lines of pen 57", 0xa602fcc91c6ac397ull},
    {"lines of pen 57, clipped", 0xd29fd2c8a1bce9acull},
    {"lines of pen 400", 0x3913288d4e390f25ull},
    {"lines of pen 400, clipped", 0x67d1120a76b2f4a5ull},
    {"ellipses of pen 0", 0x64bfd2c01ecfad1eull},
    {"ellipses of pen 0, clipped", 0x448afbfa44ab5562ull},
    {"ellipses of pen 0, white", 0x866d85b5c748d01full},
    {"ellipses of pen 0, white, clipped", 0xfe7e2376e0edf899ull},
    {"ellipses of pen 1", 0x9911264805882a93ull},
    {"ellipses of pen 1, clipped", 0x427d18a6aca8e30eull},
    {"ellipses of pen 1, white", 0xe5a4d26b2ac83eull},
    {"ellipses of pen 1, white, clipped", 0x414bbedfac3273dfull},
    {"ellipses of pen 2", 0x60cc8b19ac69605ull},
    {"ellipses of pen 2, clipped", 0xdfd92418a2293793ull},
    {"ellipses of pen 2, white", 0x44c849cfb3a7165ull},
    {"ellipses of pen 2, white, clipped", 0xd34527d972978aa1ull},
    {"ellipses of pen 3", 0xb82ced86310688dbull},
    {"ellipses of pen 3, clipped", 0x2d955f3dc745957aull},
    {"ellipses of pen 3, white", 0x87df42b37b5005eull},
    {"ellipses of pen 3, white, clipped", 0x83254d43ada24dd5ull},
    {"ellipses of pen 4", 0x9feb69ebc776ce36ull},
    {"ellipses of pen 4, clipped", 0x9ff57cc90c55436eull},
    {"ellipses of pen 4, white", 0xf929b9b351a552baull},
    {"ellipses of pen 4, white, clipped", 0x1cdff66f6802d65aull},
    {"ellipses of pen 11", 0x6cef4ea502b382d2ull},
    {"ellipses of pen 11, clipped", 0xeef778009e956d40ull},
    {"ellipses of pen 11, white", 0xf707ea3e5c08cc9ull},
    {"ellipses of pen 11, white, clipped", 0xae9e7f99ef8a0542ull},
    {"ellipses of pen 12", 0xc6fce48f24eef5bfull},
    {"ellipses of pen 12, clipped", 0x47981060c5a1bbcaull},
    {"ellipses of pen 12, white", 0xe787d7806ccb899eull},
    {"ellipses of pen 12, white, clipped", 0xe420b3bd48db314aull},
    {"ellipses of pen 57", 0x727408e080e984fcull},
    {"ellipses of pen 57, clipped", 0x5e9f142899789ee3ull},
    {"ellipses of pen 57, white", 0x5e0b91c1fc1be3f5ull},
    {"ellipses of pen 57, white, clipped", 0x265b35950377c061ull},
    {"ellipses of pen 400", 0x7250ebfbc8f2a325ull},
    {"ellipses of pen 400, clipped", 0x586ee0b2c17905f5ull},
    {"ellipses of pen 400, white", 0x52dc730ae5e0aa25ull},
    {"ellipses of pen 400, white, clipped", 0x992c5d6db4a17131ull},
    {"huge pens and far ends", 0x1439d3d410385760ull},
    {"huge pens and far ends, clipped", 0x9c2093224e4c9c76ull},
    {"huge ellipses", 0x55ca4093df66d6c5ull},
    {"huge ellipses, clipped", 0x3e59ee800c6fc211ull},
    {"labels over fills and shapes over labels", 0x468738f5fe334345ull},
    {"labels over fills and shapes over labels, clipped", 0x405935a2432483eeull},
    {"shapes covering the whole picture, then more", 0x8ce1ef064e1a6ef4ull},
    {"shapes covering the whole picture, then more, clipped", 0x8ab888bbe1a7e396ull},
    {"a wide ring whose hole shows the shapes beneath", 0xc41573e8b4241d34ull},
    {"a wide ring whose hole shows the shapes beneath, clipped", 0x5b59c58547200719ull},
    {"nine-point figure, pen 1, size 150", 0x2cb7f259ea90d070ull},
    {"nine-point figure, pen 1, size 1000000", 0x3d784e0fb4312d25ull},
    {"nine-point figure, pen 11, size 150", 0x4c59faa81652c07aull},
    {"nine-point figure, pen 11, size 1000000", 0x3d784e0fb4312d25ull},
    {"nine-point figure, pen 400, size 150", 0x3f30c5890eb1ee55ull},
    {"nine-point figure, pen 400, size 1000000", 0x3d784e0fb4312d25ull},
    {"nine-point figure, pen 2147483647, size 150", 0xdf17c068dd88ed25ull},
    {"nine-point figure, pen 2147483647, size 1000000", 0xdf17c068dd88ed25ull},
    {"Be Here Now, pen 1, size 150", 0x7d88dd57b4f8cea4ull},
    {"Be Here Now, pen 1, size 1000000", 0x3d784e0fb4312d25ull},
    {"Be Here Now, pen 11, size 150", 0xd35542f48a3411afull},
    {"Be Here Now, pen 11, size 1000000", 0x3d784e0fb4312d25ull},
    {"Be Here Now, pen 400, size 150", 0x352d4589afbd54e5ull},
    {"Be Here Now, pen 400, size 1000000", 0x3d784e0fb4312d25ull},
    {"Be Here Now, pen 2147483647, size 150", 0xdf17c068dd88ed25ull},
    {"Be Here Now, pen 2147483647, size 1000000", 0xdf17c068dd88ed25ull},
    {"Evoligram, pen 1, size 150", 0xd3a4e0e74f4a67a1ull},
    {"Evoligram, pen 1, size 1000000", 0x3d784e0fb4312d25ull},
    {"Evoligram, pen 11, size 150", 0x348edb482076edc1ull},
    {"Evoligram, pen 11, size 1000000", 0x3d784e0fb4312d25ull},
    {"Evoligram, pen 400, size 150", 0x54e03a30e1360225ull},
    {"Evoligram, pen 400, size 1000000", 0x3d784e0fb4312d25ull},
    {"Evoligram, pen 2147483647, size 150", 0xdf17c068dd88ed25ull},
    {"Evoligram, pen 2147483647, size 1000000", 0xdf17c068dd88ed25ull},
    {"Pentacle, pen 1, size 150", 0x783d61bfbe7dbf80ull},
    {"Pentacle, pen 1, size 1000000", 0x3d784e0fb4312d25ull},
    {"Pentacle, pen 11, size 150", 0x7980657816a23960ull},
    {"Pentacle, pen 11, size 1000000", 0x3d784e0fb4312d25ull},
    {"Pentacle, pen 400, size 150", 0xb6d19ddd80c99b55ull},
    {"Pentacle, pen 400, size 1000000", 0x3d784e0fb4312d25ull},
    {"Pentacle, pen 2147483647, size 150", 0xdf17c068dd88ed25ull},
    {"Pentacle, pen 2147483647, size 1000000", 0xdf17c068dd88ed25ull},
    {"50 random figures, seed 1", 0x386a67211f3a02e3ull},
    {"pen 400, radius 150, seed 1", 0x1c9c0c8dcba91fedull},
    {"window-filling pens, seed 1", 0xb5fa547319c741a5ull},
    {"50 random figures, seed 2", 0x2814608d27d517e1ull},
    {"pen 400, radius 150, seed 2", 0x3e88cbe08263f2cdull},
    {"window-filling pens, seed 2", 0x8ee5a48d38ee3d25ull},
};

// Each scene as it always was, and the same whether or not hidden shapes are skipped.
void ExpectGolden(const std::vector<Scene>& scenes) {
    // The checks are expectations rather than assertions, so one run reports every scene that
    // changed instead of stopping at the first.
    for (const Scene& scene : scenes) {
        const QImage picture = Paint(scene);
        // The whole picture is compared here, label cells included, since both paintings use the
        // same installed font.
        EXPECT_TRUE(picture == Paint(scene, false)) << scene.name << ": skipping changed it";
        const std::uint64_t sum = Checksum(picture, scene.ops);
        const auto found = kGolden.find(scene.name);
        // A scene without a table row fails like one with a wrong sum, and the lookup is tested
        // before it is read. The message is a row in the table's own form; hex output drops
        // leading zeros, so some entries have fewer than 16 digits.
        EXPECT_TRUE(found != kGolden.end() && found->second == sum)
            << "{\"" << scene.name << "\", 0x" << std::hex << sum << "ull},";
    }
}

// A random scene, most often heavy enough to be drawn back to front from its last shape: many wide
// pens and large shapes, white fills and labels, on a picture of random size, clipped or not.
Scene HeavyRandomScene(std::uint32_t seed) {
    Draws draws(seed);
    // The size is drawn first because every range below depends on it.
    const int width = draws.Next(16, 720), height = draws.Next(16, 640);
    QRect clip;
    // About half the scenes get a clip. Its sides are at least 16 / 4 = 4, so a drawn clip counts
    // as valid, yet it may lie wholly off the picture: 4 pixels from -20 end at -17, and nothing
    // may be painted.
    if (draws.Next(0, 1) == 1)
        clip = QRect(draws.Next(-20, width / 2), draws.Next(-20, height / 2),
                     draws.Next(width / 4, width), draws.Next(height / 4, height));
    const int span = std::max(width, height);
    // Positions reach a quarter of the size past each edge: -100 to 500 for a width of 400.
    auto x = [&] { return draws.Next(-width / 4, width * 5 / 4); };
    auto y = [&] { return draws.Next(-height / 4, height * 5 / 4); };
    Ops ops;
    // The number of shapes is drawn once, as the loop starts, and counted down.
    for (int i = draws.Next(40, 120); i > 0; --i) {
        // About one shape in six gets a thin pen of 0 to 3. The others go up to a third of the
        // longer side plus 4, which is 244 at 720.
        const int pen = draws.Next(0, 5) == 0 ? draws.Next(0, 3) : draws.Next(4, span / 3 + 4);
        ops.Pen(pen, draws.Next(0, 0xFFFFFF));
        const int x0 = x(), y0 = y(), size = draws.Next(1, span / 2);
        switch (draws.Next(0, 5)) {
            case 0:  // a ring or disc
                // The extents above and below y0 are drawn separately, so y0 is rarely the middle.
                // Each is at least 1, so unlike those of RandomEllipses these boxes are neither
                // empty nor backwards.
                ops.Fill(draws.Next(0, 1) == 1)
                    .Ellipse(x0 - size, y0 - draws.Next(1, span / 2), x0 + size,
                             y0 + draws.Next(1, span / 2));
                break;
            case 1:
                ops.Line(x0, y0, x(), y());
                break;
            case 2:
                // This case and the next give exactly level and exactly upright lines, which
                // random end points would seldom produce.
                ops.Line(x0, y0, x0 + size, y0);
                break;
            case 3:
                ops.Line(x0, y0, x0, y0 + size);
                break;
            case 4:  // all round ends
                ops.Line(x0, y0, x0 + draws.Next(-8, 8), y0 + draws.Next(-8, 8));
                break;
            default:
                ops.Text(x0, y0, std::to_string(draws.Next(1, 12)));
        }
    }
    // These names are not in kGolden; they just tell a failure's seed, size and clip.
    std::string name = "seed " + std::to_string(seed) + ", " + std::to_string(width) + " x " +
                       std::to_string(height);
    if (clip.isValid()) name += ", clipped";
    return {name, width, height, clip, ops.Take()};
}

}  // namespace

// No fixture stands behind this test, so the application that fonts and text need is set up before
// the first scene is painted.
TEST(RasterGolden, ShapesPaintAsTheyAlwaysHave) {
    automate::EnsureGuiApplication();
    ExpectGolden(DirectScenes());
}

TEST_F(FigureScenes, FigureSetsPaintAsTheyAlwaysHave) { ExpectGolden(Scenes()); }

// Where a shape's band edges meet the covered pixels depends on the whole scene, so many scenes
// are tried; a failure names its seed.
TEST(RasterGolden, HeavyRandomScenesPaintTheSameWhetherOrNotHiddenShapesAreSkipped) {
    automate::EnsureGuiApplication();
    // No checksums are kept for these scenes: the picture with every shape drawn is the reference.
    // HeavyRandomScene with the seed from a failure builds the same scene again.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const Scene scene = HeavyRandomScene(seed);
        EXPECT_TRUE(Paint(scene) == Paint(scene, false)) << scene.name;
    }
}
