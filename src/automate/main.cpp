// vorlix-automate: runs the whole program on the headless host, driven by commands on standard
// input, one a line.

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "app/NovastarApp.h"
#include "automate/Commands.h"
#include "automate/HeadlessHost.h"
#include "history/Recorder.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Named as it is installed, whatever path it runs from.
    QGuiApplication::setApplicationName("vorlix-automate");
    QGuiApplication::setApplicationVersion(VORLIX_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Runs Vorlix without a screen, driven by commands on standard input, one a line:\n" +
        QString::fromStdString(automate::CommandsHelp()).chopped(1));
    const QCommandLineOption helpOption(QStringList{"h", "help"}, "Displays this help.");
    parser.addOption(helpOption);
    parser.addVersionOption();
    QCommandLineOption seedOption("seed", "Seed the random generator with N instead of the time.",
                                  "N");
    parser.addOption(seedOption);
    QCommandLineOption historyOption(
        "history", "Record every series of the games in the SQLite database PATH.", "PATH");
    parser.addOption(historyOption);
    QCommandLineOption limitFlashingOption("limit-flashing",
                                           "Let colours change at most three times a second.");
    parser.addOption(limitFlashingOption);
    parser.process(app);
    if (parser.isSet(helpOption)) {
        // Named as it is installed, not by the path it was started from.
        const QString help = parser.helpText();
        std::cout << "Usage: vorlix-automate [options]"
                  << help.mid(help.indexOf('\n')).toStdString();
        return 0;
    }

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
        const std::string historyPath =
            QFile::encodeName(parser.value(historyOption)).toStdString();
        host.SetHistoryPath(historyPath);
        recorder = std::make_unique<history::Recorder>(
            historyPath,
            [&host](const history::Status& status) { host.ReportHistoryProblem(status.message); });
    }
    host.SetScript(&std::cin, &std::cout);
    theApp.InitInstance(host, recorder.get(), parser.isSet(limitFlashingOption));
    return 0;
}
