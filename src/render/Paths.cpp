/*
 * Turns a list of angle offsets into one MoveTo and then a LineTo for each further offset, in list
 * order; an empty list draws nothing.
 */
#include "render/Paths.h"

void DrawPath(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation,
              const std::int32_t* thetas, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const win::Point p = FigurePoint(frame, rotation, thetas[i]);
        // A path closes only if its caller repeats the first offset at the end.
        if (i == 0)
            surface.MoveTo(p.x, p.y);
        else
            surface.LineTo(p.x, p.y);
    }
}

void DrawChord(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation,
               std::int32_t a, std::int32_t b) {
    DrawPath(surface, frame, rotation, {a, b});
}
