#pragma once
// A series of either game as the history keeps it, and the sink a host may give the window to
// receive each series when it ends. The window calls the sink on its own thread, in the handler
// that ends the series; a sink that writes slowly hands the record on and returns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/Geometry.h"
#include "win/Types.h"

// The three sequences whose series end in a total: the Accuracy Game's ten steps, and Force
// Training's triangle (Law of Three) and hexagram (Law of Octaves).
enum class GameSequence { Accuracy, LawOfThree, LawOfOctaves };

enum class FigureKindName { Novastar, BeHereNow, Evoligram, Pentacle };

// How hard the figure was to follow: its size, its speeds (tick divisors, 0 = still) and the
// period of the core tick that drives them.
struct Difficulty {
    std::int32_t circleSize = 0;
    std::int32_t rotateSpeed = 0;
    std::int32_t spinSpeedX = 0;
    std::int32_t spinSpeedY = 0;
    std::int32_t bounceSpeed = 0;
    std::int32_t coreSpeedMs = 0;

    bool operator==(const Difficulty& o) const {
        return circleSize == o.circleSize && rotateSpeed == o.rotateSpeed &&
               spinSpeedX == o.spinSpeedX && spinSpeedY == o.spinSpeedY &&
               bounceSpeed == o.bounceSpeed && coreSpeedMs == o.coreSpeedMs;
    }
    bool operator!=(const Difficulty& o) const { return !(*this == o); }
};

struct SeriesStep {
    std::int32_t step;         // the game step 0 ... 9
    std::int32_t targetPoint;  // the figure point it aims at, 1 ... 9
    ExactPoint target;         // where the target was scored, before truncation
    win::Point release;
    win::Point offset;  // release minus target, each axis truncated toward zero
    float distance;     // as the step line printed it; NaN for absurd figures
    // Milliseconds on the input's own clock since the series started and since the release
    // before (the start for the first step). Histories older than the times have none.
    std::optional<std::int64_t> timeMs = std::nullopt;
    std::optional<std::int64_t> intervalMs = std::nullopt;
    // The figure at this release: Force Training draws new speeds while the series runs.
    std::optional<Difficulty> difficulty = std::nullopt;
};

struct SeriesRecord {
    GameSequence sequence = GameSequence::Accuracy;
    FigureKindName kind = FigureKindName::Novastar;
    bool diatonic = false;
    // False for a series stopped before its total line; its total is then that of its steps.
    bool finished = false;
    std::vector<SeriesStep> steps;
    float total = 0.0f;
    std::string totalText;                 // the number as the total line printed it
    std::optional<Difficulty> difficulty;  // when the series started
};

class SeriesSink {
public:
    virtual ~SeriesSink() = default;
    virtual void SeriesEnded(const SeriesRecord& record) = 0;
};
