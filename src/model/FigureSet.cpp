// The figure set, the current figure and the transfers between the panel and a figure.

#include <algorithm>

#include "app/NovastarDlg.h"
#include "model/Arith.h"
#include "resources/resource.h"

using namespace res;

// Position is 1-based. While m_syncingPanel is set this finds nothing, and that is how handlers
// run by panel writes are kept from changing figures.
Figure* CNovastarDlg::FindFigure(std::int32_t position) {
    if (m_syncingPanel != 0 || m_figures.empty()) return nullptr;
    if (position <= 0 || static_cast<std::uint32_t>(position) > m_figureCount) return nullptr;
    return m_figures[static_cast<std::size_t>(position) - 1].get();
}

// The current figure is whatever the Number field says at this moment, so a write to that field
// can change the answer between two calls.
Figure* CNovastarDlg::CurrentFigure() { return FindFigure(GetDlgItemInt(IDC_NUMBER)); }

// The new figure has all-zero words. Growing the vector moves only the owning pointers, so a
// Figure* found earlier stays valid.
Figure* CNovastarDlg::AppendFigure() {
    m_figures.push_back(std::make_unique<Figure>());
    ++m_figureCount;
    return m_figures.back().get();
}

// The last remaining figure is kept. m_figureCount must change together with the vector, since
// FindFigure checks positions against it.
void CNovastarDlg::RemoveLastFigure() {
    if (m_figureCount < 2) return;
    m_figures.pop_back();
    --m_figureCount;
}

void CNovastarDlg::ClearFigures() {
    m_figures.clear();
    m_figureCount = 0;
}

// Overwrites the whole figure, position and angles included, with what the panel shows. Does
// nothing when FindFigure refuses the position.
void CNovastarDlg::InitFigureFromPanel(std::int32_t position) {
    Figure* f = FindFigure(position);
    if (!f) return;
    auto checked = [this](int id) -> std::int32_t { return IsDlgButtonChecked(id) ? 1 : 0; };

    *f = Figure{};
    CheckedKind().WriteTo(*f);

    f->diatonic = checked(IDC_DIATONIC);
    f->rotation = 0;
    f->showNumbers = checked(IDC_NUMBERS);
    f->showNotes = checked(IDC_NOTES);
    f->centered = checked(IDC_CENTER);
    MoveFigureHome(*f, m_controlsHidden != 0);

    f->circleSize = GetDlgItemInt(IDC_CIRCLE_SIZE);
    // Pen width, color change speed and bounce speed go through SatAbs, as in their own edit
    // handlers; the other numbers are stored as read.
    f->penWidth = SatAbs(GetDlgItemInt(IDC_PEN_WIDTH));
    f->colorChangeSpeed = SatAbs(GetDlgItemInt(IDC_COLOR_CHANGE_SPEED));
    f->rotateSpeed = GetDlgItemInt(IDC_ROTATE_SPEED);
    f->bounceSpeed = SatAbs(GetDlgItemInt(IDC_BOUNCE_SPEED));
    f->visSpeed = GetDlgItemInt(IDC_VIS_SPEED);
    f->spinSpeedX = GetDlgItemInt(IDC_SPIN_SPEED_X);
    f->spinSpeedY = GetDlgItemInt(IDC_SPIN_SPEED_Y);

    f->showCircle = checked(IDC_CIRCLE);
    f->showTwelve = checked(IDC_TWELVE);
    f->showHexagram = checked(IDC_HEXAGRAM);
    f->showTriangle = checked(IDC_TRIANGLE);
    f->showStar = checked(IDC_STAR);
    f->showTwo = checked(IDC_TWO);
    f->showThree = checked(IDC_THREE);
    f->showFour = checked(IDC_FOUR);
    f->whiteBackground = checked(IDC_WHITE_BACKGROUND);

    // The reset above left both steps 0, so a bouncing figure needs a direction drawn here. With
    // speed 0 they stay 0, the same state OnEnChangeBounceSpeed leaves.
    if (f->bounceSpeed != 0) RandomizeBounceSteps(f);

    // In 0x00BBGGRR order this is green; the next ones are red, blue, blue, red, blue and black.
    f->color0 = 0x0000FF00;
    f->color1 = 0x000000FF;
    f->color2 = 0x00FF0000;
    f->color3 = 0x00FF0000;
    f->color4 = 0x000000FF;
    f->color5 = 0x00FF0000;
    f->color6 = 0x00000000;
}

