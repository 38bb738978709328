// A long session on the headless host, as a user who leaves the program running for hours:
// 200,000 core ticks with the Randomizer pressed every 5,000, Force Training running in a
// quarter of the blocks with releases scored, the set saved and opened again after every block.
// It runs under the sanitizers in CI; its resident memory must stay flat once the program has
// warmed up.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Program.h"
#include "resources/resource.h"

using namespace command;
using namespace res;
namespace fs = std::filesystem;

namespace {

constexpr int kTicks = 200'000;
constexpr int kBlockTicks = 5'000;       // the Randomizer is pressed at the start of every block
constexpr int kTrainingPeriodTicks = 4;  // 100 ms of training timer to 25 ms of core timer
constexpr int kReleasePeriodTicks = 100;

// Resident memory may grow this much from the end of the first quarter to the end of the last.
// By the first quarter every allocation the session makes has been made many times over (fonts
// and glyphs laid out, the allocators' pools filled), so what is left is the allocators' page-level
// noise: under 100 KiB in the ordinary build and under 1 MiB under the sanitizers in our runs
// (their quarantine is capped for this test, see CMakeLists.txt). Keeping one small block per
// tick adds about 6 MB over the last three quarters.
constexpr long kResidentToleranceBytes = 2L << 20;

long ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

bool SameSet(const std::vector<Figure>& a, const FigureSet& b) {
    if (a.size() != b.Count()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], b.At(static_cast<std::int32_t>(i) + 1), kFigureBytes) != 0)
            return false;
    return true;
}

class Soak : public ProgramTest {
protected:
    Soak() : ProgramTest(20240613u) { fs::create_directories(folder); }
    ~Soak() override { fs::remove_all(folder); }

    // A command that fails is fatal, so that the loops stop at the first.
    void Run(const std::string& line) { ASSERT_EQ(host.Execute(dlg, line), "") << line; }
    void Click(int id) { Run(command::Click(id)); }

    void PressRandomizer() {
        Click(IDC_RANDOMIZER);
        ASSERT_GE(dlg.Figures().Count(), 3u);
        ASSERT_LE(dlg.Figures().Count(), 12u);
    }

    // Training aims at a nine-point figure: the current one is made one, then the game starts.
    void StartTraining() {
        Click(IDC_NOVASTAR);
        Click(IDC_FORCE_TRAINING);
        ASSERT_NE(dlg.Game().trainingStep, -1);
        ASSERT_EQ(dlg.Timers().count(TRAINING_TIMER_ID), 1u);
    }

    // A release anywhere in the drawing area while training is scored: a line goes on top.
    void ScoredRelease() {
        const std::string before = dlg.GetDlgItemText(IDC_REPORT);
        Run("release " + std::to_string(230 + random() % 487) + " " +
            std::to_string(random() % 640));
        ASSERT_NE(dlg.GetDlgItemText(IDC_REPORT), before);
        ++scored;
    }

    // The set goes to a file and comes back from it unchanged.
    void SaveAndOpen(int block) {
        const std::string path = (folder / ("set" + std::to_string(block % 3) + ".vlx")).string();
        const std::vector<Figure> saved(dlg.Figures().begin(), dlg.Figures().end());
        Run("file " + path);
        Click(IDC_SAVE);
        Run("file " + path);
        Click(IDC_OPEN);
        ASSERT_TRUE(SameSet(saved, dlg.Figures())) << "block " << block;
        ASSERT_TRUE(host.FileErrors().empty()) << host.FileErrors().front();
    }

    void RunBlock(int block, bool training) {
        PressRandomizer();
        if (training) StartTraining();
        if (HasFatalFailure()) return;
        for (int tick = 1; tick <= kBlockTicks && !HasFatalFailure(); ++tick) {
            Run(Tick(CORE_TIMER_ID));
            if (!training) continue;
            if (tick % kTrainingPeriodTicks == 0) Run(Tick(TRAINING_TIMER_ID));
            if (tick % kReleasePeriodTicks == 0) ScoredRelease();
        }
        if (training) Click(IDC_FORCE_TRAINING);
        SaveAndOpen(block);
    }

    std::mt19937 random{7};
    const fs::path folder = fs::temp_directory_path() / ("vorlix-soak-" + std::to_string(getpid()));
    int scored = 0;
};

TEST_F(Soak, TwoHundredThousandTicksStayFlat) {
    const auto start = std::chrono::steady_clock::now();
    constexpr int kBlocks = kTicks / kBlockTicks;
    std::vector<long> quarters;  // resident bytes at the end of each quarter
    int trainingBlocks = 0;
    const long paintsBefore = static_cast<long>(dlg.PaintCount());
    for (int block = 0; block < kBlocks && !HasFatalFailure(); ++block) {
        const bool training = block % 4 == 1;
        trainingBlocks += training;
        RunBlock(block, training);
        if ((block + 1) % (kBlocks / 4) == 0) quarters.push_back(ResidentBytes());
    }
    if (HasFatalFailure()) return;
    const long firstQuarter = quarters.front();
    const long lastQuarter = quarters.back();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("residentFirstQuarterKiB", static_cast<int>(firstQuarter / 1024));
    RecordProperty("residentLastQuarterKiB", static_cast<int>(lastQuarter / 1024));
    RecordProperty("seconds", static_cast<int>(seconds));
    std::printf("soak: %.0f s, %ld paints, %d scored releases, resident KiB after each quarter:",
                seconds, static_cast<long>(dlg.PaintCount()) - paintsBefore, scored);
    for (long bytes : quarters) std::printf(" %ld", bytes / 1024);
    std::printf("\n");

    EXPECT_EQ(scored, trainingBlocks * kBlockTicks / kReleasePeriodTicks);
    EXPECT_GT(firstQuarter, 0);
    EXPECT_LE(lastQuarter - firstQuarter, kResidentToleranceBytes);
    EXPECT_FALSE(dlg.HasEnded());
}

}  // namespace
