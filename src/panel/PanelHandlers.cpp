// The control panel: each setting edits the current figure, Core Speed arms the core timer,
// Default restores the panel and rebuilds the set as one figure.

#include "app/NovastarDlg.h"
#include "model/Arith.h"
#include "resources/resource.h"

using namespace res;

namespace {

// Equals kDefaultPanelRight, so the default home column, 240, lies 10 pixels inside the area
// redrawn.
constexpr std::int32_t kPanelRight = 230;  // the panel lies left of this column

}  // namespace

// ---- Shared steps ----

void CNovastarDlg::SetCurrentFigureWord(std::int32_t Figure::*word, std::int32_t value) {
    // Without a current figure, as during a panel sync, nothing is stored or redrawn. The value is
    // not checked here, so callers convert it first.
    Figure* f = CurrentFigure();
    if (!f) return;
    f->*word = value;
    RedrawFigureArea();
}

// Stores a speed, and on 0 also returns what that speed drives to its start, so a stopped figure
// is not left half turned. With spinAngleX at 40, a speed of 0 sets it to 0, while a speed of 3
// leaves it at 40.
void CNovastarDlg::SetSpeedWithReset(std::int32_t Figure::*speed, std::int32_t value) {
    Figure* f = CurrentFigure();
    if (!f) return;
    f->*speed = value;
    // While m_trainingBusy is set, a speed of 0 stops the motion but keeps the angle or stage
    // reached.
    if (value == 0 && m_trainingBusy == 0) {
        if (speed == &Figure::rotateSpeed) f->rotation = 0;
        if (speed == &Figure::spinSpeedX) f->spinAngleX = 0;
        if (speed == &Figure::spinSpeedY) f->spinAngleY = 0;
        if (speed == &Figure::visSpeed) {
            f->visStage = 0;
            f->visPhase = 0;
        }
    }
    RedrawFigureArea();
}

// The delta is subtracted, so a negative one raises the value: 150 with step 25 and iDelta -1
// becomes 175. Only the field is written; its change handler carries the number into the figure.
// No limits are applied here.
int CNovastarDlg::StepEdit(int editId, int step, const win::NMUPDOWN& change) {
    SetDlgItemInt(editId, WrapSub(GetDlgItemInt(editId), WrapMul(step, change.iDelta)));
    return 0;
}

// Redraws only where figures appear: right of the panel, or below the top 35 rows when the
// controls are hidden.
void CNovastarDlg::RedrawFigureArea() {
    if (!CurrentFigure()) return;
    win::Rect client = GetClientRect();
    win::Rect area = m_controlsHidden ? win::Rect{0, 35, client.right, client.bottom}
                                      : win::Rect{kPanelRight, 0, client.right, client.bottom};
    RedrawWindow(area);
}

// Unlike the area RedrawFigureArea uses, this includes the top 35 rows when the controls are
// hidden.
win::Rect CNovastarDlg::DrawingArea() const {
    const win::Rect client = GetClientRect();
    return m_controlsHidden ? client : win::Rect{kPanelRight, 0, client.right, client.bottom};
}

// ---- Check boxes ----

void CNovastarDlg::OnBnClickedCircle() {
    SetCurrentFigureWord(&Figure::showCircle, IsDlgButtonChecked(IDC_CIRCLE));
}
void CNovastarDlg::OnBnClickedTriangle() {
    SetCurrentFigureWord(&Figure::showTriangle, IsDlgButtonChecked(IDC_TRIANGLE));
}
void CNovastarDlg::OnBnClickedHexagram() {
    SetCurrentFigureWord(&Figure::showHexagram, IsDlgButtonChecked(IDC_HEXAGRAM));
}
void CNovastarDlg::OnBnClickedTwelve() {
    SetCurrentFigureWord(&Figure::showTwelve, IsDlgButtonChecked(IDC_TWELVE));
}
void CNovastarDlg::OnBnClickedStar() {
    SetCurrentFigureWord(&Figure::showStar, IsDlgButtonChecked(IDC_STAR));
}
void CNovastarDlg::OnBnClickedTwo() {
    SetCurrentFigureWord(&Figure::showTwo, IsDlgButtonChecked(IDC_TWO));
}
void CNovastarDlg::OnBnClickedThree() {
    SetCurrentFigureWord(&Figure::showThree, IsDlgButtonChecked(IDC_THREE));
}
void CNovastarDlg::OnBnClickedFour() {
    SetCurrentFigureWord(&Figure::showFour, IsDlgButtonChecked(IDC_FOUR));
}
void CNovastarDlg::OnBnClickedCenter() {
    SetCurrentFigureWord(&Figure::centered, IsDlgButtonChecked(IDC_CENTER));
}
void CNovastarDlg::OnBnClickedWhiteBackground() {
    SetCurrentFigureWord(&Figure::whiteBackground, IsDlgButtonChecked(IDC_WHITE_BACKGROUND));
}

