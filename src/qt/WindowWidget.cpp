#include "qt/WindowWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "qt/Accessibility.h"
#include "qt/AppIcon.h"
#include "qt/ControlWidgets.h"
#include "qt/DialogFont.h"
#include "qt/Examples.h"
#include "qt/ScreenFit.h"
#include "qt/Translation.h"
#include "resources/ControlHelp.h"
#include "resources/resource.h"
#include "surface/PainterSurface.h"
#include "surface/TeeSurface.h"

namespace qt {

namespace {

bool IsPushButton(win::ControlKind kind) {
    return kind == win::ControlKind::PushButton || kind == win::ControlKind::DefPushButton;
}

using qtsurface::ToQRect;

// The one local file that a drag carries, else an empty path.
QString DraggedFile(const QMimeData* data) {
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

// The menu button's place in dialog units: between Hide Controls and Open, level with Open. The
// full panel and the compact one both keep that spot free, so the button covers no control, moves
// none and never lies over the figures.
constexpr int kMenuButtonX = 79, kMenuButtonY = 3, kMenuButtonSide = 14;

// The desktop's menu icon, else three bars in the button's text colour, drawn whole pixels thick
// at each size so that they stay sharp.
QIcon MenuIcon(const QWidget& button) {
    QIcon icon = QIcon::fromTheme(QStringLiteral("open-menu"));
    if (!icon.isNull()) return icon;
    for (int side : {16, 24, 32, 48, 64}) {
        const int bar = std::max(2, side / 8);
        QPixmap bars(side, side);
        bars.fill(Qt::transparent);
        QPainter painter(&bars);
        for (int quarter = 1; quarter <= 3; ++quarter)
            painter.fillRect(side / 8, side * quarter / 4 - bar / 2, side - side / 4, bar,
                             button.palette().color(QPalette::ButtonText));
        painter.end();
        icon.addPixmap(bars);
    }
    return icon;
}

}  // namespace

WindowWidget::WindowWidget(win::Window& window, ProgramActions program)
    : m_window(window), m_program(std::move(program)), m_lastPass([](const std::string& text) {
          return qtsurface::TextExtent(QFontMetrics(qtsurface::LabelFont()), text);
      }) {
    const win::DialogTemplate& dialog = window.Template();
    setWindowTitle(QString::fromUtf8(dialog.caption) + "[*]");
    setFont(DialogFont());
    // paintEvent covers its whole rectangle from the backing store.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);

    const win::Rect client = win::DialogPixelRect(dialog, window.Units());
    resize(client.Width(), client.Height());
    FitBackingStore();

    InstallAccessibleInterfaces();
    // Made first, so that it lies beneath the panel.
    m_drawing = new DrawingAreaWidget(this);
    // The controls keep their places inside the panel, which scrolls on a screen shorter than it.
    m_panel = new QScrollArea(this);
    m_panel->setFrameShape(QFrame::NoFrame);
    m_panel->setFocusPolicy(Qt::NoFocus);
    m_panel->setAccessibleName(tr("Control Panel"));
    m_panel->verticalScrollBar()->setAccessibleName(tr("Scroll the Control Panel"));
    m_panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_panel->viewport()->setBackgroundRole(QPalette::Window);
    m_panel->setWidget(new QWidget);
    QWidget* panelContents = m_panel->widget();
    QRect panel;
    for (const win::Control& control : window.Controls()) {
        panel |= ToQRect(control.rect);
        QWidget* widget = CreateControlWidget(control, panelContents);
        m_controls.emplace(control.id, widget);
        qt::MirrorControl(control, widget);
        Connect(control, widget);
        // The window's keys, not the field's own (its undo, Ctrl+E for the end of the line).
        if (control.kind == win::ControlKind::Edit) widget->installEventFilter(this);
    }
    for (const win::Control& control : window.Controls()) {
        DescribeControl(control, m_controls);
        // Group boxes only frame their neighbours; they lie beneath every other control.
        if (control.kind == win::ControlKind::GroupBox) m_controls.at(control.id)->lower();
    }
    m_drawing->lower();
    FollowDrawingArea();
    FitPanel();
    SetTabOrder();
    AddActions();
    AddMenuButton();
    // Never so narrow that the panel or its scroll bar is cut off; a low window scrolls the panel
    // instead.
    setMinimumSize(panel.right() + 1 + std::max(panel.left(), PanelScrollBarWidth()),
                   kMinimumHeight);
    // The panel scrolls to the focus however it comes: Tab, a click or a screen reader.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_panel->widget()->isAncestorOf(now)) m_panel->ensureWidgetVisible(now);
    });
}

