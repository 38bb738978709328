// Undo and redo: each user input that changes a figure's settings, the set's size or the current
// figure, Default, the Randomizer and opening a file is one step. Typing into one field of one
// figure, or stepping it with its arrows, joins into one step. A step keeps the set word for
// word and the panel's texts; putting one back ends a game first and leaves the timers and the
// random generator alone.

#include <algorithm>
#include <iterator>

#include "app/NovastarDlg.h"
#include "panel/PanelTable.h"
#include "resources/resource.h"
#include "win/Translatable.h"

using namespace res;

namespace {

// The panel's texts a state keeps: Number and "of" first, then the figure's edits.
std::vector<int> PanelTextIds() {
    std::vector<int> ids{IDC_NUMBER, IDC_FIGURE_COUNT};
    for (const PanelEdit& edit : kPanelEdits) ids.push_back(edit.editId);
    return ids;
}

// Radios a kind click unchecks with its group although no figure keeps them: the game's sequence.
constexpr int kSequenceRadios[] = {IDC_LAW_OF_THREE, IDC_LAW_OF_OCTAVES};

struct StepField {
    int controlId;  // an edit or its up-down
    int editId;
    const char* name;
};

// The fields whose typing and arrows are steps; the check boxes, kind radios and buttons take
// their captions as names.
constexpr StepField kStepFields[] = {
    {IDC_NUMBER, IDC_NUMBER, TRANSLATABLE("Window", "Number")},
    {IDC_NUMBER_SPIN, IDC_NUMBER, TRANSLATABLE("Window", "Number")},
    {IDC_FIGURE_COUNT, IDC_FIGURE_COUNT, TRANSLATABLE("Window", "Figure Count")},
    {IDC_FIGURE_COUNT_SPIN, IDC_FIGURE_COUNT, TRANSLATABLE("Window", "Figure Count")},
    {IDC_CIRCLE_SIZE, IDC_CIRCLE_SIZE, TRANSLATABLE("Window", "Circle Size")},
    {IDC_CIRCLE_SIZE_SPIN, IDC_CIRCLE_SIZE, TRANSLATABLE("Window", "Circle Size")},
    {IDC_PEN_WIDTH, IDC_PEN_WIDTH, TRANSLATABLE("Window", "Pen Width")},
    {IDC_PEN_WIDTH_SPIN, IDC_PEN_WIDTH, TRANSLATABLE("Window", "Pen Width")},
    {IDC_COLOR_CHANGE_SPEED, IDC_COLOR_CHANGE_SPEED, TRANSLATABLE("Window", "Color Change Speed")},
    {IDC_COLOR_CHANGE_SPEED_SPIN, IDC_COLOR_CHANGE_SPEED,
     TRANSLATABLE("Window", "Color Change Speed")},
    {IDC_ROTATE_SPEED, IDC_ROTATE_SPEED, TRANSLATABLE("Window", "Rotate Speed")},
    {IDC_ROTATE_SPEED_SPIN, IDC_ROTATE_SPEED, TRANSLATABLE("Window", "Rotate Speed")},
    {IDC_BOUNCE_SPEED, IDC_BOUNCE_SPEED, TRANSLATABLE("Window", "Bounce Speed")},
    {IDC_BOUNCE_SPEED_SPIN, IDC_BOUNCE_SPEED, TRANSLATABLE("Window", "Bounce Speed")},
    {IDC_VIS_SPEED, IDC_VIS_SPEED, TRANSLATABLE("Window", "Visualization Speed")},
    {IDC_VIS_SPEED_SPIN, IDC_VIS_SPEED, TRANSLATABLE("Window", "Visualization Speed")},
    {IDC_SPIN_SPEED_X, IDC_SPIN_SPEED_X, TRANSLATABLE("Window", "Spin Speed X")},
    {IDC_SPIN_SPEED_X_SPIN, IDC_SPIN_SPEED_X, TRANSLATABLE("Window", "Spin Speed X")},
    {IDC_SPIN_SPEED_Y, IDC_SPIN_SPEED_Y, TRANSLATABLE("Window", "Spin Speed Y")},
    {IDC_SPIN_SPEED_Y_SPIN, IDC_SPIN_SPEED_Y, TRANSLATABLE("Window", "Spin Speed Y")},
};

constexpr int kStepButtons[] = {IDC_NOVASTAR, IDC_BE_HERE_NOW, IDC_EVOLIGRAM,
                                IDC_PENTACLE, IDC_DEFAULT,     IDC_RANDOMIZER};

// A caption as a menu shows it, without its mnemonic marks.
std::string Caption(const win::Control& control) {
    std::string name;
    for (char c : control.text)
        if (c != '&') name += c;
    return name;
}

}  // namespace

