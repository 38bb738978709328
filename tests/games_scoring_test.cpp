// Scoring a release: the target on the figure as drawn, the offset, the report and the series.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "commands.h"
#include "games/Report.h"
#include "games_session.h"

using namespace command;
using namespace res;

namespace {

// The number is the step counted from 1, so step 0 is written as "Step 1". The distance is passed
// as text because the report prints six decimals, and the line ends in \r\n as an edit control
// needs.
std::string StepText(int number, int x, int y, const char* distance) {
    return "Step " + std::to_string(number) + ":" + std::to_string(x) + "," + std::to_string(y) +
           "-off by:" + distance + "\r\n";
}

TEST(OffsetDistance, SumsSquaresInWrapping32Bits) {
    // The limit lies between 46340, whose square 2147395600 still fits, and 46341, whose square
    // 2147488281 wraps negative and has no real root. 65536 squared is 2^32, so its low 32 bits
    // are 0. Two squares of 46340 fit one by one, but their sum wraps to -176096.
    struct Case {
        const char* name;
        win::Point offset;
        float distance;  // NaN when the sum wraps negative
    } cases[] = {
        {"ThreeFour", {3, -4}, 5.0f},
        {"Zero", {0, 0}, 0.0f},
        {"LargestUnwrapped", {46340, 0}, 46340.0f},
        {"SquareWrapsToZero", {65536, 0}, 0.0f},
        {"MostNegativeSquaresToZero", {INT_MIN, INT_MIN}, 0.0f},
        {"SquareWrapsNegative", {46341, 0}, NAN},
        {"SumWrapsNegative", {46340, 46340}, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float d = OffsetDistance(c.offset);
        // NaN is not equal to anything, itself included, so these cases need their own check.
        if (std::isnan(c.distance))
            EXPECT_TRUE(std::isnan(d)) << d;
        else
            EXPECT_EQ(d, c.distance);
    }
}

// The default figure after start-up: circleSize 150, left 240, top 10, rotation 0, no spin, not
// centred. The top target lies at (390.006949..., 10.0).
TEST(Scoring, WorkedExampleOnTheTopPoint) {
    // The offset is the release minus the target, cut toward zero. For (392, 14) the differences
    // are 1.993 and 4, which gives {1, 4} and the root of 17, 4.123106. At x = 390 the difference
    // is -0.007 and at 391 it is 0.993, so both pixel columns count as exact hits.
    struct Case {
        const char* name;
        const char* command;
        win::Point release;
        win::Point offset;
        const char* distance;
    } cases[] = {
        {"Release", "release", {392, 14}, {1, 4}, "4.123106"},
        {"LeftTruncatesTowardZero", "release", {389, 10}, {-1, 0}, "1.000000"},
        {"JustLeftIsZero", "release", {390, 10}, {0, 0}, "0.000000"},
        {"JustRightIsZero", "release", {391, 10}, {0, 0}, "0.000000"},
        {"DoubleClickScoresAlike", "dblclick", {392, 14}, {1, 4}, "4.123106"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.Run(Click(IDC_ACCURACY_GAME));
        s.Run(std::string(c.command) + " " + std::to_string(c.release.x) + " " +
              std::to_string(c.release.y));
        // The report was empty before, so the line must be its whole text.
        EXPECT_EQ(s.Report(), StepText(1, c.release.x, c.release.y, c.distance));
        EXPECT_EQ(s.dlg.Game().releasePoints, std::vector<win::Point>{c.release});
        EXPECT_EQ(s.dlg.Game().releaseErrors, std::vector<win::Point>{c.offset});
        // One release scores one step; a double click must not advance the game twice.
        EXPECT_EQ(s.dlg.Game().accuracyStep, 1);
    }
}

// With circleSize 0 every target is the corner (240, 10), so a release k pixels to its right is
// off by exactly k.
TEST(Scoring, SeriesEndWithTotalAndStartAgain) {
    const std::vector<std::string> kStartLawOfOctaves = {Click(IDC_FORCE_TRAINING),
                                                         Click(IDC_LAW_OF_OCTAVES)};
    // Release k is off by k, so the totals are plain sums: 1 to 10 gives 55, 1 to 3 gives 6 and 1
    // to 7 gives 28. The law of octaves starts at step 3, so its first line is numbered 4.
    struct Case {
        const char* name;
        std::vector<std::string> start;
        int releases;
        int firstNumber;  // the step number of the series' first line
        const char* total;
        std::int32_t accuracyStepAfter, trainingStepAfter;
    } cases[] = {
        {"Accuracy", {Click(IDC_ACCURACY_GAME)}, 10, 1, "55.000000", 0, -1},
        {"LawOfThree", {Click(IDC_FORCE_TRAINING)}, 3, 1, "6.000000", -1, 0},
        {"LawOfOctaves", kStartLawOfOctaves, 7, 4, "28.000000", -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.Run(Type(IDC_CIRCLE_SIZE, "0"));
        for (const std::string& command : c.start) s.Run(command);
        std::string expected;
        for (int k = 1; k <= c.releases; ++k) {
            s.Release({240 + k, 10});
            // New lines go on top of the report, so the expected text also grows at the front.
            expected = StepText(c.firstNumber + k - 1, 240 + k, 10,
                                (std::to_string(k) + ".000000").c_str()) +
                       expected;
        }
        // The last release writes its own line first and the total after it, so the total stands
        // above it.
        expected = std::string("Your overall off-by's:") + c.total + "...\r\n" + expected;
        EXPECT_EQ(s.Report(), expected);
        EXPECT_EQ(s.dlg.Game().accuracyStep, c.accuracyStepAfter);
        EXPECT_EQ(s.dlg.Game().trainingStep, c.trainingStepAfter);
        // The lists are emptied together with the step's return to its start, so the next series
        // does not add to the old total.
        EXPECT_TRUE(s.dlg.Game().releasePoints.empty());
        EXPECT_TRUE(s.dlg.Game().releaseErrors.empty());

        // The game is still running after the total. This release gets the first number again and
        // goes above the finished series, which stays in the report.
        s.Release({250, 10});
        EXPECT_EQ(s.Report(), StepText(c.firstNumber, 250, 10, "10.000000") + expected);
    }
}

// Releases 10, 30 and 90 pixels right of and one below the corner target are off by the
// single-precision roots 10.049875, 30.016663 and 90.005554. Summed in single precision they give
// 130.072083; summed in double, 130.072092, and that rounded to single precision, 130.072098.
TEST(Scoring, SeriesTotalIsKeptInSinglePrecision) {
    GameSession s;
    s.Run({Type(IDC_CIRCLE_SIZE, "0"), Click(IDC_FORCE_TRAINING)});
    // At y = 11 each release is one pixel below the target, so the distances are not whole
    // numbers: 10 to the right gives the root of 101.
    for (int dx : {10, 30, 90}) s.Release({240 + dx, 11});
    EXPECT_EQ(s.Report(),
              "Your overall off-by's:130.072083...\r\n" + StepText(3, 330, 11, "90.005554") +
                  StepText(2, 270, 11, "30.016663") + StepText(1, 250, 11, "10.049875"));
}

TEST(Scoring, SwitchingSequenceDropsTheSeriesInProgress) {
    struct Case {
        const char* name;
        std::vector<std::string> commands;
        int nextNumber;  // the step number of the next release's line
    } cases[] = {
        {"LawOfThreeToOctaves",
         {Click(IDC_FORCE_TRAINING), "release 600 300", "release 600 300",
          Click(IDC_LAW_OF_OCTAVES)},
         4},
        {"LawOfOctavesToThree",
         {Click(IDC_FORCE_TRAINING), Click(IDC_LAW_OF_OCTAVES), "release 600 300",
          "release 600 300", Click(IDC_LAW_OF_THREE)},
         1},
        {"AccuracyToTraining",
         {Click(IDC_ACCURACY_GAME), "release 600 300", "release 600 300",
          Click(IDC_FORCE_TRAINING)},
         1},
        {"TrainingToAccuracy",
         {Click(IDC_FORCE_TRAINING), "release 600 300", Click(IDC_ACCURACY_GAME)},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        for (const std::string& command : c.commands) s.Run(command);
        // Read after the switch, so it holds the lines of the dropped series, which must stay in
        // the report.
        const std::string before = s.Report();
        s.Release({600, 300});
        // Only the start of the line is compared, since the distance depends on the target and is
        // not what this test is about.
        EXPECT_EQ(s.Report().rfind("Step " + std::to_string(c.nextNumber) + ":600,300-off by:", 0),
                  0u)
            << s.Report();
        // A dropped series gets no total, neither at the switch nor with the next release.
        EXPECT_EQ(s.Report().find("overall"), std::string::npos);
        // Everything below the new line's break must be the old report unchanged.
        EXPECT_EQ(s.Report().substr(s.Report().find("\r\n") + 2), before);
        // Only the new release is in the list; those from before the switch must not count toward
        // the new series.
        EXPECT_EQ(s.dlg.Game().releasePoints.size(), 1u);
        EXPECT_EQ(s.dlg.Game().releaseErrors.size(), 1u);
    }
}

// circleSize 100 at (240, 10): the target of step 1 (30 degrees) is (426.6..., 159.99...) at full
// width. The squash follows the spin speed and phase as the figure is drawn; the angles are read
// as stored.
TEST(Scoring, TargetFollowsTheSquashOfTheDrawnFigure) {
    // The distance from the centre line is scaled by 1 - |phase| / 50 while the spin speed is not
    // 0. Phase 25 halves 86.6, so the target is at x = 383.3 and the offset of 426 is 42. Phase
    // 100 gives the factor -1, x = 253.4 and 172; phase 150 gives -2, x = 166.8 and 259.
    struct Case {
        const char* name;
        std::int32_t spinSpeedX, spinAngleX, spinSpeedY, spinAngleY;
        win::Point offset;  // of a release at (426, 159)
    } cases[] = {
        {"NoSpin", 0, 0, 0, 0, {0, 0}},
        {"SpinSpeedZeroKeepsFullWidth", 0, 50, 0, 50, {0, 0}},
        {"HalfSpinCollapsesOntoCentreLine", 3, 50, 0, 0, {86, 0}},
        {"QuarterSpinHalvesWidth", 3, 25, 0, 0, {42, 0}},
        {"NegativePhaseSquashesAlike", -3, -25, 0, 0, {42, 0}},
        {"FullSpinMirrors", 3, 100, 0, 0, {172, 0}},
        {"VerticalHalfSpin", 0, 0, 2, 50, {0, 49}},
        {"UnwrappedPhaseBeyond100", 3, 150, 0, 0, {259, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        // The first release only moves the game on to step 1, whose target is not on the centre
        // line and so shows the squash.
        s.Run({Type(IDC_CIRCLE_SIZE, "100"), Click(IDC_ACCURACY_GAME), "release 600 300"});
        // The fields are set on the stored figure after the game has started, so the target must
        // be worked out at the release and not at the start.
        s.EditFig(1, [&c](Figure& f) {
            f.spinSpeedX = c.spinSpeedX;
            f.spinAngleX = c.spinAngleX;
            f.spinSpeedY = c.spinSpeedY;
            f.spinAngleY = c.spinAngleY;
        });
        s.Release({426, 159});
        ASSERT_EQ(s.dlg.Game().releaseErrors.size(), 2u);
        // Entry 0 belongs to the release that left step 0; entry 1 is the one under test.
        EXPECT_EQ(s.dlg.Game().releaseErrors[1], c.offset);
    }
}

// In a 717 x 640 client area the outer rectangle ends at (725, 648), so the default figure is
// centred at corner (322, 169) and its top target is (472.0069..., 169); 300 pixels wider, at
// corner (472, 169).
TEST(Scoring, CentredFigureIsScoredWhereItIsCentred) {
    GameSession s;
    s.EditFig(1, [](Figure& f) { f.centered = 1; });
    s.Run({Click(IDC_ACCURACY_GAME), "release 472 169"});
    EXPECT_EQ(s.dlg.Game().releaseErrors, std::vector<win::Point>({{0, 0}}));
    // The two clicks stop and restart the game, which empties the lists and brings back the top
    // target. The extra 300 pixels move the centre by half, 150, so the target is at 622.007 and
    // the same release is now 150 to its left.
    s.Run(
        {Click(IDC_ACCURACY_GAME), Click(IDC_ACCURACY_GAME), "resize 1017 640", "release 472 169"});
    EXPECT_EQ(s.dlg.Game().releaseErrors, std::vector<win::Point>({{-150, 0}}));
}

TEST(Scoring, DiatonicStepsFourAndEightAimAtStepsOneAndTwo) {
    for (std::int32_t diatonic : {0, 1}) {
        SCOPED_TRACE(diatonic);
        GameSession s;
        s.EditFig(1, [diatonic](Figure& f) { f.diatonic = diatonic; });
        s.Run(Click(IDC_ACCURACY_GAME));
        // Nine releases score steps 0 to 8 and leave their offsets in the list; a tenth would end
        // the series and empty it.
        for (int i = 0; i < 9; ++i) s.Release({600, 300});
        const std::vector<win::Point>& e = s.dlg.Game().releaseErrors;
        // The releases are all at the same point, so equal offsets mean equal targets. Without the
        // diatonic flag the targets must differ.
        EXPECT_EQ(e[4] == e[1], diatonic != 0);
        EXPECT_EQ(e[8] == e[2], diatonic != 0);
    }
}

TEST(Scoring, ReportCarriesOverAtMost999Characters) {
    // The letter changes exactly at the limit, so one character too many would show as a b and one
    // too few as a missing a.
    const std::string old = std::string(999, 'a') + std::string(1001, 'b');
    GameSession s;
    s.dlg.SetDlgItemText(IDC_REPORT, old);
    s.Run({Click(IDC_ACCURACY_GAME), "release 392 14"});
    const std::string line = StepText(1, 392, 14, "4.123106");
    EXPECT_EQ(s.Report(), line + std::string(999, 'a'));

    // The series total carries over the step line just written and cuts inside the old text.
    GameSession t;
    // Two of the law of three's three steps are scored first, so the next release writes both a
    // step line and the total.
    t.Run({Type(IDC_CIRCLE_SIZE, "0"), Click(IDC_FORCE_TRAINING), "release 241 10",
           "release 242 10"});
    t.dlg.SetDlgItemText(IDC_REPORT, old);
    t.Release({243, 10});
    const std::string third = StepText(3, 243, 10, "3.000000");
    // The step line is written above 999 letters, then the total keeps the first 999 characters of
    // that text. The step line has 31 of them with its line break, which leaves 968 letters.
    EXPECT_EQ(t.Report(), "Your overall off-by's:6.000000...\r\n" + third +
                              std::string(999 - third.size(), 'a'));
}

TEST(Scoring, ReleaseOverAControlIsNotScored) {
    // A button or an edit control takes the mouse itself, so the dialog does not score the
    // release. A static text and a group box let it through.
    struct Case {
        const char* name;
        int controlId;
        bool scored;
    } cases[] = {
        {"QuitButton", IDC_QUIT, false},
        {"ReportEdit", IDC_REPORT, false},
        {"PromptText", IDC_PROMPT, true},
        {"OptionsGroupBox", IDC_OPTIONS_GROUP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        s.Run(Click(IDC_ACCURACY_GAME));
        // Taken from the control after the game has started, so the point follows the layout and
        // does not have to be kept up to date here.
        const win::Rect r = s.dlg.FindControl(c.controlId)->rect;
        s.Release({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        EXPECT_EQ(s.dlg.Game().releasePoints.size(), c.scored ? 1u : 0u);
        EXPECT_EQ(s.dlg.Game().accuracyStep, c.scored ? 1 : 0);
        // An ignored release writes nothing, so the report is still empty.
        EXPECT_EQ(s.Report().empty(), !c.scored);
    }
}

TEST(Scoring, ReleaseWithoutCurrentFigureChangesNothing) {
    GameSession s;
    // One scored release gives the step, the lists and the report values that differ from those of
    // a new game, so a reset would be noticed.
    s.Run({Click(IDC_FORCE_TRAINING), "release 600 300"});
    const std::string report = s.Report();
    // The game keeps running without a figure, so there is no target to score against.
    s.dlg.ReplaceFigures({});
    s.host.repaints.clear();
    // Both ways of scoring have to check for the current figure.
    s.Run({"release 392 14", "dblclick 392 14"});
    EXPECT_EQ(s.Report(), report);
    EXPECT_EQ(s.dlg.Game().trainingStep, 1);
    EXPECT_EQ(s.dlg.Game().releasePoints.size(), 1u);
    EXPECT_EQ(s.dlg.Game().releaseErrors.size(), 1u);
    EXPECT_TRUE(s.host.repaints.empty());
}

TEST(Scoring, ReleaseWithoutGameChangesNothing) {
    GameSession s;
    // The second click stops the game, so the second release finds none running. The report must
    // hold only the first line, and the lists stay empty after the stop.
    s.Run({Click(IDC_ACCURACY_GAME), "release 392 14", Click(IDC_ACCURACY_GAME), "release 392 14"});
    EXPECT_EQ(s.Report(), StepText(1, 392, 14, "4.123106"));
    EXPECT_TRUE(s.dlg.Game().releasePoints.empty());
}

// Figure words come from files and can be anything: the target and the offsets stay defined.
TEST(Scoring, AbsurdFigureIsScoredWithoutOverflow) {
    GameSession s;
    // The values sit at the ends of the 32-bit range, where adding to them or negating them would
    // overflow: INT_MIN has no positive counterpart for the phase's absolute value.
    s.EditFig(1, [](Figure& f) {
        f.circleSize = INT_MAX;
        f.left = INT_MAX;
        f.top = INT_MIN;
        f.rotation = INT_MIN;
        f.spinSpeedX = 1;
        f.spinAngleX = INT_MIN;
    });
    s.Run({Click(IDC_ACCURACY_GAME), "release 600 300"});
    // Only the fixed start of the line is compared, since the distance may come from a wrapped
    // sum.
    EXPECT_EQ(s.Report().rfind("Step 1:600,300-off by:", 0), 0u);
    EXPECT_EQ(s.dlg.Game().releaseErrors.size(), 1u);
}

}  // namespace
