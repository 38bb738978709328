#pragma once
// The drawing surface the paint pass draws on, in client pixels (x right, y down).
//
// Rules every implementation keeps, as the classic window system does:
// - SelectPen: a solid pen; widths 0 and 1 draw one pixel wide, wider pens are centred on the
//   ideal line.
// - SelectFill: the fill of closed shapes, white or none.
// - Ellipse: the ellipse inscribed in the box, outlined with the pen and filled with the fill.
//   The right and bottom edges lie just outside the figure; an inverted box (left > right or
//   top > bottom) means the same ellipse as the box with those coordinates swapped.
// - MoveTo sets the current position; LineTo draws from it to (x, y) without the end pixel and
//   makes (x, y) current. A line to the current position draws nothing.
// - Text is black on an opaque white cell whose top-left corner is (x, y), in the label font.

#include <string>

#include "win/Types.h"

namespace win {

class Surface {
public:
    virtual ~Surface() = default;

    virtual void SelectPen(int width, ColorRef color) = 0;
    virtual void SelectFill(bool white) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // The label font: a serif face of 12 points at the surface's resolution.
    virtual void SelectLabelFont() = 0;
    virtual Size GetTextExtent(const std::string& text) = 0;
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Marks the start of the figure at this 1-based position, for surfaces that keep a record;
    // drawing surfaces ignore it.
    virtual void BeginFigure(int /*position*/) {}
};

}  // namespace win
