#include "history/SeriesStatistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace history {

std::vector<TotalPoint> TotalsOverTime(const std::vector<SeriesSummary>& series, int averageWidth) {
    const std::size_t width = static_cast<std::size_t>(std::max(averageWidth, 1));
    std::vector<TotalPoint> points;
    float lowest = std::numeric_limits<float>::infinity();
    double windowSum = 0.0;
    std::vector<float> used;  // the totals taken so far, for the sum's trailing edge
    for (const SeriesSummary& row : series) {
        if (!std::isfinite(row.total)) continue;
        lowest = std::min(lowest, row.total);
        used.push_back(row.total);
        windowSum += row.total;
        if (used.size() > width) windowSum -= used[used.size() - 1 - width];
        points.push_back({row.endedAtMs, row.total, lowest,
                          windowSum / static_cast<double>(std::min(used.size(), width))});
    }
    return points;
}

double AxisTop(double largest) {
    if (!(largest > 1.0) || !std::isfinite(largest)) return 1.0;
    double power = std::pow(10.0, std::floor(std::log10(largest)));
    for (;; power *= 10.0) {
        for (double step : {1.0, 2.0, 5.0})
            if (step * power >= largest) return step * power;
    }
}

std::vector<double> MeanBarHeights(const std::vector<TargetMean>& means) {
    std::vector<double> heights;
    for (const TargetMean& mean : means)
        heights.push_back(std::isfinite(mean.meanDistance) ? mean.meanDistance : 0.0);
    return heights;
}

namespace {

// Six decimals with a point: printf would take the user's locale, which Qt sets at start.
std::string Fixed6(double value) {
    if (std::isnan(value)) return "nan";
    char text[400];  // the longest double in fixed notation has 309 digits before the point
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, end.ptr);
}

}  // namespace

std::string StepsCsv(const std::vector<SeriesStep>& steps) {
    std::string csv =
        "step,target_point,target_x,target_y,release_x,release_y,offset_x,offset_y,distance\n";
    for (const SeriesStep& s : steps) {
        for (const std::string& field :
             {std::to_string(s.step + 1), std::to_string(s.targetPoint), Fixed6(s.target.x),
              Fixed6(s.target.y), std::to_string(s.release.x), std::to_string(s.release.y),
              std::to_string(s.offset.x), std::to_string(s.offset.y),
              Fixed6(static_cast<double>(s.distance))})
            csv += field + ',';
        csv.back() = '\n';
    }
    return csv;
}

}  // namespace history
