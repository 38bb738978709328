#pragma once
// Where a figure is drawn in one pass, and the pixel at an angle on it. The paint pass, the
// labels, the game markers and the scoring all use these, so a target is scored where it is drawn.

#include <cstdint>

#include "model/Figure.h"
#include "win/Types.h"

// The single-precision value of 3.1415 (3.1414999961853027), used for pi throughout.
constexpr float kPi = 3.1415f;

struct FigureFrame {
    std::int32_t left, top;  // top-left corner of the figure's square (centred when asked)
    std::int32_t r;          // circleSize
    std::int32_t dx, dy;     // squash by spin, on each side
    std::int32_t cx, cy;     // centre
    std::int32_t rx, ry;     // radii, negative when the squash exceeds r
    win::Rect box;           // the figure box: (left + dx, top + dy, left + 2r - dx, top + 2r - dy)
};

// Truncates toward zero to 32 bits; values beyond the range saturate and NaN gives 0.
std::int32_t TruncToInt32(double value);

// The squash of one axis: 0 while the spin speed is 0, else trunc(|angle| / 100 x 2r) in single
// precision.
std::int32_t SpinSquash(std::int32_t spinSpeed, std::int32_t spinAngle, std::int32_t r);

// The figure's top-left corner: its own, or centred in the drawing area right of and below the
// origin, from the window's outer rectangle in client coordinates.
win::Point FigureCorner(const Figure& figure, FigureOrigin origin, const win::Rect& outerInClient);

FigureFrame ComputeFigureFrame(const Figure& figure, FigureOrigin origin,
                               const win::Rect& outerInClient);

// The angle (rotation + theta) degrees in radians, single precision, and its cosine and sine.
struct AngleTrig {
    float c;
    float s;
};
AngleTrig FigureAngle(std::int32_t rotation, std::int32_t theta);

// The point of the frame at angle offset theta from the figure's rotation, before it is truncated
// to a pixel: where the games score the target that FigurePoint draws.
struct ExactPoint {
    double x;
    double y;
};
ExactPoint FigurePointExact(const FigureFrame& frame, std::int32_t rotation, std::int32_t theta);

// The pixel of the frame at angle offset theta from the figure's rotation.
win::Point FigurePoint(const FigureFrame& frame, std::int32_t rotation, std::int32_t theta);
