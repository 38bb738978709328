#pragma once
// Turns lines and ellipses into horizontal pixel spans inside a visible rectangle, keeping the
// classic pixel rules of the drawing surface (see win/Surface.h). Pixel (x, y) is the unit square
// centred on the point (x, y); a pixel belongs to a shape when its centre does.
//
// Every function works only on the rows and columns of the visible rectangle, so coordinates
// anywhere in 32 bits and pens millions of pixels wide cost no more than a shape on screen. Those
// for wide lines and ellipses return the rows they worked out, for tests to hold them to that:
// the visible ones at most, and the row beyond each edge.
// Spans go to a sink as they are found: straight into a picture's pixels, or into a list.

#include <QRect>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qtsurface {

// The rows of a 32-bit picture and the colour of the spans written into them.
struct PixelRows {
    unsigned char* bits;
    std::ptrdiff_t stride;  // bytes a row
    std::uint32_t rgb;

    std::uint32_t* Pixel(int x, int y) const {
        return reinterpret_cast<std::uint32_t*>(bits + y * stride) + x;
    }
};

// Sets the n pixels from p on (n >= 1) to the colour. Four pixels at a time, in 16-byte stores,
// the last one overlapping its neighbour rather than finishing pixel by pixel: a wide line's spans
// are a dozen pixels or so, too short for a fill loop's set-up and tail. Spans of up to three
// pixels take three stores, some alike.
inline void FillPixels(std::uint32_t* p, int n, std::uint32_t rgb) {
    const std::uint32_t quad[4] = {rgb, rgb, rgb, rgb};
    if (n < 4) {
        p[0] = rgb;
        p[n >> 1] = rgb;
        p[n - 1] = rgb;
        return;
    }
    for (int i = 0; i < n - 4; i += 4) std::memcpy(p + i, quad, sizeof quad);
    std::memcpy(p + n - 4, quad, sizeof quad);
}

// Where a shape's spans go: pixels first ... last of row y, all visible, first <= last. A shape
// may hand over a pixel twice. Spans are collected and handed over a batch at a time, so that
// shapes of many short spans cost little for each; whoever starts a shape calls Flush when the
// raster function has returned.
class SpanSink {
public:
    struct Span {
        int y, first, last;
    };

    // The picture when the spans are set in it straight away in one colour: a shape stepping
    // along many rows may then write each row itself, sparing the hand-over.
    virtual const PixelRows* DirectRows() const { return nullptr; }

    // Spans worked out in the caller's own array, after those added before.
    void Add(const Span* spans, int count) {
        Flush();
        Take(spans, count);
    }
    void Add(int y, int first, int last) {
        m_batch[m_count++] = {y, first, last};
        if (m_count == kBatch) Flush();
    }
    void Flush() {
        if (m_count == 0) return;
        Take(m_batch.data(), m_count);
        m_count = 0;
    }

protected:
    ~SpanSink() = default;
    virtual void Take(const Span* spans, int count) = 0;

private:
    static constexpr int kBatch = 256;
    std::array<Span, kBatch> m_batch;
    int m_count = 0;
};

// Collects spans as one-row rectangles, for QPainter::drawRects, joining a span to the previous
// one when they touch on the same row. The caller clears it and so reuses its storage.
class SpanList final : public SpanSink {
public:
    std::vector<QRect> spans;

private:
    void Take(const Span* batch, int count) override;
};

// The visible pixels of a line from (x0, y0) to (x1, y1) one pixel wide, without its end pixel.
// Each step along the longer (major) axis sets one pixel, the shorter (minor) axis rounding half
// away from the start. The run starts at its first visible pixel and every one of its `count`
// pixels is visible, so whoever draws it needs no check per pixel: after each pixel, step along
// the major axis, add errorStep to error and, when it reaches errorLimit, subtract that and step
// along the minor axis.
struct ThinLineRun {
    int x = 0, y = 0;
    int count = 0;
    int majorX = 0, majorY = 0;  // the step along the major axis, one of them 0
    int minorX = 0, minorY = 0;  // the step along the minor axis, one of them 0
    std::int64_t error = 0, errorStep = 0, errorLimit = 1;
};
ThinLineRun ClipThinLine(const QRect& visible, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                         std::int64_t y1);

// The run's pixels, one span each.
void RasterThinLine(const ThinLineRun& run, SpanSink& out);

// A line `width` pixels wide (width > 1) centred on the ideal line, with round ends: every pixel
// within width / 2 of the segment. Even widths sample half a pixel down and right so that they
// cover exactly `width` rows or columns.
std::int64_t RasterWideLine(const QRect& visible, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                            std::int64_t y1, int width, SpanSink& out);

// An ellipse box (left, top, right, bottom): right and bottom lie just outside the ellipse, and an
// inverted box means the same ellipse as the box with its coordinates swapped.
struct EllipseBox {
    std::int64_t left, top, right, bottom;
};

// The inside of the ellipse, outline included.
std::int64_t RasterEllipseFill(const QRect& visible, const EllipseBox& box, SpanSink& out);

// The outline: one pixel wide for widths 0 and 1, else `width` pixels centred on the ideal
// ellipse.
std::int64_t RasterEllipseOutline(const QRect& visible, const EllipseBox& box, int width,
                                  SpanSink& out);

}  // namespace qtsurface
