// The QPainter surface keeps the classic pixel rules on a QImage, and extreme values stay cheap.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtMath>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "automate/HeadlessHost.h"
#include "surface/PainterSurface.h"

namespace {

// Each test hands a drawing lambda to the fixture's PaintOn, which paints it on a fresh picture
// and returns the result as an image, and then compares that image's exact pixels with a set, a
// bounding box or sampled colours. The helpers below turn images into ordered sets of coordinates,
// so a mismatch prints as a list of pixels. The parameter chooses the kind of device, so each
// TEST_P body runs once on an image and once on a pixmap. The one state carried out of PaintOn
// besides the image is the work count, which is valid until the next call.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

using Pixels = std::set<std::pair<int, int>>;

// The surface writes a QImage's pixels itself and paints anything else through QPainter; every
// rule must hold on both.
enum class Device { Image, Pixmap };

// PaintOn does all the painting for the tests, so a body states what is drawn and what should
// appear without knowing which device it runs on. Values a lambda captures by reference, such as a
// text extent, are filled in once PaintOn has returned.
class PainterSurfaceTest : public ::testing::TestWithParam<Device> {
protected:
    // QPixmap and text drawing need a running QGuiApplication, so it must exist before the first
    // PaintOn.
    void SetUp() override { automate::EnsureGuiApplication(); }

    // Paints on a picture of the given size and background, within the clip when one is given,
    // and hands it back as an image, with what the surface did in `work`. At a pixel ratio the
    // size is in logical pixels, the clip and the image in device pixels.
    QImage PaintOn(int width, int height, const std::function<void(win::Surface&)>& draw,
                   QRgb background = kWhite, const QRect& clip = QRect(), qreal ratio = 1) {
        // Rounding up keeps a partly covered last row or column in the picture. RGB32 pixels read
        // back with alpha 0xFF, which is why the colour constants all carry it: a constant without
        // it would match no pixel.
        QImage image(qCeil(width * ratio), qCeil(height * ratio), QImage::Format_RGB32);
        // The ratio has to be on the image before a painter opens on it, and before the pixmap is
        // made from it, since both take it from there.
        image.setDevicePixelRatio(ratio);
        image.fill(background);
        // Painter and surface live only inside this lambda, so painting has ended before the image
        // is returned or the pixmap is read back. The surface is declared last and so is destroyed
        // first, while its painter still exists.
        auto paint = [&](QPaintDevice& device) {
            QPainter painter(&device);
            qtsurface::PaintInDevicePixels(painter);
            // The clip is set after the switch to device pixels, so its numbers are not scaled. An
            // empty rectangle is also invalid to Qt and therefore means no clip, not a clip that
            // hides everything.
            if (clip.isValid()) painter.setClipRect(clip);
            qtsurface::PainterSurface surface(painter);
            surface.CountWorkIn(work);
            draw(surface);
        };
        // Starting from zero makes the counts those of this call alone, so a test that paints in a
        // loop can check them after each picture.
        work = {};
        if (GetParam() == Device::Image) {
            paint(image);
            return image;
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        paint(pixmap);
        // A pixmap's own format depends on the platform; converting to RGB32 makes its pixels
        // comparable with the same opaque constants as the image's.
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }

    qtsurface::PaintWork work;
};

// Anything that differs from the background counts, whatever its colour, so a stray shade fails a
// test as surely as a misplaced black pixel. White fill on the default white background does not
// show up here; tests that care about it pass another background.
Pixels ColouredPixels(const QImage& image, QRgb background = kWhite) {
    Pixels set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) set.insert({x, y});
    return set;
}

// Both ends are included and may come in either order. A line drawn from 7 to 2 leaves out 2, so
// its expectation is written Row(5, 7, 3), the pixels 3 to 7.
Pixels Row(int y, int fromX, int toX) {
    Pixels set;
    for (int x = std::min(fromX, toX); x <= std::max(fromX, toX); ++x) set.insert({x, y});
    return set;
}

// The vertical counterpart of Row, with the same inclusive ends: Column(4, 8, 3) is what a line
// upwards from 8 to 2 leaves.
Pixels Column(int x, int fromY, int toY) {
    Pixels set;
    for (int y = std::min(fromY, toY); y <= std::max(fromY, toY); ++y) set.insert({x, y});
    return set;
}

// The bounding box of a pixel set, as (left, top, right, bottom) inclusive.
std::array<int, 4> Bounds(const Pixels& pixels) {
    // An empty set keeps these starting values, left greater than right, so it equals no real box
    // and a shape that drew nothing fails the comparison.
    std::array<int, 4> b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const auto& [x, y] : pixels) {
        b[0] = std::min(b[0], x);
        b[1] = std::min(b[1], y);
        b[2] = std::max(b[2], x);
        b[3] = std::max(b[3], y);
    }
    return b;
}

}  // namespace

