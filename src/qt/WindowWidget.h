#pragma once
// The main window on the screen: one child widget per control at its template place, a QTimer
// per running timer and a backing store of the client area that the paint pass draws into, at
// the screen's device pixel ratio. It mirrors the window's control model and forwards what the
// user does through the window's input door; it decides nothing itself.
//
// The panel follows the desktop's palette; the drawing area keeps a light canvas, on which the
// figures' default black pens were chosen to be seen.

#include <QAction>
#include <QImage>
#include <QList>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <map>

#include "qt/WindowActions.h"
#include "surface/RecordingSurface.h"
#include "win/Window.h"

namespace qt {

class WindowWidget : public QWidget {
    Q_OBJECT
public:
    // The lowest the window goes: the panel then scrolls.
    static constexpr int kMinimumHeight = 200;

    explicit WindowWidget(win::Window& window, ProgramActions program = {});

    // Shows the window with its icon, painted whole, the focus on its first tab stop.
    void ShowWindow();
    void MirrorControl(int id);
    // Names Undo and Redo after the steps they would take, and enables each action where it can
    // be used.
    void UpdateActions();
    QAction* Action(WindowAction id) const { return m_actions.at(id); }
    // Opens the same menu as a right-click.
    QToolButton* MenuButton() const { return m_menuButton; }
    void ToggleFullScreen();
    void SetTimer(int id, unsigned periodMs);
    void KillTimer(int id);
    // Erases the area and runs the paint pass into the backing store at once; the screen
    // follows on the next paint event. A minimised window is not painted.
    void Repaint(const win::Rect& area);
    // Has the whole client area painted once the running handler has returned, as a window
    // system does when a window that covered it goes away.
    void Invalidate();
    // The title names the figure file in use; a mark follows it while the set differs from it.
    void SetCurrentFile(const QString& path);
    // Opens an example set; the title names it, and saving asks for a new file, proposing the
    // example's name in the user's documents folder.
    void OpenExample(const QString& path);
    // Pixels by which the panel's scroll bar reaches past the panel's right edge.
    int PanelOverlap() const { return m_panelOverlap; }
    // The file the save dialog proposes.
    const QString& CurrentFile() const { return m_currentFile; }

    win::Window& Window() { return m_window; }
    const win::Window& Window() const { return m_window; }
    const ProgramActions& Program() const { return m_program; }

    win::Rect ClientRect() const;
    win::Rect OuterRectInClient() const;
    bool IsIconic() const;

    QWidget* ControlWidget(int id) const;
    const QImage& BackingStore() const { return m_image; }
    // The operations of the latest paint pass, from which pictures draw their SVG.
    const drawing::RecordingSurface& LastPass() const { return m_lastPass; }
    win::Rect DrawingArea() const { return m_window.DrawingArea(); }
    // Where the panel's background lies: behind the visible controls, from the window's corner.
    QRect PanelRect() const;

signals:
    // One local file was dropped on the window.
    void fileDropped(const QString& path);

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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Exposures of the window on the screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Connect(const win::Control& control, QWidget* widget);
    // Where the window's model puts the mouse: over the panel, in the panel's own coordinates,
    // in which a scrolled panel's controls keep their places.
    win::Point ClientPoint(const QMouseEvent* event) const;
    // Tab walks the controls as the panel shows them, top to bottom and left to right.
    void SetTabOrder();
    void SelectNextRadio(int fromId, bool forward);
    // The drawing's stand-in covers the drawing area and names what it shows.
    void FollowDrawingArea();
    // The panel covers the visible controls, as high as the window allows.
    void FitPanel();
    int PanelScrollBarWidth() const;
    QSize PanelContentsSize() const;
    QRect VisibleControlsRect() const;
    void FitToScreen();
    void PressEnter();
    void FocusFirstTabStop();
    void AddActions();
    void AddMenuButton();
    // The menu as it stands when it opens: the sections, the examples found, the window menu.
    void FillMenu();
    void FillExamplesMenu();
    bool IsWindowKey(const QKeyEvent* event) const;
    void FitFrameToScreen();
    void LeaveFullScreen();
    // Sizes the backing store to the client area at the screen's pixel ratio, keeping what it
    // shows when the ratio stays.
    void FitBackingStore();
    // Erases a rectangle (device pixels) of a painter on the backing store in device pixels.
    void Erase(QPainter& painter, const QRect& area) const;

    win::Window& m_window;
    ProgramActions m_program;
    std::map<int, QWidget*> m_controls;  // by control id; children of this widget
    QWidget* m_drawing = nullptr;        // the drawing area's stand-in for assistive technology
    QScrollArea* m_panel = nullptr;      // holds the controls' widgets
    std::map<int, QTimer*> m_timers;     // by timer id; stopped timers are kept for reuse
    QImage m_image;
    drawing::RecordingSurface m_lastPass;
    bool m_invalid = false;  // a whole repaint is on its way
    QString m_currentFile;
    std::map<WindowAction, QAction*> m_actions;
    QMenu* m_menu = nullptr;
    QMenu* m_examples = nullptr;
    QToolButton* m_menuButton = nullptr;
    bool m_maximizedBeforeFullScreen = false;
    int m_panelOverlap = 0;
    bool m_frameFitted = false;
};

}  // namespace qt
