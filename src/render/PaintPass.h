#pragma once
// The angle wraps the paint pass writes back before drawing a figure.

#include "model/Figure.h"

// Brings rotation and the spin phases back into range: rotation above 360 becomes 0 and below 0
// becomes 360; a spin phase above 100 becomes -100 and below -100 becomes 100.
void WrapFigureAngles(Figure& figure);
