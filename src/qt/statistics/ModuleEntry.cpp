// The statistics module's one entry point: what the program looks up when it loads the module.

#include "qt/StatisticsModule.h"
#include "qt/statistics/StatisticsWindow.h"

namespace qt {

namespace {

QWidget* Open(const std::string& historyPath) {
    auto* window = new StatisticsWindow(historyPath);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

void BringToFront(QWidget* window) { static_cast<StatisticsWindow*>(window)->BringToFront(); }

void Reload(QWidget* window) { static_cast<StatisticsWindow*>(window)->Reload(); }

const StatisticsModule kModule = {Open, BringToFront, Reload};

}  // namespace

}  // namespace qt

extern "C" __attribute__((visibility("default"))) const qt::StatisticsModule*
vorlix_statistics_module() {
    return &qt::kModule;
}
