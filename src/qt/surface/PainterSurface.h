#pragma once
// The drawing surface on a QPainter: aliased, as the classic window system draws.

#include <QFont>
#include <QPainter>

#include "win/Surface.h"

namespace qtsurface {

// The label font: "Georgia" 12 points (the system's serif where Georgia is missing), as a
// pixel size at the given resolution.
QFont LabelFont(int dotsPerInch = 96);

class PainterSurface : public win::Surface {
public:
    explicit PainterSurface(QPainter& painter);

    void SelectPen(int width, win::ColorRef color) override;
    void SelectFill(bool white) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SelectLabelFont() override;
    win::Size GetTextExtent(const std::string& text) override;
    void TextOut(int x, int y, const std::string& text) override;

private:
    QPainter& m_painter;
    QPoint m_position;
};

}  // namespace qtsurface
