// The control panel: each setting edits the current figure, Core Speed arms the core timer,
// Default restores the panel and rebuilds the set as one figure.

#include <algorithm>

#include "app/NovastarDlg.h"
#include "model/Arith.h"
#include "panel/PanelTable.h"
#include "resources/resource.h"

using namespace res;

namespace {

// The drawing area begins 10 pixels left of and 15 above the figure origin, clipped at 0.
constexpr std::int32_t kAreaLeftOfOrigin = 10;
constexpr std::int32_t kAreaAboveOrigin = 15;
// The panel ends at this column in dialog units: 230 pixels at the default base units.
constexpr int kPanelWidthUnits = 153;
// Ties the column in dialog units to the pixel constant kDefaultPanelRight, so changing one
// without the other stops the build.
static_assert(win::DialogUnitsToPixelsX(kPanelWidthUnits) == kDefaultPanelRight);

}  // namespace

// ---- The settings of the current figure ----

void CNovastarDlg::OnPanelEditChanged(int editId) {
    // The lookup is dereferenced unchecked, so each id passed here needs a row in the panel table.
    const PanelEdit& edit = *FindPanelEdit(editId);
    Figure* f = CurrentFigure();
    // FindFigure answers null while m_syncingPanel is set, so the writes ShowFigureInPanel makes
    // under its guard do not come back as edits.
    if (!f) return;
    const std::int32_t value = PanelEditValue(edit);
    // The row names the figure's word by member pointer, so one handler serves all these fields.
    // The word is stored before the rule runs.
    f->*edit.word = value;
    switch (edit.rule) {
        case EditRule::Store:
            break;
        case EditRule::ResetWhenZero:
            // While a training tick is busy, a zero is stored but the row's other words keep their
            // values.
            if (value == 0 && m_game.trainingBusy == 0)
                for (FigureWordPtr word : edit.resetWords)
                    if (word) f->*word = 0;
            break;
        case EditRule::Bounce:
            // Speed 0 clears both steps and sends the figure home. The whole window is repainted,
            // and the return skips the smaller redraw at the end.
            if (value == 0) {
                f->bounceStepX = 0;
                f->bounceStepY = 0;
                MoveFigureHome(*f, Origin());
                RepaintWindow();
                return;
            }
            // A figure already moving keeps its direction: going from 3 to 5 leaves the steps
            // alone, while going from 0 to 5 finds them cleared and draws new ones.
            if (f->bounceStepX == 0 || f->bounceStepY == 0) RandomizeBounceSteps(f);
            break;
    }
    RedrawFigureArea();
}

// Only the edit's text is written here; the write runs the edit's change handler, which stores the
// value in the figure. The delta is subtracted, so with a step of 5 and iDelta -1 a field at 25
// becomes 30.
int CNovastarDlg::OnPanelArrow(int upDownId, const win::NMUPDOWN& change) {
    const PanelEdit& edit = *FindPanelEditByUpDown(upDownId);
    SetDlgItemInt(edit.editId,
                  WrapSub(GetDlgItemInt(edit.editId), WrapMul(edit.arrowStep, change.iDelta)));
    return 0;
}

void CNovastarDlg::OnPanelCheckClicked(int checkId) {
    const PanelCheck& check = *FindPanelCheck(checkId);
    Figure* f = CurrentFigure();
    if (!f) return;
    const bool checked = IsDlgButtonChecked(checkId);
    // Read before the switch overwrites the word, because the label rule needs to know whether the
    // flag really changes.
    const bool wasOn = f->*check.word != 0;
    switch (check.rule) {
        case CheckRule::Store:
            f->*check.word = checked;
            RedrawFigureArea();
            break;
        case CheckRule::LabelFlag:
            f->*check.word = checked;
            // A label handler that runs with nothing changed, as TurnLabelsOff can cause, leaves
            // the figure where it is.
            if (wasOn != checked) MoveFigureHome(*f, Origin());
            RepaintWindow();
            break;
        case CheckRule::Diatonic:
            // Off first: a diatonic figure shows no labels.
            if (checked) TurnLabelsOff();
            // Stored before LabelBoxesOffered decides below. That test reads the check boxes and
            // not the figure, so unticking brings the label boxes back only while Novastar is
            // checked.
            f->*check.word = checked;
            if (checked)
                ShowLabelBoxes(false);
            else if (LabelBoxesOffered())
                ShowLabelBoxes(true);
            RedrawFigureArea();
            break;
    }
}

