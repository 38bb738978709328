#pragma once
// The arithmetic of the core tick, one figure at a time: the counter rule that paces each of the
// six animations, and the step each animation takes when its counter fires. The window walks the
// figure set and calls these; they know nothing of windows.

#include <cstdint>

#include "model/Arith.h"
#include "model/Figure.h"
#include "win/Random.h"

// Counts one core tick on an animation's counter. Speed 0 freezes the counter as it is;
// otherwise the counter goes up by one, and once it passes the limit it restarts at 0 and the
// animation takes one step (the result is true). A limit L therefore steps every (L + 1)-th tick.
bool CounterFires(std::int32_t speed, std::int32_t limit, std::int32_t& counter);

// Bounce and colour change compare with their speed as a signed value, so a negative speed,
// which only a file can hold, fires on every tick.
inline bool SignedCounterFires(std::int32_t speed, std::int32_t& counter) {
    return CounterFires(speed, speed, counter);
}

// Rotation, spins and visualization use the speed's magnitude; its sign is the direction.
inline bool MagnitudeCounterFires(std::int32_t speed, std::int32_t& counter) {
    return CounterFires(speed, SatAbs(speed), counter);
}

// One bounce step: the figure moves by its steps and is reflected off the walls of the drawing
// area. outerRight and outerBottom are the window's outer edges in client coordinates, so the
// right and bottom walls lie beyond the visible client area by the width of the frame. Every wall
// moves 30 pixels inwards for each kind of label shown.
void BounceFigure(Figure& figure, std::int32_t outerRight, std::int32_t outerBottom,
                  FigureOrigin origin);

// A rotate or spin step: 10 units in the direction of the speed's sign.
inline std::int32_t StepAngle(std::int32_t angle, std::int32_t speed) {
    return WrapAdd(angle, speed > 0 ? 10 : -10);
}

// Three draws, blue first, each % 255, as a colour 0x00BBGGRR; no byte is ever 255.
std::int32_t RandomColor(win::Random& random);

// New random colours for all seven slots: 21 draws, slot 2 drawn before slot 1.
void RecolorFigure(Figure& figure, win::Random& random);

// One visualization step of 20 phase units in the direction of visSpeed's sign: six phases
// (0 ... 100) in each of six stages (0 ... 5), wrapping round in both directions.
void StepVisualization(Figure& figure);
