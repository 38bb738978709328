#pragma once
// The paint pass's own pieces: the colour flag it keeps between figures, and the angle wraps it
// writes back before drawing a figure.

#include "model/Figure.h"

// Clear at program start and cleared by a figure whose colours never change; set after each
// figure. While it is clear every pen of the figure being drawn is black, so the very first
// figure drawn after start is black in the first pass whatever its colour speed.
extern bool s_colorsActive;

// Brings rotation and the spin phases back into range: rotation above 360 becomes 0 and below 0
// becomes 360; a spin phase above 100 becomes -100 and below -100 becomes 100.
void WrapFigureAngles(Figure& figure);
