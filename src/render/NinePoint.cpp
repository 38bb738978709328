/*
 * Places the nine points by table lookup and joins them into the hexagram, the triangle and the
 * moving dot. The hexagram and the dot read the same point order and layout, so the dot follows
 * the lines that are drawn. The triangle reads only the regular table, whose offsets for 9, 3 and
 * 6 equal the diatonic ones.
 */
#include "render/NinePoint.h"

#include <iterator>

#include "model/Arith.h"
#include "render/Paths.h"

namespace {

constexpr std::int32_t kRegularTheta[9] = {-50, -10, 30, 70, 110, 150, 190, 230, -90};
// Points 4 and 7 share the offsets of 3 and 6, 30 and 150, so in this layout they coincide with
// two triangle corners.
constexpr std::int32_t kDiatonicTheta[9] = {-45, 0, 30, 30, 90, 150, 150, 225, -90};

// The points of the hexagram path in drawing order; stage s runs from entry s to entry s + 1.
constexpr int kHexagramPoints[7] = {1, 4, 2, 8, 5, 7, 1};

}  // namespace

// Point has to be 1 to 9, as point - 1 is the table index.
std::int32_t NinePointTheta(int point, bool diatonic) {
    return (diatonic ? kDiatonicTheta : kRegularTheta)[point - 1];
}

void DrawHexagram(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation,
                  bool diatonic) {
    std::array<std::int32_t, std::size(kHexagramPoints)> thetas;
    for (std::size_t i = 0; i < thetas.size(); ++i)
        thetas[i] = NinePointTheta(kHexagramPoints[i], diatonic);
    DrawPath(surface, frame, rotation, thetas.data(), thetas.size());
}

std::array<win::Point, 3> TriangleCorners(const FigureFrame& frame, std::int32_t rotation) {
    const win::Point nine = FigurePoint(frame, rotation, NinePointTheta(9, false));
    const win::Point three = FigurePoint(frame, rotation, NinePointTheta(3, false));
    win::Point six = FigurePoint(frame, rotation, NinePointTheta(6, false));
    if (rotation == 0) six.y = three.y;
    return {nine, three, six};
}

void DrawTriangle(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation) {
    const std::array<win::Point, 3> c = TriangleCorners(frame, rotation);
    surface.MoveTo(c[0].x, c[0].y);
    surface.LineTo(c[1].x, c[1].y);
    surface.LineTo(c[2].x, c[2].y);
    surface.LineTo(c[0].x, c[0].y);
}

std::optional<win::Rect> VisualizationDotBox(const FigureFrame& frame, std::int32_t rotation,
                                             bool diatonic, std::int32_t stage,
                                             std::int32_t phase) {
    // The check comes before the lookups because stage + 1 is an index too: stage 5 already reads
    // the last of the seven entries.
    if (stage < 0 || stage > 5) return std::nullopt;
    const win::Point a =
        FigurePoint(frame, rotation, NinePointTheta(kHexagramPoints[stage], diatonic));
    const win::Point b =
        FigurePoint(frame, rotation, NinePointTheta(kHexagramPoints[stage + 1], diatonic));
    // Single-precision arithmetic along the edge, as the run-time's int * float gives.
    const float t = static_cast<float>(phase / 100.0);
    // With a = (100, 200), b = (160, 120) and phase 25, t is 0.25, x is 115, y is 180 and the box
    // is (108, 173, 123, 188), 15 pixels each way.
    const std::int32_t x =
        TruncToInt32(static_cast<float>(a.x) + static_cast<float>(WrapSub(b.x, a.x)) * t);
    const std::int32_t y =
        TruncToInt32(static_cast<float>(a.y) - static_cast<float>(WrapSub(a.y, b.y)) * t);
    return win::Rect{WrapSub(x, 7), WrapSub(y, 7), WrapAdd(x, 8), WrapAdd(y, 8)};
}
