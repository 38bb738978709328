// vorlix [OPTION]... [FILE]: the program on a real Qt window, opening FILE or the last set kept
// once the window is up.

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <cstdio>
#include <memory>
#include <utility>

#include "app/NovastarApp.h"
#include "app/NovastarDlg.h"
#include "qt/AppIcon.h"
#include "qt/CommandLine.h"
#include "qt/ScreenHost.h"
#include "qt/StatisticsModule.h"
#include "qt/TrainingHistory.h"
#include "qt/Translation.h"
#include "qt/Warning.h"

namespace {

// The startup read and the menu's action share this key, so a choice made in one run is found in
// the next.
const QString kLimitFlashingKey = QStringLiteral("limitFlashing");

// Builds the list from argv itself, because QApplication::arguments() needs an application object
// and none exists yet.
QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

// Early answers come first, then the application's identity and translations, the options, and the
// history and actions that the host and theApp work with. The program's working life passes inside
// InitInstance; what follows it is only cleanup.
int main(int argc, char** argv) {
    // Answered before QApplication is constructed, so that these options work without a display.
    // Status 0 prints to stdout, any other status to stderr.
    if (const std::optional<qt::EarlyAnswer> answer =
            qt::CommandLineAnswer(Arguments(argc, argv))) {
        std::fputs(answer->text.toLocal8Bit().constData(), answer->status == 0 ? stdout : stderr);
        return answer->status;
    }
    QApplication app(argc, argv);
    // The organisation and application names must be set before the QSettings below is
    // constructed, as its default constructor takes its storage place from them.
    QApplication::setOrganizationName("Vorlix");
    QApplication::setApplicationName("Vorlix");
    QApplication::setApplicationVersion(VORLIX_VERSION);
    QApplication::setDesktopFileName("vorlix");
    qt::InstallTranslations(app);
    // The main window's own loop decides when the program ends, not its last closed window.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(qt::ApplicationIcon());

    const qt::ReadCommandLineResult read = qt::ReadCommandLine(QApplication::arguments());
    if (!read.error.isEmpty()) {
        std::fputs(read.error.toLocal8Bit().constData(), stderr);
        return qt::kUsageError;
    }
    const qt::CommandLine& options = read.options;
    const std::string historyPath =
        QFile::encodeName(options.historyPath.value_or(qt::DefaultHistoryPath())).toStdString();

    qt::ScreenHost host;
    if (options.file) host.OpenOnStart(*options.file);
    if (options.last) host.ReopenLastSetOnStart();
    // Stays null with noHistory: InitInstance then gets a null sink, and a statistics window still
    // opens on historyPath but is never told to reload.
    std::unique_ptr<qt::TrainingHistory> history;
    if (!options.noHistory) {
        history = std::make_unique<qt::TrainingHistory>(historyPath);
        QObject::connect(history.get(), &qt::TrainingHistory::problem,
                         [](const QString& sentence, const QString& details) {
                             qt::ShowWarning(
                                 QApplication::activeWindow(),
                                 QCoreApplication::translate("History", "Training history"),
                                 sentence, details);
                         });
    }

    // The statistics window is made when first asked for and follows each recorded series.
    QPointer<QWidget> statistics;
    // Limit Flashing is kept across runs; the option turns it on for good.
    QSettings settings;
    // Written before the read below, so the option already counts in this run; with no stored
    // value the read gives false.
    if (options.limitFlashing) settings.setValue(kLimitFlashingKey, true);
    const bool limitFlashing = settings.value(kLimitFlashingKey, false).toBool();
    qt::ProgramActions program;
    // Captures main's locals by reference, so it must not be called once main has returned.
    program.showStatistics = [&] {
        const qt::StatisticsModule* module = qt::Statistics();
        if (!module) {
            qt::ShowWarning(
                QApplication::activeWindow(),
                QCoreApplication::translate("qt::StatisticsWindow", "Training Statistics"),
                QCoreApplication::translate("qt::StatisticsWindow",
                                            "The training statistics are not "
                                            "available: their module is not "
                                            "installed."));
            return;
        }
        // The QPointer turns null when the window is destroyed, so the next request opens a new
        // one; a window that still exists is only brought forward. The window is the connection's
        // context, so its reload connection ends with it.
        if (!statistics) {
            statistics = module->open(historyPath);
            if (history)
                QObject::connect(history.get(), &qt::TrainingHistory::seriesRecorded, statistics,
                                 [module, window = statistics.data()] { module->reload(window); });
        }
        module->bringToFront(statistics);
    };
    program.limitFlashing = [&settings](bool on) {
        settings.setValue(kLimitFlashingKey, on);
        // Without a main window only the stored setting changes.
        if (CNovastarDlg* window = theApp.MainWindow()) window->SetLimitFlashing(on);
    };
    program.limitFlashingOn = limitFlashing;
    host.SetProgramActions(std::move(program));

    theApp.InitInstance(host, history ? &history->Sink() : nullptr, limitFlashing);
    // The window has to go while the QApplication still exists; deleting a null pointer does
    // nothing.
    delete statistics;
    return 0;
}
