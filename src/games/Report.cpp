/*
 * Turns a release and its target into an offset, a distance and report text, keeping no state
 * between calls. A release passes through ReleaseOffset, OffsetDistance and StepLine in turn; at
 * the end of a series SeriesTotal works the distances out again from the stored offsets.
 */
#include "games/Report.h"

#include <cmath>
#include <cstdio>

#include "model/Arith.h"

namespace {

// The line, then the start of the earlier report directly after its line break.
std::string OnTopOf(const char* line, const std::string& earlier) {
    // The limit counts only the earlier text, not the new line; a shorter or empty report is taken
    // whole.
    return line + earlier.substr(0, kReportCarryOver);
}

}  // namespace

win::Point ReleaseOffset(win::Point release, const ExactPoint& target) {
    return {TruncToInt32(static_cast<double>(release.x) - target.x),
            TruncToInt32(static_cast<double>(release.y) - target.y)};
}

float OffsetDistance(win::Point offset) {
    // An offset of (3, -4) gives 9 + 16 = 25, a distance of 5.
    const std::int32_t squares = WrapAdd(WrapMul(offset.x, offset.x), WrapMul(offset.y, offset.y));
    return static_cast<float>(std::sqrt(static_cast<double>(squares)));
}

float SeriesTotal(const std::vector<win::Point>& offsets) {
    float total = 0.0f;
    for (const win::Point& offset : offsets) total += OffsetDistance(offset);
    return total;
}

std::string StepLine(std::int32_t step, win::Point release, float distance,
                     const std::string& earlier) {
    char line[128];
    // Step 0 released at (120, 80) with distance 5 prints "Step 1:120,80-off by:5.000000".
    std::snprintf(line, sizeof line, "Step %d:%d,%d-off by:%f\r\n", WrapAdd(step, 1), release.x,
                  release.y, static_cast<double>(distance));
    return OnTopOf(line, earlier);
}

std::string TotalText(float total) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(total));
    return text;
}

std::string SeriesTotalLine(float total, const std::string& earlier) {
    return OnTopOf(("Your overall off-by's:" + TotalText(total) + "...\r\n").c_str(), earlier);
}
