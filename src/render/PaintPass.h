#pragma once
// The paint pass's steps for one figure: the angle wraps it writes back before drawing, and the
// figure's own lines. The dialog's OnPaint walks the set and adds the game markers and labels.

#include "model/Figure.h"
#include "render/Geometry.h"
#include "win/Random.h"
#include "win/Surface.h"

// Brings rotation and the spin phases back into range: rotation above 360 becomes 0 and below 0
// becomes 360; a spin phase above 100 becomes -100 and below -100 becomes 100.
void WrapFigureAngles(Figure& figure);

// Elements 1 ... 9 of a figure in their fixed order: its first pen (black, then color0 while
// colours are active), its fill, the circle, the line figures of its kind and the visualization
// dot. While colours are not active every pen stays black; the dot draws its colour from random.
void DrawFigureLines(win::Surface& surface, const Figure& figure, const FigureFrame& frame,
                     bool colorsActive, win::Random& random);
