// Starting, stopping and switching the two games; their prompts, controls, timer and repaints.

#include <gtest/gtest.h>

#include <cstring>

#include "commands.h"
#include "games_session.h"

using namespace command;
using namespace res;

namespace {

// The point (600, 300) lies in the figure area, well right of the controls, so a running game
// scores it.
std::vector<std::string> Releases(int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), "release 600 300");
}

// Works on its own copy of first, so a shared list such as kOctaves5 can be extended for one row
// without changing it for the others.
std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// The number at the end of each name is the step reached. Accuracy and the law of three start at
// step 0, so three releases reach step 3. These lists must stay above kTransitions, which copies
// them during static initialisation.
const std::vector<std::string> kAccuracy3 = Then({Click(IDC_ACCURACY_GAME)}, Releases(3));
const std::vector<std::string> kAccuracy9 = Then({Click(IDC_ACCURACY_GAME)}, Releases(9));
const std::vector<std::string> kThree1 = Then({Click(IDC_FORCE_TRAINING)}, Releases(1));
const std::vector<std::string> kThree2 = Then({Click(IDC_FORCE_TRAINING)}, Releases(2));
// The law of octaves starts at step 3, so two releases reach step 5, and the six in kOctaves9
// reach step 9, the last one.
const std::vector<std::string> kOctaves5 =
    Then({Click(IDC_FORCE_TRAINING), Click(IDC_LAW_OF_OCTAVES)}, Releases(2));
const std::vector<std::string> kOctaves9 =
    Then({Click(IDC_FORCE_TRAINING), Click(IDC_LAW_OF_OCTAVES)}, Releases(6));

// Both laws share trainingStep: the law of three uses steps 0 to 2 and the law of octaves steps 3
// to 9. The value alone tells which one is running.
enum class Game { Idle, Accuracy, LawOfThree, LawOfOctaves };

struct Transition {
    const char* name;
    std::vector<std::string> from;  // commands that reach the starting state
    std::string event;
    Game game;  // the state reached
    // The step of whichever game is running, or -1 when idle. The other game's step is expected to
    // be -1 in any case.
    std::int32_t step;
    std::size_t releases;  // entries left in each release list
};

// A release normally adds one to the step and one entry to each list: from kAccuracy3 it gives
// step 4 and 4 entries. On the last step it ends the series instead, so from kAccuracy9 the tenth
// release gives step 0 and empty lists. Starting a game, switching to another and stopping with
// the game's own button also empty the lists.
const Transition kTransitions[] = {
    {"IdleButton3StartsAccuracy", {}, Click(IDC_ACCURACY_GAME), Game::Accuracy, 0, 0},
    {"AccuracyButton3Stops", kAccuracy3, Click(IDC_ACCURACY_GAME), Game::Idle, -1, 0},
    {"IdleButton4StartsLawOfThree", {}, Click(IDC_FORCE_TRAINING), Game::LawOfThree, 0, 0},
    {"AccuracyButton4StartsLawOfThree", kAccuracy3, Click(IDC_FORCE_TRAINING), Game::LawOfThree, 0,
     0},
    {"LawOfThreeButton4Stops", kThree1, Click(IDC_FORCE_TRAINING), Game::Idle, -1, 0},
    {"LawOfOctavesButton4Stops", kOctaves5, Click(IDC_FORCE_TRAINING), Game::Idle, -1, 0},
    {"LawOfThreeButton3StartsAccuracy", kThree1, Click(IDC_ACCURACY_GAME), Game::Accuracy, 0, 0},
    {"LawOfOctavesButton3StartsAccuracy", kOctaves5, Click(IDC_ACCURACY_GAME), Game::Accuracy, 0,
     0},
    {"TrainingAlwaysStartsWithLawOfThree", Then(kOctaves5, {Click(IDC_FORCE_TRAINING)}),
     Click(IDC_FORCE_TRAINING), Game::LawOfThree, 0, 0},
    {"LawOfThreeRadioRestartsLawOfThree", kThree2, Click(IDC_LAW_OF_THREE), Game::LawOfThree, 0, 0},
    {"LawOfOctavesRadio1019GoesToLawOfThree", kOctaves5, Click(IDC_LAW_OF_THREE), Game::LawOfThree,
     0, 0},
    {"LawOfThreeRadio1020GoesToLawOfOctaves", kThree1, Click(IDC_LAW_OF_OCTAVES),
     Game::LawOfOctaves, 3, 0},
    {"LawOfOctavesRadioRestartsLawOfOctaves", kOctaves5, Click(IDC_LAW_OF_OCTAVES),
     Game::LawOfOctaves, 3, 0},
    {"AccuracyReleaseAdvances", kAccuracy3, "release 600 300", Game::Accuracy, 4, 4},
    {"AccuracyStep9ReleaseEndsSeries", kAccuracy9, "release 600 300", Game::Accuracy, 0, 0},
    {"LawOfThreeReleaseAdvances", kThree1, "release 600 300", Game::LawOfThree, 2, 2},
    {"LawOfThreeStep2ReleaseEndsSeries", kThree2, "release 600 300", Game::LawOfThree, 0, 0},
    {"LawOfOctavesReleaseAdvances", kOctaves5, "release 600 300", Game::LawOfOctaves, 6, 3},
    {"LawOfOctavesStep9ReleaseEndsSeries", kOctaves9, "release 600 300", Game::LawOfOctaves, 3, 0},
    // Stops from outside leave the release lists; the next start empties them.
    {"KindRadioEndsAccuracy", kAccuracy3, Click(IDC_NOVASTAR), Game::Idle, -1, 3},
    {"KindRadioEndsTraining", kThree2, Click(IDC_PENTACLE), Game::Idle, -1, 2},
    {"NumberChangeEndsAccuracy", Then({Type(IDC_FIGURE_COUNT, "2")}, kAccuracy3),
     Type(IDC_NUMBER, "2"), Game::Idle, -1, 3},
    {"NumberChangeEndsTraining", Then({Type(IDC_FIGURE_COUNT, "2")}, kOctaves5),
     Type(IDC_NUMBER, "2"), Game::Idle, -1, 2},
    {"CompactLayoutEndsAccuracy", kAccuracy3, Click(IDC_HIDE_CONTROLS), Game::Idle, -1, 3},
    {"CompactLayoutEndsTraining", kOctaves5, Click(IDC_HIDE_CONTROLS), Game::Idle, -1, 2},
};

