#include "games/Targets.h"

namespace {

struct Target {
    std::int32_t regular;
    std::int32_t diatonic;
    const char* accuracyPrompt;
    const char* trainingPrompt;
};

// In the diatonic layout points 4 and 7 fall on 3 and 6, so steps 4 and 8 aim where 1 and 2 do.
constexpr Target kTargets[kGameSteps] = {
    {-90, -90,
     "Accuracy Game: Hold button down and release when on top of upper point of the triangle",
     "Force Training: Try to Hold button down and release when on top of the third force, "
     "NITROGEN, the neutralizing principle..."},
    {30, 30,
     "Accuracy Game: Hold button down and release when on top of lower right part of the "
     "triangle",
     "Force Training: Try to Hold button down and release when on top of the first force, "
     "CARBON, the active principle..."},
    {150, 150,
     "Accuracy Game: Hold button down and release when on top of lower left of the triangle",
     "Force Training: Try to Hold button down and release when on top of the second force, "
     "OXYGEN, the passive principle..."},
    {-50, -45, "Accuracy Game: Hold button down and release when on top of 1 of hexagram",
     "Force Training: Try to Hold button down and release when on top of 1 of inner-hexgram"},
    {70, 30, "Accuracy Game: Hold button down and release when on top of 4 of hexagram",
     "Force Training: Try to Hold button down and release when on top of 4 of inner-hexgram"},
    {-10, 0, "Accuracy Game: Hold button down and release when on top of 2 of hexagram",
     "Force Training: Try to Hold button down and release when on top of 2 of inner-hexgram"},
    {230, 225, "Accuracy Game: Hold button down and release when on top of 8 of hexagram",
     "Force Training: Try to Hold button down and release when on top of 8 of inner-hexgram"},
    {110, 90, "Accuracy Game: Hold button down and release when on top of 5 of hexagram",
     "Force Training: Try to Hold button down and release when on top of 5 of inner-hexgram"},
    {190, 150, "Accuracy Game: Hold button down and release when on top of 7 of hexagram",
     "Force Training: Try to Hold button down and release when on top of 7 of inner-hexgram"},
    {-50, -45, "Accuracy Game: Hold button down and release when on top of 1 of hexagram",
     "Force Training: Try to Hold button down and release when on top of 1 of inner-hexgram"},
};

const Target* Find(std::int32_t step) {
    return step >= 0 && step < kGameSteps ? &kTargets[step] : nullptr;
}

}  // namespace

std::optional<std::int32_t> TargetAngle(std::int32_t step, bool diatonic) {
    const Target* t = Find(step);
    if (!t) return std::nullopt;
    return diatonic ? t->diatonic : t->regular;
}

std::int32_t TargetPoint(std::int32_t step) {
    constexpr std::int32_t kPoints[kGameSteps] = {9, 3, 6, 1, 4, 2, 8, 5, 7, 1};
    return Find(step) ? kPoints[step] : 0;
}

const char* AccuracyPrompt(std::int32_t step) {
    const Target* t = Find(step);
    return t ? t->accuracyPrompt : nullptr;
}

const char* TrainingPrompt(std::int32_t step) {
    const Target* t = Find(step);
    return t ? t->trainingPrompt : nullptr;
}
