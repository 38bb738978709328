#include "app/NovastarApp.h"

#include "app/NovastarDlg.h"
#include "resources/Templates.h"

CNovastarApp theApp;

bool CNovastarApp::InitInstance() {
    m_registryKey = "Local AppWizard-Generated Applications";
    if (!m_host) return false;
    CNovastarDlg dlg(*m_host);
    dlg.SetSeriesSink(m_seriesSink);
    dlg.SetLimitFlashing(m_limitFlashing);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}

int CAboutDlg::DoModal(win::Window& owner) { return owner.RunModal(res::AboutDialogTemplate()); }