// One action per row of the table, in its order; the keys work on the set also while a text
// field has the focus.
void WindowWidget::AddActions() {
    for (const WindowActionRow& row : WindowActionTable()) {
        auto* action = new QAction(ActionText(row.text), this);
        action->setShortcuts(row.keys);
        action->setShortcutVisibleInContextMenu(true);
        action->setCheckable(row.checkable);
        if (row.id == WindowAction::LimitFlashing) action->setChecked(m_program.limitFlashingOn);
        connect(action, &QAction::triggered, this,
                [this, run = row.run](bool checked) { run(*this, checked); });
        addAction(action);
        m_actions.emplace(row.id, action);
    }
    m_menu = new QMenu(this);
    // On a low screen the menu scrolls rather than breaking into columns.
    m_menu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    m_examples = new QMenu(tr("Examples"), this);
    connect(m_menu, &QMenu::aboutToShow, this, &WindowWidget::FillMenu);
    UpdateActions();
}

void WindowWidget::UpdateActions() {
    const std::string undo = m_window.UndoName(), redo = m_window.RedoName();
    Action(WindowAction::Undo)
        ->setText(undo.empty() ? tr("Undo") : tr("Undo %1").arg(ProgramText("Window", undo)));
    Action(WindowAction::Redo)
        ->setText(redo.empty() ? tr("Redo") : tr("Redo %1").arg(ProgramText("Window", redo)));
    for (const WindowActionRow& row : WindowActionTable())
        if (row.enabled) Action(row.id)->setEnabled(row.enabled(*this));
}

// The sections apart, the examples in File and the window menu's entries, which a classic frame
// offers in its system menu (the about box), at the end of Help.
void WindowWidget::FillMenu() {
    m_menu->clear();
    const std::vector<WindowActionRow>& table = WindowActionTable();
    for (auto row = table.begin(); row != table.end(); ++row) {
        if (row != table.begin() && row->section != std::prev(row)->section) m_menu->addSeparator();
        m_menu->addAction(Action(row->id));
        if (row->id == WindowAction::ReopenLastSet) {
            FillExamplesMenu();
            if (!m_examples->isEmpty()) m_menu->addMenu(m_examples);
        }
    }
    for (const auto& [text, command] : m_window.SystemMenu()) {
        QAction* entry = m_menu->addAction(ProgramText("Window", text));
        connect(entry, &QAction::triggered, this,
                [this, command = command] { m_window.SystemCommand(command); });
    }
}

// A visible way to the menu, on the panel, so that it scrolls with the controls. Not a tab stop:
// the keyboard has F1 and the keys the menu lists.
void WindowWidget::AddMenuButton() {
    m_menuButton = new QToolButton(m_panel->widget());
    m_menuButton->setAccessibleName(tr("Menu"));
    m_menuButton->setToolTip(tr("Menu"));
    m_menuButton->setIcon(MenuIcon(*m_menuButton));
    m_menuButton->setAutoRaise(true);
    m_menuButton->setFocusPolicy(Qt::NoFocus);
    // Opened below the button by hand: a menu set on the button would add an arrow to the icon.
    connect(m_menuButton, &QToolButton::clicked, this,
            [this] { m_menu->exec(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height()))); });
    // The button takes no focus, so that the panel's tab order stays as it is; F10 opens its menu
    // from the keyboard, as in other desktop programs.
    auto* key = new QShortcut(Qt::Key_F10, this);
    connect(key, &QShortcut::activated, m_menuButton, &QToolButton::click);
    const win::BaseUnits units = m_window.Units();
    const int side = win::DialogUnitsToPixelsY(kMenuButtonSide, units);
    m_menuButton->setGeometry(win::DialogUnitsToPixelsX(kMenuButtonX, units),
                              win::DialogUnitsToPixelsY(kMenuButtonY, units),
                              win::DialogUnitsToPixelsX(kMenuButtonSide, units), side);
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_menuButton);
    m_menuButton->setIconSize(QSize(icon, icon));
}