TEST(GameModes, TransitionTable) {
    for (const Transition& t : kTransitions) {
        SCOPED_TRACE(t.name);
        // A new session for each row, so no step, timer or report text carries over from the row
        // before.
        GameSession s;
        for (const std::string& command : t.from) s.Run(command);
        // Taken after the setup commands, so the lines their releases scored are part of the text
        // that must survive the event.
        const std::string reportBefore = s.Report();
        s.Run(t.event);

        const bool accuracy = t.game == Game::Accuracy;
        const bool training = t.game == Game::LawOfThree || t.game == Game::LawOfOctaves;
        // At most one of the two steps is not negative, so starting one game has to reset the
        // other.
        EXPECT_EQ(s.dlg.Game().accuracyStep, accuracy ? t.step : -1);
        EXPECT_EQ(s.dlg.Game().trainingStep, training ? t.step : -1);
        EXPECT_EQ(s.dlg.Game().releasePoints.size(), t.releases);
        EXPECT_EQ(s.dlg.Game().releaseErrors.size(), t.releases);
        // The timer is looked up with count first because at throws for a missing key. A stopped
        // timer then reads as period 0, so one comparison covers both its presence and its period.
        EXPECT_EQ(
            s.dlg.Timers().count(TRAINING_TIMER_ID) ? s.dlg.Timers().at(TRAINING_TIMER_ID) : 0u,
            training ? TRAINING_TIMER_PERIOD_MS : 0u);
        // Each button doubles as its game's stop button, and its caption has to go back when the
        // other game takes over.
        EXPECT_EQ(s.dlg.GetDlgItemText(IDC_ACCURACY_GAME),
                  accuracy ? "Stop Game" : "Accuracy Game");
        EXPECT_EQ(s.dlg.GetDlgItemText(IDC_FORCE_TRAINING),
                  training ? "Stop Training" : "Force Training");
        EXPECT_EQ(s.dlg.IsControlVisible(IDC_PROMPT), t.game != Game::Idle);
        EXPECT_EQ(s.dlg.IsControlVisible(IDC_CROSSHAIR), t.game != Game::Idle);
        // The law controls belong to training alone, so switching to the accuracy game must hide
        // them while the prompt and the crosshair box stay visible.
        for (int id : {IDC_JEDI_GROUP, IDC_LAW_OF_THREE, IDC_LAW_OF_OCTAVES})
            EXPECT_EQ(s.dlg.IsControlVisible(id), training) << id;
        // The law radios are compared only while training shows them; for the other states the
        // table says nothing about their checks.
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
    // One prompt for each of the steps 0 to 9, in playing order. Point 1 both opens and closes the
    // hexagram, so steps 3 and 9 share their text.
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
    s.Run(Click(IDC_ACCURACY_GAME));
    // The prompt is read before the release, because the release moves the game on and replaces
    // it.
    for (const char* prompt : prompts) {
        EXPECT_EQ(s.Prompt(), prompt);
        s.Run("release 600 300");
    }
    // The tenth release ended the series and the game went on at step 0, so the first prompt is
    // back without a new start.
    EXPECT_EQ(s.Prompt(), prompts[0]);
}

TEST(GameModes, TrainingPromptsNameForcesAndInnerHexgramPoints) {
    const std::string lead = "Force Training: Try to Hold button down and release when on top of ";
    // In step order, which is not the order of the forces' numbers: step 0 asks for the third
    // force, step 1 for the first and step 2 for the second.
    const std::string threeForces[] = {
        lead + "the third force, NITROGEN, the neutralizing principle...",
        lead + "the first force, CARBON, the active principle...",
        lead + "the second force, OXYGEN, the passive principle...",
    };
    // The prompts of steps 3 to 9. Their texts differ from the accuracy game's for the same
    // points, so the two tables cannot be shared.
    const std::string octaves[] = {
        lead + "1 of inner-hexgram", lead + "4 of inner-hexgram", lead + "2 of inner-hexgram",
        lead + "8 of inner-hexgram", lead + "5 of inner-hexgram", lead + "7 of inner-hexgram",
        lead + "1 of inner-hexgram",
    };
    GameSession s;
    s.Run(Click(IDC_FORCE_TRAINING));
    for (const std::string& prompt : threeForces) {
        EXPECT_EQ(s.Prompt(), prompt);
        s.Run("release 600 300");
    }
    // Three releases lead back to step 0 and not on to step 3: the law of octaves is reached only
    // through its radio button.
    EXPECT_EQ(s.Prompt(), threeForces[0]);

    // Training is still running here, so the click moves it from step 0 to step 3 without a
    // restart.
    s.Run(Click(IDC_LAW_OF_OCTAVES));
    for (const std::string& prompt : octaves) {
        EXPECT_EQ(s.Prompt(), prompt);
        s.Run("release 600 300");
    }
    // Seven releases take the law of octaves through steps 3 to 9 and back to 3, not to 0.
    EXPECT_EQ(s.Prompt(), octaves[0]);
}

TEST(GameModes, RepaintsEachHandlerRequests) {
    // The whole client area of the 717 x 640 dialog. The figure area below leaves out the 230
    // pixels on the left.
    const win::Rect whole{0, 0, 717, 640};
    const win::Rect figureArea{230, 0, 717, 640};
    struct Case {
        const char* name;
        std::vector<std::string> from;
        std::string event;
        // The exact requests in order; an empty list means that the event must not ask for any
        // repaint, as with starting or stopping training.
        std::vector<win::Rect> repaints;
    } cases[] = {
        {"StartAccuracy", {}, Click(IDC_ACCURACY_GAME), {whole}},
        {"StopAccuracy", {Click(IDC_ACCURACY_GAME)}, Click(IDC_ACCURACY_GAME), {whole}},
        {"StartTraining", {}, Click(IDC_FORCE_TRAINING), {}},
        {"StopTraining", {Click(IDC_FORCE_TRAINING)}, Click(IDC_FORCE_TRAINING), {}},
        {"LawOfThree", {Click(IDC_FORCE_TRAINING)}, Click(IDC_LAW_OF_THREE), {figureArea}},
        {"LawOfOctaves", {Click(IDC_FORCE_TRAINING)}, Click(IDC_LAW_OF_OCTAVES), {figureArea}},
        {"TrainingTick", {Click(IDC_FORCE_TRAINING)}, Tick(TRAINING_TIMER_ID), {figureArea}},
        {"ScoredRelease", {Click(IDC_ACCURACY_GAME)}, "release 600 300", {whole}},
        {"ReleaseWithoutGame", {}, "release 600 300", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession s;
        for (const std::string& command : c.from) s.Run(command);
        // Drops the requests made by the setup commands, so that only those of the event are
        // compared.
        s.host.repaints.clear();
        s.Run(c.event);
        // Compares the whole list, so a second request for the same area would fail as well as a
        // missing one.
        EXPECT_EQ(s.host.repaints, c.repaints);
    }
}

TEST(GameModes, LawRadioUnchecksKindRadioUntilNextTick) {
    GameSession s;
    s.Run({Click(IDC_FORCE_TRAINING), Click(IDC_LAW_OF_OCTAVES)});
    // Choosing a law leaves the figure's kind without a checked radio, although the figure itself
    // still has one.
    EXPECT_FALSE(s.dlg.IsDlgButtonChecked(IDC_NOVASTAR));
    // The tick shows the current figure in the panel again, which checks its kind. It must not
    // disturb the chosen law or the step while doing so.
    s.Run(Tick(TRAINING_TIMER_ID));
    EXPECT_TRUE(s.dlg.IsDlgButtonChecked(IDC_NOVASTAR));
    EXPECT_TRUE(s.dlg.IsDlgButtonChecked(IDC_LAW_OF_OCTAVES));
    EXPECT_EQ(s.dlg.Game().trainingStep, 3);
    // The tick has to leave trainingBusy at 0 when it returns.
    EXPECT_EQ(s.dlg.Game().trainingBusy, 0);
}

TEST(GameModes, EveryStartChecksCrosshairAgain) {
    for (const std::string& button : {Click(IDC_ACCURACY_GAME), Click(IDC_FORCE_TRAINING)}) {
        SCOPED_TRACE(button);
        GameSession s;
        // The same button starts and then stops the game. The start checks the box, so the click
        // in between unchecks it.
        s.Run({button, Click(IDC_CROSSHAIR), button});
        // Stopping hides the box and leaves its state.
        EXPECT_FALSE(s.dlg.IsControlVisible(IDC_CROSSHAIR));
        EXPECT_FALSE(s.dlg.IsDlgButtonChecked(IDC_CROSSHAIR));
        // The third click is a new start, which must override the unchecked state left from the
        // last game.
        s.Run(button);
        EXPECT_TRUE(s.dlg.IsControlVisible(IDC_CROSSHAIR));
        EXPECT_TRUE(s.dlg.IsDlgButtonChecked(IDC_CROSSHAIR));
    }
}

TEST(GameModes, TrainingTickRandomisesCurrentFigureAndShowsIt) {
    GameSession s;
    // The order matters: figure 2 must exist before it can be selected, and selecting it after the
    // start would end the training.
    s.Run({Type(IDC_FIGURE_COUNT, "2"), Type(IDC_NUMBER, "2"), Click(IDC_FORCE_TRAINING)});
    // Moves the figure away from its home position and gives it labels and a rotation, so that
    // what the tick resets can be told from what it keeps.
    s.EditFig(2, [](Figure& f) {
        f.left = 400;
        f.top = 200;
        f.showNumbers = 1;
        f.rotation = 45;
    });
    // A reference, so it shows the figure's values after each tick, whereas first below is a copy
    // that keeps the values from before the ticks.
    const Figure& second = *s.dlg.Figures().At(2);
    const Figure first = *s.dlg.Figures().At(1);

    // Home is worked out with the label flags the figure had, so the labels' margin goes only
    // with the next tick.
    s.Run(Tick(TRAINING_TIMER_ID));
    // Home without labels is (240, 10). The numbers were still on when this tick worked it out,
    // which adds 30 both ways and gives (270, 40).
    EXPECT_EQ(second.left, 270);
    EXPECT_EQ(second.top, 40);
    EXPECT_EQ(second.showNumbers, 0);
    // The numbers are off by now, so this tick works out home without the margin.
    s.Run(Tick(TRAINING_TIMER_ID));
    EXPECT_EQ(second.left, 240);
    EXPECT_EQ(second.top, 10);
    // The rotation is not among the values the tick changes.
    EXPECT_EQ(second.rotation, 45);
    // The speeds are random, so the panel's fields are compared with the figure itself and not
    // with fixed numbers.
    EXPECT_EQ(s.dlg.GetDlgItemInt(IDC_ROTATE_SPEED), second.rotateSpeed);
    EXPECT_EQ(s.dlg.GetDlgItemInt(IDC_COLOR_CHANGE_SPEED), second.colorChangeSpeed);
    EXPECT_EQ(s.dlg.GetDlgItemInt(IDC_VIS_SPEED), second.visSpeed);
    EXPECT_FALSE(s.dlg.IsDlgButtonChecked(IDC_NUMBERS));
    EXPECT_EQ(s.dlg.Game().trainingBusy, 0);
    // Figure 1 is not the current one, so not a byte of it may change.
    EXPECT_EQ(std::memcmp(&first, s.dlg.Figures().At(1), sizeof(Figure)), 0);
}

TEST(GameModes, TrainingTickWithoutCurrentFigureLeavesPanel) {
    GameSession s;
    s.Run(Click(IDC_FORCE_TRAINING));
    // Takes the figures away while training and its timer are still running, so the next tick
    // finds no current figure.
    s.dlg.ReplaceFigures({});
    // A copy of the controls, so the tick cannot change the values it is compared with.
    const std::vector<win::Control> before = s.dlg.Controls();
    s.host.repaints.clear();
    s.Run(Tick(TRAINING_TIMER_ID));
    // The flag must be 0 on this path too, where the tick has no figure to work on.
    EXPECT_EQ(s.dlg.Game().trainingBusy, 0);
    EXPECT_TRUE(s.host.repaints.empty());
    // Stops the test if the counts differ, since the loop below uses one index for both lists.
    ASSERT_EQ(s.dlg.Controls().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const win::Control& now = s.dlg.Controls()[i];
        EXPECT_EQ(now.text, before[i].text) << now.id;
        EXPECT_EQ(now.checked, before[i].checked) << now.id;
        EXPECT_EQ(now.visible, before[i].visible) << now.id;
    }
}

}  // namespace