// The home position depends on how many label flags are on, 30 pixels each, so the figure moves
// only when the flag really changes. A call that finds it unchanged leaves a figure that has
// wandered where it is.
void CNovastarDlg::OnBnClickedLabelFlag(int checkBoxId, std::int32_t Figure::*flag) {
    Figure* f = CurrentFigure();
    if (!f) return;
    bool checked = IsDlgButtonChecked(checkBoxId);
    bool wasOn = f->*flag != 0;
    f->*flag = checked ? 1 : 0;
    if (wasOn != checked) MoveFigureHome(*f, m_controlsHidden != 0);
    RepaintWindow();
}

void CNovastarDlg::OnBnClickedNumbers() { OnBnClickedLabelFlag(IDC_NUMBERS, &Figure::showNumbers); }

void CNovastarDlg::OnBnClickedNotes() { OnBnClickedLabelFlag(IDC_NOTES, &Figure::showNotes); }

void CNovastarDlg::OnBnClickedDiatonic() {
    Figure* f = CurrentFigure();
    if (!f) return;
    if (IsDlgButtonChecked(IDC_DIATONIC)) {
        // Diatonic excludes both labels. Clearing the boxes alters only the panel, so the two
        // handlers are called to clear the figure's flags too, which sends it home if either was
        // on.
        CheckDlgButton(IDC_NUMBERS, false);
        CheckDlgButton(IDC_NOTES, false);
        OnBnClickedNumbers();
        OnBnClickedNotes();
        f->diatonic = 1;
        ShowControl(IDC_NUMBERS, false);
        ShowControl(IDC_NOTES, false);
    } else {
        f->diatonic = 0;
        // Only this kind offers the two label boxes. ApplyFigureKind keeps the same rule from its
        // side, showing them when diatonic is 0.
        if (IsDlgButtonChecked(IDC_NOVASTAR)) {
            ShowControl(IDC_NUMBERS, true);
            ShowControl(IDC_NOTES, true);
        }
    }
    RedrawFigureArea();
}

// Refills the panel from the current figure, with the guard set so that the writes leave the
// figure as it is.
void CNovastarDlg::OnBnClickedCrosshair() { ShowFigureInPanel(false); }

void CNovastarDlg::OnBnClickedFigureGroup() {}

// ---- Edits ----

void CNovastarDlg::OnEnChangeCircleSize() {
    SetCurrentFigureWord(&Figure::circleSize, GetDlgItemInt(IDC_CIRCLE_SIZE));
}
void CNovastarDlg::OnEnChangePenWidth() {
    // The field keeps what was typed; only the stored word goes through SatAbs.
    SetCurrentFigureWord(&Figure::penWidth, SatAbs(GetDlgItemInt(IDC_PEN_WIDTH)));
}
void CNovastarDlg::OnEnChangeColorChangeSpeed() {
    SetCurrentFigureWord(&Figure::colorChangeSpeed, SatAbs(GetDlgItemInt(IDC_COLOR_CHANGE_SPEED)));
}
void CNovastarDlg::OnEnChangeRotateSpeed() {
    // Stored without SatAbs, as are the spin and visualization speeds, so a minus sign is kept.
    SetSpeedWithReset(&Figure::rotateSpeed, GetDlgItemInt(IDC_ROTATE_SPEED));
}
void CNovastarDlg::OnEnChangeSpinSpeedX() {
    SetSpeedWithReset(&Figure::spinSpeedX, GetDlgItemInt(IDC_SPIN_SPEED_X));
}
void CNovastarDlg::OnEnChangeSpinSpeedY() {
    SetSpeedWithReset(&Figure::spinSpeedY, GetDlgItemInt(IDC_SPIN_SPEED_Y));
}
void CNovastarDlg::OnEnChangeVisualizationSpeed() {
    // ApplyFigureKind writes 0 to this field, so choosing a kind also comes through here and
    // resets the stage and phase.
    SetSpeedWithReset(&Figure::visSpeed, GetDlgItemInt(IDC_VIS_SPEED));
}

