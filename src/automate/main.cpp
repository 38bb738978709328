// vorlix-automate: runs the whole program on the headless host, driven by commands on standard
// input, one a line.

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "app/NovastarApp.h"
#include "automate/HeadlessHost.h"
#include "history/Recorder.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Vorlix without a screen, driven by commands on stdin.");
    parser.addHelpOption();
    QCommandLineOption seedOption("seed", "Seed the random generator with N instead of the time.",
                                  "N");
    parser.addOption(seedOption);
    QCommandLineOption historyOption(
        "history", "Record every series of the games in the SQLite database PATH.", "PATH");
    parser.addOption(historyOption);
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
    // Without the option nothing is recorded, and every session runs as it always has.
    std::unique_ptr<history::Recorder> recorder;
    if (parser.isSet(historyOption)) {
        recorder = std::make_unique<history::Recorder>(
            QFile::encodeName(parser.value(historyOption)).toStdString(),
            [&host](const history::Status& status) { host.ReportHistoryProblem(status.message); });
    }
    host.SetScript(&std::cin, &std::cout);
    theApp.InitInstance(host, recorder.get());
    return 0;
}
