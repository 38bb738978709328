// Scoring of releases during a game: each release is measured against the running step's target,
// reported on top of the report edit, and advances the game.

#include "app/NovastarDlg.h"
#include "games/Report.h"
#include "games/Targets.h"
#include "resources/resource.h"

using namespace res;

namespace {

// Puts the total of the series' distances on top of the report; the series ends there.
void ReportSeriesTotal(CNovastarDlg& dlg) {
    const float total = SeriesTotal(dlg.m_releaseErrors);
    dlg.SetDlgItemText(IDC_REPORT, SeriesTotalLine(total, dlg.GetDlgItemText(IDC_REPORT)));
    dlg.m_series.Finish(total);
}

GameSequence RunningSequence(const CNovastarDlg& dlg) {
    if (dlg.m_accuracyStep != -1) return GameSequence::Accuracy;
    return dlg.IsDlgButtonChecked(IDC_LAW_OF_THREE) ? GameSequence::LawOfThree
                                                    : GameSequence::LawOfOctaves;
}

}  // namespace

void CNovastarDlg::OnLButtonUp(unsigned flags, win::Point point) {
    OnLButtonDblClk(flags, point);
}

void CNovastarDlg::OnLButtonDblClk(unsigned, win::Point point) {
    const std::int32_t step = RunningGameStep();
    if (step == -1) return;
    // Without a current figure there is nothing to aim at: the release is not scored.
    const Figure* f = CurrentFigure();
    if (!f) return;
    const std::optional<std::int32_t> theta = TargetAngle(step, f->diatonic != 0);
    if (!theta) return;

    // The paint pass's own frame, so the target is scored where it is drawn.
    const FigureFrame frame =
        ComputeFigureFrame(*f, m_controlsHidden != 0, GetWindowRectInClient());
    const ExactPoint target = FigurePointExact(frame, f->rotation, *theta);
    const win::Point offset = ReleaseOffset(point, target);
    const float distance = OffsetDistance(offset);
    m_releasePoints.push_back(point);
    m_releaseErrors.push_back(offset);
    SetDlgItemText(IDC_REPORT, StepLine(step, point, distance, GetDlgItemText(IDC_REPORT)));
    m_series.Step(RunningSequence(*this), *f,
                  {step, TargetPoint(step), target, point, offset, distance});

    if (m_accuracyStep != -1) {
        if (++m_accuracyStep == kGameSteps) {
            ReportSeriesTotal(*this);
            m_accuracyStep = 0;
            m_releaseErrors.clear();
            m_releasePoints.clear();
        }
        UpdateAccuracyPrompt();
    } else {
        ++m_trainingStep;
        if (IsDlgButtonChecked(IDC_LAW_OF_THREE) && m_trainingStep == kHexagramFirstStep) {
            ReportSeriesTotal(*this);
            m_trainingStep = 0;
            m_releasePoints.clear();
            m_releaseErrors.clear();
        }
        if (m_trainingStep == kGameSteps) {
            ReportSeriesTotal(*this);
            m_trainingStep = kHexagramFirstStep;
            m_releasePoints.clear();
            m_releaseErrors.clear();
        }
        UpdateTrainingPrompt();
    }
    RepaintWindow();
}
