#pragma once
// Collects the running series' steps beside the game and hands the series to the sink when its
// total line is written or it is stopped before that. Without a sink it keeps nothing, so a
// window without a history behaves and costs exactly as before.

#include "games/SeriesRecord.h"
#include "model/Figure.h"

class SeriesRecorder {
public:
    void SetSink(SeriesSink* sink) { m_sink = sink; }

    // A scored release of the running series, on the figure it aimed at.
    void Step(GameSequence sequence, const Figure& figure, const SeriesStep& step);
    // The series' total line was written: the series ends finished.
    void Finish(float total);
    // The series is dropped before its end: it ends unfinished when it has steps.
    void Stop();

private:
    void End(bool finished, float total);

    SeriesSink* m_sink = nullptr;
    SeriesRecord m_running;
};
