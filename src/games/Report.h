#pragma once
// The arithmetic of scoring a release: its offset from the target, its distance, a series'
// total, and the report lines that carry them. The newest line goes on top of the report.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/Geometry.h"
#include "win/Types.h"

// Each new line keeps at most this many characters of the earlier report below it.
constexpr std::size_t kReportCarryOver = 999;

// The release's offset from the target, each axis truncated toward zero.
win::Point ReleaseOffset(win::Point release, const ExactPoint& target);

// The length of an offset: the squares summed in wrapping 32-bit integers, the root rounded to
// single precision. The offsets of absurd figures can wrap the sum negative, which gives NaN.
float OffsetDistance(win::Point offset);

// The sum of the offsets' distances, kept in single precision.
float SeriesTotal(const std::vector<win::Point>& offsets);

// "Step n:x,y-off by:d" for the 0-based step, above the earlier report.
std::string StepLine(std::int32_t step, win::Point release, float distance,
                     const std::string& earlier);

// The total as the total line prints it.
std::string TotalText(float total);

// "Your overall off-by's:t..." above the earlier report.
std::string SeriesTotalLine(float total, const std::string& earlier);
