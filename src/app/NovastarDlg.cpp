/*
 * Carries the main window through its life: creation seeds the generator and resets the game
 * steps, initialisation sets up the panel and a first figure, timers are routed to the core or
 * training tick, and destruction ends the series and keeps the set. The panel is prepared before
 * the first figure, because that figure is filled from it.
 */
#include "app/NovastarDlg.h"

#include "app/NovastarApp.h"
#include "resources/Templates.h"
#include "resources/resource.h"

using namespace res;

CNovastarDlg::CNovastarDlg(win::Host& host)
    : win::Window(MainDialogTemplate(), host),
      m_icon(IDR_MAINFRAME),
      m_syncingPanel(0),
      m_randomSizeBound(0),
      m_controlsHidden(0) {}

CNovastarDlg::~CNovastarDlg() = default;

int CNovastarDlg::OnCreate() {
    m_animation.Random().srand(GetHost().RandomSeed());
    m_controlsHidden = 0;
    m_game.trainingBusy = 0;
    m_game.accuracyStep = -1;
    m_game.trainingStep = -1;
    m_syncingPanel = 0;
    return 0;
}

bool CNovastarDlg::OnInitDialog() {
    std::string aboutMenu = LoadString(IDS_ABOUTBOX);
    if (!aboutMenu.empty()) AppendSystemMenuEntry(aboutMenu, IDM_ABOUTBOX);
    SetIcon(m_icon);

    CheckDlgButton(IDC_CROSSHAIR, true);
    CheckDlgButton(IDC_DIATONIC, false);
    m_game.accuracyStep = -1;
    UpdateAccuracyPrompt();
    m_game.trainingStep = -1;
    UpdateTrainingPrompt();
    CheckRadioButton(IDC_NOVASTAR, IDC_NOVASTAR, IDC_NOVASTAR);
    CheckRadioButton(IDC_LAW_OF_THREE, IDC_LAW_OF_OCTAVES, IDC_LAW_OF_THREE);

    OnBnClickedDefault();
    // Clear and then Append leave exactly one figure, at position 1, which the next call fills
    // from the panel.
    m_animation.Figures().Clear();
    m_animation.Figures().Append();
    InitFigureFromPanel(1);

    CAboutDlg about;
    about.DoModal(*this);
    return true;
}

void CNovastarDlg::OnSysCommand(unsigned commandId) {
    // Windows uses the low four bits of a system command internally, so they are masked off:
    // 0xF012 compares as 0xF010. IDM_ABOUTBOX must have those bits clear to match.
    if ((commandId & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal(*this);
    }
}

void CNovastarDlg::OnTimer(int id) {
    // Runs on every timer, whichever id it has, so a waiting change is written even when no
    // further input comes.
    KeepLastSet(false);
    if (id == CORE_TIMER_ID)
        CoreTick();
    else if (id == TRAINING_TIMER_ID)
        TrainingTick();
}

void CNovastarDlg::OnSize() { RepaintWindow(); }

void CNovastarDlg::OnMove() { RepaintWindow(); }

void CNovastarDlg::OnClose() { OnCancel(); }

void CNovastarDlg::OnDestroy() {
    // A series running when the window closes is kept as stopped.
    m_series.Stop();
    // The set as it ends, when this run changed it; else the last run's set stays kept.
    m_lastSetDue = m_setChangedAt.has_value();
    // Has to come before Clear, or the emptied set would be the one kept.
    KeepLastSet(true);
    m_animation.Figures().Clear();
}

void CNovastarDlg::RepaintWindow() { RedrawWindow(); }