void WindowWidget::FillExamplesMenu() {
    m_examples->clear();
    for (const QFileInfo& example : ExampleFiles())
        connect(m_examples->addAction(ExampleName(example)), &QAction::triggered, this,
                [this, path = example.filePath()] { OpenExample(path); });
}

// Every key of the window's actions works wherever the focus is, except Copy: in a text field
// Ctrl+C copies the field's text, as everywhere else.
bool WindowWidget::IsWindowKey(const QKeyEvent* event) const {
    if (event->matches(QKeySequence::Copy)) return false;
    const QKeySequence pressed(event->keyCombination());
    for (const QAction* action : actions())
        for (const QKeySequence& keys : action->shortcuts())
            if (keys.matches(pressed) == QKeySequence::ExactMatch) return true;
    return false;
}

void WindowWidget::ToggleFullScreen() {
    if (isFullScreen()) {
        LeaveFullScreen();
    } else {
        m_maximizedBeforeFullScreen = isMaximized();
        showFullScreen();
    }
}

// Back to the window as it was before: a maximised one stays maximised.
void WindowWidget::LeaveFullScreen() {
    if (m_maximizedBeforeFullScreen)
        showMaximized();
    else
        showNormal();
}

void WindowWidget::Connect(const win::Control& control, QWidget* widget) {
    using K = win::ControlKind;
    const int id = control.id;
    switch (control.kind) {
        case K::Edit:
            // textEdited comes from the user only; the program's own writes arrive mirrored.
            connect(static_cast<QLineEdit*>(widget), &QLineEdit::textEdited, this,
                    [this, id](const QString& text) { m_window.UserType(id, text.toStdString()); });
            // The keys step the value through the edit's own arrows.
            if (const res::ControlHelp* help = res::FindControlHelp(id); help && help->upDownId)
                connect(static_cast<NumberEdit*>(widget), &NumberEdit::stepKey, this,
                        [this, arrows = help->upDownId](bool up, int steps) {
                            m_window.UserArrow(arrows, up, steps);
                        });
            break;
        case K::UpDown:
            connect(static_cast<UpDownWidget*>(widget), &UpDownWidget::arrowClicked, this,
                    [this, id](bool up) { m_window.UserArrow(id, up); });
            break;
        case K::RadioButton:
            connect(static_cast<ModelRadioButton*>(widget), &ModelRadioButton::arrowKey, this,
                    [this, id](bool forward) { SelectNextRadio(id, forward); });
            connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                    [this, id] { m_window.UserClick(id); });
            break;
        case K::CheckBox:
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

void WindowWidget::SetTabOrder() {
    const std::vector<int> order = VisualOrder(m_window.Controls());
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(m_controls.at(order[i - 1]), m_controls.at(order[i]));
}

// Arrow keys move through the radios next to each other in the template, which the panel shows
// as one group, wrapping round; the radio reached is clicked, as a click would choose it.
void WindowWidget::SelectNextRadio(int fromId, bool forward) {
    const std::vector<win::Control>& controls = m_window.Controls();
    const auto isRadio = [](const win::Control& c) {
        return c.kind == win::ControlKind::RadioButton;
    };
    auto from = std::find_if(controls.begin(), controls.end(),
                             [fromId](const win::Control& c) { return c.id == fromId; });
    auto first = from;
    while (first != controls.begin() && isRadio(*std::prev(first))) --first;
    auto last = std::find_if_not(from, controls.end(), isRadio);
    const auto runLength = std::distance(first, last);
    for (auto step = 1; step < runLength; ++step) {
        const auto offset =
            (std::distance(first, from) + (forward ? step : runLength - step)) % runLength;
        const win::Control& next = *(first + offset);
        if (!next.visible) continue;
        m_controls.at(next.id)->setFocus(Qt::OtherFocusReason);
        m_window.UserClick(next.id);
        return;
    }
}

void WindowWidget::FollowDrawingArea() {
    m_drawing->setGeometry(ToQRect(m_window.DrawingArea()));
    const QString description = DrawingDescription(m_window);
    if (m_drawing->accessibleName() != description) m_drawing->setAccessibleName(description);
}

int WindowWidget::PanelScrollBarWidth() const {
    return m_panel->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_panel);
}

