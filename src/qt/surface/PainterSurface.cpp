/*
 * Draws ellipses, lines and text labels on a painter. Each shape call passes m_spans to a raster
 * function and FlushSpans then paints and empties it, so the list is empty between calls. The
 * constructor fixes the visible area and decides once whether spans bypass the painter, so its
 * clip, transform, opacity and composition mode must not change afterwards. Labels are laid out on
 * first use, kept by text, and always go through the painter.
 */
#include "qt/surface/PainterSurface.h"

#include <QImage>
#include <QPaintDevice>
#include <algorithm>

#include "qt/surface/Raster.h"

namespace qtsurface {

namespace {
// Red sits in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
QColor FromColorRef(win::ColorRef c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The painter's picture when opaque colours may be stored straight into its pixels: a 32-bit
// QImage, painted without transform or opacity, clipped to one rectangle at most.
QImage* DirectPixels(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    // An opaque colour has the same 32-bit value in all three formats, so one stored QRgb fits
    // each.
    const bool thirtyTwoBits = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                               format == QImage::Format_ARGB32_Premultiplied;
    const bool plain = painter.deviceTransform().isIdentity() && painter.opacity() == 1.0 &&
                       painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    // Direct writes are bounded by m_visible alone, which would also cover the gaps of a clip made
    // of several rectangles.
    const bool rectangular = !painter.hasClipping() || painter.clipRegion().rectCount() <= 1;
    return thirtyTwoBits && plain && rectangular ? image : nullptr;
}
}  // namespace

QFont LabelFont(int dotsPerInch) {
    QFont font("Georgia");
    font.setStyleHint(QFont::Serif);
    // Adding 36, half the divisor, rounds to the nearest pixel: at 100 dots per inch, 1236 / 72
    // gives 17 for an exact 16.67.
    font.setPixelSize((12 * dotsPerInch + 36) / 72);
    return font;
}

win::Size TextExtent(const QFontMetrics& metrics, const std::string& text) {
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

PainterSurface::PainterSurface(QPainter& painter) : m_painter(painter) {
    const QPaintDevice* device = m_painter.device();
    m_visible = QRect(0, 0, device->width(), device->height());
    if (m_painter.hasClipping()) m_visible &= m_painter.clipBoundingRect().toAlignedRect();
    // A shape never needs more spans than two a row, or one a column for a thin line.
    m_spans.reserve(2 * static_cast<std::size_t>(m_visible.width() + m_visible.height()) + 4);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // With a pen, drawRects would outline each span and paint beyond it.
    m_painter.setPen(m_noPen);
    m_pixels = DirectPixels(m_painter);
}

void PainterSurface::SelectPen(int width, win::ColorRef color) {
    m_penWidth = width;
    m_penBrush = QBrush(FromColorRef(color));
}

void PainterSurface::SelectFill(bool white) {
    m_whiteFill = white;
}

void PainterSurface::Ellipse(int left, int top, int right, int bottom) {
    const EllipseBox box{left, top, right, bottom};
    if (m_whiteFill) {
        RasterEllipseFill(m_visible, box, m_spans);
        // Flushed before the outline is collected, as both share the list but differ in colour;
        // the outline then lies on top.
        FlushSpans(m_whiteBrush);
    }
    RasterEllipseOutline(m_visible, box, m_penWidth, m_spans);
    FlushSpans(m_penBrush);
}

void PainterSurface::MoveTo(int x, int y) {
    m_position = {x, y};
}

void PainterSurface::LineTo(int x, int y) {
    const win::Point from = m_position;
    m_position = {x, y};
    if (from == m_position) return;
    if (m_penWidth <= 1)
        RasterThinLine(m_visible, from.x, from.y, x, y, m_spans);
    else
        RasterWideLine(m_visible, from.x, from.y, x, y, m_penWidth, m_spans);
    FlushSpans(m_penBrush);
}

void PainterSurface::SelectLabelFont() {
    m_painter.setFont(m_labelFont);
}

// References into the map stay valid when later labels are added, and the text alone can be the
// key because the label font never changes.
const PainterSurface::LabelText& PainterSurface::Label(const std::string& text) {
    auto found = m_labels.find(text);
    if (found == m_labels.end()) {
        QStaticText glyphs(QString::fromStdString(text));
        glyphs.setTextFormat(Qt::PlainText);
        glyphs.prepare(QTransform(), m_labelFont);
        found = m_labels.emplace(text, LabelText{TextExtent(m_labelMetrics, text), glyphs}).first;
    }
    return found->second;
}

win::Size PainterSurface::GetTextExtent(const std::string& text) {
    return Label(text).extent;
}

void PainterSurface::TextOut(int x, int y, const std::string& text) {
    const LabelText& label = Label(text);
    // Far-away labels are skipped before Qt sees their coordinates.
    const std::int64_t right = static_cast<std::int64_t>(x) + label.extent.cx;
    // Summed in 64 bits, since a coordinate near 2147483647 plus the extent would overflow an int.
    const std::int64_t bottom = static_cast<std::int64_t>(y) + label.extent.cy;
    // The sums are exclusive ends, while QRect's right and bottom are inclusive: a label 10 wide
    // at x = -10 ends at 0 and is skipped when the area starts at 0.
    if (right <= m_visible.left() || x > m_visible.right() || bottom <= m_visible.top() ||
        y > m_visible.bottom())
        return;
    m_painter.fillRect(QRect(x, y, label.extent.cx, label.extent.cy), m_whiteBrush);
    m_painter.setPen(m_textPen);
    m_painter.drawStaticText(x, y, label.glyphs);
    // Later spans sent through drawRects rely on there being no pen.
    m_painter.setPen(m_noPen);
}

void PainterSurface::FlushSpans(const QBrush& brush) {
    if (m_spans.empty()) return;
    if (m_pixels) {
        // QColor::rgb() sets alpha to 255, so the stored pixels are opaque.
        const QRgb rgb = brush.color().rgb();
        for (const QRect& span : m_spans)
            std::fill_n(reinterpret_cast<QRgb*>(m_pixels->scanLine(span.y())) + span.x(),
                        span.width(), rgb);
    } else {
        m_painter.setBrush(brush);
        m_painter.drawRects(m_spans.data(), static_cast<int>(m_spans.size()));
    }
    m_spans.clear();
}

}  // namespace qtsurface
