#include "render/OtherKinds.h"

#include "render/Paths.h"

void DrawStar(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation) {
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
    // First pass: spans of 60, 120 ... 360 degrees (the chords that skip an odd number of points).
    for (std::int32_t b = -60; b <= 90; b += 30)
        for (std::int32_t k = 0; k < 6; ++k)
            DrawChord(surface, frame, rotation, b - 60 - 30 * k, b + 30 * k);
    // Second pass: spans of 30, 90 ... 330 degrees (those that skip an even number).
    for (std::int32_t b = -90; b <= 60; b += 30)
        for (std::int32_t k = 0; k < 6; ++k)
            DrawChord(surface, frame, rotation, b - 30 - 30 * k, b + 30 * k);
}
