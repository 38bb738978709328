#pragma once
// A colour for each of the nine target points, the same wherever the point is shown: nine
// colours that people with a colour vision deficiency still tell apart (Paul Tol's "muted"
// scheme on a light background, his "light" scheme on a dark one).

#include <QColor>

namespace qt::statistics {

constexpr int kPointColours = 9;

// Points 1 to 9; any other number takes the colour of the point it is a multiple of 9 from.
QColor PointColour(int targetPoint, bool darkBackground);

}  // namespace qt::statistics
