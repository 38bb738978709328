#pragma once
// The benchmarks' ordinary set: 50 figures as the Randomizer draws them from seed 1 (radii 100 to
// 199) beside the panel at the default font; the Randomizer button itself makes only 3 to 12.

#include <vector>

#include "animation/RandomFigure.h"
#include "model/Figure.h"
#include "win/Random.h"

inline std::vector<Figure> RandomFigures() {
    constexpr int kCount = 50;
    win::Random random;
    random.srand(1);
    std::vector<Figure> figures(kCount);
    for (Figure& f : figures) {
        RandomizeFigurePartial(f, random, false, OriginFor(false));
        RandomizeFigureRest(f, random, 200, OriginFor(false));
    }
    return figures;
}