// Setting a check runs no handler, so the two click handlers are called by hand to carry the
// cleared boxes into the figure.
void CNovastarDlg::TurnLabelsOff() {
    CheckDlgButton(IDC_NUMBERS, false);
    CheckDlgButton(IDC_NOTES, false);
    OnBnClickedNumbers();
    OnBnClickedNotes();
}

// Repaints from just outside the figure origin to the client's lower right corner. An origin at
// 240, 12 gives an area starting at 230, 0, since 12 - 15 is clipped.
void CNovastarDlg::RedrawFigureArea() {
    if (!CurrentFigure()) return;
    const win::Rect client = GetClientRect();
    const FigureOrigin origin = Origin();
    RedrawWindow({std::max(origin.x - kAreaLeftOfOrigin, 0),
                  std::max(origin.y - kAreaAboveOrigin, 0), client.right, client.bottom});
}

// With the controls hidden the drawing takes the whole client area; otherwise it starts at the
// panel's right edge.
win::Rect CNovastarDlg::DrawingArea() const {
    const win::Rect client = GetClientRect();
    return m_controlsHidden ? client : win::Rect{PanelRight(), 0, client.right, client.bottom};
}

// Uses this window's own base units, so the edge follows the dialog's font, and adds the overlap
// the host reports.
int CNovastarDlg::PanelRight() const {
    return win::DialogUnitsToPixelsX(kPanelWidthUnits, Units()) + GetHost().PanelOverlap(*this);
}

FigureOrigin CNovastarDlg::Origin() const { return OriginFor(m_controlsHidden != 0, PanelRight()); }

// ---- Check boxes ----

void CNovastarDlg::OnBnClickedCircle() { OnPanelCheckClicked(IDC_CIRCLE); }
void CNovastarDlg::OnBnClickedTriangle() { OnPanelCheckClicked(IDC_TRIANGLE); }
void CNovastarDlg::OnBnClickedHexagram() { OnPanelCheckClicked(IDC_HEXAGRAM); }
void CNovastarDlg::OnBnClickedTwelve() { OnPanelCheckClicked(IDC_TWELVE); }
void CNovastarDlg::OnBnClickedStar() { OnPanelCheckClicked(IDC_STAR); }
void CNovastarDlg::OnBnClickedTwo() { OnPanelCheckClicked(IDC_TWO); }
void CNovastarDlg::OnBnClickedThree() { OnPanelCheckClicked(IDC_THREE); }
void CNovastarDlg::OnBnClickedFour() { OnPanelCheckClicked(IDC_FOUR); }
void CNovastarDlg::OnBnClickedCenter() { OnPanelCheckClicked(IDC_CENTER); }
void CNovastarDlg::OnBnClickedWhiteBackground() { OnPanelCheckClicked(IDC_WHITE_BACKGROUND); }
void CNovastarDlg::OnBnClickedNumbers() { OnPanelCheckClicked(IDC_NUMBERS); }
void CNovastarDlg::OnBnClickedNotes() { OnPanelCheckClicked(IDC_NOTES); }
void CNovastarDlg::OnBnClickedDiatonic() { OnPanelCheckClicked(IDC_DIATONIC); }
// Writes nothing to the figure: the panel is filled again from it, with the guard set so that no
// edit handler finds a figure.
void CNovastarDlg::OnBnClickedCrosshair() { ShowFigureInPanel(false); }
void CNovastarDlg::OnBnClickedFigureGroup() {}

// ---- Edits ----

void CNovastarDlg::OnEnChangeCircleSize() { OnPanelEditChanged(IDC_CIRCLE_SIZE); }
void CNovastarDlg::OnEnChangePenWidth() { OnPanelEditChanged(IDC_PEN_WIDTH); }
void CNovastarDlg::OnEnChangeColorChangeSpeed() { OnPanelEditChanged(IDC_COLOR_CHANGE_SPEED); }
void CNovastarDlg::OnEnChangeRotateSpeed() { OnPanelEditChanged(IDC_ROTATE_SPEED); }
void CNovastarDlg::OnEnChangeSpinSpeedX() { OnPanelEditChanged(IDC_SPIN_SPEED_X); }
void CNovastarDlg::OnEnChangeSpinSpeedY() { OnPanelEditChanged(IDC_SPIN_SPEED_Y); }
void CNovastarDlg::OnEnChangeVisualizationSpeed() { OnPanelEditChanged(IDC_VIS_SPEED); }
void CNovastarDlg::OnEnChangeBounceSpeed() { OnPanelEditChanged(IDC_BOUNCE_SPEED); }

