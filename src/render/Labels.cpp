#include "render/Labels.h"

#include <string>

#include "model/Arith.h"

namespace {

// Strings rather than literals, so that no label text is built anew each time it is drawn.
const std::string kNumbers[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
const std::string kNotes[9] = {"re", "mi", "X", "fa", "sol", "Y", "la", "si", "do"};

std::int32_t LabelTheta(int point) { return -50 + 40 * (point - 1); }

// Pushes the label outward from where the previous one left the corner, then draws it there.
void PlaceLabel(win::Surface& surface, const FigureFrame& frame, win::Point& corner,
                const std::string& text) {
    corner = PushLabel(frame, corner, surface.GetTextExtent(text));
    surface.TextOut(corner.x, corner.y, text);
}

}  // namespace

win::Point LabelAnchor(const FigureFrame& frame, std::int32_t rotation, int point) {
    const ExactPoint p = FigurePointExact(frame, rotation, LabelTheta(point));
    return {TruncToInt32(p.x - 5.0), TruncToInt32(p.y - 5.0)};
}

win::Point PushLabel(const FigureFrame& frame, win::Point corner, win::Size extent) {
    if (corner.y < WrapAdd(frame.top, 2)) return {corner.x, WrapSub(corner.y, extent.cy)};
    if (corner.x < frame.cx)
        corner.x = WrapSub(corner.x, extent.cx);
    else if (corner.x > frame.cx)
        corner.x = WrapAdd(corner.x, extent.cx);
    if (corner.y < frame.cy)
        corner.y = WrapSub(corner.y, extent.cy);
    else if (corner.y > frame.cy)
        corner.y = WrapAdd(corner.y, extent.cy);
    return corner;
}

void DrawLabels(win::Surface& surface, const FigureFrame& frame, std::int32_t rotation,
                bool numbers, bool notes) {
    for (int point = 1; point <= 9; ++point) {
        win::Point corner = LabelAnchor(frame, rotation, point);
        if (numbers) PlaceLabel(surface, frame, corner, kNumbers[point - 1]);
        if (notes) PlaceLabel(surface, frame, corner, kNotes[point - 1]);
    }
}
