// Shapes written straight into a picture's rows set exactly the pixels of the spans they hand to
// any other sink, wherever the picture's edge or a clip cuts them, and nothing outside: the
// direct path leaves out the clipping of lines well inside the picture, so a wrong bound there
// would write past the picture (which the sanitizer build reports).

#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <vector>

#include "surface/ImagePixels.h"
#include "surface/Raster.h"

namespace {

using qtsurface::SpanSink;

constexpr QRgb kInk = 0xFFC04000;

class SpanListSink final : public SpanSink {
public:
    std::vector<Span> spans;

private:
    void Take(const Span* batch, int count) override {
        spans.insert(spans.end(), batch, batch + count);
    }
};

// The shape drawn both ways into blank pictures of the given size: written directly, and from
// its listed spans pixel by pixel.
template <class Shape>
void ExpectSamePixels(int width, int height, const QRect& visible, Shape shape) {
    QImage direct(width, height, QImage::Format_RGB32), listed = direct;
    direct.fill(0);
    listed.fill(0);
    qtsurface::ImagePixels pixels(direct);
    pixels.SetColor(kInk);
    shape(visible, static_cast<SpanSink&>(pixels));
    pixels.Flush();
    SpanListSink list;
    shape(visible, list);
    list.Flush();
    for (const SpanSink::Span& s : list.spans)
        for (int x = s.first; x <= s.last; ++x) listed.setPixel(x, s.y, kInk);
    ASSERT_EQ(direct, listed) << "picture " << width << " x " << height << ", visible "
                              << visible.x() << "," << visible.y() << " " << visible.width()
                              << " x " << visible.height();
}

TEST(RasterDirect, WideLinesAndOutlinesSetTheirListedPixelsWhereverTheyAreCut) {
    std::mt19937 random(7);
    auto between = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    const int pens[] = {1, 2, 3, 4, 11, 12, 31, 200};
    for (int i = 0; i < 4000; ++i) {
        const int width = between(1, 90), height = between(1, 70);
        // The whole picture, or a clip inside it.
        const QRect visible = i % 2 ? QRect(0, 0, width, height)
                                    : QRect(QPoint(between(0, width - 1), between(0, height - 1)),
                                            QPoint(between(0, width - 1), between(0, height - 1)))
                                          .normalized();
        const int pen = pens[i % 8];
        // Half the shapes reach past the picture, half lie within it.
        const int margin = i % 4 < 2 ? 40 : 0;
        const int x0 = between(-margin, width + margin), y0 = between(-margin, height + margin);
        const int x1 = between(-margin, width + margin), y1 = between(-margin, height + margin);
        ExpectSamePixels(width, height, visible, [&](const QRect& v, SpanSink& out) {
            if (pen > 1) qtsurface::RasterWideLine(v, x0, y0, x1, y1, pen, out);
            qtsurface::RasterEllipseOutline(v, {x0, y0, x1, y1}, 1, out);
            qtsurface::RasterEllipseOutline(v, {x0, y0, x1, y1}, pen, out);
        });
    }
}

}  // namespace
