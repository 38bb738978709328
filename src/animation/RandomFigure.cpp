#include "animation/RandomFigure.h"

#include "model/Arith.h"

namespace {

// A spin speed in one draw of two: -10 ... 9 (0 possible); otherwise 0 with no second draw.
std::int32_t RandomSpinSpeed(win::Random& random) {
    if (random.rand() % 6 > 1) return 0;
    return random.rand() % 20 - 10;
}

// The overlay flags, -1 ... 2 each, in the order they are drawn.
constexpr std::int32_t Figure::*kOverlaysInDrawOrder[] = {
    &Figure::showCircle, &Figure::showTwelve, &Figure::showHexagram, &Figure::showTwo,
    &Figure::showThree,  &Figure::showFour,   &Figure::showTriangle, &Figure::showStar,
};

// One kind word set, the other three cleared, and a pen width drawn for that kind. A Be Here Now
// Diagram is chosen for 3 draws in 9, each other kind for 2.
void RandomizeKind(Figure& figure, win::Random& random, FigureOrigin origin) {
    const int k = random.rand() % 9;
    figure.kindNovastar = 0;
    figure.kindBeHereNow = 0;
    figure.kindEvoligram = 0;
    figure.kindPentacle = 0;
    if (k <= 2) {
        figure.kindBeHereNow = 1;
        figure.penWidth = random.rand() % 6;
    } else if (k <= 4) {
        figure.kindNovastar = 1;
        figure.penWidth = random.rand() % 12;
        // Centred or not, the nine-point figure is placed at the origin.
        figure.left = origin.x;
        figure.top = origin.y;
    } else if (k <= 6) {
        figure.kindEvoligram = 1;
        figure.penWidth = random.rand() % 8;
    } else {
        figure.kindPentacle = 1;
        figure.penWidth = random.rand() % 12;
    }
}

}  // namespace

void RandomizeFigurePartial(Figure& figure, win::Random& random, bool center, FigureOrigin origin) {
    if (center) {
        figure.centered = 1;
    } else {
        figure.centered = 0;
        MoveFigureHome(figure, origin);
    }
    figure.colorChangeSpeed = random.rand() % 10;
    figure.rotateSpeed = random.rand() % 30 - 15;
    figure.visSpeed = random.rand() % 20 - 10;
    figure.showNotes = 0;
    figure.showNumbers = 0;
}

void RandomizeFigureRest(Figure& figure, win::Random& random, std::int32_t sizeBound,
                         FigureOrigin origin) {
    figure.circleSize = RandomCircleSize(random, sizeBound);
    figure.bounceSpeed = random.rand() % 10;
    figure.spinSpeedX = RandomSpinSpeed(random);
    figure.spinSpeedY = RandomSpinSpeed(random);
    for (std::int32_t Figure::*overlay : kOverlaysInDrawOrder)
        figure.*overlay = random.rand() % 4 - 1;
    figure.whiteBackground = figure.centered != 0 ? 0 : random.rand() % 3 - 1;
    figure.diatonic = random.rand() % 5 == 4 ? 1 : 0;
    figure.bounceStepX = random.rand() % 120 - 60;
    figure.bounceStepY = random.rand() % 120 - 60;
    RandomizeKind(figure, random, origin);
}

std::int32_t RandomCircleSize(win::Random& random, std::int32_t sizeBound) {
    std::int32_t half = sizeBound / 2;
    // A bound of -1, 0 or 1 leaves no range to draw from; the smallest sane size is 1.
    if (half == 0) half = 1;
    // The remainder takes the sign of the draw, so it is never negative and the sum cannot wrap.
    return half + random.rand() % half;
}
