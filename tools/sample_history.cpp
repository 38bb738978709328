// Writes a month of made-up training into a history, through the program's own store, for
// looking at the statistics window: PATH gets two to four series a day for the last DAYS days
// (30 unless given), ending when it runs, of every game, aimed better and faster as the days go
// by. The same series, at the same distance from the time it runs, each time for the same day.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "games/Targets.h"
#include "history/Store.h"

namespace {

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
constexpr double kPi = 3.14159265358979323846;

struct SequenceSteps {
    GameSequence sequence;
    std::int32_t first, last;  // game steps, inclusive
};
constexpr SequenceSteps kSequences[] = {
    {GameSequence::Accuracy, 0, kGameSteps - 1},
    {GameSequence::LawOfThree, 0, kHexagramFirstStep - 1},
    {GameSequence::LawOfOctaves, kHexagramFirstStep, kGameSteps - 1},
};

// One series on a day of practice: skill runs from 0 on the first day to 1 on the last.
SeriesRecord MakeSeries(const SequenceSteps& steps, double skill, std::mt19937& random) {
    SeriesRecord r;
    r.sequence = steps.sequence;
    r.kind = FigureKindName::Novastar;
    r.diatonic = std::uniform_int_distribution<int>(0, 3)(random) == 0;
    r.finished = true;
    // Two sizes and two rotate speeds, so that each difficulty has a series most days.
    std::uniform_int_distribution<int> coin(0, 1);
    r.difficulty = Difficulty{coin(random) ? 150 : 200, coin(random) ? 0 : 2, 0, 0, 0, 25};
    const double spread = 14.0 - 9.0 * skill;
    std::normal_distribution<double> off(0.0, spread);
    std::normal_distribution<double> interval(1150.0 - 450.0 * skill, 120.0);
    const double radius = r.difficulty->circleSize / 2.0;
    std::int64_t timeMs = 0;
    for (std::int32_t step = steps.first; step <= steps.last; ++step) {
        const double angle = *TargetAngle(step, r.diatonic) * kPi / 180.0;
        const ExactPoint target{400 + radius * std::sin(angle), 300 - radius * std::cos(angle)};
        // Late and a little low early on, as a hurried trainee is.
        const win::Point release{
            static_cast<std::int32_t>(target.x + off(random) + 3 * (1 - skill)),
            static_cast<std::int32_t>(target.y + off(random) + 4 * (1 - skill))};
        const win::Point offset{static_cast<std::int32_t>(release.x - target.x),
                                static_cast<std::int32_t>(release.y - target.y)};
        const std::int64_t wait = std::max<std::int64_t>(250, std::llround(interval(random)));
        timeMs += wait;
        SeriesStep s{step,   TargetPoint(step),
                     target, release,
                     offset, static_cast<float>(std::hypot(offset.x, offset.y))};
        s.timeMs = timeMs;
        s.intervalMs = wait;
        if (steps.sequence != GameSequence::Accuracy) s.difficulty = r.difficulty;
        r.steps.push_back(s);
        r.total += s.distance;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", r.total);
    r.totalText = text;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: sample_history PATH [DAYS]\n");
        return 2;
    }
    const int days = argc == 3 ? std::atoi(argv[2]) : 30;
    history::Store::Opened opened = history::Store::Open(argv[1], history::Store::Mode::ReadWrite);
    if (!opened.store) {
        std::fprintf(stderr, "%s\n", opened.status.message.c_str());
        return 1;
    }
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr)) * 1000;
    std::mt19937 random(static_cast<std::uint32_t>(now / kDayMs));
    std::vector<history::EndedSeries> series;
    for (int day = 0; day < days; ++day) {
        const double skill = days > 1 ? static_cast<double>(day) / (days - 1) : 1.0;
        const int count = std::uniform_int_distribution<int>(2, 4)(random);
        for (int n = 0; n < count; ++n) {
            // The month ends when it is written: a day's last series end 20 minutes or more
            // before that hour, so none lies in the future.
            const std::int64_t endedAt =
                now - (days - 1 - day) * kDayMs - (count - n) * 20 * 60 * 1000 -
                std::uniform_int_distribution<std::int64_t>(0, 600000)(random);
            std::int64_t minutes = 0;
            for (const SequenceSteps& steps : kSequences)
                series.push_back({MakeSeries(steps, skill, random), endedAt + 60000 * minutes++});
        }
    }
    const history::Status status = opened.store->Append(series);
    if (status.problem != history::Problem::None) {
        std::fprintf(stderr, "%s\n", status.message.c_str());
        return 1;
    }
    std::printf("%zu series written to %s\n", series.size(), argv[1]);
    return 0;
}
