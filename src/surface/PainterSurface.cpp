#include "surface/PainterSurface.h"

#include <QPaintDevice>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <string>

#include "surface/Raster.h"

namespace qtsurface {

// A label text in the label font at a pixel ratio: its extent in logical pixels and its cell in
// device pixels, black on white.
struct LabelCell {
    std::string text;
    qreal ratio;
    win::Size extent;
    QImage cell;
};

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

QRgb FromColorRef(win::ColorRef c) {
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The painter's picture when opaque colours may be stored straight into its pixels: a 32-bit
// QImage, painted without transform or opacity, clipped to one rectangle at most.
QImage* DirectPixels(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool thirtyTwoBits = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                               format == QImage::Format_ARGB32_Premultiplied;
    const bool plain = painter.deviceTransform().isIdentity() && painter.opacity() == 1.0 &&
                       painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    const bool rectangular = !painter.hasClipping() || painter.clipRegion().rectCount() <= 1;
    return thirtyTwoBits && plain && rectangular ? image : nullptr;
}

// Label texts are a few characters long: compared inline rather than through the library.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// A pen width in device pixels: 0 and 1 stay the thinnest line, wider pens scale with the ratio.
int DevicePenWidth(int width, qreal ratio) {
    if (width <= 1) return width;
    const double scaled = std::round(width * ratio);
    return static_cast<int>(std::clamp(scaled, 2.0, double{std::numeric_limits<int>::max()}));
}

// A pass draws the same few label texts many times over, so each is laid out and drawn once for
// the process at each ratio; a short list searched in order finds them soonest. Painting happens
// on the GUI thread only.
const LabelCell& CachedLabel(const std::string& text, qreal ratio) {
    static std::deque<LabelCell> cells;  // keeps every cell in place as it grows
    for (const LabelCell& label : cells)
        if (label.ratio == ratio && SameText(label.text, text)) return label;
    const QFont font = LabelFont();
    const win::Size extent = TextExtent(QFontMetrics(font), text);
    QImage cell(static_cast<int>(std::ceil(extent.cx * ratio)),
                static_cast<int>(std::ceil(extent.cy * ratio)), QImage::Format_RGB32);
    if (!cell.isNull()) {
        cell.fill(kWhite);
        // Glyphs laid out in logical pixels and rasterised at the device's resolution.
        cell.setDevicePixelRatio(ratio);
        QStaticText glyphs(QString::fromStdString(text));
        glyphs.setTextFormat(Qt::PlainText);
        QPainter painter(&cell);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawStaticText(0, 0, glyphs);
        painter.end();
        cell.setDevicePixelRatio(1);
    }
    return cells.emplace_back(LabelCell{text, ratio, extent, std::move(cell)});
}

}  // namespace

qreal PaintInDevicePixels(QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio != 1) painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    return ratio;
}

std::int64_t DevicePixel(std::int64_t logical, qreal ratio) {
    if (ratio == 1) return logical;
    return static_cast<std::int64_t>(std::floor(static_cast<double>(logical) * ratio));
}

