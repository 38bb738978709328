#include "surface/ImagePixels.h"

#include <algorithm>
#include <cstring>

namespace qtsurface {

ImagePixels::ImagePixels(QImage& image) : m_bits(image.bits()), m_stride(image.bytesPerLine()) {}

void ImagePixels::Take(const Span* spans, int count) {
    // Four pixels at a time, in 16-byte stores, the last one overlapping its neighbour rather
    // than finishing pixel by pixel: a wide line's spans are a dozen pixels or so, too short for a
    // fill loop's set-up and tail. Spans of up to three pixels take three stores, some alike.
    const QRgb quad[4] = {m_rgb, m_rgb, m_rgb, m_rgb};
    for (const Span* span = spans; span != spans + count; ++span) {
        QRgb* const p = Pixel(span->first, span->y);
        const int n = span->last - span->first + 1;
        if (n < 4) {
            p[0] = quad[0];
            p[n >> 1] = quad[0];
            p[n - 1] = quad[0];
            continue;
        }
        for (int i = 0; i < n - 4; i += 4) std::memcpy(p + i, quad, sizeof quad);
        std::memcpy(p + n - 4, quad, sizeof quad);
    }
}

void ImagePixels::DrawThinLine(const ThinLineRun& run, QRgb rgb) {
    // Bresenham in byte offsets: one store and one add a pixel, a second add on minor steps.
    const qsizetype majorStep = run.majorX * qsizetype{4} + run.majorY * m_stride;
    const qsizetype minorStep = run.minorX * qsizetype{4} + run.minorY * m_stride;
    uchar* p = reinterpret_cast<uchar*>(Pixel(run.x, run.y));
    std::int64_t error = run.error;
    for (int i = 0; i < run.count; ++i) {
        *reinterpret_cast<QRgb*>(p) = rgb;
        p += majorStep;
        error += run.errorStep;
        if (error >= run.errorLimit) {
            error -= run.errorLimit;
            p += minorStep;
        }
    }
}

void ImagePixels::CopyCell(const QImage& cell, const QPoint& corner, const QRect& area) {
    const std::size_t bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    const qsizetype cellStride = cell.bytesPerLine();
    const uchar* from = cell.constBits() + (area.top() - corner.y()) * cellStride +
                        (area.left() - corner.x()) * qsizetype{4};
    for (int y = area.top(); y <= area.bottom(); ++y, from += cellStride)
        std::memcpy(Pixel(area.left(), y), from, bytes);
}

}  // namespace qtsurface