// A window lower than the panel scrolls it: the scroll bar takes the panel's right margin and
// stands beside the controls rather than covering their right end. Where it is wider than that
// margin, the drawing area and the figures move right by the rest, so that it covers no figure.
void WindowWidget::FitPanel() {
    const QRect panel = PanelRect();
    const QSize contents = PanelContentsSize();
    m_panel->widget()->setFixedSize(contents);
    int width = panel.width();
    if (contents.height() > height())
        width = VisibleControlsRect().right() + 1 + PanelScrollBarWidth();
    m_panel->setGeometry(0, 0, width, std::min(panel.height(), height()));
    // A compact panel lies above the figures, not beside them.
    const bool beside = panel.height() > panel.width();
    const int overlap = beside ? std::max(0, width - panel.width()) : 0;
    if (overlap == m_panelOverlap) return;
    const int dx = overlap - m_panelOverlap;
    m_panelOverlap = overlap;
    FollowDrawingArea();
    // Told once the handler that showed or hid controls is over, never in the middle of it.
    QMetaObject::invokeMethod(
        this, [this, dx] { m_window.PanelEdgeMoved(dx); }, Qt::QueuedConnection);
}

// Before it is shown the window shrinks to the screen's free area, frame included; the panel
// then scrolls and the drawing area takes what is left.
void WindowWidget::FitToScreen() {
    resize(qt::FitToScreen(size(), *screen()).expandedTo(minimumSize()));
}

// Once shown, the window system tells the real frame: a window still larger than the free area
// with it shrinks to fit. Asked again at each exposure until the frame is known.
void WindowWidget::FitFrameToScreen() {
    if (m_frameFitted || isMaximized() || isFullScreen()) return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty()) return;
    m_frameFitted = true;
    const QSize room = screen()->availableGeometry().size() - frame;
    const QSize fitted = size().boundedTo(room).expandedTo(minimumSize());
    if (fitted != size()) resize(fitted);
}

void WindowWidget::ShowWindow() {
    setWindowIcon(IconResource(m_window.IconId()));
    FitToScreen();
    create();
    windowHandle()->installEventFilter(this);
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
    FollowDrawingArea();
    FitPanel();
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
    const QRect rect = ToQRect(area);
    {
        QPainter painter(&m_image);
        const QRect pixels = qtsurface::DeviceRect(rect, qtsurface::PaintInDevicePixels(painter));
        painter.setClipRect(pixels);
        Erase(painter, pixels);
        qtsurface::PainterSurface surface(painter);
        m_lastPass.Clear();
        drawing::TeeSurface both(surface, m_lastPass);
        m_window.Paint(both);
    }
    update(rect);
}

void WindowWidget::Invalidate() {
    if (m_invalid) return;
    m_invalid = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_invalid = false;
            m_window.RedrawWindow();
        },
        Qt::QueuedConnection);
}

void WindowWidget::SetCurrentFile(const QString& path) {
    m_currentFile = path;
    setWindowTitle(
        QStringLiteral("%1[*] \u2014 %2")
            .arg(QFileInfo(path).fileName(), QString::fromUtf8(m_window.Template().caption)));
}

// As wide a margin right and below the visible controls as they keep from the window's left edge.
QSize WindowWidget::PanelContentsSize() const {
    const QRect controls = VisibleControlsRect();
    if (controls.isEmpty()) return {};
    return QSize(controls.right() + 1 + controls.left(), controls.bottom() + 1 + controls.left());
}

