#include "qt/WindowWidget.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "qt/AppIcon.h"
#include "qt/ControlWidgets.h"
#include "surface/PainterSurface.h"

namespace qt {

namespace {

bool IsPushButton(win::ControlKind kind) {
    return kind == win::ControlKind::PushButton || kind == win::ControlKind::DefPushButton;
}

win::Point ClientPoint(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

}  // namespace

WindowWidget::WindowWidget(win::Window& window) : m_window(window) {
    const win::DialogTemplate& dialog = window.Template();
    setWindowTitle(QString::fromUtf8(dialog.caption));
    setFont(DialogFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(kBackground));
    setPalette(palette);
    // paintEvent covers its whole rectangle from the backing store.
    setAttribute(Qt::WA_OpaquePaintEvent);

    const QSize size(win::DialogUnitsToPixelsX(dialog.width),
                     win::DialogUnitsToPixelsY(dialog.height));
    resize(size);
    m_image = QImage(size, QImage::Format_RGB32);
    m_image.fill(kBackground);

    for (const win::Control& control : window.Controls()) {
        QWidget* widget = CreateControlWidget(control, this);
        m_controls.emplace(control.id, widget);
        qt::MirrorControl(control, widget);
        Connect(control, widget);
    }
    // Group boxes only frame their neighbours; they lie beneath every other control.
    for (const win::Control& control : window.Controls())
        if (control.kind == win::ControlKind::GroupBox) m_controls.at(control.id)->lower();
}

void WindowWidget::Connect(const win::Control& control, QWidget* widget) {
    using K = win::ControlKind;
    const int id = control.id;
    switch (control.kind) {
        case K::Edit:
            // textEdited comes from the user only; the program's own writes arrive mirrored.
            connect(static_cast<QLineEdit*>(widget), &QLineEdit::textEdited, this,
                    [this, id](const QString& text) { m_window.UserType(id, text.toStdString()); });
            break;
        case K::UpDown:
            connect(static_cast<UpDownWidget*>(widget), &UpDownWidget::arrowClicked, this,
                    [this, id](bool up) { m_window.UserArrow(id, up); });
            break;
        case K::CheckBox:
        case K::RadioButton:
        case K::PushButton:
        case K::DefPushButton:
            connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                    [this, id] { m_window.UserClick(id); });
            break;
        case K::MultiLineEdit:
        case K::Static:
        case K::GroupBox:
        case K::Icon:
            break;
    }
}

void WindowWidget::ShowWindow() {
    setWindowIcon(IconResource(m_window.IconId()));
    m_window.RedrawWindow();
    show();
    FocusFirstTabStop();
}

void WindowWidget::FocusFirstTabStop() {
    for (const win::Control& control : m_window.Controls()) {
        QWidget* widget = m_controls.at(control.id);
        if (control.visible && (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void WindowWidget::MirrorControl(int id) {
    const win::Control* control = m_window.FindControl(id);
    if (control) qt::MirrorControl(*control, m_controls.at(id));
}

void WindowWidget::SetTimer(int id, unsigned periodMs) {
    QTimer*& timer = m_timers[id];
    if (!timer) {
        timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, id] { m_window.TimerFired(id); });
    }
    timer->start(static_cast<int>(periodMs));
}

void WindowWidget::KillTimer(int id) {
    // Only stopped: the timer may be the one whose tick is running right now.
    auto it = m_timers.find(id);
    if (it != m_timers.end()) it->second->stop();
}

void WindowWidget::Repaint(const win::Rect& area) {
    if (IsIconic()) return;
    const QRect rect(area.left, area.top, area.Width(), area.Height());
    {
        QPainter painter(&m_image);
        painter.setClipRect(rect);
        painter.fillRect(rect, QColor(kBackground));
        qtsurface::PainterSurface surface(painter);
        m_window.Paint(surface);
    }
    update(rect);
}

win::Rect WindowWidget::ClientRect() const {
    return {0, 0, width(), height()};
}

win::Rect WindowWidget::OuterRectInClient() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {frame.x() - client.x(), frame.y() - client.y(), frame.x() + frame.width() - client.x(),
            frame.y() + frame.height() - client.y()};
}

bool WindowWidget::IsIconic() const {
    return isMinimized();
}

QWidget* WindowWidget::ControlWidget(int id) const {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

void WindowWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    if (event->size() != m_image.size()) {
        QImage image(event->size(), QImage::Format_RGB32);
        image.fill(kBackground);
        QPainter(&image).drawImage(0, 0, m_image);
        m_image = image;
    }
    // The first sizing comes with the first show, which paints whole anyway.
    if (event->oldSize().isValid()) m_window.Resized();
}

void WindowWidget::moveEvent(QMoveEvent*) {
    if (isVisible()) m_window.Moved();
}

void WindowWidget::changeEvent(QEvent* event) {
    // Minimising and restoring resize the window as the program sees it, without a resize
    // event from Qt.
    if (event->type() == QEvent::WindowStateChange) {
        Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if ((old ^ windowState()) & Qt::WindowMinimized) m_window.Resized();
    }
    QWidget::changeEvent(event);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_window.UserRelease(ClientPoint(event));
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_window.UserDoubleClick(ClientPoint(event));
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            PressEnter();
            break;
        case Qt::Key_Escape:
            m_window.UserKey(win::Key::Escape);
            break;
        case Qt::Key_F1:
            // No system menu on these desktops: F1 opens the window menu's first entry.
            if (!m_window.SystemMenu().empty())
                m_window.SystemCommand(m_window.SystemMenu().front().second);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

// Enter clicks the push button that has the focus, else the default button.
void WindowWidget::PressEnter() {
    for (const win::Control& control : m_window.Controls()) {
        if (IsPushButton(control.kind) && m_controls.at(control.id)->hasFocus()) {
            m_window.UserClick(control.id);
            return;
        }
    }
    m_window.UserKey(win::Key::Enter);
}

// The window menu's entries, which a classic frame offers in its system menu, then the host's
// own actions on this widget.
void WindowWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (m_window.SystemMenu().empty() && actions().isEmpty()) return;
    QMenu menu(this);
    for (const auto& [text, command] : m_window.SystemMenu())
        menu.addAction(QString::fromStdString(text))->setData(command);
    if (!actions().isEmpty()) {
        menu.addSeparator();
        menu.addActions(actions());
    }
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen && !actions().contains(chosen)) m_window.SystemCommand(chosen->data().toUInt());
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // The program decides; it ends the dialog, and the host then hides the window.
    event->ignore();
    m_window.UserClose();
}

}  // namespace qt
