#pragma once
// Windows open no larger than the screen's free area, frame and title bar included.

#include <QScreen>
#include <QSize>

namespace qt {

// Room for a frame and title bar around the client area, before the window system says.
constexpr QSize kFrameAllowance{16, 39};

// The client size to open at: the wanted one, bounded by that share of the screen's free area.
inline QSize FitToScreen(const QSize& wanted, const QScreen& screen, double share = 1.0) {
    return wanted.boundedTo(screen.availableGeometry().size() * share - kFrameAllowance);
}

}  // namespace qt
