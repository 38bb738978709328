#pragma once
// The drawing surface on a QPainter, for the screen and for pictures. Shapes are turned into
// pixel spans by Raster.h, which keeps the classic rules of win/Surface.h exactly (aliased, no end
// pixel, boxes with their right and bottom outside) and works only inside the visible area, so
// any 32-bit coordinate or pen width draws quickly.
//
// Figures are in logical pixels; the surface draws at the device's pixel ratio (a QImage's ratio,
// or 1) with the same rules in device pixels: a coordinate v becomes floor(v x ratio), pens of
// width 0 and 1 stay one device pixel wide (as thin as the screen allows), wider pens become
// width x ratio rounded, and labels are drawn in cells of that resolution. At a ratio of 1 nothing
// changes. The painter must paint in device pixels: its device transform the identity (see
// PaintInDevicePixels). On a 32-bit QImage with a rectangular clip everything is written straight
// into its pixels (ImagePixels.h); elsewhere spans go through QPainter::drawRects and labels
// through drawImage. Labels are drawn once for the process and copied from then on; glyphs stay
// inside their cell.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <optional>
#include <string>

#include "surface/ImagePixels.h"
#include "win/Surface.h"

namespace qtsurface {

// The window's ordinary background, to which a repaint erases the drawing area.
constexpr QRgb kWindowBackground = qRgb(240, 240, 240);

// The label font: "Georgia" 12 points (the system's serif face where Georgia is missing), as a
// character height in pixels at the given resolution: 16 pixels at 96 dots per inch.
QFont LabelFont(int dotsPerInch = 96);

// A text's cell in the font of the metrics: its advance width and the font's height.
win::Size TextExtent(const QFontMetrics& metrics, const std::string& text);

struct LabelCell;

// Sets the painter's world transform so that it paints in device pixels on a device that has a
// pixel ratio; the ratio.
qreal PaintInDevicePixels(QPainter& painter);
// A logical coordinate in device pixels at the ratio: the device pixel where the logical pixel
// starts.
std::int64_t DevicePixel(std::int64_t logical, qreal ratio);
// The device pixels that the logical rectangle covers at the ratio.
QRect DeviceRect(const QRect& logical, qreal ratio);

class PainterSurface : public win::Surface {
public:
    // Draws within the painter's clip, or its whole device when it does not clip.
    explicit PainterSurface(QPainter& painter);

    void SelectPen(int width, win::ColorRef color) override;
    void SelectFill(bool white) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SelectLabelFont() override {}
    win::Size GetTextExtent(const std::string& text) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    // Where the spans of one shape in the colour go; FinishShape hands over the last of them and
    // paints them when they were listed rather than written.
    SpanSink& StartShape(QRgb rgb);
    void FinishShape();
    // The label of the text; a label's extent is asked for just before it is drawn, so the last
    // one is kept at hand.
    const LabelCell& Label(const std::string& text);

    std::int64_t Device(std::int64_t logical) const { return DevicePixel(logical, m_ratio); }

    QPainter& m_painter;
    qreal m_ratio = 1;                    // device pixels per logical pixel
    QRect m_visible;                      // in device pixels
    std::optional<ImagePixels> m_pixels;  // when the painter's picture may be written directly
    int m_penWidth = 1;
    QRgb m_penRgb = 0xFF000000;
    bool m_whiteFill = false;
    win::Point m_position;
    SpanList m_spans;  // a shape's spans for the painter, when they are not written directly
    QRgb m_spansRgb = 0;
    const LabelCell* m_lastLabel = nullptr;
};

}  // namespace qtsurface
