// Scoring of releases during a game: each release is measured against the running step's target,
// reported on top of the report edit, and advances the game.

#include "app/NovastarDlg.h"
#include "games/Report.h"
#include "games/Targets.h"
#include "resources/resource.h"

using namespace res;

namespace {

GameSequence RunningSequence(const GameState& game, bool lawOfThree) {
    if (game.accuracyStep != -1) return GameSequence::Accuracy;
    return lawOfThree ? GameSequence::LawOfThree : GameSequence::LawOfOctaves;
}

}  // namespace

void CNovastarDlg::SetSeriesSink(SeriesSink* sink) {
    m_series.SetSink(sink, [this] {
        const Figure* f = CurrentFigure();
        const auto core = Timers().find(CORE_TIMER_ID);
        const std::int32_t coreMs =
            core == Timers().end() ? 0 : static_cast<std::int32_t>(core->second);
        return SeriesRecorder::Moment{GetHost().InputTimeMs(),
                                      f ? std::optional(DifficultyOf(*f, coreMs)) : std::nullopt};
    });
}

// Puts the total of the series' distances on top of the report; the next series starts empty.
void CNovastarDlg::EndSeries() {
    const float total = SeriesTotal(m_game.releaseErrors);
    SetDlgItemText(IDC_REPORT, SeriesTotalLine(total, GetDlgItemText(IDC_REPORT)));
    m_series.Finish(total);
    m_game.ClearSeries();
}

void CNovastarDlg::OnLButtonUp(unsigned flags, win::Point point) { OnLButtonDblClk(flags, point); }

void CNovastarDlg::OnLButtonDblClk(unsigned, win::Point point) {
    const std::int32_t step = m_game.RunningStep();
    if (step == -1) return;
    // Without a current figure there is nothing to aim at: the release is not scored.
    const Figure* f = CurrentFigure();
    if (!f) return;
    const std::optional<std::int32_t> theta = TargetAngle(step, f->diatonic != 0);
    if (!theta) return;

    // The paint pass's own frame, so the target is scored where it is drawn.
    const FigureFrame frame = ComputeFigureFrame(*f, Origin(), GetWindowRectInClient());
    const ExactPoint target = FigurePointExact(frame, f->rotation, *theta);
    const win::Point offset = ReleaseOffset(point, target);
    const float distance = OffsetDistance(offset);
    m_game.RecordRelease(point, offset);
    SetDlgItemText(IDC_REPORT, StepLine(step, point, distance, GetDlgItemText(IDC_REPORT)));
    m_series.Step(RunningSequence(m_game, IsDlgButtonChecked(IDC_LAW_OF_THREE)), *f,
                  {step, TargetPoint(step), target, point, offset, distance});

    if (m_game.accuracyStep != -1) {
        if (++m_game.accuracyStep == kGameSteps) {
            EndSeries();
            m_game.accuracyStep = 0;
        }
        UpdateAccuracyPrompt();
    } else {
        ++m_game.trainingStep;
        if (IsDlgButtonChecked(IDC_LAW_OF_THREE) && m_game.trainingStep == kHexagramFirstStep) {
            EndSeries();
            m_game.trainingStep = 0;
        }
        if (m_game.trainingStep == kGameSteps) {
            EndSeries();
            m_game.trainingStep = kHexagramFirstStep;
        }
        UpdateTrainingPrompt();
    }
    RepaintWindow();
}
