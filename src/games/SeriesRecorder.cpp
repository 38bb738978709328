/*
 * Builds one record at a time in m_running and gives it to the sink when the series ends. Step
 * adds timed copies of the releases; Finish and Stop both go through End, which delivers the
 * record, empties it and starts the next series at once. SetSink must come first, as the clock is
 * called only while a sink is set.
 */
#include "games/SeriesRecorder.h"

#include "games/Report.h"

namespace {

FigureKindName KindOf(const Figure& figure) {
    if (figure.kindNovastar) return FigureKindName::Novastar;
    if (figure.kindBeHereNow) return FigureKindName::BeHereNow;
    if (figure.kindEvoligram) return FigureKindName::Evoligram;
    return FigureKindName::Pentacle;
}

}  // namespace

Difficulty DifficultyOf(const Figure& figure, std::int32_t coreSpeedMs) {
    return {figure.circleSize, figure.rotateSpeed, figure.spinSpeedX,
            figure.spinSpeedY, figure.bounceSpeed, coreSpeedMs};
}

void SeriesRecorder::SetSink(SeriesSink* sink, Clock clock) {
    m_sink = sink;
    m_clock = std::move(clock);
    if (m_sink) Begin();
}

void SeriesRecorder::Begin() {
    const Moment now = m_clock();
    m_startMs = m_lastMs = now.timeMs;
    m_running.difficulty = now.difficulty;
}

void SeriesRecorder::Step(GameSequence sequence, const Figure& figure, const SeriesStep& step) {
    if (!m_sink) return;
    const Moment now = m_clock();
    m_running.sequence = sequence;
    // The figure of the latest step: the layout may change between releases.
    m_running.kind = KindOf(figure);
    m_running.diatonic = figure.diatonic != 0;
    SeriesStep timed = step;
    timed.timeMs = now.timeMs - m_startMs;
    // With a start at 1000 and releases at 1400 and 2100, the times are 400 and 1100, the
    // intervals 400 and 700.
    timed.intervalMs = now.timeMs - m_lastMs;
    timed.difficulty = now.difficulty;
    m_lastMs = now.timeMs;
    m_running.steps.push_back(timed);
}

void SeriesRecorder::Finish(float total) { End(true, total); }

void SeriesRecorder::Stop() {
    if (!m_sink) return;
    if (m_running.steps.empty()) {
        // Nothing is delivered, but the start moves to now so that idle time does not count
        // towards the next series.
        Begin();
        return;
    }
    float total = 0.0f;
    for (const SeriesStep& step : m_running.steps) total += step.distance;
    End(false, total);
}

void SeriesRecorder::End(bool finished, float total) {
    if (!m_sink) return;
    m_running.finished = finished;
    m_running.total = total;
    m_running.totalText = TotalText(total);
    // The sink gets a reference to a record that is reset right after the call, so it must copy
    // what it keeps.
    m_sink->SeriesEnded(m_running);
    // Reset before Begin, which stores the new starting difficulty in m_running.
    m_running = SeriesRecord();
    Begin();
}
