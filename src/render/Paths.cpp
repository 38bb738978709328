#include "render/Paths.h"

void DrawPath(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation,
              std::initializer_list<std::int32_t> thetas) {
    bool first = true;
    for (std::int32_t theta : thetas) {
        const win::Point p = FigurePoint(frame, rotation, theta);
        if (first)
            surface.MoveTo(p.x, p.y);
        else
            surface.LineTo(p.x, p.y);
        first = false;
    }
}

void DrawChord(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation,
               std::int32_t a, std::int32_t b) {
    DrawPath(surface, frame, rotation, {a, b});
}