QRect WindowWidget::VisibleControlsRect() const {
    QRect controls;
    for (const win::Control& control : m_window.Controls())
        if (control.visible) controls |= ToQRect(control.rect);
    return controls;
}

// A panel taller than wide is a side bar down to the window's bottom.
QRect WindowWidget::PanelRect() const {
    const QSize size = PanelContentsSize();
    return QRect(QPoint(0, 0),
                 size.height() > size.width() ? size.expandedTo({0, height()}) : size);
}

void WindowWidget::Erase(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, QColor(qtsurface::kWindowBackground));
    const qreal ratio = painter.device()->devicePixelRatio();
    const QRect panel = qtsurface::DeviceRect(PanelRect(), ratio) & area;
    if (!panel.isEmpty()) painter.fillRect(panel, palette().color(QPalette::Window));
}

void WindowWidget::FitBackingStore() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    if (m_image.size() == pixels && m_image.devicePixelRatio() == ratio) return;
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    qtsurface::PaintInDevicePixels(painter);
    Erase(painter, image.rect());
    if (m_image.devicePixelRatio() == ratio) {
        painter.resetTransform();
        painter.drawImage(0, 0, m_image);
    }
    painter.end();
    m_image = image;
}

win::Rect WindowWidget::ClientRect() const { return {0, 0, width(), height()}; }

win::Rect WindowWidget::OuterRectInClient() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {frame.x() - client.x(), frame.y() - client.y(), frame.x() + frame.width() - client.x(),
            frame.y() + frame.height() - client.y()};
}

bool WindowWidget::IsIconic() const { return isMinimized(); }

QWidget* WindowWidget::ControlWidget(int id) const {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

void WindowWidget::paintEvent(QPaintEvent* event) {
    const QRect rect = event->rect();
    const qreal ratio = m_image.devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(rect, m_image,
                      QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    FitBackingStore();
    FollowDrawingArea();
    FitPanel();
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
    // A new desktop theme changes the panel's background.
    if (event->type() == QEvent::PaletteChange) Invalidate();
    QWidget::changeEvent(event);
}

win::Point WindowWidget::ClientPoint(const QMouseEvent* event) const {
    QPoint p = event->position().toPoint();
    const QWidget* shown = m_panel->viewport();
    if (QRect(shown->mapTo(this, QPoint()), shown->size()).contains(p))
        p = m_panel->widget()->mapFrom(this, p);
    return {p.x(), p.y()};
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
            // Full screen is left first; only then does Escape mean cancel.
            if (isFullScreen())
                LeaveFullScreen();
            else
                m_window.UserKey(win::Key::Escape);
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

void WindowWidget::contextMenuEvent(QContextMenuEvent* event) { m_menu->exec(event->globalPos()); }

void WindowWidget::OpenExample(const QString& path) {
    if (!m_window.OpenExample(QFile::encodeName(path).toStdString())) return;
    // Saved, it becomes the user's own file of that name, never one in the examples folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    m_currentFile = QDir(folder).filePath(QFileInfo(path).fileName());
    setWindowTitle(QStringLiteral("%1[*] \u2014 %2")
                       .arg(QFileInfo(path).completeBaseName(),
                            QString::fromUtf8(m_window.Template().caption)));
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // The program decides; it ends the dialog, and the host then hides the window.
    event->ignore();
    m_window.UserClose();
}

void WindowWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void WindowWidget::dropEvent(QDropEvent* event) {
    const QString path = DraggedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that the dragging program is not kept waiting by an error
    // box.
    QMetaObject::invokeMethod(
        this, [this, path] { emit fileDropped(path); }, Qt::QueuedConnection);
}

// The window system shows the figures as they are now wherever it uncovers the window, and the
// screen's pixel ratio may have changed with the screen.
bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsWindowKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        FitFrameToScreen();
        FitBackingStore();
        m_window.RedrawWindow();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qt
