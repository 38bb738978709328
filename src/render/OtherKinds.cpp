/*
 * Draws the line figures of the other three kinds from fixed angle offsets, which FigurePoint adds
 * to the figure's rotation. Star, Four, Three and Two hand their offsets to DrawPath and
 * DrawChord, and each of those calls starts with its own MoveTo. Twelve stores its pixels in an
 * array first and draws its chords from there.
 */
#include "render/OtherKinds.h"

#include <array>
#include <cstddef>

#include "render/Paths.h"

void DrawStar(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation) {
    // Each step is 144 degrees back or 216 forward, which is the same point of the circle;
    // repeating -18 closes the star on its first pixel.
    DrawPath(surface, frame, rotation, {-18, -162, 54, -90, 126, -18});
}

void DrawFour(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation) {
    DrawPath(surface, frame, rotation, {180, -90, 0, 90, 180});
    DrawPath(surface, frame, rotation, {225, -45, 45, 135, 225});
    DrawChord(surface, frame, rotation, 180, 0);
    DrawChord(surface, frame, rotation, -90, 90);
    DrawChord(surface, frame, rotation, 225, 45);
    DrawChord(surface, frame, rotation, -45, 135);
}

void DrawThree(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation) {
    // The corners lie 135, 90 and 135 degrees apart, so this is not an equilateral triangle.
    DrawPath(surface, frame, rotation, {-90, 45, 135, -90});
    DrawPath(surface, frame, rotation, {90, 225, -45, 90});
}

void DrawTwo(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation) {
    DrawChord(surface, frame, rotation, -45, 180);
    DrawChord(surface, frame, rotation, 0, 135);
    DrawChord(surface, frame, rotation, 225, 0);
    DrawChord(surface, frame, rotation, 180, 45);
}

void DrawTwelve(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation) {
    // Every offset below is a multiple of 30 from -270 to 240; each point is worked out once.
    constexpr std::int32_t kLowest = -270;
    // Eighteen points span 510 degrees, so the last six, 90 to 240, are the first six plus a full
    // turn, kept as pixels of their own.
    std::array<win::Point, 18> points;
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = FigurePoint(frame, rotation, kLowest + 30 * static_cast<std::int32_t>(i));
    auto chord = [&surface, &points](std::int32_t a, std::int32_t b) {
        // Offset -60 gives index (-60 + 270) / 30 = 7; the division is exact because the offsets
        // are multiples of 30.
        const win::Point& from = points[static_cast<std::size_t>((a - kLowest) / 30)];
        const win::Point& to = points[static_cast<std::size_t>((b - kLowest) / 30)];
        surface.MoveTo(from.x, from.y);
        surface.LineTo(to.x, to.y);
    };
    // First pass: spans of 60, 120 ... 360 degrees (the chords that skip an odd number of points).
    for (std::int32_t b = -60; b <= 90; b += 30)
        for (std::int32_t k = 0; k < 6; ++k) chord(b - 60 - 30 * k, b + 30 * k);
    // Second pass: spans of 30, 90 ... 330 degrees (those that skip an even number).
    for (std::int32_t b = -90; b <= 60; b += 30)
        for (std::int32_t k = 0; k < 6; ++k) chord(b - 30 - 30 * k, b + 30 * k);
}
