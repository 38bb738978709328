#pragma once
// The point labels: numbers "1" ... "9" and note names around the nine points of the regular
// layout, each pushed outward by its own text size so that it does not cover the figure's lines.

#include <cstdint>

#include "render/Geometry.h"
#include "win/Surface.h"
#include "win/Types.h"

// The label anchor of point 1 ... 9: 5 pixels up and left of its point on the ellipse. Point 9
// uses 270 degrees rather than -90; the two can differ by a pixel.
win::Point LabelAnchor(const FigureFrame& frame, std::int32_t rotation, int point);

// Moves a label's corner outward by its extent: a label near the top of the square is only
// lifted; elsewhere each coordinate moves away from the centre, and one equal to it stays.
win::Point PushLabel(const FigureFrame& frame, win::Point corner, win::Size extent);

// The numbers and, beyond each, the note names, as the flags ask; the label font must be current.
void DrawLabels(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation,
                bool numbers, bool notes);
