#pragma once
// One figure: fifty signed 32-bit words, 200 bytes with no padding. The same bytes, little-endian,
// are the record of a figure file, so the word order is fixed.

#include <cstddef>
#include <cstdint>

// One word a line, the comments aligned as a table.
// clang-format off
struct Figure {
    std::int32_t rotation;          // degrees
    std::int32_t left;              // client pixels
    std::int32_t top;
    std::int32_t bounceStepX;       // pixels per bounce step, sign is the direction
    std::int32_t bounceStepY;
    std::int32_t visStage;          // 0 ... 5
    std::int32_t visPhase;          // 0 ... 100 in steps of 20
    std::int32_t showNotes;
    std::int32_t showNumbers;
    std::int32_t spinAngleX;        // -100 ... 100
    std::int32_t spinAngleY;
    std::int32_t reserved11;
    std::int32_t color0;            // 0x00BBGGRR: the circle
    std::int32_t color1;            // triangle
    std::int32_t color2;            // hexagram, star
    std::int32_t color3;            // 12-pointed figure
    std::int32_t color4;            // Two
    std::int32_t color5;            // Three
    std::int32_t color6;            // Four
    std::int32_t circleSize;        // radius, pixels, sign kept
    std::int32_t penWidth;
    std::int32_t colorChangeSpeed;
    std::int32_t rotateSpeed;
    std::int32_t bounceSpeed;
    std::int32_t spinSpeedX;
    std::int32_t spinSpeedY;
    std::int32_t visSpeed;
    std::int32_t showCircle;
    std::int32_t showStar;
    std::int32_t showTwelve;
    std::int32_t showHexagram;
    std::int32_t reserved31;
    std::int32_t reserved32;
    std::int32_t whiteBackground;
    std::int32_t showTriangle;
    std::int32_t diatonic;
    std::int32_t kindNovastar;
    std::int32_t kindBeHereNow;
    std::int32_t centered;
    std::int32_t kindEvoligram;
    std::int32_t kindPentacle;
    std::int32_t showTwo;
    std::int32_t showThree;
    std::int32_t showFour;
    std::int32_t colorTick;
    std::int32_t rotateTick;
    std::int32_t bounceTick;
    std::int32_t spinTickX;
    std::int32_t spinTickY;
    std::int32_t visTick;
};
// clang-format on

constexpr std::size_t kFigureWords = 50;
// The most figures a set holds; larger counts are cut back to it.
constexpr std::uint32_t kMaxFigures = 50;
constexpr std::size_t kFigureBytes = 200;
static_assert(sizeof(Figure) == kFigureBytes, "Figure must be 200 bytes with no padding");
static_assert(offsetof(Figure, reserved11) == 44);
static_assert(offsetof(Figure, circleSize) == 76);
static_assert(offsetof(Figure, centered) == 152);
static_assert(offsetof(Figure, visTick) == 196);

// The word names in record order, for the automation state and diagnostics.
extern const char* const kFigureWordNames[kFigureWords];

// Word i of the record (0 ... 49).
std::int32_t& FigureWord(Figure& figure, std::size_t index);
std::int32_t FigureWord(const Figure& figure, std::size_t index);

// The figure origin: 10 pixels right of the panel's right edge and 10 down, (240, 10) beside
// the panel at its default font, or (10, 50) in the compact layout.
struct FigureOrigin {
    int x;
    int y;
};
constexpr int kDefaultPanelRight = 230;
constexpr FigureOrigin OriginFor(bool controlsHidden, int panelRight = kDefaultPanelRight) {
    return controlsHidden ? FigureOrigin{10, 50} : FigureOrigin{panelRight + 10, 10};
}

// Moves the figure to its home position: the origin plus 30 x (showNumbers + showNotes) pixels
// right and down.
void MoveFigureHome(Figure& figure, FigureOrigin origin);
