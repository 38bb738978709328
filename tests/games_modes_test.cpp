// Starting, stopping and switching the two games; their prompts, controls, timer and repaints.

#include <gtest/gtest.h>

#include <cstring>

#include "games_session.h"

using namespace res;

namespace {

std::vector<std::string> Releases(int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), "release 600 300");
}

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

const std::vector<std::string> kAccuracy3 = Then({"click 3"}, Releases(3));
const std::vector<std::string> kAccuracy9 = Then({"click 3"}, Releases(9));
const std::vector<std::string> kThree1 = Then({"click 4"}, Releases(1));
const std::vector<std::string> kThree2 = Then({"click 4"}, Releases(2));
const std::vector<std::string> kOctaves5 = Then({"click 4", "click 1020"}, Releases(2));
const std::vector<std::string> kOctaves9 = Then({"click 4", "click 1020"}, Releases(6));

enum class Game { Idle, Accuracy, LawOfThree, LawOfOctaves };

struct Transition {
    const char* name;
    std::vector<std::string> from;  // commands that reach the starting state
    std::string event;
    Game game;  // the state reached
    std::int32_t step;
    std::size_t releases;  // entries left in each release list
};

const Transition kTransitions[] = {
    {"IdleButton3StartsAccuracy", {}, "click 3", Game::Accuracy, 0, 0},
    {"AccuracyButton3Stops", kAccuracy3, "click 3", Game::Idle, -1, 0},
    {"IdleButton4StartsLawOfThree", {}, "click 4", Game::LawOfThree, 0, 0},
    {"AccuracyButton4StartsLawOfThree", kAccuracy3, "click 4", Game::LawOfThree, 0, 0},
    {"LawOfThreeButton4Stops", kThree1, "click 4", Game::Idle, -1, 0},
    {"LawOfOctavesButton4Stops", kOctaves5, "click 4", Game::Idle, -1, 0},
    {"LawOfThreeButton3StartsAccuracy", kThree1, "click 3", Game::Accuracy, 0, 0},
    {"LawOfOctavesButton3StartsAccuracy", kOctaves5, "click 3", Game::Accuracy, 0, 0},
    {"TrainingAlwaysStartsWithLawOfThree", Then(kOctaves5, {"click 4"}), "click 4",
     Game::LawOfThree, 0, 0},
    {"LawOfThreeRadioRestartsLawOfThree", kThree2, "click 1019", Game::LawOfThree, 0, 0},
    {"LawOfOctavesRadio1019GoesToLawOfThree", kOctaves5, "click 1019", Game::LawOfThree, 0, 0},
    {"LawOfThreeRadio1020GoesToLawOfOctaves", kThree1, "click 1020", Game::LawOfOctaves, 3, 0},
    {"LawOfOctavesRadioRestartsLawOfOctaves", kOctaves5, "click 1020", Game::LawOfOctaves, 3, 0},
    {"AccuracyReleaseAdvances", kAccuracy3, "release 600 300", Game::Accuracy, 4, 4},
    {"AccuracyStep9ReleaseEndsSeries", kAccuracy9, "release 600 300", Game::Accuracy, 0, 0},
    {"LawOfThreeReleaseAdvances", kThree1, "release 600 300", Game::LawOfThree, 2, 2},
    {"LawOfThreeStep2ReleaseEndsSeries", kThree2, "release 600 300", Game::LawOfThree, 0, 0},
    {"LawOfOctavesReleaseAdvances", kOctaves5, "release 600 300", Game::LawOfOctaves, 6, 3},
    {"LawOfOctavesStep9ReleaseEndsSeries", kOctaves9, "release 600 300", Game::LawOfOctaves, 3, 0},
    // Stops from outside leave the release lists; the next start empties them.
    {"KindRadioEndsAccuracy", kAccuracy3, "click 1006", Game::Idle, -1, 3},
    {"KindRadioEndsTraining", kThree2, "click 1058", Game::Idle, -1, 2},
    {"NumberChangeEndsAccuracy", Then({"type 1047 2"}, kAccuracy3), "type 1046 2", Game::Idle, -1,
     3},
    {"NumberChangeEndsTraining", Then({"type 1047 2"}, kOctaves5), "type 1046 2", Game::Idle, -1,
     2},
    {"CompactLayoutEndsAccuracy", kAccuracy3, "click 1029", Game::Idle, -1, 3},
    {"CompactLayoutEndsTraining", kOctaves5, "click 1029", Game::Idle, -1, 2},
};

