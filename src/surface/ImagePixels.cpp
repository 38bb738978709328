#include "surface/ImagePixels.h"

#include <cstring>

namespace qtsurface {

ImagePixels::ImagePixels(QImage& image) : m_rows{image.bits(), image.bytesPerLine(), 0xFF000000} {}

void ImagePixels::Take(const Span* spans, int count) {
    for (const Span* span = spans; span != spans + count; ++span)
        FillPixels(Pixel(span->first, span->y), span->last - span->first + 1, m_rows.rgb);
}

void ImagePixels::DrawThinLine(const ThinLineRun& run, QRgb rgb) {
    // Bresenham in byte offsets: one store and one add a pixel, a second add on minor steps. The
    // run's fields are read once: a pixel store could alias them, so each would be read again for
    // every pixel.
    const qsizetype majorStep = run.majorX * qsizetype{4} + run.majorY * m_rows.stride;
    const qsizetype minorStep = run.minorX * qsizetype{4} + run.minorY * m_rows.stride;
    const std::int64_t errorStep = run.errorStep, errorLimit = run.errorLimit;
    uchar* p = reinterpret_cast<uchar*>(Pixel(run.x, run.y));
    std::int64_t error = run.error;
    for (int i = run.count; i > 0; --i) {
        *reinterpret_cast<QRgb*>(p) = rgb;
        p += majorStep;
        error += errorStep;
        if (error >= errorLimit) {
            error -= errorLimit;
            p += minorStep;
        }
    }
}

void ImagePixels::CopyCell(const QImage& cell, const QPoint& corner, const QRect& area) {
    // A label's rows are a few dozen bytes: copied 16 bytes a store, the last store overlapping,
    // rather than through a library call a row.
    const int width = area.width();
    const qsizetype cellStride = cell.bytesPerLine();
    const uchar* from = cell.constBits() + (area.top() - corner.y()) * cellStride +
                        (area.left() - corner.x()) * qsizetype{4};
    for (int y = area.top(); y <= area.bottom(); ++y, from += cellStride) {
        QRgb* const to = Pixel(area.left(), y);
        if (width < 4) {
            std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(QRgb));
            continue;
        }
        for (int i = 0; i < width - 4; i += 4) std::memcpy(to + i, from + i * 4, 16);
        std::memcpy(to + width - 4, from + (width - 4) * 4, 16);
    }
}

}  // namespace qtsurface
