#pragma once
// The host that puts windows on a real screen through Qt Widgets: each window gets a
// WindowWidget built from its control model on first use, modal boxes and file dialogs are Qt
// dialogs owned by the window, and the main loop is a QEventLoop that the window's end leaves.

#include <QEventLoop>
#include <map>
#include <memory>
#include <utility>

#include "qt/ScreenFit.h"
#include "qt/WindowWidget.h"
#include "win/Host.h"

namespace qt {

// The time of the latest input event, from the events' own timestamps, kept moving forward:
// window systems stamp events on clocks that may wrap or start anew.
class InputClock : public QObject {
public:
    InputClock();
    std::int64_t NowMs() const { return m_ms; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::int64_t m_ms = 0;
    std::uint64_t m_lastStamp = 0;
};

class ScreenHost : public win::Host {
public:
    ScreenHost();
    ~ScreenHost() override;

    // The window's widget, built from its control model the first time it is asked for; the
    // window calls the host during its initialisation, before it is shown.
    WindowWidget& WidgetFor(win::Window& window);
    // Shows the created window without running a loop; RunMainLoop does this first.
    void Show(win::Window& window);
    // Opens the file as if the user had chosen it in the window's Open dialog.
    void OpenFile(win::Window& window, const QString& path);
    // The file that RunMainLoop opens once the window is on the screen.
    void OpenOnStart(const QString& path) { m_startFile = path; }
    // RunMainLoop reopens the last set kept once the window is on the screen.
    void ReopenLastSetOnStart() { m_reopenLastSet = true; }
    // What the program lends the windows made from now on: the training statistics and the
    // setting that limits the flashing.
    void SetProgramActions(ProgramActions actions) { m_programActions = std::move(actions); }

    // win::Host
    unsigned RandomSeed() override;
    std::int64_t InputTimeMs() const override { return m_inputClock.NowMs(); }
    void ControlChanged(win::Window& window, int id) override;
    void SetTimer(win::Window& window, int id, unsigned periodMs) override;
    void KillTimer(win::Window& window, int id) override;
    void Repaint(win::Window& window, const win::Rect& area) override;
    // The base units of the panel's font, which follows the desktop's font size.
    win::BaseUnits DialogBaseUnits() const override;
    win::Rect ClientRect(const win::Window& window) const override;
    int PanelOverlap(const win::Window& window) const override;
    win::Rect OuterRectInClient(const win::Window& window) const override;
    bool IsIconic(const win::Window& window) const override;
    int RunModal(win::Window& owner, const win::DialogTemplate& dialog) override;
    std::optional<std::string> AskFileName(win::Window& owner,
                                           const win::FileDialogSpec& spec) override;
    void ReportFileError(win::Window& owner, const win::Message& message) override;
    bool AskToGoOn(win::Window& owner, const std::string& question) override;
    void SetCurrentFile(win::Window& window, const std::string& path) override;
    void SetModified(win::Window& window, bool modified) override;
    // $XDG_STATE_HOME/Vorlix/last.vlx, in ~/.local/state without the variable.
    std::optional<std::string> LastSetPath() const override;
    void RunMainLoop(win::Window& window) override;
    void DialogEnded(win::Window& window, int result) override;

private:
    const WindowWidget* Find(const win::Window& window) const;

    std::map<const win::Window*, std::unique_ptr<WindowWidget>> m_widgets;
    QString m_startFile;
    bool m_reopenLastSet = false;
    std::optional<std::string> m_openAnswer;  // answers the next Open dialog without showing it
    ProgramActions m_programActions;
    QEventLoop* m_loop = nullptr;
    InputClock m_inputClock;
    WindowPlacement m_windowPlacement;
};

}  // namespace qt