// The end pixel is left out so that joined segments do not paint their common point twice. A line
// whose start and end coincide therefore draws nothing, and widths of zero or less act as one
// pixel.
TEST_P(PainterSurfaceTest, ThinLinesLeaveOutTheirEndPixel) {
    struct Case {
        const char* name;
        int width;
        QLine line;
        Pixels expected;
    } cases[] = {
        {"stub of the 12-pointed figure", 1, {339, 210, 340, 210}, {{339, 210}}},
        {"rightwards", 1, {2, 5, 7, 5}, Row(5, 2, 6)},
        {"leftwards", 1, {7, 5, 2, 5}, Row(5, 7, 3)},
        {"downwards, width 0", 0, {4, 2, 4, 8}, Column(4, 2, 7)},
        {"upwards", 1, {4, 8, 4, 2}, Column(4, 8, 3)},
        {"diagonal", 1, {2, 2, 6, 6}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {"shallow, rounding half away from the start",
         1,
         {0, 0, 4, 1},
         {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"to the current position", 1, {9, 9, 9, 9}, {}},
        {"negative width is one pixel", -5, {2, 5, 5, 5}, Row(5, 2, 4)},
    };
    for (const Case& c : cases) {
        const QImage image = PaintOn(400, 300, [&c](win::Surface& s) {
            s.SelectPen(c.width, 0);
            s.MoveTo(c.line.x1(), c.line.y1());
            s.LineTo(c.line.x2(), c.line.y2());
        });
        EXPECT_EQ(ColouredPixels(image), c.expected) << c.name;
    }
}

TEST_P(PainterSurfaceTest, ThinLinesCutByTheClipKeepEveryVisiblePixel) {
    // Lines from anywhere around the clip are cut once, not checked pixel by pixel; what stays
    // must be exactly the visible part of the line the step rule gives.
    const QRect clip(10, 8, 40, 25);
    // An independent statement of the step rule: one pixel for each step along the longer axis,
    // with the other axis rounded to the nearest pixel. For (0,0) to (4,1), t = 2 gives (2*2*1 +
    // 4) / 8 = 1, so the exact half moves away from the start. With no steps the loop does not
    // run, so the division by zero cannot happen.
    auto ruled = [&clip](const QLine& l) {
        const int dx = l.dx(), dy = l.dy();
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        const long long steps = xMajor ? std::abs(dx) : std::abs(dy);
        const long long run = xMajor ? std::abs(dy) : std::abs(dx);
        Pixels pixels;
        for (long long t = 0; t < steps; ++t) {
            const long long along = t, across = (2 * t * run + steps) / (2 * steps);
            // The sign is applied after rounding, so a mirrored line gives mirrored pixels:
            // towards (-4,1), the step t = 2 lands on (-2,1).
            const int x = l.x1() + static_cast<int>((dx < 0 ? -1 : 1) * (xMajor ? along : across));
            const int y = l.y1() + static_cast<int>((dy < 0 ? -1 : 1) * (xMajor ? across : along));
            if (clip.contains(x, y)) pixels.insert({x, y});
        }
        return pixels;
    };
    // A fixed seed makes a failing line number reproducible from run to run.
    std::uint32_t state = 12345;
    // Taking off a third of the range puts some ends left of or above the picture: next(90) gives
    // -30 to 59 and next(75) gives -25 to 49. The high bits are used because the low bits of such
    // a generator repeat after short periods.
    auto next = [&state](int range) {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(range)) - range / 3;
    };
    for (int i = 0; i < 150; ++i) {
        const QLine line(next(90), next(75), next(90), next(75));
        const QImage image = PaintOn(
            60, 50,
            [&line](win::Surface& s) {
                s.SelectPen(1, 0);
                s.MoveTo(line.x1(), line.y1());
                s.LineTo(line.x2(), line.y2());
            },
            kWhite, clip);
        ASSERT_EQ(ColouredPixels(image), ruled(line)) << "line " << i;
    }
}

// A wide pen spreads around the line and covers its end point, unlike a thin one. Width 11 reaches
// 5 pixels each way, so 10 to 30 becomes 5 to 35. An even width cannot be centred: width 4 reaches
// two pixels left and up but one right and down, giving columns 8 to 31 and rows 18 to 21.
TEST_P(PainterSurfaceTest, WidePensAreCentredWithRoundEnds) {
    struct Case {
        const char* name;
        int width;
        std::array<int, 4> bounds;
    } cases[] = {
        {"width 3 covers the rows either side", 3, {9, 19, 31, 21}},
        {"width 4 covers four rows and columns of its ends, one more below and left",
         4,
         {8, 18, 31, 21}},
        {"width 11", 11, {5, 15, 35, 25}},
    };
    for (const Case& c : cases) {
        const QImage image = PaintOn(60, 40, [&c](win::Surface& s) {
            // The surface's colours hold red in the lowest byte, the reverse of QRgb, so 0x0000FF
            // here reads back as kRed.
            s.SelectPen(c.width, 0x0000FF);
            s.MoveTo(10, 20);
            s.LineTo(30, 20);
        });
        const Pixels pixels = ColouredPixels(image);
        EXPECT_EQ(Bounds(pixels), c.bounds) << c.name;
        EXPECT_EQ(image.pixel(30, 20), kRed) << c.name << ": the round end covers the end point";
    }
}

TEST_P(PainterSurfaceTest, EllipseBoxRightAndBottomLieOutside) {
    struct Case {
        const char* name;
        int width;
        // Used only to carry four edges. Built from two points, a QRect returns them unchanged
        // even when inverted, so the swapped box reaches Ellipse still swapped.
        QRect box;  // as left, top, right, bottom
        std::array<int, 4> bounds;
    } cases[] = {
        {"box 10..20", 1, QRect(QPoint(10, 10), QPoint(20, 20)), {10, 10, 19, 19}},
        {"inverted box is the same ellipse",
         1,
         QRect(QPoint(20, 20), QPoint(10, 10)),
         {10, 10, 19, 19}},
        {"the visualization dot", 0, QRect(QPoint(33, 33), QPoint(48, 48)), {33, 33, 47, 47}},
        {"wide pen straddles the box", 5, QRect(QPoint(10, 10), QPoint(40, 30)), {8, 8, 41, 31}},
    };
    // With fill off, the bounds come from the outline alone. The width 5 pen adds two pixels on
    // each side of the thin outline: columns 10 to 39 become 8 to 41.
    for (const Case& c : cases) {
        const QImage image = PaintOn(60, 60, [&c](win::Surface& s) {
            s.SelectPen(c.width, 0);
            s.SelectFill(false);
            s.Ellipse(c.box.left(), c.box.top(), c.box.right(), c.box.bottom());
        });
        EXPECT_EQ(Bounds(ColouredPixels(image)), c.bounds) << c.name;
    }
}

TEST_P(PainterSurfaceTest, ThinEllipseOutlineIsOnePixelWide) {
    const QImage image = PaintOn(240, 240, [](win::Surface& s) {
        s.SelectPen(1, 0);
        // The box gives pixels 20 to 220, an odd count of 201, so 120 is the exact middle row and
        // column.
        s.Ellipse(20, 20, 221, 221);
    });
    // Along the middle row and column exactly two pixels are set; the circle is closed.
    int row = 0, column = 0;
    for (int i = 0; i < 240; ++i) {
        row += image.pixel(i, 120) == kBlack;
        column += image.pixel(120, i) == kBlack;
    }
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(image.pixel(20, 120), kBlack);
    EXPECT_EQ(image.pixel(220, 120), kBlack);
    // A diagonal from the centre crosses the outline in one or two pixels, never none.
    int crossing = 0;
    for (int i = 0; i < 120; ++i) crossing += image.pixel(120 + i, 120 + i) == kBlack;
    EXPECT_GE(crossing, 1);
    EXPECT_LE(crossing, 2);
}

TEST_P(PainterSurfaceTest, EllipsesCutByTheClipKeepTheirVisiblePixels) {
    // Rows above and below the centre are worked out once for both; a clip that shows only one
    // of them, or a band around the middle, must still leave exactly the ellipse's own pixels.
    const QRect clips[] = {{0, 0, 90, 30},  {0, 50, 90, 40}, {0, 28, 90, 10},
                           {30, 0, 20, 90}, {0, 39, 90, 1},  {5, 12, 50, 61}};
    // The boxes pair an odd width with an even height, then the reverse, because an even height
    // has no single middle row to mirror about. The third runs past both sides of the picture.
    const QRect boxes[] = {{10, 10, 61, 60}, {10, 10, 60, 61}, {-40, 20, 170, 37}};
    for (int width : {1, 3}) {
        for (const QRect& box : boxes) {
            auto draw = [&box, width](win::Surface& s) {
                s.SelectPen(width, 0);
                s.SelectFill(true);
                // The edges are computed as left plus width because QRect::right() is one less,
                // which would change the odd and even sizes chosen above.
                s.Ellipse(box.left(), box.top(), box.left() + box.width(),
                          box.top() + box.height());
            };
            // The unclipped drawing is the reference for each clip. On red, both the white fill
            // and the black outline are visible, so a lost or extra pixel of either kind is
            // caught.
            const QImage whole = PaintOn(90, 90, draw, kRed);
            for (const QRect& clip : clips) {
                const QImage cut = PaintOn(90, 90, draw, kRed, clip);
                for (int y = 0; y < 90; ++y)
                    for (int x = 0; x < 90; ++x)
                        ASSERT_EQ(cut.pixel(x, y), clip.contains(x, y) ? whole.pixel(x, y) : kRed)
                            << "width " << width << ", box " << box.x() << "," << box.y()
                            << ", clip " << clip.x() << "," << clip.y() << " at " << x << "," << y;
            }
        }
    }
}

TEST_P(PainterSurfaceTest, WhiteFillCoversWhatLayBeneathAndNoFillLeavesIt) {
    for (bool white : {true, false}) {
        const QImage image = PaintOn(
            60, 60,
            [white](win::Surface& s) {
                s.SelectPen(1, 0x0000FF);
                s.SelectFill(white);
                s.Ellipse(10, 10, 50, 50);
            },
            kBlack);
        // The three samples are the centre, the leftmost outline pixel and a corner outside the
        // box, so the fill must stop at the outline.
        EXPECT_EQ(image.pixel(30, 30), white ? kWhite : kBlack) << white;
        EXPECT_EQ(image.pixel(10, 30), kRed) << white;
        EXPECT_EQ(image.pixel(5, 5), kBlack) << white;
    }
}

TEST_P(PainterSurfaceTest, TextIsBlackOnAnOpaqueWhiteCell) {
    win::Size extent;
    const QImage image = PaintOn(
        100, 60,
        [&extent](win::Surface& s) {
            s.SelectLabelFont();
            extent = s.GetTextExtent("sol");
            s.TextOut(10, 20, "sol");
        },
        kRed);
    EXPECT_GT(extent.cx, 10);
    EXPECT_GE(extent.cy, 16);
    int dark = 0;
    for (int y = 20; y < 20 + extent.cy; ++y)
        for (int x = 10; x < 10 + extent.cx; ++x) {
            const QRgb p = image.pixel(x, y);
            // The red background has unequal red and green, so any pixel of the cell left
            // unpainted fails here, as would coloured fringes from subpixel text smoothing.
            EXPECT_EQ(qRed(p), qGreen(p)) << "grey only inside the cell at " << x << "," << y;
            dark += qGray(p) < 64;
        }
    EXPECT_GT(dark, 5);
    // The neighbours just left of, right of and below the cell must keep the background: the white
    // cell is exactly as large as the extent reported.
    EXPECT_EQ(image.pixel(9, 20), kRed);
    EXPECT_EQ(image.pixel(10 + extent.cx, 20), kRed);
    EXPECT_EQ(image.pixel(10, 20 + extent.cy), kRed);
}

// On a scaled screen the figures keep their logical coordinates and are drawn in device pixels by
// the same rules: a thin line is one device pixel wide and steps by single pixels, never in
// blocks.
TEST_P(PainterSurfaceTest, ScaledPicturesDrawInDevicePixels) {
    for (const qreal ratio : {2.0, 1.5}) {
        SCOPED_TRACE(ratio);
        // Coordinates round down to device pixels: at 1.5, 1 becomes 1 and 31 becomes 46, so the
        // line below has 45 pixels.
        const auto device = [ratio](int v) { return static_cast<int>(std::floor(v * ratio)); };
        const Pixels line = ColouredPixels(PaintOn(
            40, 20,
            [](win::Surface& s) {
                s.MoveTo(1, 1);
                s.LineTo(31, 12);
            },
            kWhite, QRect(), ratio));
        std::map<int, int> rowOfColumn;
        // A second pixel in the same column makes emplace fail, which is how a line thicker than
        // one device pixel, or one drawn in blocks, shows up on this shallow slope.
        for (const auto& [x, y] : line) EXPECT_TRUE(rowOfColumn.emplace(x, y).second) << x;
        EXPECT_EQ(line.size(), static_cast<std::size_t>(device(31) - device(1)));
        EXPECT_EQ(rowOfColumn.begin()->first, device(1));
        EXPECT_EQ(rowOfColumn.begin()->second, device(1));
        for (auto it = std::next(rowOfColumn.begin()); it != rowOfColumn.end(); ++it) {
            EXPECT_EQ(it->first, std::prev(it)->first + 1);
            EXPECT_LE(it->second - std::prev(it)->second, 1);
        }

        const Pixels wide = ColouredPixels(PaintOn(
            40, 20,
            [](win::Surface& s) {
                s.SelectPen(3, 0);
                s.MoveTo(5, 10);
                s.LineTo(30, 10);
            },
            kWhite, QRect(), ratio));
        const auto wideBounds = Bounds(wide);
        // Pen widths scale too and round to the nearest, halves up: 3 becomes 6 rows at ratio 2,
        // and 4.5 becomes 5 at 1.5.
        EXPECT_EQ(wideBounds[3] - wideBounds[1] + 1, std::lround(3 * ratio));

        const Pixels ellipse = ColouredPixels(PaintOn(
            40, 20, [](win::Surface& s) { s.Ellipse(2, 3, 12, 15); }, kWhite, QRect(), ratio));
        // The right and bottom edges are scaled first and left out afterwards, so one device pixel
        // is dropped, not one logical pixel. At 1.5 the box 2 to 12 covers columns 3 to 17.
        EXPECT_EQ(Bounds(ellipse),
                  (std::array<int, 4>{device(2), device(3), device(12) - 1, device(15) - 1}));

        win::Size extent;
        const Pixels label = ColouredPixels(PaintOn(
                                                40, 30,
                                                [&extent](win::Surface& s) {
                                                    extent = s.GetTextExtent("sol");
                                                    s.TextOut(3, 4, "sol");
                                                },
                                                kRed, QRect(), ratio),
                                            kRed);
        // The extent is in logical pixels while the cell is filled in device pixels, its size
        // rounded up: a width of 21 at 1.5 takes 32 columns.
        EXPECT_EQ(Bounds(label), (std::array<int, 4>{device(3), device(4),
                                                     device(3) + qCeil(extent.cx * ratio) - 1,
                                                     device(4) + qCeil(extent.cy * ratio) - 1}));
    }
}

TEST(PainterSurface, LabelFontIsSixteenPixelsOfASerifFace) {
    automate::EnsureGuiApplication();
    const QFont font = qtsurface::LabelFont();
    EXPECT_EQ(font.pixelSize(), 16);
    // The argument scales the size in proportion: 120 gives a font a quarter larger than the
    // default's 16 pixels.
    EXPECT_EQ(qtsurface::LabelFont(120).pixelSize(), 20);
    // QFontInfo names the face the system really chose, not the one asked for, so the check also
    // accepts a serif fallback where Georgia is not installed.
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family == "Georgia" || family.contains("Serif")) << family.toStdString();
}

