#pragma once
// The nine-point figure: the angle offsets of its nine points, its hexagram and triangle, and the
// visualization dot that travels along the hexagram.

#include <array>
#include <cstdint>
#include <optional>

#include "render/Geometry.h"
#include "win/Surface.h"
#include "win/Types.h"

// Angle offset of point 1 ... 9. The regular layout puts point k at 40k - 90; the diatonic one
// moves the six hexagram points and keeps 3, 6 and 9.
std::int32_t NinePointTheta(int point, bool diatonic);

// Point 1 -> 4 -> 2 -> 8 -> 5 -> 7 -> 1 in the chosen layout.
void DrawHexagram(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation,
                  bool diatonic);

// The corners 9, 3 and 6. At rotation 0 the third corner takes the row of the second, so the
// base is level although the two points lie a row apart.
std::array<win::Point, 3> TriangleCorners(const FigureFrame& frame, std::int32_t rotation);
void DrawTriangle(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation);

// The box of the visualization dot at this stage (one hexagram edge each, 0 ... 5) and phase
// (0 ... 100 along the edge); nothing for a stage outside 0 ... 5.
std::optional<win::Rect> VisualizationDotBox(const FigureFrame& frame, std::int32_t rotation,
                                             bool diatonic, std::int32_t stage, std::int32_t phase);
