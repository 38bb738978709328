#pragma once
// Whether a shape covers every pixel of the visible rectangle, so that nothing drawn before it
// there can be seen. The answer is exact where it says yes: the shape's own spans are checked, row
// by row, after cheap tests on its extent and on the rectangle's corners have let it through. It
// may say no for a shape that does cover, which only costs the work the answer would have saved.

#include <QRect>
#include <cstdint>

#include "surface/Raster.h"

namespace qtsurface {

bool LineCovers(const QRect& visible, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                std::int64_t y1, int width);

// The ellipse's outline in the pen's width, or its white fill when it has one.
bool EllipseCovers(const QRect& visible, const EllipseBox& box, int width, bool whiteFill);

}  // namespace qtsurface