// A nonzero speed keeps the figure moving the way it goes; 0 stops it and sends it home.
void CNovastarDlg::OnEnChangeBounceSpeed() {
    Figure* f = CurrentFigure();
    if (!f) return;
    f->bounceSpeed = SatAbs(GetDlgItemInt(IDC_BOUNCE_SPEED));
    if (f->bounceSpeed != 0) {
        // Going from speed 2 to 5 keeps the steps. They are drawn afresh only when one is 0, as
        // after a stop.
        if (f->bounceStepX == 0 || f->bounceStepY == 0) RandomizeBounceSteps(f);
        RedrawFigureArea();
    } else {
        // Zeroed steps are what makes the next nonzero speed draw a new direction.
        f->bounceStepX = 0;
        f->bounceStepY = 0;
        MoveFigureHome(*f, m_controlsHidden != 0);
        RepaintWindow();
    }
}

void CNovastarDlg::OnEnChangeCoreSpeed() {
    // SatAbs comes before the cast, since a typed -25 cast directly would ask for an interval of
    // 4294967271.
    SetTimer(CORE_TIMER_ID, static_cast<unsigned>(SatAbs(GetDlgItemInt(IDC_CORE_SPEED))));
}

// ---- Up-down arrows ----

int CNovastarDlg::OnDeltaposCircleSize(win::NMUPDOWN& c) { return StepEdit(IDC_CIRCLE_SIZE, 25, c); }
int CNovastarDlg::OnDeltaposPenWidth(win::NMUPDOWN& c) { return StepEdit(IDC_PEN_WIDTH, 1, c); }
int CNovastarDlg::OnDeltaposColorChangeSpeed(win::NMUPDOWN& c) {
    return StepEdit(IDC_COLOR_CHANGE_SPEED, 1, c);
}
int CNovastarDlg::OnDeltaposRotateSpeed(win::NMUPDOWN& c) {
    return StepEdit(IDC_ROTATE_SPEED, 1, c);
}
int CNovastarDlg::OnDeltaposBounceSpeed(win::NMUPDOWN& c) {
    return StepEdit(IDC_BOUNCE_SPEED, 1, c);
}
int CNovastarDlg::OnDeltaposSpinSpeedX(win::NMUPDOWN& c) {
    return StepEdit(IDC_SPIN_SPEED_X, 1, c);
}
int CNovastarDlg::OnDeltaposSpinSpeedY(win::NMUPDOWN& c) {
    return StepEdit(IDC_SPIN_SPEED_Y, 1, c);
}
int CNovastarDlg::OnDeltaposVisualizationSpeed(win::NMUPDOWN& c) {
    return StepEdit(IDC_VIS_SPEED, 1, c);
}
// Steps by 5, so from the default 25 one arrow press gives 20 or 30.
int CNovastarDlg::OnDeltaposCoreSpeed(win::NMUPDOWN& c) { return StepEdit(IDC_CORE_SPEED, 5, c); }

// ---- Default ----

void CNovastarDlg::OnBnClickedDefault() {
    static constexpr struct {
        int id;
        const char* text;
    } kDefaultTexts[] = {
        {IDC_NUMBER, "1"},          {IDC_FIGURE_COUNT, "1"}, {IDC_CORE_SPEED, "25"},
        {IDC_COLOR_CHANGE_SPEED, "0"}, {IDC_ROTATE_SPEED, "0"}, {IDC_CIRCLE_SIZE, "150"},
        {IDC_VIS_SPEED, "0"},       {IDC_BOUNCE_SPEED, "0"}, {IDC_PEN_WIDTH, "1"},
        {IDC_SPIN_SPEED_X, "0"},    {IDC_SPIN_SPEED_Y, "0"},
    };
    // The writes run the fields' handlers, so order counts. Number goes to 1 first, which makes
    // the first figure current; the count of 1 then drops the others without having to move
    // Number.
    for (const auto& d : kDefaultTexts) SetDlgItemText(d.id, d.text);

    // The shape boxes of all four kinds are ticked, whichever kind is chosen. The kind radios are
    // not touched, so the kind survives Default.
    for (int id : {IDC_CIRCLE, IDC_TRIANGLE, IDC_HEXAGRAM, IDC_TWELVE, IDC_STAR, IDC_TWO,
                   IDC_THREE, IDC_FOUR})
        CheckDlgButton(id, true);
    for (int id : {IDC_NUMBERS, IDC_NOTES, IDC_CENTER, IDC_DIATONIC}) CheckDlgButton(id, false);

    // Must follow the writes above, because it reads the fields and boxes back. It also resets
    // what they do not show, such as rotation, angles and colors.
    InitFigureFromPanel(GetDlgItemInt(IDC_NUMBER));
    // Brings the offered controls in line with the kind, now that the figure has been rebuilt.
    ApplyFigureKind();
    RepaintWindow();
}
