/*
 * Maps a game step to the figure point to hit and to its prompts, through one constant table that
 * both games share. Each public function looks the step up with Find and turns a step outside the
 * table into its own empty result. The angle is not stored but comes from NinePointTheta, since it
 * depends on the layout as well as on the point.
 */
#include "games/Targets.h"

#include "render/NinePoint.h"
#include "win/Translatable.h"

namespace {

// One row of the sequence; the point is shared, so the games differ in wording but not in where
// they aim.
struct Target {
    int point;  // of the nine-point figure
    const char* accuracyPrompt;
    const char* trainingPrompt;
};

// The index is the game step, so the order of the rows is the order of play: step 4 aims at point
// 4, step 5 at point 2. The first three rows must stay the triangle, because kHexagramFirstStep
// splits the sequence there. Point 1 stands at both step 3 and step 9, so a point number does not
// identify a step.
constexpr Target kTargets[kGameSteps] = {
    {9,
     TRANSLATABLE(
         "Window",
         "Accuracy Game: Hold button down and release when on top of upper point of the triangle"),
     TRANSLATABLE(
         "Window",
         "Force Training: Try to Hold button down and release when on top of the third force, "
         "NITROGEN, the neutralizing principle...")},
    {3,
     TRANSLATABLE(
         "Window",
         "Accuracy Game: Hold button down and release when on top of lower right part of the "
         "triangle"),
     TRANSLATABLE(
         "Window",
         "Force Training: Try to Hold button down and release when on top of the first force, "
         "CARBON, the active principle...")},
    {6,
     TRANSLATABLE(
         "Window",
         "Accuracy Game: Hold button down and release when on top of lower left of the triangle"),
     TRANSLATABLE(
         "Window",
         "Force Training: Try to Hold button down and release when on top of the second force, "
         "OXYGEN, the passive principle...")},
    {1,
     TRANSLATABLE("Window",
                  "Accuracy Game: Hold button down and release when on top of 1 of hexagram"),
     TRANSLATABLE(
         "Window",
         "Force Training: Try to Hold button down and release when on top of 1 of inner-hexgram")},
    {4,
     TRANSLATABLE("Window",
                  "Accuracy Game: Hold button down and release when on top of 4 of hexagram"),
     TRANSLATABLE(
         "Window",
         "Force Training: Try to Hold button down and release when on top of 4 of inner-hexgram")},
    {2,
     TRANSLATABLE("Window",
                  "Accuracy Game: Hold button down and release when on top of 2 of hexagram"),
     TRANSLATABLE(
         "Window",
         "Force Training: Try to Hold button down and release when on top of 2 of inner-hexgram")},
    {8,
     TRANSLATABLE("Window",
                  "Accuracy Game: Hold button down and release when on top of 8 of hexagram"),
     TRANSLATABLE(
         "Window",
         "Force Training: Try to Hold button down and release when on top of 8 of inner-hexgram")},
    {5,
     TRANSLATABLE("Window",
                  "Accuracy Game: Hold button down and release when on top of 5 of hexagram"),
     TRANSLATABLE(
         "Window",
         "Force Training: Try to Hold button down and release when on top of 5 of inner-hexgram")},
    {7,
     TRANSLATABLE("Window",
                  "Accuracy Game: Hold button down and release when on top of 7 of hexagram"),
     TRANSLATABLE(
         "Window",
         "Force Training: Try to Hold button down and release when on top of 7 of inner-hexgram")},
    {1,
     TRANSLATABLE("Window",
                  "Accuracy Game: Hold button down and release when on top of 1 of hexagram"),
     TRANSLATABLE(
         "Window",
         "Force Training: Try to Hold button down and release when on top of 1 of inner-hexgram")},
};

// The one range check behind all the lookups: -1, the step of a game that is off, and 10 both give
// nullptr.
const Target* Find(std::int32_t step) {
    return step >= 0 && step < kGameSteps ? &kTargets[step] : nullptr;
}

}  // namespace

// The layout changes only the angle, never which point a step aims at.
std::optional<std::int32_t> TargetAngle(std::int32_t step, bool diatonic) {
    const Target* t = Find(step);
    if (!t) return std::nullopt;
    return NinePointTheta(t->point, diatonic);
}

// No row has point 0, so 0 cannot be mistaken for a target.
std::int32_t TargetPoint(std::int32_t step) {
    const Target* t = Find(step);
    return t ? t->point : 0;
}

const char* AccuracyPrompt(std::int32_t step) {
    const Target* t = Find(step);
    return t ? t->accuracyPrompt : nullptr;
}

const char* TrainingPrompt(std::int32_t step) {
    const Target* t = Find(step);
    return t ? t->trainingPrompt : nullptr;
}
