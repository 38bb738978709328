// The message map: which handler answers which control notification.

#include "app/NovastarDlg.h"
#include "resources/resource.h"

using namespace res;
using win::Notification;

namespace {

// The table pairs button ids with Clicked and edit-box ids with Changed, and OnCommand compares
// both parts. A row with the wrong code compiles but never matches the notification its control
// sends.
constexpr Notification kClicked = Notification::Clicked;
constexpr Notification kChanged = Notification::Changed;

}  // namespace

// OnCommand searches these rows from the top and runs the first whose id and code both match, so a
// second row for the same pair would never run. Handlers receive no arguments: the four kind
// radios share OnBnClickedKind, which therefore has to learn the choice from the controls' state.
// The header declares the array without a size, so a range-for over it compiles only below this
// definition.
const CNovastarDlg::CommandEntry CNovastarDlg::kCommands[] = {
    {IDC_CIRCLE, kClicked, &CNovastarDlg::OnBnClickedCircle},
    {IDC_TRIANGLE, kClicked, &CNovastarDlg::OnBnClickedTriangle},
    {IDC_HEXAGRAM, kClicked, &CNovastarDlg::OnBnClickedHexagram},
    {IDC_TWELVE, kClicked, &CNovastarDlg::OnBnClickedTwelve},
    {IDC_STAR, kClicked, &CNovastarDlg::OnBnClickedStar},
    {IDC_TWO, kClicked, &CNovastarDlg::OnBnClickedTwo},
    {IDC_THREE, kClicked, &CNovastarDlg::OnBnClickedThree},
    {IDC_FOUR, kClicked, &CNovastarDlg::OnBnClickedFour},
    {IDC_CENTER, kClicked, &CNovastarDlg::OnBnClickedCenter},
    {IDC_WHITE_BACKGROUND, kClicked, &CNovastarDlg::OnBnClickedWhiteBackground},
    {IDC_NUMBERS, kClicked, &CNovastarDlg::OnBnClickedNumbers},
    {IDC_NOTES, kClicked, &CNovastarDlg::OnBnClickedNotes},
    {IDC_DIATONIC, kClicked, &CNovastarDlg::OnBnClickedDiatonic},
    {IDC_CROSSHAIR, kClicked, &CNovastarDlg::OnBnClickedCrosshair},
    {IDC_FIGURE_GROUP, kClicked, &CNovastarDlg::OnBnClickedFigureGroup},
    {IDC_DEFAULT, kClicked, &CNovastarDlg::OnBnClickedDefault},
    {IDC_NOVASTAR, kClicked, &CNovastarDlg::OnBnClickedKind},
    {IDC_BE_HERE_NOW, kClicked, &CNovastarDlg::OnBnClickedKind},
    {IDC_EVOLIGRAM, kClicked, &CNovastarDlg::OnBnClickedKind},
    {IDC_PENTACLE, kClicked, &CNovastarDlg::OnBnClickedKind},
    {IDC_HIDE_CONTROLS, kClicked, &CNovastarDlg::OnBnClickedHideControls},
    {IDC_RANDOMIZER, kClicked, &CNovastarDlg::OnBnClickedRandomizer},
    {IDC_ACCURACY_GAME, kClicked, &CNovastarDlg::OnBnClickedAccuracyGame},
    {IDC_FORCE_TRAINING, kClicked, &CNovastarDlg::OnBnClickedForceTraining},
    {IDC_LAW_OF_THREE, kClicked, &CNovastarDlg::OnBnClickedLawOfThree},
    {IDC_LAW_OF_OCTAVES, kClicked, &CNovastarDlg::OnBnClickedLawOfOctaves},
    {IDC_OPEN, kClicked, &CNovastarDlg::OnBnClickedOpen},
    {IDC_SAVE, kClicked, &CNovastarDlg::OnBnClickedSave},
    {IDC_NUMBER, kChanged, &CNovastarDlg::OnEnChangeNumber},
    {IDC_FIGURE_COUNT, kChanged, &CNovastarDlg::OnEnChangeFigureCount},
    {IDC_CIRCLE_SIZE, kChanged, &CNovastarDlg::OnEnChangeCircleSize},
    {IDC_PEN_WIDTH, kChanged, &CNovastarDlg::OnEnChangePenWidth},
    {IDC_COLOR_CHANGE_SPEED, kChanged, &CNovastarDlg::OnEnChangeColorChangeSpeed},
    {IDC_ROTATE_SPEED, kChanged, &CNovastarDlg::OnEnChangeRotateSpeed},
    {IDC_SPIN_SPEED_X, kChanged, &CNovastarDlg::OnEnChangeSpinSpeedX},
    {IDC_SPIN_SPEED_Y, kChanged, &CNovastarDlg::OnEnChangeSpinSpeedY},
    {IDC_VIS_SPEED, kChanged, &CNovastarDlg::OnEnChangeVisualizationSpeed},
    {IDC_BOUNCE_SPEED, kChanged, &CNovastarDlg::OnEnChangeBounceSpeed},
    {IDC_CORE_SPEED, kChanged, &CNovastarDlg::OnEnChangeCoreSpeed},
};

// The ids here are those of the up-down arrows, not of the edit boxes beside them, whose text
// changes go through kCommands. There is no code column because OnDeltapos carries a single kind
// of notification.
const CNovastarDlg::DeltaposEntry CNovastarDlg::kDeltapos[] = {
    {IDC_NUMBER_SPIN, &CNovastarDlg::OnDeltaposNumber},
    {IDC_FIGURE_COUNT_SPIN, &CNovastarDlg::OnDeltaposFigureCount},
    {IDC_CIRCLE_SIZE_SPIN, &CNovastarDlg::OnDeltaposCircleSize},
    {IDC_PEN_WIDTH_SPIN, &CNovastarDlg::OnDeltaposPenWidth},
    {IDC_COLOR_CHANGE_SPEED_SPIN, &CNovastarDlg::OnDeltaposColorChangeSpeed},
    {IDC_ROTATE_SPEED_SPIN, &CNovastarDlg::OnDeltaposRotateSpeed},
    {IDC_BOUNCE_SPEED_SPIN, &CNovastarDlg::OnDeltaposBounceSpeed},
    {IDC_SPIN_SPEED_X_SPIN, &CNovastarDlg::OnDeltaposSpinSpeedX},
    {IDC_SPIN_SPEED_Y_SPIN, &CNovastarDlg::OnDeltaposSpinSpeedY},
    {IDC_VIS_SPEED_SPIN, &CNovastarDlg::OnDeltaposVisualizationSpeed},
    {IDC_CORE_SPEED_SPIN, &CNovastarDlg::OnDeltaposCoreSpeed},
};

// A notification without a row is dropped silently: IDC_OPEN with Changed matches the id but not
// the code, so the loop runs out and nothing happens. A new control therefore needs its row as
// well as its handler.
void CNovastarDlg::OnCommand(int id, Notification code) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.id == id && entry.code == code) {
            (this->*entry.handler)();
            // Stops at the first match, so one notification runs at most one handler.
            return;
        }
    }
}

// Passes the change by reference, so the handler works on the caller's own structure, and hands
// the handler's result back unchanged.
int CNovastarDlg::OnDeltapos(int id, win::NMUPDOWN& change) {
    for (const DeltaposEntry& entry : kDeltapos)
        if (entry.id == id) return (this->*entry.handler)(change);
    // An arrow without a row gives 0 and leaves the change untouched.
    return 0;
}
