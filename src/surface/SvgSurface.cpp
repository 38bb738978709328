#include "surface/SvgSurface.h"

#include <QFontInfo>
#include <algorithm>

#include "surface/PainterSurface.h"

namespace qtsurface {

namespace {

// The label font under the name of the face that draws it here, so that the drawing shows the
// face the window shows rather than a viewer's substitute for a missing one.
QFont ResolvedLabelFont() {
    QFont font = LabelFont();
    font.setFamily(QFontInfo(font).family());
    return font;
}

}  // namespace

SvgSurface::SvgSurface(QPainter& painter)
    : m_painter(painter), m_font(ResolvedLabelFont()), m_metrics(m_font) {
    SelectPen(1, 0);
}

void SvgSurface::SelectPen(int width, win::ColorRef color) {
    m_pen = QPen(QColor::fromRgb(FromColorRef(color)), std::max(width, 1), Qt::SolidLine,
                 Qt::RoundCap, Qt::RoundJoin);
    m_shift = width > 1 && width % 2 == 0 ? 0.0 : 0.5;
}

void SvgSurface::SelectFill(bool white) { m_whiteFill = white; }

void SvgSurface::Ellipse(int left, int top, int right, int bottom) {
    // In 64 bits: a box may span the whole 32-bit range.
    const std::int64_t l = std::min(left, right), r = std::max(left, right);
    const std::int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    if (l == r || t == b) return;
    m_painter.setPen(m_pen);
    m_painter.setBrush(m_whiteFill ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    m_painter.drawEllipse(QRectF(static_cast<double>(l) + m_shift, static_cast<double>(t) + m_shift,
                                 static_cast<double>(r - l - 1), static_cast<double>(b - t - 1)));
}

void SvgSurface::MoveTo(int x, int y) { m_position = {x, y}; }

void SvgSurface::LineTo(int x, int y) {
    const win::Point from = m_position;
    m_position = {x, y};
    if (from == m_position) return;
    m_painter.setPen(m_pen);
    m_painter.drawLine(QPointF(from.x + m_shift, from.y + m_shift),
                       QPointF(x + m_shift, y + m_shift));
}

win::Size SvgSurface::GetTextExtent(const std::string& text) { return TextExtent(m_metrics, text); }

void SvgSurface::TextOut(int x, int y, const std::string& text) {
    const win::Size extent = GetTextExtent(text);
    m_painter.fillRect(QRectF(x, y, extent.cx, extent.cy), Qt::white);
    m_painter.setPen(Qt::black);
    m_painter.setFont(m_font);
    // In double: a label may sit at the very bottom of the 32-bit range.
    m_painter.drawText(QPointF(x, static_cast<double>(y) + m_metrics.ascent()),
                       QString::fromStdString(text));
}

}  // namespace qtsurface
