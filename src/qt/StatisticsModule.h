#pragma once
// The statistics window as its module offers it. The window and Qt Charts, which it alone uses,
// are a module of their own (entry in qt/statistics/ModuleEntry.cpp), loaded when the window is
// first asked for, so that the program starts without them.

#include <string>

class QWidget;

namespace qt {

struct StatisticsModule {
    // A new statistics window on the history at the path; it deletes itself when closed.
    QWidget* (*open)(const std::string& historyPath);
    // Shows the window in front of the others; reads the history again.
    void (*bringToFront)(QWidget* window);
    void (*reload)(QWidget* window);
};

// The module, loaded on the first call; null while it cannot be (it is not installed).
const StatisticsModule* Statistics();

}  // namespace qt