SetState CNovastarDlg::CaptureState(const SetState* like) const {
    std::vector<std::string> panel;
    for (int id : PanelTextIds()) panel.push_back(GetDlgItemText(id));
    for (int id : kSequenceRadios) panel.push_back(IsDlgButtonChecked(id) ? "1" : "0");
    return CaptureSet(m_animation.Figures(), std::move(panel), like);
}

void CNovastarDlg::RestoreState(const SetState& state) {
    StopGames();
    const std::vector<int> ids = PanelTextIds();
    m_animation.Figures().Assign(state.Records());
    // Number first, so that the panel shows the figure the state had current.
    RestoreDlgItemText(ids[0], state.panel[0]);
    RestoreDlgItemText(ids[1], state.panel[1]);
    ShowFigureInPanel(false);
    for (std::size_t i = 2; i < ids.size(); ++i) RestoreDlgItemText(ids[i], state.panel[i]);
    for (std::size_t i = 0; i < std::size(kSequenceRadios); ++i)
        CheckDlgButton(kSequenceRadios[i], state.panel[ids.size() + i] == "1");
    if (m_controlsHidden == 0) ShowPanelControls(true);
    RepaintWindow();
}

void CNovastarDlg::OnUserInput(int controlId, const std::function<void()>& deliver) {
    std::string name;
    std::string joinKey;
    for (const StepField& field : kStepFields) {
        if (field.controlId != controlId) continue;
        name = field.name;
        joinKey = std::to_string(field.editId);
        // One figure's field: typing into another figure is another step.
        if (FindPanelEdit(field.editId)) joinKey += " " + GetDlgItemText(IDC_NUMBER);
    }
    const bool isButton = FindPanelCheck(controlId) ||
                          std::find(std::begin(kStepButtons), std::end(kStepButtons), controlId) !=
                              std::end(kStepButtons);
    if (isButton) name = Caption(*FindControl(controlId));
    if (m_recordingStep) {
        deliver();
        return;
    }
    if (name.empty()) {
        // Whatever else the user does ends the typing of a step.
        m_history.Seal();
        deliver();
        return;
    }
    m_recordingStep = true;
    SetState before = CaptureState(m_history.Current());
    deliver();
    m_recordingStep = false;
    RecordStep(name, joinKey, std::move(before));
}

void CNovastarDlg::RecordStep(const std::string& name, const std::string& joinKey,
                              SetState before) {
    SetState after = CaptureState(&before);
    if (after == before) return;
    m_history.Record(name, joinKey, std::move(before), std::move(after));
    SetChanged();
}

void CNovastarDlg::Undo() {
    if (const SetState* state = m_history.Undo()) {
        RestoreState(*state);
        SetChanged();
    }
}

void CNovastarDlg::Redo() {
    if (const SetState* state = m_history.Redo()) {
        RestoreState(*state);
        SetChanged();
    }
}

void CNovastarDlg::SetChanged() {
    SetModified(m_history.Modified());
    m_lastSetDue = true;
    m_setChangedAt = GetHost().TimeOfDay();
    KeepLastSet(false);
}
