#include "animation/Animation.h"

namespace {

// The figure origin lies 5 pixels short of the left and top walls.
constexpr std::int32_t kWallInset = 5;

// Puts a coordinate that crossed its low or high wall on that wall and turns its step back. The
// high wall is tested only when the low one was not crossed.
void ReflectOffWalls(std::int32_t& position, std::int32_t& step, std::int32_t low,
                     std::int32_t high) {
    if (position < low) {
        step = WrapNeg(step);
        position = low;
    } else if (position > high) {
        step = WrapNeg(step);
        position = high;
    }
}

}  // namespace

bool CounterFires(std::int32_t speed, std::int32_t limit, std::int32_t& counter) {
    if (speed == 0) return false;
    counter = WrapAdd(counter, 1);
    if (counter <= limit) return false;
    counter = 0;
    return true;
}

void BounceFigure(Figure& figure, std::int32_t outerRight, std::int32_t outerBottom,
                  FigureOrigin origin) {
    const std::int32_t labels = WrapAdd(figure.showNumbers, figure.showNotes);
    const std::int32_t labelMargin = WrapMul(30, labels);
    // How far a figure reaches right of and below its top-left corner, as far as the walls care.
    const std::int32_t extent =
        WrapAdd(WrapMul(2, WrapAdd(WrapMul(15, labels), figure.circleSize)), kWallInset);

    figure.top = WrapAdd(figure.top, figure.bounceStepY);
    figure.left = WrapAdd(figure.left, figure.bounceStepX);
    ReflectOffWalls(figure.left, figure.bounceStepX, WrapAdd(labelMargin, origin.x + kWallInset),
                    WrapSub(outerRight, extent));
    ReflectOffWalls(figure.top, figure.bounceStepY, WrapAdd(labelMargin, origin.y + kWallInset),
                    WrapSub(outerBottom, extent));

    // A drawing area smaller than the figure puts the far wall before the near one; the figure is
    // then pinned at the origin.
    if (figure.left < origin.x) figure.left = origin.x;
    if (figure.top < origin.y) figure.top = origin.y;
}

std::int32_t RandomColor(win::Random& random) {
    const int blue = random.rand() % 255;
    const int green = random.rand() % 255;
    const int red = random.rand() % 255;
    return blue * 65536 + green * 256 + red;
}

void RecolorFigure(Figure& figure, win::Random& random) {
    static constexpr std::int32_t Figure::*kSlotsInDrawOrder[] = {
        &Figure::color0, &Figure::color2, &Figure::color1, &Figure::color3,
        &Figure::color4, &Figure::color5, &Figure::color6,
    };
    for (std::int32_t Figure::*slot : kSlotsInDrawOrder) figure.*slot = RandomColor(random);
}

void StepVisualization(Figure& figure) {
    static constexpr std::int32_t kPhaseStep = 20;
    static constexpr std::int32_t kLastPhase = 100;
    static constexpr std::int32_t kLastStage = 5;
    std::int32_t& stage = figure.visStage;
    std::int32_t& phase = figure.visPhase;
    // Stages out of range, which only a file can hold, wrap at the first step as well.
    if (figure.visSpeed > 0) {
        phase = WrapAdd(phase, kPhaseStep);
        if (phase > kLastPhase) {
            stage = WrapAdd(stage, 1);
            phase = 0;
        }
        if (stage > kLastStage) stage = 0;
    } else {
        phase = WrapSub(phase, kPhaseStep);
        if (phase < 0) {
            stage = WrapSub(stage, 1);
            phase = kLastPhase;
        }
        if (stage < 0) stage = kLastStage;
    }
}
