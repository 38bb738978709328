#pragma once
// The window-system layer: a dialog window built from a template, holding the model of its
// controls and offering the program the operations it uses (read and write edits, check buttons,
// show and hide controls, timers, repaints, window rectangles).
//
// Behaviours the program relies on:
// - Writing an edit from the program runs its change handler before the write returns, on every
//   write, also of the same text; handlers therefore nest.
// - Checking a check box or radio button from the program runs no handler.
// - A user click toggles a check box, or checks a radio and unchecks the other radios of its
//   group, before the click handler runs.
// - An up-down without a buddy proposes iDelta -1 for its up arrow and +1 for its down arrow.
// - A repaint request erases and runs the paint pass before it returns, once the window is shown.
// - A left-button release or double click over a visible edit, button or up-down goes to that
//   control; elsewhere (static texts and group boxes included) it goes to the window.
// - Enter sends the default push button's command, Escape and close the cancel command.
//
// User input enters through the input door below; hosts and tests call it, never the handlers.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "win/Host.h"
#include "win/Surface.h"
#include "win/Template.h"
#include "win/Types.h"

namespace win {

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

enum class Notification { Clicked, Changed };  // button click, edit change
enum class Key { Enter, Escape };

struct NMUPDOWN {
    int iPos = 0;
    int iDelta = 0;  // proposed change: -1 for a step of the up arrow, +1 for the down arrow
};

struct Control {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    std::string text;
    Rect rect;  // client pixels
    bool visible = true;
    bool checked = false;
    int group = 0;
};

// A control as its template creates it, in group 0: id, kind, text, place in pixels, visibility.
Control ControlFromTemplate(const ControlTemplate& t, BaseUnits units);

class Window {
public:
    static constexpr unsigned kMinimumTimerPeriodMs = 10;
    static constexpr unsigned kMaximumTimerPeriodMs = 0x7FFFFFFF;

    Window(const DialogTemplate& dialog, Host& host);
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // ---- Operations for the program ----
    int GetDlgItemInt(int id) const;
    void SetDlgItemInt(int id, int value);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    bool IsDlgButtonChecked(int id) const;
    void CheckDlgButton(int id, bool checked);
    // Checks checkId and unchecks every other radio whose id lies in firstId ... lastId.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    void ShowControl(int id, bool show);
    bool IsControlVisible(int id) const;

    void SetTimer(int id, unsigned periodMs);
    void KillTimer(int id);
    void RedrawWindow();
    void RedrawWindow(const Rect& area);

    Rect GetClientRect() const;
    Rect GetWindowRectInClient() const;
    bool IsIconic() const;
    // The part of the client area that a picture of the window shows: all of it unless the
    // program keeps a part for its controls.
    virtual Rect DrawingArea() const { return GetClientRect(); }

    void SetIcon(int iconId);
    void AppendSystemMenuEntry(const std::string& text, unsigned commandId);
    int RunModal(const DialogTemplate& dialog);
    std::optional<std::string> AskFileName(const FileDialogSpec& spec);
    void ReportFileError(const Message& message);
    bool AskToGoOn(const std::string& question);
    void SetCurrentFile(const std::string& path);
    // Whether the document differs from its file; a screen marks the title.
    void SetModified(bool modified);
    // Writes an edit's text as it was, running no handler: for putting a panel back as it was.
    void RestoreDlgItemText(int id, const std::string& text);
    void EndDialog(int result);

    // ---- The input door: hosts and tests ----
    // Creates the window, runs it in the host's loop until it ends, destroys it; the result.
    int DoModal();
    // Creation and initialisation; afterwards the window counts as shown.
    void Create();
    void Destroy();
    // Each returns false, changing nothing, when the control is unknown, hidden or of the wrong
    // kind, or when the window has ended.
    bool UserType(int id, const std::string& text);
    bool UserClick(int id);
    // One notification for several steps at once, as an arrow held down or Page Up sends.
    bool UserArrow(int id, bool up, int steps = 1);
    void UserRelease(Point point);
    void UserDoubleClick(Point point);
    void UserKey(Key key);
    void UserClose();
    void SystemCommand(unsigned commandId);
    void TimerFired(int id);
    void Resized();
    void Moved();
    // Runs the paint pass on the surface; hosts call this from Host::Repaint.
    void Paint(Surface& surface);
    // Takes the other window's controls, their base units and its timers as they are, telling
    // its host nothing: a copy of a window that then runs on its own.
    void CopyControlsAndTimers(const Window& other);

