/*
 * Treats a figure as a flat run of 32-bit words, each reached by index and named by a table in the
 * same order, and places a figure relative to an origin.
 */
#include "model/Figure.h"

#include "model/Arith.h"

// An entry's position is its word index, so reordering the figure's fields means reordering this
// too; a missing entry would leave a null pointer at the end.
const char* const kFigureWordNames[kFigureWords] = {
    // clang-format off
    "rotation",     "left",         "top",          "bounceStepX",      "bounceStepY",
    "visStage",     "visPhase",     "showNotes",    "showNumbers",      "spinAngleX",
    "spinAngleY",   "reserved11",   "color0",       "color1",           "color2",
    "color3",       "color4",       "color5",       "color6",           "circleSize",
    "penWidth",     "colorChangeSpeed", "rotateSpeed", "bounceSpeed",   "spinSpeedX",
    "spinSpeedY",   "visSpeed",     "showCircle",   "showStar",         "showTwelve",
    "showHexagram", "reserved31",   "reserved32",   "whiteBackground",  "showTriangle",
    "diatonic",     "kindNovastar", "kindBeHereNow", "centered",        "kindEvoligram",
    "kindPentacle", "showTwo",      "showThree",    "showFour",         "colorTick",
    "rotateTick",   "bounceTick",   "spinTickX",    "spinTickY",        "visTick",
    // clang-format on
};

// The index is not checked: it must be below kFigureWords. Writing through the reference changes
// the figure itself.
std::int32_t& FigureWord(Figure& figure, std::size_t index) {
    return reinterpret_cast<std::int32_t*>(&figure)[index];
}

std::int32_t FigureWord(const Figure& figure, std::size_t index) {
    return reinterpret_cast<const std::int32_t*>(&figure)[index];
}

void MoveFigureHome(Figure& figure, FigureOrigin origin) {
    // The flags count by value, not as yes or no: 1 and 1 give 60, a 2 alone also 60.
    std::int32_t offset = WrapMul(30, WrapAdd(figure.showNotes, figure.showNumbers));
    figure.left = WrapAdd(origin.x, offset);
    figure.top = WrapAdd(origin.y, offset);
}