void CNovastarDlg::OnEnChangeCoreSpeed() {
    // While paused, a new value just waits in the edit. ArmCoreTimer reads the edit whenever it is
    // called, so a later arming uses it.
    if (!m_animationPaused) ArmCoreTimer();
}

void CNovastarDlg::ArmCoreTimer() {
    // The sign is dropped, so -25 gives a period of 25 ms. SatAbs also covers the lowest int,
    // whose magnitude does not fit in an int.
    SetTimer(CORE_TIMER_ID, static_cast<unsigned>(SatAbs(GetDlgItemInt(IDC_CORE_SPEED))));
}

// ---- Up-down arrows ----

int CNovastarDlg::OnDeltaposCircleSize(win::NMUPDOWN& c) {
    return OnPanelArrow(IDC_CIRCLE_SIZE_SPIN, c);
}
int CNovastarDlg::OnDeltaposPenWidth(win::NMUPDOWN& c) {
    return OnPanelArrow(IDC_PEN_WIDTH_SPIN, c);
}
int CNovastarDlg::OnDeltaposColorChangeSpeed(win::NMUPDOWN& c) {
    return OnPanelArrow(IDC_COLOR_CHANGE_SPEED_SPIN, c);
}
int CNovastarDlg::OnDeltaposRotateSpeed(win::NMUPDOWN& c) {
    return OnPanelArrow(IDC_ROTATE_SPEED_SPIN, c);
}
int CNovastarDlg::OnDeltaposBounceSpeed(win::NMUPDOWN& c) {
    return OnPanelArrow(IDC_BOUNCE_SPEED_SPIN, c);
}
int CNovastarDlg::OnDeltaposSpinSpeedX(win::NMUPDOWN& c) {
    return OnPanelArrow(IDC_SPIN_SPEED_X_SPIN, c);
}
int CNovastarDlg::OnDeltaposSpinSpeedY(win::NMUPDOWN& c) {
    return OnPanelArrow(IDC_SPIN_SPEED_Y_SPIN, c);
}
int CNovastarDlg::OnDeltaposVisualizationSpeed(win::NMUPDOWN& c) {
    return OnPanelArrow(IDC_VIS_SPEED_SPIN, c);
}
int CNovastarDlg::OnDeltaposCoreSpeed(win::NMUPDOWN& c) {
    static constexpr int kCoreSpeedStep = 5;
    // Nothing is clamped: 0 with iDelta 1 becomes -5, which ArmCoreTimer takes as 5.
    SetDlgItemInt(IDC_CORE_SPEED,
                  WrapSub(GetDlgItemInt(IDC_CORE_SPEED), WrapMul(kCoreSpeedStep, c.iDelta)));
    return 0;
}

// ---- Default ----

void CNovastarDlg::OnBnClickedDefault() {
    // Number comes before the figure count, so the current figure is already the first when the
    // count of 1 removes the others.
    static constexpr struct {
        int id;
        const char* text;
    } kDefaultTexts[] = {
        {IDC_NUMBER, "1"},       {IDC_FIGURE_COUNT, "1"},
        {IDC_CORE_SPEED, "25"},  {IDC_COLOR_CHANGE_SPEED, "0"},
        {IDC_ROTATE_SPEED, "0"}, {IDC_CIRCLE_SIZE, "150"},
        {IDC_VIS_SPEED, "0"},    {IDC_BOUNCE_SPEED, "0"},
        {IDC_PEN_WIDTH, "1"},    {IDC_SPIN_SPEED_X, "0"},
        {IDC_SPIN_SPEED_Y, "0"},
    };
    for (const auto& d : kDefaultTexts) SetDlgItemText(d.id, d.text);

    // These writes run no handler; the checks reach the figure through InitFigureFromPanel below.
    // The kind radios are left alone, so the figure keeps the kind now checked.
    for (int id : {IDC_CIRCLE, IDC_TRIANGLE, IDC_HEXAGRAM, IDC_TWELVE, IDC_STAR, IDC_TWO, IDC_THREE,
                   IDC_FOUR})
        CheckDlgButton(id, true);
    for (int id : {IDC_NUMBERS, IDC_NOTES, IDC_CENTER, IDC_DIATONIC}) CheckDlgButton(id, false);

    // Rebuilds the figure whole, so words without a panel field are reset too. ApplyFigureKind
    // must follow, as it adjusts the new figure to its kind and stops any game.
    InitFigureFromPanel(GetDlgItemInt(IDC_NUMBER));
    ApplyFigureKind();
    RepaintWindow();
}
