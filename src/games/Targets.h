#pragma once
// The games' target sequence: for each step 0 ... 9, the point of the nine-point figure to hit
// and the prompts that name it. Steps 0 to 2 are the triangle (9, 3, 6); steps 3 to 9 walk the
// hexagram 1-4-2-8-5-7 and back to 1.

#include <cstdint>
#include <optional>

constexpr std::int32_t kGameSteps = 10;
// The first step of the hexagram: where a Law of Three series ends and a Law of Octaves series
// starts.
constexpr std::int32_t kHexagramFirstStep = 3;

// The target's angle offset in degrees from the figure's rotation: its point's angle in the
// layout asked for. Steps outside 0 ... 9 have no target.
std::optional<std::int32_t> TargetAngle(std::int32_t step, bool diatonic);

// The number of the figure point that a step aims at, 1 ... 9; 0 for steps outside 0 ... 9.
std::int32_t TargetPoint(std::int32_t step);

// The prompt of a step of each game; nullptr for steps outside 0 ... 9.
const char* AccuracyPrompt(std::int32_t step);
const char* TrainingPrompt(std::int32_t step);
