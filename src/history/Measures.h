#pragma once
// What a series says about speed and aim, computed from its steps alone.
//
// A step's offset here is its release minus its target, exact (the report truncates it). Time
// per step is the time since the release before (since the start for the first step). The
// effective throughput follows ISO 9241-9: each step after the first is one movement, from the
// previous release to its release, aimed along the line from the previous release to its
// target. With at least two movements (three steps):
//   We  = 4.133 × the sample standard deviation of the offsets projected on those lines,
//   De  = the mean length of the movements,
//   IDe = log2(De / We + 1) bits, and throughput = IDe / the movements' mean time in seconds.

#include <optional>
#include <vector>

#include "games/SeriesRecord.h"

namespace history {

struct Offset {
    double x = 0.0;
    double y = 0.0;
};

struct SeriesMeasures {
    int steps = 0;
    std::optional<double> meanTimeMs;  // none when the steps were not timed
    Offset bias;                       // the mean offset
    double spread = 0.0;  // root mean square distance of the offsets from the bias, pixels
    // Each set only when it can be worked out: enough timed movements that are not all alike.
    std::optional<double> effectiveWidth;     // We, pixels
    std::optional<double> effectiveDistance;  // De, pixels
    std::optional<double> throughput;         // bits per second
};

Offset OffsetOf(const SeriesStep& step);
SeriesMeasures Measure(const std::vector<SeriesStep>& steps);

// The mean of the offsets and their root mean square distance from it; {0, 0} and 0 for none.
void BiasAndSpread(const std::vector<Offset>& offsets, Offset* bias, double* spread);

}  // namespace history
