#pragma once
// The panel's font and the dialog units it lays the controls out in. The font follows the
// desktop's font size in proportion, from 10 pixels beside the desktop's default of 12 (9
// points at 96 dots per inch), and never goes below that; the base units follow the font as
// the platform measures them, scaled so that the 10-pixel font gives the classic 6 x 13 pixels
// whichever face is installed.

#include <QFont>

#include "win/Template.h"

namespace qt {

QFont DialogFont();

// The font's base units: the average width of the 52 letters A-Z and a-z and the font's height,
// each in proportion to the 10-pixel dialog font's, rounded.
win::BaseUnits DialogBaseUnits(const QFont& font);

}  // namespace qt
