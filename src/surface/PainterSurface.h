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
// through drawImage. Labels are drawn once for each thread and copied from then on; glyphs stay
// inside their cell.
//
// Shapes are kept until the surface is destroyed and only then drawn, starting from the last one
// that covers the whole visible area (Cover.h): a figure file of pens millions wide would
// otherwise paint every pixel thousands of times, all but the last unseen. Where the rest would
// still write most pixels many times, they are drawn from the last back, each writing only the
// pixels no later one has covered (Coverage.h). The picture is the same as when each shape is
// drawn at once.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "surface/Coverage.h"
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

// A colour 0x00BBGGRR as an opaque Qt colour.
QRgb FromColorRef(win::ColorRef c);

// Sets the painter's world transform so that it paints in device pixels on a device that has a
// pixel ratio; the ratio.
qreal PaintInDevicePixels(QPainter& painter);
// A logical coordinate in device pixels at the ratio: the device pixel where the logical pixel
// starts.
std::int64_t DevicePixel(std::int64_t logical, qreal ratio);
// The device pixels that the logical rectangle covers at the ratio.
QRect DeviceRect(const QRect& logical, qreal ratio);
// The same pixels as a QRect, whose right and bottom edges are inside it.
inline QRect ToQRect(const win::Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// What a surface drew, for tests that check that its work stays within the visible area however
// far away or wide the shapes are.
struct PaintWork {
    std::int64_t shapes = 0;  // shapes drawn; back to front, once for each run of rows
    std::int64_t rows = 0;    // rows of ellipses, wide lines and labels, pixels of thin lines
};

class PainterSurface : public win::Surface {
public:
    // Draws within the painter's clip, or its whole device when it does not clip; with
    // skipHidden false every shape is drawn at once.
    explicit PainterSurface(QPainter& painter, bool skipHidden = true);
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    // Adds what the surface draws from now on, to its destruction, to `work`.
    void CountWorkIn(PaintWork& work) { m_work = &work; }

    void SelectPen(int width, win::ColorRef color) override;
    void SelectFill(bool white) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SelectLabelFont() override {}
    win::Size GetTextExtent(const std::string& text) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    // One drawing operation with the pen and fill it was given.
    struct Op {
        enum class Kind : std::uint8_t { Ellipse, Line, Text } kind;
        bool whiteFill;
        int penWidth;
        QRgb penRgb;
        // In device pixels. Ellipse: its box; line: from (a, b) to (c, d); text: at (a, b).
        std::int64_t a, b, c, d;
        const LabelCell* label;
    };
    static std::vector<Op>& SpareOps();
    void Add(const Op& op);
    // Whether the op covers the whole visible area.
    bool Covers(const Op& op) const;
    void DrawKept();
    // The pixels the ops from `start` on would write, in visible areas.
    double ExpectedOverdraw(std::size_t start) const;
    // The box the op may draw in, at most.
    static void BoundsOf(const Op& op, std::int64_t& left, std::int64_t& top, std::int64_t& right,
                         std::int64_t& bottom);
    void Draw(const Op& op);
    // The rows each worked out, as PaintWork counts them.
    std::int64_t DrawEllipse(const Op& op);
    std::int64_t DrawLine(const Op& op);
    std::int64_t DrawText(const Op& op);

    // Where the spans of one shape in the colour go; FinishShape hands over the last of them and
    // paints them when they were listed rather than written.
    SpanSink& StartShape(QRgb rgb);
    void FinishShape();
    // The label of the text; a label's extent is asked for just before it is drawn, so the last
    // one is kept at hand.
    const LabelCell& Label(const std::string& text);

    std::int64_t Device(std::int64_t logical) const {
        return m_ratio == 1 ? logical : DevicePixel(logical, m_ratio);
    }

    // Drawing back to front costs about twice as much for each pixel it writes: worth it only
    // where most pixels would be written many times.
    static constexpr double kBackToFrontOverdraw = 6.0;

    QPainter& m_painter;
    qreal m_ratio = 1;  // device pixels per logical pixel
    QRect m_visible;    // in device pixels
    double m_visibleArea;
    QRect m_area;  // where ops are drawn: the visible area, or its rows where an op may show
    std::optional<Coverage> m_coverage;   // while drawing back to front
    std::optional<ImagePixels> m_pixels;  // when the painter's picture may be written directly
    int m_penWidth = 1;
    QRgb m_penRgb = 0xFF000000;
    bool m_whiteFill = false;
    win::Point m_position;
    SpanList m_spans;  // a shape's spans for the painter, when they are not written directly
    QRgb m_spansRgb = 0;
    const LabelCell* m_lastLabel = nullptr;
    const bool m_skipHidden;
    std::vector<Op> m_kept;  // the ops not yet drawn
    PaintWork* m_work = nullptr;
};

}  // namespace qtsurface
