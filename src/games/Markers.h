#pragma once
// The game markers drawn on the current figure while a game runs: a red dot for each release of
// the series and, with "Crosshair" checked, a blue X on the running step's target.

#include "games/GameState.h"
#include "model/Figure.h"
#include "render/Geometry.h"
#include "win/Surface.h"

// Draws nothing while no game runs. The dots take the fill the paint pass has selected; the pen
// is left as the cross's, whether or not the cross is drawn.
void DrawGameMarkers(win::Surface& surface, const Figure& figure, const FigureFrame& frame,
                     const GameState& game, bool crosshair);
