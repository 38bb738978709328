#pragma once
// Writes straight into the pixels of a 32-bit QImage: the surface's fast path on pictures and on
// the window's backing store, which spares QPainter's cost per shape. Nothing here clips: every
// span, run and cell must already lie inside the image, as the rasteriser leaves them.

#include <QImage>
#include <QRect>

#include "surface/Raster.h"

namespace qtsurface {

class ImagePixels final : public SpanSink {
public:
    // Takes the image's pixels once; the image must outlive this and keep its size.
    explicit ImagePixels(QImage& image);

    // The colour of the spans from now on.
    void SetColor(QRgb rgb) { m_rows.rgb = rgb; }
    const PixelRows* DirectRows() const override { return &m_rows; }
    void DrawThinLine(const ThinLineRun& run, QRgb rgb);
    // Copies the part of `cell` that lands in `area` (image coordinates) with its corner at
    // `corner`; `area` must lie inside both the image and the cell placed there.
    void CopyCell(const QImage& cell, const QPoint& corner, const QRect& area);

private:
    void Take(const Span* spans, int count) override;
    QRgb* Pixel(int x, int y) const { return m_rows.Pixel(x, y); }

    PixelRows m_rows;
};

}  // namespace qtsurface
