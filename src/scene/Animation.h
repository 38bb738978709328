#pragma once
// The moving picture as a value: the figures and everything their animation and drawing depend
// on (the random generator, the flash limit, whether colours are active yet). The window owns
// one, ticks it on the core timer and draws it in its paint pass, handing it the window's
// geometry each time; a recording copies it, and the copy carries on exactly as the window would.

#include <cstdint>
#include <functional>

#include "animation/FlashLimit.h"
#include "games/GameState.h"
#include "model/Figure.h"
#include "model/FigureSet.h"
#include "win/Random.h"
#include "win/Surface.h"
#include "win/Types.h"

// What the games draw over the figure at the current position.
struct GameMarks {
    const GameState& game;
    std::int32_t current;  // the panel's Number
    bool crosshair;
};

class Animation {
public:
    FigureSet& Figures() { return m_figures; }
    const FigureSet& Figures() const { return m_figures; }
    // The run-time generator; the Randomizer and the panel draw from it too.
    win::Random& Random() { return m_random; }
    const win::Random& Random() const { return m_random; }
    // Colours change at most three times a second while this is on; off at start.
    void SetLimitFlashing(bool on) { m_flashLimit.SetOn(on); }

    // The window's outer rectangle in client coordinates: the figures bounce off its right and
    // bottom edges and centre within it. Asked for only by a figure that needs it, as it can cost
    // the window a call to the window system.
    using OuterRect = std::function<win::Rect()>;

    // One core tick, counted as the core timer's period (0 when run by hand): every figure
    // advances each of its six animations by its own speed and counter. Whether anything moved.
    bool Tick(unsigned periodMs, FigureOrigin origin, const OuterRect& outer);

    // The paint pass: every figure in set order, each element in its fixed order, the game
    // markers on the current one. It wraps the figures' angles and draws from the generator for
    // each figure drawn in colour, so drawing is part of the animation.
    void Draw(win::Surface& surface, const GameMarks& marks, FigureOrigin origin,
              const OuterRect& outer);

private:
    FigureSet m_figures;   // in drawing order
    win::Random m_random;  // seeded once by the window
    // Cleared at start and by a figure whose colours never change, set after each figure drawn:
    // while it is clear every pen of the figure being drawn is black, so the very first figure
    // drawn after start is black in the first pass whatever its colour speed.
    bool m_colorsActive = false;
    FlashLimit m_flashLimit;
};
