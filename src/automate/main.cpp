// vorlix-automate: runs the whole program on the headless host, driven by commands on standard
// input, one a line.

#include <QCommandLineParser>
#include <QGuiApplication>
#include <iostream>

#include "app/NovastarApp.h"
#include "automate/HeadlessHost.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Vorlix without a screen, driven by commands on stdin.");
    parser.addHelpOption();
    QCommandLineOption seedOption("seed", "Seed the random generator with N instead of the time.", "N");
    parser.addOption(seedOption);
    parser.process(app);

    std::optional<unsigned> seed;
    if (parser.isSet(seedOption)) {
        bool ok = false;
        seed = parser.value(seedOption).toUInt(&ok);
        if (!ok) {
            std::cerr << "vorlix-automate: --seed takes a whole number from 0 to 4294967295\n";
            return 2;
        }
    }
    automate::HeadlessHost host(seed);
    host.SetScript(&std::cin, &std::cout);
    theApp.m_host = &host;
    theApp.InitInstance();
    return 0;
}
