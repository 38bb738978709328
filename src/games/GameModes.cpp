// The two games' states, prompts and start and stop.

#include "app/NovastarDlg.h"
#include "resources/resource.h"

using namespace res;

// The Accuracy Game takes precedence, so the result is -1 only when both games are off, which
// OnLButtonDblClk takes as nothing to score.
std::int32_t CNovastarDlg::RunningGameStep() const {
    return m_accuracyStep != -1 ? m_accuracyStep : m_trainingStep;
}

void CNovastarDlg::StopGames() {
    // Both steps must be -1 before the prompt updates below, since each of them hides the prompt
    // only when its own game is off.
    m_accuracyStep = -1;
    m_trainingStep = -1;
    SetDlgItemText(IDC_FORCE_TRAINING, "Force Training");
    SetDlgItemText(IDC_ACCURACY_GAME, "Accuracy Game");
    KillTimer(TRAINING_TIMER_ID);
    UpdateAccuracyPrompt();
    UpdateTrainingPrompt();
}

void CNovastarDlg::UpdateAccuracyPrompt() {
    if (m_accuracyStep == -1) ShowControl(IDC_PROMPT, false);
}

void CNovastarDlg::UpdateTrainingPrompt() {
    if (m_trainingStep == -1) {
        ShowControl(IDC_PROMPT, false);
        KillTimer(TRAINING_TIMER_ID);
    }
}

void CNovastarDlg::OnBnClickedAccuracyGame() {}
void CNovastarDlg::OnBnClickedForceTraining() {}
void CNovastarDlg::OnBnClickedLawOfThree() {}
void CNovastarDlg::OnBnClickedLawOfOctaves() {}
void CNovastarDlg::TrainingTick() {}
