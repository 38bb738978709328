#pragma once
// Collects the running series' steps beside the game and hands the series to the sink when its
// total line is written or it is stopped before that. Without a sink it keeps nothing, so a
// window without a history behaves and costs exactly as before.
//
// A series starts when its game or sequence starts or the series before it ends; each step
// carries the time since then and since the release before, and the figure's difficulty.

#include <functional>

#include "games/SeriesRecord.h"
#include "model/Figure.h"

class SeriesRecorder {
public:
    // The time of the input being handled, on the host's clock, and the current figure and
    // core period at that moment (no figure: none).
    struct Moment {
        std::int64_t timeMs;
        std::optional<Difficulty> difficulty;
    };
    using Clock = std::function<Moment()>;

    void SetSink(SeriesSink* sink, Clock clock);

    // A scored release of the running series, on the figure it aimed at.
    void Step(GameSequence sequence, const Figure& figure, const SeriesStep& step);
    // The series' total line was written: the series ends finished.
    void Finish(float total);
    // The series is dropped before its end: it ends unfinished when it has steps.
    void Stop();

private:
    void End(bool finished, float total);
    void Begin();

    SeriesSink* m_sink = nullptr;
    Clock m_clock;
    SeriesRecord m_running;
    std::int64_t m_startMs = 0;
    std::int64_t m_lastMs = 0;  // the latest release, or the start
};

// The figure's size and speeds with the core tick's period.
Difficulty DifficultyOf(const Figure& figure, std::int32_t coreSpeedMs);