TEST(GameModes, TransitionTable) {
    for (const Transition& t : kTransitions) {
        SCOPED_TRACE(t.name);
        GameSession s;
        for (const std::string& command : t.from) s.Run(command);
        const std::string reportBefore = s.Report();
        s.Run(t.event);

        const bool accuracy = t.game == Game::Accuracy;
        const bool training = t.game == Game::LawOfThree || t.game == Game::LawOfOctaves;
        EXPECT_EQ(s.dlg.Game().accuracyStep, accuracy ? t.step : -1);
        EXPECT_EQ(s.dlg.Game().trainingStep, training ? t.step : -1);
        EXPECT_EQ(s.dlg.Game().releasePoints.size(), t.releases);
        EXPECT_EQ(s.dlg.Game().releaseErrors.size(), t.releases);
        EXPECT_EQ(
            s.dlg.Timers().count(TRAINING_TIMER_ID) ? s.dlg.Timers().at(TRAINING_TIMER_ID) : 0u,
            training ? TRAINING_TIMER_PERIOD_MS : 0u);
        EXPECT_EQ(s.dlg.GetDlgItemText(IDC_ACCURACY_GAME),
                  accuracy ? "Stop Game" : "Accuracy Game");
        EXPECT_EQ(s.dlg.GetDlgItemText(IDC_FORCE_TRAINING),
                  training ? "Stop Training" : "Force Training");
        EXPECT_EQ(s.dlg.IsControlVisible(IDC_PROMPT), t.game != Game::Idle);
        EXPECT_EQ(s.dlg.IsControlVisible(IDC_CROSSHAIR), t.game != Game::Idle);
        for (int id : {IDC_JEDI_GROUP, IDC_LAW_OF_THREE, IDC_LAW_OF_OCTAVES})
            EXPECT_EQ(s.dlg.IsControlVisible(id), training) << id;
        if (training) {
            EXPECT_EQ(s.dlg.IsDlgButtonChecked(IDC_LAW_OF_THREE), t.game == Game::LawOfThree);
            EXPECT_EQ(s.dlg.IsDlgButtonChecked(IDC_LAW_OF_OCTAVES), t.game == Game::LawOfOctaves);
        }
        // Only a scored release writes to the report; every stop keeps it.
        if (t.event.rfind("release", 0) != 0) {
            EXPECT_EQ(s.Report(), reportBefore);
        }
    }
}

TEST(GameModes, AccuracyPromptsNameEachStepsPoint) {
    const char* const prompts[] = {
        "Accuracy Game: Hold button down and release when on top of upper point of the triangle",
        "Accuracy Game: Hold button down and release when on top of lower right part of the "
        "triangle",
        "Accuracy Game: Hold button down and release when on top of lower left of the triangle",
        "Accuracy Game: Hold button down and release when on top of 1 of hexagram",
        "Accuracy Game: Hold button down and release when on top of 4 of hexagram",
        "Accuracy Game: Hold button down and release when on top of 2 of hexagram",
        "Accuracy Game: Hold button down and release when on top of 8 of hexagram",
        "Accuracy Game: Hold button down and release when on top of 5 of hexagram",
        "Accuracy Game: Hold button down and release when on top of 7 of hexagram",
        "Accuracy Game: Hold button down and release when on top of 1 of hexagram",
    };
    GameSession s;
    s.Run("click 3");
    for (const char* prompt : prompts) {
        EXPECT_EQ(s.Prompt(), prompt);
        s.Run("release 600 300");
    }
    EXPECT_EQ(s.Prompt(), prompts[0]);
}

TEST(GameModes, TrainingPromptsNameForcesAndInnerHexgramPoints) {
    const std::string lead = "Force Training: Try to Hold button down and release when on top of ";
    const std::string threeForces[] = {
        lead + "the third force, NITROGEN, the neutralizing principle...",
        lead + "the first force, CARBON, the active principle...",
        lead + "the second force, OXYGEN, the passive principle...",
    };
    const std::string octaves[] = {
        lead + "1 of inner-hexgram", lead + "4 of inner-hexgram", lead + "2 of inner-hexgram",
        lead + "8 of inner-hexgram", lead + "5 of inner-hexgram", lead + "7 of inner-hexgram",
        lead + "1 of inner-hexgram",
    };
    GameSession s;
    s.Run("click 4");
    for (const std::string& prompt : threeForces) {
        EXPECT_EQ(s.Prompt(), prompt);
        s.Run("release 600 300");
    }
    EXPECT_EQ(s.Prompt(), threeForces[0]);

    s.Run("click 1020");
    for (const std::string& prompt : octaves) {
        EXPECT_EQ(s.Prompt(), prompt);
        s.Run("release 600 300");
    }
    EXPECT_EQ(s.Prompt(), octaves[0]);
}