    // ---- The document, for hosts' menus and keys ----
    // Undo and redo of the user's changes: the name of the step each would take (empty when
    // there is none), and the commands.
    virtual std::string UndoName() const { return {}; }
    virtual std::string RedoName() const { return {}; }
    virtual void Undo() {}
    virtual void Redo() {}
    // Saves to the file in use without asking, or asks for a name while there is none.
    virtual void SaveInPlace() {}
    // Opens the document kept from the last run.
    virtual void ReopenLastSet() {}
    // The host's panel now reaches dx pixels further right (less far when negative).
    virtual void PanelEdgeMoved(int /*dx*/) {}
    // Opens an example as a change to undo, bound to no file, so that saving asks for a new one;
    // false when it could not be opened.
    virtual bool OpenExample(const std::string& /*path*/) { return false; }

    // ---- The model, for hosts ----
    const DialogTemplate& Template() const { return m_template; }
    const std::vector<Control>& Controls() const { return m_controls; }
    // The base units the controls were laid out in, from the host at creation.
    BaseUnits Units() const { return m_units; }
    const Control* FindControl(int id) const;
    const std::map<int, unsigned>& Timers() const { return m_timers; }
    int IconId() const { return m_iconId; }
    const std::vector<std::pair<std::string, unsigned>>& SystemMenu() const { return m_systemMenu; }
    bool IsShown() const { return m_shown; }
    bool HasEnded() const { return m_ended; }
    int Result() const { return m_result; }
    long PaintCount() const { return m_paintCount; }
    int DefaultButtonId() const;
    Host& GetHost() const { return m_host; }

protected:
    // ---- Messages for the program ----
    virtual int OnCreate() { return 0; }
    virtual bool OnInitDialog() { return true; }
    virtual void OnCommand(int /*id*/, Notification /*code*/) {}
    virtual int OnDeltapos(int /*id*/, NMUPDOWN& /*change*/) { return 0; }
    virtual void OnTimer(int /*id*/) {}
    virtual void OnPaint(Surface& /*surface*/) {}
    virtual void OnLButtonUp(unsigned /*flags*/, Point /*point*/) {}
    virtual void OnLButtonDblClk(unsigned /*flags*/, Point /*point*/) {}
    virtual void OnSize() {}
    virtual void OnMove() {}
    virtual void OnSysCommand(unsigned /*commandId*/) {}
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    virtual void OnClose() { OnCancel(); }
    virtual void OnDestroy() {}
    // Every typing, click, arrow and Enter that reaches a control passes here once, before any
    // handler runs, with the control it reaches; deliver runs it. A window may wrap it, e.g. to
    // take what it changes as one step to undo.
    virtual void OnUserInput(int /*controlId*/, const std::function<void()>& deliver) { deliver(); }

private:
    Control* Find(int id);
    Control* FindUsable(int id, bool (*kindFits)(ControlKind));
    // A user click: toggles a check box or checks a radio in its group, then the command.
    void Click(Control* c);
    void DispatchCommand(int id, Notification code);
    void Changed(Control& control);
    bool IsOverInputControl(Point point) const;

    const DialogTemplate& m_template;
    Host& m_host;
    BaseUnits m_units;
    std::vector<Control> m_controls;
    std::map<int, unsigned> m_timers;
    std::vector<std::pair<std::string, unsigned>> m_systemMenu;
    int m_iconId = 0;
    bool m_shown = false;
    bool m_ended = false;
    bool m_destroyed = false;
    int m_result = 0;
    long m_paintCount = 0;
};

// Reads an edit's text as a signed 32-bit decimal integer: optional blanks, an optional sign and
// digits; anything else, or a value outside 32 bits, reads as 0.
int ParseDlgInt(const std::string& text);
// The same reading, with nothing in place of the 0 for text that is not such a number.
std::optional<int> ParseInt(const std::string& text);

}  // namespace win
