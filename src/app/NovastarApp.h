#pragma once
// The application object: runs the main window modally and ends the program after it.

#include "games/SeriesRecord.h"
#include "win/Host.h"
#include "win/Window.h"

class CNovastarDlg;

class CNovastarApp {
public:
    // The host that puts the windows on a screen, or not; set by main before InitInstance.
    win::Host* m_host = nullptr;
    // The framework's settings key; nothing is ever stored under it.
    const char* m_registryKey = nullptr;
    // Where the main window sends each series of the games when it ends; none keeps no history.
    SeriesSink* m_seriesSink = nullptr;
    // The main window starts with colour changes limited to three a second.
    bool m_limitFlashing = false;
    // The running main window, for the host's own menu entries; none before and after the run.
    CNovastarDlg* m_pMainWnd = nullptr;

    // Runs the main window to its end; always false, so the program then ends.
    bool InitInstance();
};

extern CNovastarApp theApp;

// The about box, template 100: no handlers, no members; OK closes it.
class CAboutDlg {
public:
    int DoModal(win::Window& owner);
};
