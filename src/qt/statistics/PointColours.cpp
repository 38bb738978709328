/*
 * Picks a target point's colour from one of two fixed tables, by the background, after wrapping
 * the number into the tables' range.
 */
#include "qt/statistics/PointColours.h"

namespace qt::statistics {

QColor PointColour(int targetPoint, bool darkBackground) {
    static const QRgb muted[kPointColours] = {0xCC6677, 0x332288, 0xDDCC77, 0x117733, 0x88CCEE,
                                              0x882255, 0x44AA99, 0x999933, 0xAA4499};
    static const QRgb light[kPointColours] = {0x77AADD, 0xEE8866, 0xEEDD88, 0xFFAABB, 0x99DDFF,
                                              0x44BB99, 0xBBCC33, 0xAAAA00, 0xDDDDDD};
    // A remainder of a negative number is negative or 0 in C++, so 9 is added before the second
    // one. Point 10 gives 0; point 0 gives (-1 + 9) % 9 = 8.
    const int index = ((targetPoint - 1) % kPointColours + kPointColours) % kPointColours;
    return QColor::fromRgb(darkBackground ? light[index] : muted[index]);
}

}  // namespace qt::statistics