// With runHandlers false, the writes fill the panel and leave the figure alone; with true, the
// edit handlers see a current figure and act on it.
void CNovastarDlg::ShowFigureInPanel(bool runHandlers) {
    const Figure* f = CurrentFigure();
    if (!f) return;
    // Copy first: with the guard lifted, the handlers the writes run may change the figure.
    const Figure shown = *f;
    // Must come after the lookup, because CurrentFigure finds nothing once this is set.
    if (!runHandlers) m_syncingPanel = 1;

    CheckDlgButton(IDC_DIATONIC, shown.diatonic != 0);

    SetDlgItemInt(IDC_CIRCLE_SIZE, shown.circleSize);
    SetDlgItemInt(IDC_PEN_WIDTH, shown.penWidth);
    SetDlgItemInt(IDC_COLOR_CHANGE_SPEED, shown.colorChangeSpeed);
    SetDlgItemInt(IDC_ROTATE_SPEED, shown.rotateSpeed);
    SetDlgItemInt(IDC_BOUNCE_SPEED, shown.bounceSpeed);
    SetDlgItemInt(IDC_VIS_SPEED, shown.visSpeed);
    SetDlgItemInt(IDC_SPIN_SPEED_X, shown.spinSpeedX);
    SetDlgItemInt(IDC_SPIN_SPEED_Y, shown.spinSpeedY);

    CheckDlgButton(IDC_CIRCLE, shown.showCircle != 0);
    CheckDlgButton(IDC_TWELVE, shown.showTwelve != 0);
    CheckDlgButton(IDC_HEXAGRAM, shown.showHexagram != 0);
    CheckDlgButton(IDC_TRIANGLE, shown.showTriangle != 0);
    CheckDlgButton(IDC_STAR, shown.showStar != 0);
    CheckDlgButton(IDC_NUMBERS, shown.showNumbers != 0);
    CheckDlgButton(IDC_NOTES, shown.showNotes != 0);
    CheckDlgButton(IDC_TWO, shown.showTwo != 0);
    CheckDlgButton(IDC_THREE, shown.showThree != 0);
    CheckDlgButton(IDC_FOUR, shown.showFour != 0);
    CheckDlgButton(IDC_CENTER, shown.centered != 0);
    CheckDlgButton(IDC_WHITE_BACKGROUND, shown.whiteBackground != 0);

    CheckDlgButton(IDC_NOVASTAR, shown.kindNovastar != 0);
    CheckDlgButton(IDC_BE_HERE_NOW, shown.kindBeHereNow != 0);
    CheckDlgButton(IDC_EVOLIGRAM, shown.kindEvoligram != 0);
    CheckDlgButton(IDC_PENTACLE, shown.kindPentacle != 0);

    // The lookup succeeded only because this was 0, so 0 is the value to go back to in both modes.
    m_syncingPanel = 0;
}

// Each axis gets 30 or 60 pixels in either direction, never 0. The first draw picks the size and
// the second the sign: 5 and 4 leave remainders 2 and 1, which gives -60.
void CNovastarDlg::RandomizeBounceSteps(Figure* figure) {
    auto drawStep = [this]() {
        int magnitude = m_random.rand() % 3 == 2 ? 60 : 30;
        return m_random.rand() % 3 == 2 ? magnitude : -magnitude;
    };
    figure->bounceStepX = drawStep();
    figure->bounceStepY = drawStep();
}

// Brings Number into 1 ... count, then shows that figure. With a count of 4, 9 becomes 4 and 0
// becomes 1. The count is corrected first because the upper limit depends on it.
void CNovastarDlg::OnEnChangeNumber() {
    int number = GetDlgItemInt(IDC_NUMBER);
    int count = GetDlgItemInt(IDC_FIGURE_COUNT);
    if (count <= 0) {
        SetDlgItemInt(IDC_FIGURE_COUNT, 1);
        count = 1;
    }
    if (number <= 0) SetDlgItemInt(IDC_NUMBER, 1);
    if (number > count) SetDlgItemInt(IDC_NUMBER, count);
    ShowFigureInPanel(false);
    ApplyFigureKind();
    RepaintWindow();
}

// Grows or shrinks the set to the typed count, cut to kMaxFigures: 80 gives 50 figures, 0 gives
// one. New figures take the panel's present settings.
void CNovastarDlg::OnEnChangeFigureCount() {
    int number = GetDlgItemInt(IDC_NUMBER);
    int count = GetDlgItemInt(IDC_FIGURE_COUNT);
    std::uint32_t bound;
    if (count <= 0) {
        SetDlgItemInt(IDC_FIGURE_COUNT, 1);
        bound = 1;
    } else {
        bound = std::min(static_cast<std::uint32_t>(count), kMaxFigures);
    }
    // Number moves back before the set shrinks, so the current figure is one that remains.
    if (number > 0 && static_cast<std::uint32_t>(number) > bound)
        SetDlgItemInt(IDC_NUMBER, static_cast<int>(bound));
    // Appending comes first: it raises m_figureCount, which makes the new last position one that
    // InitFigureFromPanel can find.
    while (m_figureCount < bound) {
        AppendFigure();
        InitFigureFromPanel(static_cast<std::int32_t>(m_figureCount));
    }
    while (m_figureCount > bound) RemoveLastFigure();
}

// The lower limit is applied last, so a count field of 0 or less still yields 1.
int CNovastarDlg::OnDeltaposNumber(win::NMUPDOWN& change) {
    int count = GetDlgItemInt(IDC_FIGURE_COUNT);
    int value = WrapSub(GetDlgItemInt(IDC_NUMBER), change.iDelta);
    if (value > count) value = count;
    if (value < 1) value = 1;
    SetDlgItemInt(IDC_NUMBER, value);
    return 0;
}

// The arrows cover 1 ... 25, while typing reaches kMaxFigures. One arrow step from a typed 40
// lands on 25.
int CNovastarDlg::OnDeltaposFigureCount(win::NMUPDOWN& change) {
    static constexpr int kArrowMaximum = 25;
    int value = WrapSub(GetDlgItemInt(IDC_FIGURE_COUNT), change.iDelta);
    SetDlgItemInt(IDC_FIGURE_COUNT, std::clamp(value, 1, kArrowMaximum));
    return 0;
}
