#pragma once
// The drawing surface as vectors, for SVG drawings: each operation becomes one shape on a QPainter
// (a QSvgGenerator), placed so that it covers the pixels the exact raster (Raster.h) sets. That
// raster puts pixel (x, y) around the point (x, y); vectors put it in the square from (x, y) to
// (x + 1, y + 1), so shapes move half a pixel down and right, except those of even pen widths,
// which the raster already samples half a pixel off.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <string>

#include "win/Surface.h"

namespace qtsurface {

class SvgSurface : public win::Surface {
public:
    explicit SvgSurface(QPainter& painter);

    void SelectPen(int width, win::ColorRef color) override;
    void SelectFill(bool white) override;
    // One ellipse with the pen's outline and the fill; the fill reaches the outline's middle,
    // which every outline covers past the raster's fill.
    void Ellipse(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    // One line with round ends.
    void LineTo(int x, int y) override;
    void SelectLabelFont() override {}
    win::Size GetTextExtent(const std::string& text) override;
    // A white cell of the text's extent and the text on it, as text in the label font.
    void TextOut(int x, int y, const std::string& text) override;

private:
    QPainter& m_painter;
    QFont m_font;
    QFontMetrics m_metrics;
    QPen m_pen;
    double m_shift = 0.5;  // from raster to vector coordinates for the pen
    bool m_whiteFill = false;
    win::Point m_position;
};

}  // namespace qtsurface
