#include "app/NovastarApp.h"

#include "app/NovastarDlg.h"
#include "resources/Templates.h"

CNovastarApp theApp;

bool CNovastarApp::InitInstance(win::Host& host, SeriesSink* seriesSink, bool limitFlashing) {
    CNovastarDlg dlg(host);
    dlg.SetSeriesSink(seriesSink);
    dlg.SetLimitFlashing(limitFlashing);
    m_mainWindow = &dlg;
    dlg.DoModal();
    m_mainWindow = nullptr;
    return false;
}

int CAboutDlg::DoModal(win::Window& owner) { return owner.RunModal(res::AboutDialogTemplate()); }
