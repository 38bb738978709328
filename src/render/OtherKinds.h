#pragma once
// The line figures of the Pentacle (star), the Evoligram (Four, Three, Two) and the Be Here Now
// Diagram (the 12-pointed figure), each drawn inside the figure's circle with MoveTo / LineTo.

#include <cstdint>

#include "render/Geometry.h"
#include "win/Surface.h"

// One closed path through five points 72 degrees apart, taking every second point.
void DrawStar(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation);
// Two squares, then the four diameters through their corners.
void DrawFour(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation);
// Two triangles, pointing up and down.
void DrawThree(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation);
// Four chords.
void DrawTwo(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation);
// Every pair of the twelve points 30 degrees apart, 66 chords in two passes. The offsets are
// used as they stand, not reduced to one turn: with 3.1415 for pi, an offset and the same offset
// plus 360 can land a pixel apart, which turns the sixth chord of each first-pass step into a
// one-pixel stub or nothing.
void DrawTwelve(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation);
