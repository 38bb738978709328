// The figure kind: the checked kind radio decides the current figure's kind and which panel
// controls are offered for it.

#include "app/NovastarDlg.h"
#include "resources/resource.h"

using namespace res;

void CNovastarDlg::OnBnClickedKind() { ApplyFigureKind(); }

CNovastarDlg::KindChoice CNovastarDlg::CheckedKind() const {
    KindChoice kind{};
    kind.novastar = IsDlgButtonChecked(IDC_NOVASTAR);
    kind.beHereNow = !kind.novastar && IsDlgButtonChecked(IDC_BE_HERE_NOW);
    kind.evoligram = !kind.novastar && !kind.beHereNow && IsDlgButtonChecked(IDC_EVOLIGRAM);
    kind.pentacle = !kind.novastar && !kind.beHereNow && !kind.evoligram;
    return kind;
}

void CNovastarDlg::ShowKindControls(const KindChoice& kind) {
    for (int id : {IDC_VIS_SPEED, IDC_VIS_SPEED_LABEL, IDC_VIS_SPEED_SPIN, IDC_ACCURACY_GAME,
                   IDC_FORCE_TRAINING, IDC_TRIANGLE, IDC_HEXAGRAM})
        ShowControl(id, kind.novastar);
    ShowControl(IDC_TWELVE, kind.beHereNow);
    for (int id : {IDC_TWO, IDC_THREE, IDC_FOUR}) ShowControl(id, kind.evoligram);
    ShowControl(IDC_STAR, kind.pentacle);
}

bool CNovastarDlg::LabelBoxesOffered() const {
    return IsDlgButtonChecked(IDC_NOVASTAR) && !IsDlgButtonChecked(IDC_DIATONIC);
}

void CNovastarDlg::ShowLabelBoxes(bool show) {
    ShowControl(IDC_NUMBERS, show);
    ShowControl(IDC_NOTES, show);
}

void CNovastarDlg::HideGameControls() {
    for (int id : {IDC_CROSSHAIR, IDC_JEDI_GROUP, IDC_LAW_OF_THREE, IDC_LAW_OF_OCTAVES, IDC_PROMPT})
        ShowControl(id, false);
}

// A set that arrives whole (a file, an example, the last set) brings its current figure's kind
// without the kind handler: the panel offers what that kind has, and a game, which only a
// Novastar can play, ends on any other kind. Nothing else of the figure changes.
void CNovastarDlg::ShowControlsOfShownKind() {
    if (m_controlsHidden != 0) return;
    const KindChoice kind = CheckedKind();
    if (!kind.novastar && m_game.RunningStep() != -1) {
        HideGameControls();
        StopGames();
    }
    ShowKindControls(kind);
    ShowLabelBoxes(LabelBoxesOffered());
}

void CNovastarDlg::ApplyFigureKind() {
    Figure* f = CurrentFigure();
    if (!f) return;

    const KindChoice kind = CheckedKind();
    kind.WriteTo(*f);

    ShowKindControls(kind);
    // A diatonic nine-point figure leaves the boxes as they are.
    if (LabelBoxesOffered())
        ShowLabelBoxes(true);
    else if (!kind.novastar)
        ShowLabelBoxes(false);
    HideGameControls();

    // The write runs the Visualization Speed handler on this figure: visSpeed 0, and the
    // visualization back to its start unless a training tick is busy.
    SetDlgItemText(IDC_VIS_SPEED, "0");

    // The handler above repaints, and a figure is looked up afresh after every nested write.
    f = CurrentFigure();
    if (f && !kind.novastar) {
        CheckDlgButton(IDC_NUMBERS, false);
        CheckDlgButton(IDC_NOTES, false);
        f->showNumbers = 0;
        f->showNotes = 0;
    }
    if (f && kind.pentacle) {
        const FigureOrigin origin = Origin();
        f->left = origin.x;
        f->top = origin.y;
    }

    StopGames();
    RepaintWindow();
}
