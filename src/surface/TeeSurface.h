/*
 * Forwards each drawing call with unchanged arguments, first surface before second, and keeps no
 * pen, fill or position of its own.
 */
#pragma once
// A drawing surface that passes every operation on to two others: a picture and a record of it.
// Text extents come from the first.

#include "win/Surface.h"

namespace drawing {

class TeeSurface : public win::Surface {
public:
    TeeSurface(win::Surface& first, win::Surface& second) : m_first(first), m_second(second) {}

    void SelectPen(int width, win::ColorRef color) override {
        m_first.SelectPen(width, color);
        m_second.SelectPen(width, color);
    }
    void SelectFill(bool white) override {
        m_first.SelectFill(white);
        m_second.SelectFill(white);
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        m_first.Ellipse(left, top, right, bottom);
        m_second.Ellipse(left, top, right, bottom);
    }
    // The current point lives in the surfaces: SvgSurface, for one, starts its next LineTo from
    // it, so a move must reach both.
    void MoveTo(int x, int y) override {
        m_first.MoveTo(x, y);
        m_second.MoveTo(x, y);
    }
    void LineTo(int x, int y) override {
        m_first.LineTo(x, y);
        m_second.LineTo(x, y);
    }
    void SelectLabelFont() override {
        m_first.SelectLabelFont();
        m_second.SelectLabelFont();
    }
    // The second surface is not asked, so a position worked out from this extent fits the first
    // one's font.
    win::Size GetTextExtent(const std::string& text) override {
        return m_first.GetTextExtent(text);
    }
    void TextOut(int x, int y, const std::string& text) override {
        m_first.TextOut(x, y, text);
        m_second.TextOut(x, y, text);
    }
    // RecordingSurface stores this as a Figure entry, which Replay needs to mark the figures
    // again.
    void BeginFigure(int position) override {
        m_first.BeginFigure(position);
        m_second.BeginFigure(position);
    }

private:
    // Held by reference, not owned: both surfaces must outlive this object.
    win::Surface& m_first;
    win::Surface& m_second;
};

}  // namespace drawing
