// "Hide Controls": the compact layout hides the panel and moves the figure origin so the figures
// can use the whole window.

#include "app/NovastarDlg.h"
#include "resources/resource.h"

using namespace res;

namespace {

// The panel's general controls: hidden in the compact layout, shown again in the full one.
constexpr int kGeneralControls[] = {
    IDC_FIGURE_GROUP,
    IDC_OPTIONS_GROUP,
    IDC_NUMBER_LABEL,
    IDC_OF_LABEL,
    IDC_NUMBER,
    IDC_NUMBER_SPIN,
    IDC_FIGURE_COUNT,
    IDC_FIGURE_COUNT_SPIN,
    IDC_CIRCLE_SIZE_LABEL,
    IDC_CIRCLE_SIZE,
    IDC_CIRCLE_SIZE_SPIN,
    IDC_PEN_WIDTH_LABEL,
    IDC_PEN_WIDTH,
    IDC_PEN_WIDTH_SPIN,
    IDC_COLOR_CHANGE_SPEED_LABEL,
    IDC_COLOR_CHANGE_SPEED,
    IDC_COLOR_CHANGE_SPEED_SPIN,
    IDC_ROTATE_SPEED_LABEL,
    IDC_ROTATE_SPEED,
    IDC_ROTATE_SPEED_SPIN,
    IDC_BOUNCE_SPEED_LABEL,
    IDC_BOUNCE_SPEED,
    IDC_BOUNCE_SPEED_SPIN,
    IDC_SPIN_SPEED_LABEL,
    IDC_SPIN_SPEED_X,
    IDC_SPIN_SPEED_X_SPIN,
    IDC_SPIN_SPEED_Y,
    IDC_SPIN_SPEED_Y_SPIN,
    IDC_CORE_SPEED_LABEL,
    IDC_CORE_SPEED,
    IDC_CORE_SPEED_SPIN,
    IDC_CENTER,
    IDC_CIRCLE,
    IDC_DIATONIC,
    IDC_WHITE_BACKGROUND,
    IDC_NOVASTAR,
    IDC_BE_HERE_NOW,
    IDC_EVOLIGRAM,
    IDC_PENTACLE,
    IDC_DEFAULT,
    IDC_RANDOMIZER,
    IDC_QUIT,
    IDC_REPORT,
};

// Controls that only the kind or a running game shows: hidden in the compact layout, and left to
// the kind rules (or left hidden) in the full one.
constexpr int kKindAndGameControls[] = {
    IDC_VIS_SPEED_LABEL, IDC_VIS_SPEED,  IDC_VIS_SPEED_SPIN, IDC_TRIANGLE,       IDC_HEXAGRAM,
    IDC_TWELVE,          IDC_TWO,        IDC_THREE,          IDC_FOUR,           IDC_STAR,
    IDC_NUMBERS,         IDC_NOTES,      IDC_ACCURACY_GAME,  IDC_FORCE_TRAINING, IDC_PROMPT,
    IDC_CROSSHAIR,       IDC_JEDI_GROUP, IDC_LAW_OF_THREE,   IDC_LAW_OF_OCTAVES,
};

}  // namespace

void CNovastarDlg::OnBnClickedHideControls() {
    if (IsDlgButtonChecked(IDC_HIDE_CONTROLS)) {
        m_controlsHidden = 1;
        ShowPanelControls(false);
        StopGames();
    } else {
        m_controlsHidden = 0;
        ShowPanelControls(true);
    }
    PlaceFiguresForLayout();
    RepaintWindow();
}

void CNovastarDlg::ShowPanelControls(bool show) {
    for (int id : kGeneralControls) ShowControl(id, show);
    if (!show) {
        for (int id : kKindAndGameControls) ShowControl(id, false);
        return;
    }
    ShowKindControls(CheckedKind());
    ShowLabelBoxes(LabelBoxesOffered());
}

// The panel's scroll bar came or went: the figures at home follow the origin, and none stays
// left of it, under the scroll bar.
void CNovastarDlg::PanelEdgeMoved(int dx) {
    const FigureOrigin origin = Origin();
    const FigureOrigin before{origin.x - dx, origin.y};
    for (Figure& figure : m_animation.Figures()) {
        Figure home = figure;
        MoveFigureHome(home, before);
        if (figure.left == home.left && figure.top == home.top)
            MoveFigureHome(figure, origin);
        else if (figure.left < origin.x)
            figure.left = origin.x;
    }
    RedrawWindow();
}

void CNovastarDlg::PlaceFiguresForLayout() {
    const FigureOrigin origin = Origin();
    for (Figure& figure : m_animation.Figures()) {
        if (figure.bounceSpeed == 0) MoveFigureHome(figure, origin);
        if (figure.left < origin.x) figure.left = origin.x;
        if (figure.top < origin.y) figure.top = origin.y;
    }
}
