/*
 * Writes spans, lines and copied cells straight into a 32-bit image's memory. Nothing here clips,
 * so callers must pass coordinates inside the image.
 */
#include "qt/surface/ImagePixels.h"

#include <algorithm>
#include <cstring>

namespace qtsurface {

// bits() detaches a shared image first. The pointer is kept, so the image must outlive this object
// and keep its buffer.
ImagePixels::ImagePixels(QImage& image) : m_bits(image.bits()), m_stride(image.bytesPerLine()) {}

void ImagePixels::Span(int y, int first, int last) {
    std::fill(Pixel(first, y), Pixel(last, y) + 1, m_rgb);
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
        // With errorStep 1, errorLimit 4 and a start at 0, the minor step follows every fourth
        // pixel.
        if (error >= run.errorLimit) {
            error -= run.errorLimit;
            p += minorStep;
        }
    }
}

void ImagePixels::CopyCell(const QImage& cell, const QPoint& corner, const QRect& area) {
    const std::size_t bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // With corner (8, 4), the image pixel (10, 5) comes from column 2, row 1 of the cell.
        const QRgb* from =
            reinterpret_cast<const QRgb*>(cell.constScanLine(y - corner.y())) + area.left() -
            corner.x();
        std::memcpy(Pixel(area.left(), y), from, bytes);
    }
}

}  // namespace qtsurface
