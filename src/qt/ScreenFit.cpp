#include "qt/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace qt {

namespace {

// Where a range of this length starts so that its middle is at `middle`, moved only as far as
// it takes to stay between first and last; a range longer than that starts at first.
int Within(int middle, int length, int first, int last) {
    return std::max(first, std::min(middle - length / 2, last + 1 - length));
}

// The window it belongs to, once that is on the screen.
const QWidget* OwnerOf(const QWidget& window) {
    const QWidget* owner =
        window.parentWidget() ? window.parentWidget()->window() : QApplication::activeWindow();
    return owner && owner != &window && owner->isVisible() ? owner : nullptr;
}

}  // namespace

void PlaceOver(QWidget& window, const QWidget* over) {
    const QScreen* screen = over ? over->screen() : window.screen();
    const QRect free = screen->availableGeometry();
    window.resize(FitToScreen(window.size(), *screen));
    const QSize frame = window.size() + FrameAllowance();
    const QPoint middle = over ? over->frameGeometry().center() : free.center();
    const QPoint corner(Within(middle.x(), frame.width(), free.left(), free.right()),
                        Within(middle.y(), frame.height(), free.top(), free.bottom()));
    // The client area's place: a window not yet shown has no frame that its position could
    // include, and the window system draws one around the client area where it is.
    window.setGeometry(QRect(corner + kClientInFrame, window.size()));
}

WindowPlacement::WindowPlacement() { QCoreApplication::instance()->installEventFilter(this); }

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    // Shown by the program, not given back by the window system after being minimized.
    if (event->type() != QEvent::Show || event->spontaneous() || watched == m_showing ||
        !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    const Qt::WindowType type = window->windowType();
    const QWidget* owner = OwnerOf(*window);
    if (!(type == Qt::Dialog || (type == Qt::Window && owner))) return false;
    // The window's own show handler may still size it, as a message box does: it runs first.
    const QObject* outer = std::exchange(m_showing, watched);
    QCoreApplication::sendEvent(window, event);
    m_showing = outer;
    PlaceOver(*window, owner);
    return true;
}

}  // namespace qt
