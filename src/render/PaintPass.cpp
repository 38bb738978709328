// The paint pass's own drawing of a figure: its pens, the circle and line figures, the dot.

#include "render/PaintPass.h"

#include "animation/Animation.h"
#include "render/NinePoint.h"
#include "render/OtherKinds.h"

void WrapFigureAngles(Figure& figure) {
    if (figure.rotation > 360)
        figure.rotation = 0;
    else if (figure.rotation < 0)
        figure.rotation = 360;
    for (std::int32_t* spin : {&figure.spinAngleX, &figure.spinAngleY}) {
        if (*spin > 100) *spin = -100;
        if (*spin < -100) *spin = 100;
    }
}

namespace {

using ColorSlot = std::int32_t Figure::*;

// The pens of one figure. It starts black; while the colour flag is set it turns to color0 at
// once and then to the slot of each element, selecting a new pen only where the slot differs.
class FigurePens {
public:
    FigurePens(win::Surface& surface, const Figure& figure, bool colorsActive)
        : m_surface(surface), m_figure(figure), m_colorsActive(colorsActive) {
        m_surface.SelectPen(m_figure.penWidth, 0);
        Use(&Figure::color0);
    }

    void Use(ColorSlot slot) {
        if (!m_colorsActive || slot == m_slot) return;
        m_surface.SelectPen(m_figure.penWidth, static_cast<win::ColorRef>(m_figure.*slot));
        m_slot = slot;
    }

    // The visualization dot's pen: a fresh random colour while colours are on, else black stays.
    void UseRandom(win::Random& random) {
        if (!m_colorsActive) return;
        m_surface.SelectPen(m_figure.penWidth, static_cast<win::ColorRef>(RandomColor(random)));
        m_slot = nullptr;
    }

private:
    win::Surface& m_surface;
    const Figure& m_figure;
    const bool m_colorsActive;
    ColorSlot m_slot = nullptr;
};

// Elements 1 ... 8: the circle and the line figures; a line figure draws only on its own kind.
void DrawCircleAndLines(win::Surface& surface, const Figure& f, const FigureFrame& frame,
                        FigurePens& pens) {
    if (f.showCircle) {
        pens.Use(&Figure::color0);
        surface.Ellipse(frame.box.left, frame.box.top, frame.box.right, frame.box.bottom);
    }
    if (f.kindPentacle && f.showStar) {
        pens.Use(&Figure::color2);
        DrawStar(surface, frame, f.rotation);
    }
    if (f.kindNovastar && f.showHexagram) {
        pens.Use(&Figure::color2);
        DrawHexagram(surface, frame, f.rotation, f.diatonic != 0);
    }
    if (f.kindNovastar && f.showTriangle) {
        pens.Use(&Figure::color1);
        DrawTriangle(surface, frame, f.rotation);
    }
    if (f.kindEvoligram && f.showFour) {
        pens.Use(&Figure::color6);
        DrawFour(surface, frame, f.rotation);
    }
    if (f.kindEvoligram && f.showThree) {
        pens.Use(&Figure::color5);
        DrawThree(surface, frame, f.rotation);
    }
    if (f.kindEvoligram && f.showTwo) {
        pens.Use(&Figure::color4);
        DrawTwo(surface, frame, f.rotation);
    }
    if (f.kindBeHereNow && f.showTwelve) {
        pens.Use(&Figure::color3);
        DrawTwelve(surface, frame, f.rotation);
    }
}

// Element 9: the dot travelling along the hexagram.
void DrawVisualizationDot(win::Surface& surface, const Figure& f, const FigureFrame& frame,
                          FigurePens& pens, win::Random& random) {
    pens.UseRandom(random);
    const std::optional<win::Rect> box =
        VisualizationDotBox(frame, f.rotation, f.diatonic != 0, f.visStage, f.visPhase);
    if (box) surface.Ellipse(box->left, box->top, box->right, box->bottom);
}

}  // namespace

void DrawFigureLines(win::Surface& surface, const Figure& figure, const FigureFrame& frame,
                     bool colorsActive, win::Random& random) {
    FigurePens pens(surface, figure, colorsActive);
    surface.SelectFill(figure.whiteBackground != 0);
    DrawCircleAndLines(surface, figure, frame, pens);
    if (figure.visSpeed != 0 && figure.kindNovastar)
        DrawVisualizationDot(surface, figure, frame, pens, random);
}
