#pragma once
// The main window on the screen: one child widget per control at its template place, a QTimer
// per running timer and a backing store of the client area that the paint pass draws into.
// It mirrors the window's control model and forwards what the user does through the window's
// input door; it decides nothing itself.

#include <QAction>
#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <map>

#include "surface/RecordingSurface.h"
#include "win/Window.h"

namespace qt {

class WindowWidget : public QWidget {
    Q_OBJECT
public:
    explicit WindowWidget(win::Window& window);

    // Shows the window with its icon, painted whole, the focus on its first tab stop.
    void ShowWindow();
    void MirrorControl(int id);
    void SetTimer(int id, unsigned periodMs);
    void KillTimer(int id);
    // Erases the area and runs the paint pass into the backing store at once; the screen
    // follows on the next paint event. A minimised window is not painted.
    void Repaint(const win::Rect& area);

    win::Rect ClientRect() const;
    win::Rect OuterRectInClient() const;
    bool IsIconic() const;

    QWidget* ControlWidget(int id) const;
    const QImage& BackingStore() const { return m_image; }
    // The operations of the latest paint pass, from which pictures draw their SVG.
    const qtsurface::RecordingSurface& LastPass() const { return m_lastPass; }
    win::Rect DrawingArea() const { return m_window.DrawingArea(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Connect(const win::Control& control, QWidget* widget);
    void PressEnter();
    void FocusFirstTabStop();

    win::Window& m_window;
    std::map<int, QWidget*> m_controls;  // by control id; children of this widget
    std::map<int, QTimer*> m_timers;     // by timer id; stopped timers are kept for reuse
    QImage m_image;
    qtsurface::RecordingSurface m_lastPass;
    QList<QAction*> m_pictureActions;  // for the context menu
};

}  // namespace qt
