#pragma once
// The state of the two pointing games: each game's step (-1 while it is off), the busy flag of a
// Force Training tick, and the series so far: every scored release and its offset from its target.
// The window owns it; hosts and tests read it.

#include <cstdint>
#include <vector>

#include "win/Types.h"

struct GameState {
    std::int32_t accuracyStep = -1;
    std::int32_t trainingStep = -1;
    // Set while a training tick changes the figure, so that the speed handlers it runs do not take
    // a speed of 0 as a reset.
    std::int32_t trainingBusy = 0;
    std::vector<win::Point> releasePoints;
    std::vector<win::Point> releaseErrors;

    // The running game's step: the Accuracy Game's when it runs, else Force Training's.
    std::int32_t RunningStep() const { return accuracyStep != -1 ? accuracyStep : trainingStep; }

    void RecordRelease(win::Point release, win::Point offset) {
        releasePoints.push_back(release);
        releaseErrors.push_back(offset);
    }
    // Drops the series, as a new series or a stopped game does.
    void ClearSeries() {
        releasePoints.clear();
        releaseErrors.clear();
    }
};
