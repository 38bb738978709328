// The figure kind: the checked kind radio decides the current figure's kind and which panel
// controls are offered for it.

#include "app/NovastarDlg.h"
#include "resources/resource.h"

using namespace res;

void CNovastarDlg::OnBnClickedKind() { ApplyFigureKind(); }

void CNovastarDlg::ShowKindControls(bool novastar, bool beHereNow, bool evoligram, bool pentacle) {
    for (int id : {IDC_VIS_SPEED, IDC_VIS_SPEED_LABEL, IDC_VIS_SPEED_SPIN, IDC_ACCURACY_GAME,
                   IDC_FORCE_TRAINING, IDC_TRIANGLE, IDC_HEXAGRAM})
        ShowControl(id, novastar);
    ShowControl(IDC_TWELVE, beHereNow);
    for (int id : {IDC_TWO, IDC_THREE, IDC_FOUR}) ShowControl(id, evoligram);
    ShowControl(IDC_STAR, pentacle);
}

void CNovastarDlg::ApplyFigureKind() {
    Figure* f = CurrentFigure();
    if (!f) return;

    const bool novastar = IsDlgButtonChecked(IDC_NOVASTAR);
    const bool beHereNow = !novastar && IsDlgButtonChecked(IDC_BE_HERE_NOW);
    const bool evoligram = !novastar && !beHereNow && IsDlgButtonChecked(IDC_EVOLIGRAM);
    const bool pentacle = !novastar && !beHereNow && !evoligram;
    f->kindNovastar = novastar;
    f->kindBeHereNow = beHereNow;
    f->kindEvoligram = evoligram;
    f->kindPentacle = pentacle;

    ShowKindControls(novastar, beHereNow, evoligram, pentacle);
    if (novastar) {
        if (f->diatonic == 0) {
            ShowControl(IDC_NUMBERS, true);
            ShowControl(IDC_NOTES, true);
        }
    } else {
        ShowControl(IDC_NUMBERS, false);
        ShowControl(IDC_NOTES, false);
    }
    for (int id : {IDC_CROSSHAIR, IDC_JEDI_GROUP, IDC_LAW_OF_THREE, IDC_LAW_OF_OCTAVES, IDC_PROMPT})
        ShowControl(id, false);

    // The write runs the Visualization Speed handler on this figure: visSpeed 0, and the
    // visualization back to its start unless a training tick is busy.
    SetDlgItemText(IDC_VIS_SPEED, "0");

    // The handler above repaints, and a figure is looked up afresh after every nested write.
    f = CurrentFigure();
    if (f && !novastar) {
        CheckDlgButton(IDC_NUMBERS, false);
        CheckDlgButton(IDC_NOTES, false);
        f->showNumbers = 0;
        f->showNotes = 0;
    }
    if (f && pentacle) {
        FigureOrigin origin = OriginFor(m_controlsHidden != 0);
        f->left = origin.x;
        f->top = origin.y;
    }

    StopGames();
    RepaintWindow();
}
