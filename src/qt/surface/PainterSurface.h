#pragma once
// The drawing surface on a QPainter, for the screen and for pictures. Shapes are turned into
// pixel spans by Raster.h, which keeps the classic rules of win/Surface.h exactly (aliased, no end
// pixel, boxes with their right and bottom outside) and works only inside the visible area, so
// any 32-bit coordinate or pen width draws quickly. The painter's transform must be the identity.
// On a 32-bit QImage with a rectangular clip the spans are written straight into its pixels,
// which spares QPainter's cost per rectangle; elsewhere they go through QPainter::drawRects.

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QStaticText>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "win/Surface.h"

namespace qtsurface {

// The label font: "Georgia" 12 points (the system's serif face where Georgia is missing), as a
// character height in pixels at the given resolution: 16 pixels at 96 dots per inch.
QFont LabelFont(int dotsPerInch = 96);

// A text's cell in the font of the metrics: its advance width and the font's height.
win::Size TextExtent(const QFontMetrics& metrics, const std::string& text);

class PainterSurface : public win::Surface {
public:
    // Draws within the painter's clip, or its whole device when it does not clip.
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
    // A text laid out once in the label font; a pass draws the same few labels many times.
    struct LabelText {
        win::Size extent;
        QStaticText glyphs;
    };
    const LabelText& Label(const std::string& text);

    // Paints the collected spans in the colour and empties the list, keeping its storage.
    void FlushSpans(const QBrush& brush);

    QPainter& m_painter;
    QRect m_visible;
    QImage* m_pixels = nullptr;  // the painter's picture, when spans may be written into it
    const QPen m_noPen{Qt::NoPen};
    const QPen m_textPen{Qt::black};
    const QBrush m_whiteBrush{Qt::white};
    QBrush m_penBrush{Qt::black};
    int m_penWidth = 1;
    bool m_whiteFill = false;
    const QFont m_labelFont = LabelFont();
    const QFontMetrics m_labelMetrics{m_labelFont};
    win::Point m_position;
    std::vector<QRect> m_spans;
    std::map<std::string, LabelText> m_labels;
};

}  // namespace qtsurface
