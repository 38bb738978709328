// The Randomizer: the figure set is replaced by 3 to 12 random figures.

#include "animation/RandomFigure.h"
#include "app/NovastarDlg.h"
#include "model/Arith.h"
#include "resources/resource.h"

using namespace res;

void CNovastarDlg::OnBnClickedRandomizer() {
    // The button is hidden in the compact layout, but Enter still sends its command.
    if (m_controlsHidden != 0) return;

    m_animation.Figures().Clear();
    SetDlgItemInt(IDC_FIGURE_COUNT, 1);  // appends figure 1, built from the panel
    SetDlgItemInt(IDC_NUMBER, 1);        // makes it current and shows it in the panel

    TurnLabelsOff();

    const std::int32_t circleSize = GetDlgItemInt(IDC_CIRCLE_SIZE);
    m_randomSizeBound = circleSize == 0 ? 1 : circleSize;
    RandomizeFigure(1, false);

    const int count = m_animation.Random().rand() % 10 + 3;
    for (int position = 2; position <= count; ++position) {
        SetDlgItemInt(IDC_FIGURE_COUNT, WrapAdd(GetDlgItemInt(IDC_FIGURE_COUNT), 1));
        SetDlgItemInt(IDC_NUMBER, WrapAdd(GetDlgItemInt(IDC_NUMBER), 1));
        RandomizeFigure(position, false);
    }

    // Without the sync guard: the figure edits' handlers run on the last figure and apply their
    // own rules to it (new bounce steps, or home with none).
    ShowFigureInPanel(true);
    ApplyFigureKind();
    RepaintWindow();
}

void CNovastarDlg::RandomizeFigure(std::int32_t position, bool partial) {
    // No figure is found while the panel is being synchronised.
    Figure* f = FindFigure(position);
    if (!f) return;
    RandomizeFigurePartial(*f, m_animation.Random(), IsDlgButtonChecked(IDC_CENTER), Origin());
    if (partial) return;
    RandomizeFigureRest(*f, m_animation.Random(), m_randomSizeBound, Origin());
}
