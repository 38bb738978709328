// vorlix [--last] [FILE]: the program on a real Qt window, opening FILE or the last set kept
// once the window is up.

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <memory>

#include "app/NovastarApp.h"
#include "app/NovastarDlg.h"
#include "qt/AppIcon.h"
#include "qt/ScreenHost.h"
#include "qt/TrainingHistory.h"
#include "qt/Warning.h"
#include "qt/statistics/StatisticsWindow.h"

namespace {

const QString kLimitFlashingKey = QStringLiteral("limitFlashing");

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vorlix");
    QApplication::setApplicationName("Vorlix");
    QApplication::setApplicationVersion(VORLIX_VERSION);
    QApplication::setDesktopFileName("vorlix");
    // The main window's own loop decides when the program ends, not its last closed window.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(qt::ApplicationIcon());

    QCommandLineParser parser;
    parser.setApplicationDescription("Animated geometric figures and two games for eye and hand.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("file", "A figure file (*.vlx) to open.", "[FILE]");
    QCommandLineOption historyOption(
        "history", "Keep the training history in the SQLite database PATH.", "PATH");
    QCommandLineOption noHistoryOption("no-history", "Record no training history.");
    QCommandLineOption limitFlashingOption(
        "limit-flashing", "Let colours change at most three times a second (kept for later runs).");
    QCommandLineOption lastOption("last", "Reopen the set kept from the last run.");
    parser.addOptions({historyOption, noHistoryOption, limitFlashingOption, lastOption});
    parser.process(app);
    const std::string historyPath =
        QFile::encodeName(parser.isSet(historyOption) ? parser.value(historyOption)
                                                      : qt::DefaultHistoryPath())
            .toStdString();

    qt::ScreenHost host;
    if (!parser.positionalArguments().isEmpty())
        host.OpenOnStart(parser.positionalArguments().front());
    if (parser.isSet(lastOption)) host.ReopenLastSetOnStart();
    std::unique_ptr<qt::TrainingHistory> history;
    if (!parser.isSet(noHistoryOption)) {
        history = std::make_unique<qt::TrainingHistory>(historyPath);
        QObject::connect(history.get(), &qt::TrainingHistory::problem, [](const QString& message) {
            qt::ShowWarning(QApplication::activeWindow(), "Training history", message);
        });
    }

    // The statistics window is made when first asked for and follows each recorded series.
    QPointer<qt::StatisticsWindow> statistics;
    QAction showStatistics("Training &Statistics…");
    showStatistics.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    QObject::connect(&showStatistics, &QAction::triggered, [&] {
        if (!statistics) {
            statistics = new qt::StatisticsWindow(historyPath);
            statistics->setAttribute(Qt::WA_DeleteOnClose);
            if (history)
                QObject::connect(history.get(), &qt::TrainingHistory::seriesRecorded, statistics,
                                 &qt::StatisticsWindow::Reload);
        }
        statistics->BringToFront();
    });
    host.AddWindowAction(&showStatistics);

    // Limit Flashing is kept across runs; the option turns it on for good.
    QSettings settings;
    if (parser.isSet(limitFlashingOption)) settings.setValue(kLimitFlashingKey, true);
    QAction limitFlashing("&Limit Flashing");
    limitFlashing.setCheckable(true);
    limitFlashing.setChecked(settings.value(kLimitFlashingKey, false).toBool());
    QObject::connect(&limitFlashing, &QAction::toggled, [&settings](bool on) {
        settings.setValue(kLimitFlashingKey, on);
        if (CNovastarDlg* window = theApp.MainWindow()) window->SetLimitFlashing(on);
    });
    host.AddWindowAction(&limitFlashing);

    QAction pause("&Pause Animation");
    pause.setCheckable(true);
    pause.setShortcuts({QKeySequence(Qt::Key_Pause), QKeySequence(Qt::CTRL | Qt::Key_Space)});
    QObject::connect(&pause, &QAction::toggled, [](bool paused) {
        if (CNovastarDlg* window = theApp.MainWindow()) window->PauseAnimation(paused);
    });
    host.AddWindowAction(&pause);

    theApp.InitInstance(host, history ? &history->Sink() : nullptr, limitFlashing.isChecked());
    delete statistics;
    return 0;
}
