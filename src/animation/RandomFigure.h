#pragma once
// The random draws of the Randomizer, one figure at a time. The draws come in a fixed order, so a
// seeded generator always gives the same figures. The partial form is what Force Training re-draws
// on every training tick; the full form is the partial form followed by the rest.

#include <cstdint>

#include "model/Figure.h"
#include "win/Random.h"

// The partial form: the figure is centred (centre) or sent to its home position for its current
// label flags; then new colour-change, rotate and visualization speeds; both labels off. Three
// draws; these eight words are all it writes.
void RandomizeFigurePartial(Figure& figure, win::Random& random, bool center, FigureOrigin origin);

// The rest of the full form: circle size (within h ... 2h - 1 for h = sizeBound / 2), bounce
// speed, spins, overlay flags, white background (never for a centred figure), layout, bounce steps,
// and last the kind with its pen width. A nine-point figure goes to the figure origin.
void RandomizeFigureRest(Figure& figure, win::Random& random, std::int32_t sizeBound,
                         FigureOrigin origin);

// A circle size from h to 2h - 1 for h = sizeBound / 2 (toward zero, so a negative bound gives
// sizes from h to -1). A half bound of 0 counts as 1: the draw is still made and the size is 1.
std::int32_t RandomCircleSize(win::Random& random, std::int32_t sizeBound);