// However far away or wide a shape is, the surface works only on the rows and columns in view,
// so that any 32-bit value draws quickly (paint_bench measures how quickly).
TEST_P(PainterSurfaceTest, ExtremeValuesWorkOnlyOnWhatIsVisible) {
    struct Case {
        const char* name;
        std::function<void(win::Surface&)> draw;
        // Nothing and the whole picture are compared exactly; any other count may be off by 2.
        std::size_t changed;  // pixels expected to change, of 200 x 100 red ones
    } cases[] = {
        {"circle of the largest box, far outside",
         [](win::Surface& s) { s.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, 0},
        {"huge white-filled circle covering the image",
         [](win::Surface& s) {
             s.SelectFill(true);
             s.Ellipse(-1000000000, -1000000000, 1000000000, 1000000000);
         },
         200 * 100},
        {"pen millions wide",
         [](win::Surface& s) {
             s.SelectPen(3000000, 0);
             s.MoveTo(-5000, 50);
             s.LineTo(5000, 60);
         },
         200 * 100},
        {"widest pen along the far edge falls short of the image",
         [](win::Surface& s) {
             // Half of this pen is about 1.07 billion pixels, and the line lies about 2.15 billion
             // above the picture, so its lower edge stops halfway.
             s.SelectPen(INT_MAX, 0);
             s.MoveTo(INT_MIN, INT_MIN);
             s.LineTo(INT_MAX, INT_MIN);
         },
         0},
        {"widest pen across the image",
         [](win::Surface& s) {
             // This line passes about 1.07 billion above the origin, but on a slope, so its
             // nearest point is only about 0.96 billion away. That is within half the pen's width,
             // and the picture is covered.
             s.SelectPen(INT_MAX, 0);
             s.MoveTo(INT_MIN, 0);
             s.LineTo(INT_MAX, INT_MIN);
         },
         200 * 100},
        {"thin line across the whole plane",
         [](win::Surface& s) {
             // The difference between these coordinates is 2^32 - 1, which does not fit in an int,
             // so the stepping needs wider arithmetic. On the diagonal x = y, the 100 visible rows
             // give 100 pixels.
             s.MoveTo(INT_MIN, INT_MIN);
             s.LineTo(INT_MAX, INT_MAX);
         },
         100},
        {"text far away", [](win::Surface& s) { s.TextOut(INT_MIN, INT_MAX, "sol"); }, 0},
    };
    for (const Case& c : cases) {
        const QImage image = PaintOn(
            200, 100,
            [&c](win::Surface& s) {
                // Each case starts from a one-pixel black pen and the label font, and overrides
                // only what it needs.
                s.SelectPen(1, 0);
                s.SelectLabelFont();
                c.draw(s);
            },
            kRed);
        // An ellipse's fill and outline each work out the visible rows and one beyond each
        // edge; a thin line takes a step for each visible column at most.
        EXPECT_EQ(work.shapes, 1) << c.name;
        EXPECT_LE(work.rows, 2 * (100 + 2)) << c.name;
        const std::size_t changed = ColouredPixels(image, kRed).size();
        if (c.changed == 200 * 100 || c.changed == 0)
            EXPECT_EQ(changed, c.changed) << c.name;
        else
            EXPECT_NEAR(static_cast<double>(changed), static_cast<double>(c.changed), 2) << c.name;
    }
}

TEST_P(PainterSurfaceTest, DrawsOnlyInsideThePaintersClip) {
    // The clip is set on the painter and not through the surface, which has to respect it all the
    // same. Its columns are 10 to 29, inclusive.
    const QImage image = PaintOn(
        50, 50,
        [](win::Surface& s) {
            s.SelectPen(1, 0);
            s.MoveTo(0, 15);
            s.LineTo(50, 15);
        },
        kWhite, QRect(10, 10, 20, 20));
    EXPECT_EQ(ColouredPixels(image), Row(15, 10, 29));
}

// Without this, the TEST_P bodies would have no parameter to run with. The suffix function puts
// the device's name in the test name in place of an index.
INSTANTIATE_TEST_SUITE_P(Devices, PainterSurfaceTest,
                         ::testing::Values(Device::Image, Device::Pixmap),
                         [](const ::testing::TestParamInfo<Device>& info) {
                             return info.param == Device::Image ? "Image" : "Pixmap";
                         });