TEST(GameModes, RepaintsEachHandlerRequests) {
    const win::Rect whole{0, 0, 717, 640};
    const win::Rect figureArea{230, 0, 717, 640};
    struct Case {
        const char* name;
        std::vector<std::string> from;
        std::string event;
        std::vector<win::Rect> repaints;
    } cases[] = {
        {"StartAccuracy", {}, "click 3", {whole}},
        {"StopAccuracy", {"click 3"}, "click 3", {whole}},
        {"StartTraining", {}, "click 4", {}},
        {"StopTraining", {"click 4"}, "click 4", {}},
        {"LawOfThree", {"click 4"}, "click 1019", {figureArea}},
        {"LawOfOctaves", {"click 4"}, "click 1020", {figureArea}},
        {"TrainingTick", {"click 4"}, "tick 1212", {figureArea}},
        {"ScoredRelease", {"click 3"}, "release 600 300", {whole}},
        {"ReleaseWithoutGame", {}, "release 600 300", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        for (const std::string& command : c.from) s.Run(command);
        s.host.repaints.clear();
        s.Run(c.event);
        EXPECT_EQ(s.host.repaints, c.repaints);
    }
}

TEST(GameModes, LawRadioUnchecksKindRadioUntilNextTick) {
    GameSession s;
    s.Run({"click 4", "click 1020"});
    EXPECT_FALSE(s.dlg.IsDlgButtonChecked(IDC_NOVASTAR));
    s.Run("tick 1212");
    EXPECT_TRUE(s.dlg.IsDlgButtonChecked(IDC_NOVASTAR));
    EXPECT_TRUE(s.dlg.IsDlgButtonChecked(IDC_LAW_OF_OCTAVES));
    EXPECT_EQ(s.dlg.Game().trainingStep, 3);
    EXPECT_EQ(s.dlg.Game().trainingBusy, 0);
}

TEST(GameModes, EveryStartChecksCrosshairAgain) {
    for (const char* button : {"click 3", "click 4"}) {
        SCOPED_TRACE(button);
        GameSession s;
        s.Run({button, "click 1057", button});
        // Stopping hides the box and leaves its state.
        EXPECT_FALSE(s.dlg.IsControlVisible(IDC_CROSSHAIR));
        EXPECT_FALSE(s.dlg.IsDlgButtonChecked(IDC_CROSSHAIR));
        s.Run(button);
        EXPECT_TRUE(s.dlg.IsControlVisible(IDC_CROSSHAIR));
        EXPECT_TRUE(s.dlg.IsDlgButtonChecked(IDC_CROSSHAIR));
    }
}

TEST(GameModes, TrainingTickRandomisesCurrentFigureAndShowsIt) {
    GameSession s;
    s.Run({"type 1047 2", "type 1046 2", "click 4"});
    EditFigure(s.dlg, 2, [](Figure& f) {
        f.left = 400;
        f.top = 200;
        f.showNumbers = 1;
        f.rotation = 45;
    });
    const Figure& second = *s.dlg.Figures().At(2);
    const Figure first = *s.dlg.Figures().At(1);

    // Home is worked out with the label flags the figure had, so the labels' margin goes only
    // with the next tick.
    s.Run("tick 1212");
    EXPECT_EQ(second.left, 270);
    EXPECT_EQ(second.top, 40);
    EXPECT_EQ(second.showNumbers, 0);
    s.Run("tick 1212");
    EXPECT_EQ(second.left, 240);
    EXPECT_EQ(second.top, 10);
    EXPECT_EQ(second.rotation, 45);
    EXPECT_EQ(s.dlg.GetDlgItemInt(IDC_ROTATE_SPEED), second.rotateSpeed);
    EXPECT_EQ(s.dlg.GetDlgItemInt(IDC_COLOR_CHANGE_SPEED), second.colorChangeSpeed);
    EXPECT_EQ(s.dlg.GetDlgItemInt(IDC_VIS_SPEED), second.visSpeed);
    EXPECT_FALSE(s.dlg.IsDlgButtonChecked(IDC_NUMBERS));
    EXPECT_EQ(s.dlg.Game().trainingBusy, 0);
    EXPECT_EQ(std::memcmp(&first, s.dlg.Figures().At(1), sizeof(Figure)), 0);
}

TEST(GameModes, TrainingTickWithoutCurrentFigureLeavesPanel) {
    GameSession s;
    s.Run("click 4");
    s.dlg.ReplaceFigures({});
    const std::vector<win::Control> before = s.dlg.Controls();
    s.host.repaints.clear();
    s.Run("tick 1212");
    EXPECT_EQ(s.dlg.Game().trainingBusy, 0);
    EXPECT_TRUE(s.host.repaints.empty());
    ASSERT_EQ(s.dlg.Controls().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const win::Control& now = s.dlg.Controls()[i];
        EXPECT_EQ(now.text, before[i].text) << now.id;
        EXPECT_EQ(now.checked, before[i].checked) << now.id;
        EXPECT_EQ(now.visible, before[i].visible) << now.id;
    }
}

}  // namespace
