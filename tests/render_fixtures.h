#pragma once
// Shared pieces of the rendering tests: the figure of the worked examples and readable draw ops.

#include <initializer_list>
#include <ostream>
#include <vector>

#include "model/Figure.h"
#include "render/Geometry.h"
#include "surface/RecordingSurface.h"

namespace drawing {
inline void PrintTo(const DrawOp& op, std::ostream* os) {
    static const char* const kNames[] = {"figure", "pen",  "fill", "ellipse",
                                         "move",   "line", "text"};
    *os << kNames[static_cast<int>(op.kind)] << "(" << op.a << "," << op.b << "," << op.c << ","
        << op.d << (op.text.empty() ? "" : ",\"" + op.text + "\"") << ")";
}
}  // namespace drawing

namespace rendertest {

using drawing::DrawOp;

// The outer rectangle of the default 717 x 640 client area, in client coordinates.
constexpr win::Rect kOuter{-8, -31, 725, 648};

// The figure of the worked examples: rotation 0, radius 100 at (240, 10), no spin, not centred.
inline Figure ExampleFigure() {
    Figure f{};
    f.left = 240;
    f.top = 10;
    f.circleSize = 100;
    f.penWidth = 1;
    return f;
}

inline FigureFrame ExampleFrame() {
    return ComputeFigureFrame(ExampleFigure(), OriginFor(false), kOuter);
}

// Extents that tell texts apart: 10 pixels a character wide, 20 high, plus 1 for each character
// beyond the first.
inline win::Size FixedExtent(const std::string& text) {
    const int n = static_cast<int>(text.size());
    return {10 * n, 19 + n};
}

// MoveTo the first point, LineTo the others.
inline std::vector<DrawOp> Path(std::initializer_list<win::Point> points) {
    std::vector<DrawOp> ops;
    for (const win::Point& p : points)
        ops.emplace_back(ops.empty() ? DrawOp::Kind::Move : DrawOp::Kind::Line, p.x, p.y);
    return ops;
}

inline std::vector<DrawOp> OpsOfKind(const std::vector<DrawOp>& ops, DrawOp::Kind kind) {
    std::vector<DrawOp> found;
    for (const DrawOp& op : ops)
        if (op.kind == kind) found.push_back(op);
    return found;
}

}  // namespace rendertest
