// Scoring of releases during a game: each release is measured against the running step's target,
// reported on top of the report edit, and advances the game.

#include "app/NovastarDlg.h"
#include "games/Report.h"
#include "games/Targets.h"
#include "resources/resource.h"

using namespace res;

namespace {

// Puts the total of the series' distances on top of the report.
void ReportSeriesTotal(CNovastarDlg& dlg) {
    dlg.SetDlgItemText(IDC_REPORT, SeriesTotalLine(SeriesTotal(dlg.m_releaseErrors),
                                                   dlg.GetDlgItemText(IDC_REPORT)));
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
    const win::Point offset = ReleaseOffset(point, FigurePointExact(frame, f->rotation, *theta));
    m_releasePoints.push_back(point);
    m_releaseErrors.push_back(offset);
    SetDlgItemText(IDC_REPORT,
                   StepLine(step, point, OffsetDistance(offset), GetDlgItemText(IDC_REPORT)));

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
