// vorlix [FILE]: the program on a real Qt window, opening FILE once the window is up.

#include <QApplication>
#include <QCommandLineParser>

#include "app/NovastarApp.h"
#include "qt/AppIcon.h"
#include "qt/ScreenHost.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vorlix");
    QApplication::setApplicationVersion(VORLIX_VERSION);
    QApplication::setDesktopFileName("vorlix");
    // The main window's own loop decides when the program ends, not its last closed window.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(qt::ApplicationIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription("Draws and animates geometric figures.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("file", "A figure file (*.vlx) to open.", "[FILE]");
    parser.process(app);

    qt::ScreenHost host;
    if (!parser.positionalArguments().isEmpty())
        host.OpenOnStart(parser.positionalArguments().front());
    theApp.m_host = &host;
    theApp.InitInstance();
    return 0;
}
