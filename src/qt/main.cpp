// vorlix: the program on a real Qt window.

#include <QApplication>

#include "app/NovastarApp.h"
#include "qt/AppIcon.h"
#include "qt/ScreenHost.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The main window's own loop decides when the program ends, not its last closed window.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(qt::ApplicationIcon());
    qt::ScreenHost host;
    theApp.m_host = &host;
    theApp.InitInstance();
    return 0;
}
