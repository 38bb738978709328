// The figure set, the current figure and the transfers between the panel and a figure.

#include <algorithm>

#include "app/NovastarDlg.h"
#include "model/Arith.h"
#include "panel/PanelTable.h"
#include "resources/resource.h"

using namespace res;

// Positions count from 1: after an append, Count() is the position of the new figure. Callers must
// handle null, which is the answer to any position while the panel is being filled.
Figure* CNovastarDlg::FindFigure(std::int32_t position) {
    if (m_syncingPanel != 0) return nullptr;
    return m_animation.Figures().At(position);
}

Figure* CNovastarDlg::CurrentFigure() { return FindFigure(GetDlgItemInt(IDC_NUMBER)); }

void CNovastarDlg::ReplaceFigures(const std::vector<Figure>& records) {
    m_animation.Figures().Assign(records);
}

// Fields marked magnitude lose their sign, so -5 is stored as 5; the others keep it.
std::int32_t CNovastarDlg::PanelEditValue(const PanelEdit& edit) const {
    const std::int32_t value = GetDlgItemInt(edit.editId);
    return edit.magnitude ? SatAbs(value) : value;
}

void CNovastarDlg::InitFigureFromPanel(std::int32_t position) {
    Figure* f = FindFigure(position);
    if (!f) return;

    *f = Figure{};
    CheckedKind().WriteTo(*f);
    for (const PanelCheck& check : kPanelChecks)
        f->*check.word = IsDlgButtonChecked(check.checkId) ? 1 : 0;
    for (const PanelEdit& edit : kPanelEdits) f->*edit.word = PanelEditValue(edit);
    MoveFigureHome(*f, Origin());

    // At speed 0 no steps are drawn, which leaves the random sequence untouched; the Bounce rule
    // draws them when a speed is entered.
    if (f->bounceSpeed != 0) RandomizeBounceSteps(f);

    // The colors are fixed here and not read from the panel, so Default also puts a figure back to
    // these.
    f->color0 = 0x0000FF00;
    f->color1 = 0x000000FF;
    f->color2 = 0x00FF0000;
    f->color3 = 0x00FF0000;
    f->color4 = 0x000000FF;
    f->color5 = 0x00FF0000;
    f->color6 = 0x00000000;
}

void CNovastarDlg::ShowFigureInPanel(bool runHandlers) {
    const Figure* f = CurrentFigure();
    if (!f) return;
    // Copy first: with the guard lifted, the handlers the writes run may change the figure.
    const Figure shown = *f;
    // With the guard set, FindFigure answers null to the handlers these writes run, so they cannot
    // store half-loaded values.
    if (!runHandlers) m_syncingPanel = 1;

    // Checks first: setting a check runs no handler, so the edits' handlers see the whole figure.
    for (const PanelCheck& check : kPanelChecks)
        CheckDlgButton(check.checkId, shown.*check.word != 0);
    CheckDlgButton(IDC_NOVASTAR, shown.kindNovastar != 0);
    CheckDlgButton(IDC_BE_HERE_NOW, shown.kindBeHereNow != 0);
    CheckDlgButton(IDC_EVOLIGRAM, shown.kindEvoligram != 0);
    CheckDlgButton(IDC_PENTACLE, shown.kindPentacle != 0);
    for (const PanelEdit& edit : kPanelEdits) SetDlgItemInt(edit.editId, shown.*edit.word);

    // Must be reached on each path past the guard: a return in between would leave every figure
    // lookup answering null.
    m_syncingPanel = 0;
}

// Takes four random numbers in a fixed order: size and sign for X, then for Y. A remainder of 2
// picks 60 over 30 and plus over minus, so 5, 4, 3, 8 give X -60 and Y 30. A step is never 0,
// which the Bounce rule reads as not yet drawn.
void CNovastarDlg::RandomizeBounceSteps(Figure* figure) {
    auto drawStep = [this]() {
        int magnitude = m_animation.Random().rand() % 3 == 2 ? 60 : 30;
        return m_animation.Random().rand() % 3 == 2 ? magnitude : -magnitude;
    };
    figure->bounceStepX = drawStep();
    figure->bounceStepY = drawStep();
}

void CNovastarDlg::OnEnChangeNumber() {
    int number = GetDlgItemInt(IDC_NUMBER);
    int count = GetDlgItemInt(IDC_FIGURE_COUNT);
    if (count <= 0) {
        SetDlgItemInt(IDC_FIGURE_COUNT, 1);
        count = 1;
    }
    if (number <= 0) SetDlgItemInt(IDC_NUMBER, 1);
    // Number 7 of 3 becomes 3. The calls below read the edit again, so they work on the corrected
    // number and not on the local copy.
    if (number > count) SetDlgItemInt(IDC_NUMBER, count);
    ShowFigureInPanel(false);
    // Besides offering the right controls, this stops games and sets the figure's Visualization
    // Speed to 0.
    ApplyFigureKind();
    RepaintWindow();
}

void CNovastarDlg::OnEnChangeFigureCount() {
    int number = GetDlgItemInt(IDC_NUMBER);
    int count = GetDlgItemInt(IDC_FIGURE_COUNT);
    std::uint32_t bound;
    if (count <= 0) {
        SetDlgItemInt(IDC_FIGURE_COUNT, 1);
        bound = 1;
    } else {
        // A count above kMaxFigures limits the set but leaves the typed text as it is.
        bound = std::min(static_cast<std::uint32_t>(count), kMaxFigures);
    }
    // Number is lowered before the set shrinks, so it does not point at a figure about to be
    // removed.
    if (number > 0 && static_cast<std::uint32_t>(number) > bound)
        SetDlgItemInt(IDC_NUMBER, static_cast<int>(bound));
    FigureSet& figures = m_animation.Figures();
    while (figures.Count() < bound) {
        figures.Append();
        // New figures start from the panel's present settings: going from 1 to 3 fills positions 2
        // and 3.
        InitFigureFromPanel(static_cast<std::int32_t>(figures.Count()));
    }
    while (figures.Count() > bound) figures.RemoveLast();
}

int CNovastarDlg::OnDeltaposNumber(win::NMUPDOWN& change) {
    int count = GetDlgItemInt(IDC_FIGURE_COUNT);
    int value = WrapSub(GetDlgItemInt(IDC_NUMBER), change.iDelta);
    if (value > count) value = count;
    // Tested after the upper limit, so a count of 0 still gives 1.
    if (value < 1) value = 1;
    SetDlgItemInt(IDC_NUMBER, value);
    return 0;
}

int CNovastarDlg::OnDeltaposFigureCount(win::NMUPDOWN& change) {
    // Limits the arrows only; a larger count can be typed. An arrow used on 40 brings it to 25 and
    // drops the figures beyond.
    static constexpr int kArrowMaximum = 25;
    int value = WrapSub(GetDlgItemInt(IDC_FIGURE_COUNT), change.iDelta);
    SetDlgItemInt(IDC_FIGURE_COUNT, std::clamp(value, 1, kArrowMaximum));
    return 0;
}
