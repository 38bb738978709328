// The two games' states, prompts, start and stop, and the Force Training tick.

#include "app/NovastarDlg.h"
#include "games/Targets.h"
#include "resources/resource.h"
#include "win/Translatable.h"

using namespace res;

namespace {

// The "Jedi Training" group and its two radios, shown only while Force Training runs.
void ShowTrainingRadios(CNovastarDlg& dlg, bool show) {
    for (int id : {IDC_JEDI_GROUP, IDC_LAW_OF_THREE, IDC_LAW_OF_OCTAVES}) dlg.ShowControl(id, show);
}

}  // namespace

// A Law radio restarts the Force Training sequence at its first step and drops the series.
void CNovastarDlg::RestartTrainingSequence(std::int32_t firstStep) {
    m_series.Stop();
    m_game.trainingStep = firstStep;
    m_game.ClearSeries();
    UpdateTrainingPrompt();
    RedrawFigureArea();
}

void CNovastarDlg::StopGames() {
    m_series.Stop();
    m_game.accuracyStep = -1;
    m_game.trainingStep = -1;
    UpdateGameCaptions();
    KillTimer(TRAINING_TIMER_ID);
    UpdateAccuracyPrompt();
    UpdateTrainingPrompt();
}

// Each game's button offers to stop it while it runs and to start it otherwise.
void CNovastarDlg::UpdateGameCaptions() {
    SetDlgItemText(IDC_FORCE_TRAINING, m_game.trainingStep != -1
                                           ? TRANSLATABLE("Window", "Stop Training")
                                           : TRANSLATABLE("Window", "Force Training"));
    SetDlgItemText(IDC_ACCURACY_GAME, m_game.accuracyStep != -1
                                          ? TRANSLATABLE("Window", "Stop Game")
                                          : TRANSLATABLE("Window", "Accuracy Game"));
}

void CNovastarDlg::UpdateAccuracyPrompt() {
    if (m_game.accuracyStep == -1) {
        ShowControl(IDC_PROMPT, false);
    } else if (const char* prompt = AccuracyPrompt(m_game.accuracyStep)) {
        ShowControl(IDC_PROMPT, true);
        SetDlgItemText(IDC_PROMPT, prompt);
    }
}

void CNovastarDlg::UpdateTrainingPrompt() {
    if (m_game.trainingStep == -1) {
        ShowControl(IDC_PROMPT, false);
        KillTimer(TRAINING_TIMER_ID);
    } else if (const char* prompt = TrainingPrompt(m_game.trainingStep)) {
        ShowControl(IDC_PROMPT, true);
        SetDlgItemText(IDC_PROMPT, prompt);
    }
}

void CNovastarDlg::OnBnClickedAccuracyGame() {
    m_series.Stop();
    m_game.trainingStep = -1;
    const bool start = m_game.accuracyStep == -1;
    m_game.accuracyStep = start ? 0 : -1;
    m_game.ClearSeries();
    // The prompt of the game left running is shown last.
    UpdateTrainingPrompt();
    UpdateAccuracyPrompt();
    if (start) CheckDlgButton(IDC_CROSSHAIR, true);
    ShowControl(IDC_CROSSHAIR, start);
    UpdateGameCaptions();
    ShowTrainingRadios(*this, false);
    RepaintWindow();
}

void CNovastarDlg::OnBnClickedForceTraining() {
    m_series.Stop();
    if (m_game.trainingStep != -1) {
        StopGames();
        m_game.ClearSeries();
        ShowControl(IDC_CROSSHAIR, false);
        ShowTrainingRadios(*this, false);
        // No repaint: the markers go with the next one.
        return;
    }
    m_game.trainingStep = 0;
    m_game.trainingBusy = 1;
    m_game.ClearSeries();
    ShowControl(IDC_CROSSHAIR, true);
    CheckDlgButton(IDC_CROSSHAIR, true);
    ShowTrainingRadios(*this, true);
    CheckRadioButton(IDC_LAW_OF_THREE, IDC_LAW_OF_OCTAVES, IDC_LAW_OF_THREE);
    m_game.accuracyStep = -1;
    UpdateAccuracyPrompt();
    UpdateTrainingPrompt();
    UpdateGameCaptions();
    SetTimer(TRAINING_TIMER_ID, TRAINING_TIMER_PERIOD_MS);
    m_game.trainingBusy = 0;
}

void CNovastarDlg::OnBnClickedLawOfThree() { RestartTrainingSequence(0); }

void CNovastarDlg::OnBnClickedLawOfOctaves() { RestartTrainingSequence(kHexagramFirstStep); }

// Keeps the target moving unpredictably: the current figure goes home with new random speeds ten
// times a second. The busy flag keeps the speed handlers from treating a zero speed as a reset.
void CNovastarDlg::TrainingTick() {
    m_game.trainingBusy = 1;
    RandomizeFigure(GetDlgItemInt(IDC_NUMBER), true);
    if (CurrentFigure()) {
        ShowFigureInPanel(false);
        RedrawFigureArea();
    }
    m_game.trainingBusy = 0;
}
