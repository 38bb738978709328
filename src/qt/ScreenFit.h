#pragma once
// Windows open no larger than the screen's free area, frame and title bar included, and dialogs
// and the program's other windows open over the window they belong to.

#include <QGuiApplication>
#include <QObject>
#include <QPoint>
#include <QScreen>
#include <QSize>

class QWidget;

namespace qt {

// Room for a frame and title bar around the client area, before the window system says.
constexpr QSize kFrameAllowance{16, 39};
// Where the client area lies in that room: a border each side and below, the title bar above.
constexpr QPoint kClientInFrame{kFrameAllowance.width() / 2,
                                kFrameAllowance.height() - kFrameAllowance.width() / 2};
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

// Centres the window over `over`'s window, or on the free area of its own screen with none, and
// keeps it, frame included, inside the free area of that screen and no larger than it.
void PlaceOver(QWidget& window, const QWidget* over);

// Each dialog and window, as it is shown, opens over the window it belongs to: its parent's, or
// for a window of its own, the one that was active when it was asked for. A dialog with no such
// window opens in the middle of its screen; a window with none, such as the main window, is left
// where the window system puts it. Filters the application's events.
class WindowPlacement : public QObject {
public:
    WindowPlacement();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QObject* m_showing = nullptr;  // the window whose own show handler runs now
};

}  // namespace qt
