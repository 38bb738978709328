/*
 * Turns a series' steps into mean time, bias, spread and throughput. Measure collects each step's
 * offset and interval in one pass, hands the offsets to BiasAndSpread and the steps to
 * MeasureMovements. The latter looks at neighbouring pairs and writes its results only at the end,
 * so an early return leaves all three of them unset.
 */
#include "history/Measures.h"

#include <cmath>

namespace history {

namespace {

constexpr double kWidthPerDeviation = 4.133;

double Length(double x, double y) { return std::hypot(x, y); }

// Divides by one less than the number of values, so it needs at least two; MeasureMovements checks
// that before calling.
double SampleDeviation(const std::vector<double>& values) {
    double mean = 0.0;
    for (double v : values) mean += v;
    mean /= static_cast<double>(values.size());
    double squares = 0.0;
    for (double v : values) squares += (v - mean) * (v - mean);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

// The throughput's parts from the movements, when there are enough of them with times.
void MeasureMovements(const std::vector<SeriesStep>& steps, SeriesMeasures* m) {
    std::vector<double> projected;
    double distance = 0.0;
    double timeMs = 0.0;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const SeriesStep& from = steps[i - 1];
        const SeriesStep& to = steps[i];
        // One movement without a time leaves out the whole series' throughput, not just that
        // movement.
        if (!to.intervalMs) return;
        const double aimX = to.target.x - from.release.x;
        const double aimY = to.target.y - from.release.y;
        const double aim = Length(aimX, aimY);
        // A target right under the previous release gives no direction to project on.
        if (aim == 0.0) return;
        const Offset offset = OffsetOf(to);
        // Signed length along the aim: from (0, 0) to a target at (30, 40), a release at (36, 48)
        // is off by (6, 8), which gives (180 + 320) / 50 = 10 pixels too far. Falling short gives
        // a negative value.
        projected.push_back((offset.x * aimX + offset.y * aimY) / aim);
        // In doubles: releases span int's whole range, and so may the movement between them.
        distance += Length(static_cast<double>(to.release.x) - from.release.x,
                           static_cast<double>(to.release.y) - from.release.y);
        timeMs += static_cast<double>(*to.intervalMs);
    }
    if (projected.size() < 2) return;
    const double movements = static_cast<double>(projected.size());
    const double width = kWidthPerDeviation * SampleDeviation(projected);
    const double meanDistance = distance / movements;
    const double meanSeconds = timeMs / movements / 1000.0;
    if (!std::isfinite(width) || !std::isfinite(meanDistance)) return;
    m->effectiveWidth = width;
    m->effectiveDistance = meanDistance;
    // Equal projections give a width of 0, which cannot be divided by. With a width of 10, a
    // distance of 70 and half a second, log2(8) = 3 bits make 6 bits per second.
    if (width > 0.0 && meanSeconds > 0.0)
        m->throughput = std::log2(meanDistance / width + 1.0) / meanSeconds;
}

}  // namespace

Offset OffsetOf(const SeriesStep& step) {
    return {step.release.x - step.target.x, step.release.y - step.target.y};
}

void BiasAndSpread(const std::vector<Offset>& offsets, Offset* bias, double* spread) {
    *bias = {};
    *spread = 0.0;
    if (offsets.empty()) return;
    const double n = static_cast<double>(offsets.size());
    for (const Offset& o : offsets) {
        bias->x += o.x / n;
        bias->y += o.y / n;
    }
    // A second pass, as the bias must be complete first. Offsets (0, 0) and (6, 0) have the bias
    // (3, 0) and the spread sqrt(18 / 2) = 3.
    double squares = 0.0;
    for (const Offset& o : offsets)
        squares += (o.x - bias->x) * (o.x - bias->x) + (o.y - bias->y) * (o.y - bias->y);
    *spread = std::sqrt(squares / n);
}

SeriesMeasures Measure(const std::vector<SeriesStep>& steps) {
    SeriesMeasures m;
    m.steps = static_cast<int>(steps.size());
    std::vector<Offset> offsets;
    double timeMs = 0.0;
    // No steps count as untimed, which also keeps the mean below from dividing by zero.
    bool timed = !steps.empty();
    for (const SeriesStep& step : steps) {
        offsets.push_back(OffsetOf(step));
        timed = timed && step.intervalMs;
        if (step.intervalMs) timeMs += static_cast<double>(*step.intervalMs);
    }
    BiasAndSpread(offsets, &m.bias, &m.spread);
    if (timed) m.meanTimeMs = timeMs / static_cast<double>(steps.size());
    MeasureMovements(steps, &m);
    return m;
}

}  // namespace history
