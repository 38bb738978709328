#include "qt/surface/PainterSurface.h"

#include <QFontMetrics>

namespace qtsurface {

namespace {
QColor FromColorRef(win::ColorRef c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

QFont LabelFont(int dotsPerInch) {
    QFont font("Georgia");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize((12 * dotsPerInch + 36) / 72);
    return font;
}

PainterSurface::PainterSurface(QPainter& painter) : m_painter(painter) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBrush(Qt::NoBrush);
}

void PainterSurface::SelectPen(int width, win::ColorRef color) {
    QPen pen(FromColorRef(color));
    pen.setWidth(width <= 1 ? 1 : width);
    m_painter.setPen(pen);
}

void PainterSurface::SelectFill(bool white) { m_painter.setBrush(white ? QBrush(Qt::white) : Qt::NoBrush); }

void PainterSurface::Ellipse(int left, int top, int right, int bottom) {
    QRect box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized();
    m_painter.drawEllipse(box);
}

void PainterSurface::MoveTo(int x, int y) { m_position = QPoint(x, y); }

void PainterSurface::LineTo(int x, int y) {
    QPoint end(x, y);
    if (end != m_position) m_painter.drawLine(m_position, end);
    m_position = end;
}

void PainterSurface::SelectLabelFont() { m_painter.setFont(LabelFont()); }

win::Size PainterSurface::GetTextExtent(const std::string& text) {
    QFontMetrics metrics(m_painter.font());
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void PainterSurface::TextOut(int x, int y, const std::string& text) {
    QString s = QString::fromStdString(text);
    QFontMetrics metrics(m_painter.font());
    QRect cell(x, y, metrics.horizontalAdvance(s), metrics.height());
    m_painter.fillRect(cell, Qt::white);
    QPen saved = m_painter.pen();
    m_painter.setPen(Qt::black);
    m_painter.drawText(x, y + metrics.ascent(), s);
    m_painter.setPen(saved);
}

}  // namespace qtsurface
