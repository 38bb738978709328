#pragma once
// Windows open no larger than the screen's free area, frame and title bar included.

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

namespace qt {

// Room for a frame and title bar around the client area, before the window system says.
constexpr QSize kFrameAllowance{16, 39};
// Wayland tells no program where the desktop's panels are, its free area is the whole screen:
// room besides for a top bar and a dock or bottom panel.
constexpr QSize kWaylandAllowance = kFrameAllowance + QSize(0, 80);

inline QSize FrameAllowance() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? kWaylandAllowance
                                                                                : kFrameAllowance;
}

// The client size to open at: the wanted one, bounded by that share of the screen's free area.
inline QSize FitToScreen(const QSize& wanted, const QScreen& screen, double share = 1.0) {
    return wanted.boundedTo(screen.availableGeometry().size() * share - FrameAllowance());
}

}  // namespace qt