QRect DeviceRect(const QRect& logical, qreal ratio) {
    const auto left = static_cast<int>(DevicePixel(logical.left(), ratio));
    const auto top = static_cast<int>(DevicePixel(logical.top(), ratio));
    const auto right = static_cast<int>(DevicePixel(std::int64_t{logical.right()} + 1, ratio));
    const auto bottom = static_cast<int>(DevicePixel(std::int64_t{logical.bottom()} + 1, ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QFont LabelFont(int dotsPerInch) {
    QFont font("Georgia");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize((12 * dotsPerInch + 36) / 72);
    return font;
}

win::Size TextExtent(const QFontMetrics& metrics, const std::string& text) {
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

PainterSurface::PainterSurface(QPainter& painter) : m_painter(painter) {
    const QPaintDevice* device = m_painter.device();
    m_ratio = device->devicePixelRatio();
    m_visible = QRect(0, 0, device->width(), device->height());
    if (m_painter.hasClipping()) m_visible &= m_painter.clipBoundingRect().toAlignedRect();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(Qt::NoPen);
    if (QImage* image = DirectPixels(m_painter)) {
        m_pixels.emplace(*image);
        return;
    }
    // A shape never needs more spans than two a row, or one a column for a thin line.
    m_spans.spans.reserve(2 * static_cast<std::size_t>(m_visible.width() + m_visible.height()) + 4);
}

void PainterSurface::SelectPen(int width, win::ColorRef color) {
    m_penWidth = DevicePenWidth(width, m_ratio);
    m_penRgb = FromColorRef(color);
}

void PainterSurface::SelectFill(bool white) {
    m_whiteFill = white;
}

void PainterSurface::Ellipse(int left, int top, int right, int bottom) {
    const EllipseBox box{Device(left), Device(top), Device(right), Device(bottom)};
    if (m_whiteFill) {
        RasterEllipseFill(m_visible, box, StartShape(kWhite));
        FinishShape();
    }
    RasterEllipseOutline(m_visible, box, m_penWidth, StartShape(m_penRgb));
    FinishShape();
}

void PainterSurface::MoveTo(int x, int y) {
    m_position = {x, y};
}

void PainterSurface::LineTo(int x, int y) {
    const win::Point from = m_position;
    m_position = {x, y};
    if (from == m_position) return;
    const std::int64_t x0 = Device(from.x), y0 = Device(from.y), x1 = Device(x), y1 = Device(y);
    if (m_penWidth > 1) {
        RasterWideLine(m_visible, x0, y0, x1, y1, m_penWidth, StartShape(m_penRgb));
        FinishShape();
        return;
    }
    const ThinLineRun run = ClipThinLine(m_visible, x0, y0, x1, y1);
    if (m_pixels) {
        m_pixels->DrawThinLine(run, m_penRgb);
    } else {
        RasterThinLine(run, StartShape(m_penRgb));
        FinishShape();
    }
}

const LabelCell& PainterSurface::Label(const std::string& text) {
    if (!m_lastLabel || !SameText(m_lastLabel->text, text))
        m_lastLabel = &CachedLabel(text, m_ratio);
    return *m_lastLabel;
}

win::Size PainterSurface::GetTextExtent(const std::string& text) {
    return Label(text).extent;
}

void PainterSurface::TextOut(int x, int y, const std::string& text) {
    const LabelCell& label = Label(text);
    // The visible part of the cell, worked out in 64 bits so that far-away labels stay far away.
    const std::int64_t cellX = Device(x), cellY = Device(y);
    const std::int64_t left = std::max<std::int64_t>(cellX, m_visible.left());
    const std::int64_t top = std::max<std::int64_t>(cellY, m_visible.top());
    const std::int64_t right =
        std::min<std::int64_t>(cellX + label.cell.width() - 1, m_visible.right());
    const std::int64_t bottom =
        std::min<std::int64_t>(cellY + label.cell.height() - 1, m_visible.bottom());
    if (left > right || top > bottom) return;
    const QRect area(QPoint(static_cast<int>(left), static_cast<int>(top)),
                     QPoint(static_cast<int>(right), static_cast<int>(bottom)));
    // Whatever of the cell is visible lies within 32 bits of the visible area.
    const QPoint corner(static_cast<int>(cellX), static_cast<int>(cellY));
    if (m_pixels)
        m_pixels->CopyCell(label.cell, corner, area);
    else
        m_painter.drawImage(area.topLeft(), label.cell, area.translated(-corner));
}

SpanSink& PainterSurface::StartShape(QRgb rgb) {
    if (m_pixels) {
        m_pixels->SetColor(rgb);
        return *m_pixels;
    }
    m_spansRgb = rgb;
    return m_spans;
}

void PainterSurface::FinishShape() {
    if (m_pixels) {
        m_pixels->Flush();
        return;
    }
    m_spans.Flush();
    std::vector<QRect>& spans = m_spans.spans;
    if (spans.empty()) return;
    m_painter.setBrush(QColor::fromRgb(m_spansRgb));
    m_painter.drawRects(spans.data(), static_cast<int>(spans.size()));
    spans.clear();
}

}  // namespace qtsurface
