/*
 * Ties the main dialog and the about box to their modal loops, which return only once the window
 * closes.
 */
#include "app/NovastarApp.h"

#include "app/NovastarDlg.h"
#include "resources/Templates.h"

CNovastarApp theApp;

bool CNovastarApp::InitInstance(win::Host& host, SeriesSink* seriesSink) {
    CNovastarDlg dlg(host);
    // Must precede DoModal, which blocks until the window has ended.
    dlg.SetSeriesSink(seriesSink);
    dlg.DoModal();
    return false;
}

int CAboutDlg::DoModal(win::Window& owner) { return owner.RunModal(res::AboutDialogTemplate()); }
