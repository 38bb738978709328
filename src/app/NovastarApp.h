#pragma once
// The application object: runs the main window modally and ends the program after it.

#include "games/SeriesRecord.h"
#include "win/Host.h"
#include "win/Window.h"

class CNovastarApp {
public:
    // Runs the main window on the host to its end; always false, so the program then ends. The
    // window sends each series of the games to seriesSink when it ends; none keeps no history.
    bool InitInstance(win::Host& host, SeriesSink* seriesSink);
};

extern CNovastarApp theApp;

// The about box, template 100: no handlers, no members; OK closes it.
class CAboutDlg {
public:
    int DoModal(win::Window& owner);
};
