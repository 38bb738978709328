#pragma once
// What a host (the Qt screen or the headless automation host) does for a window: it mirrors the
// control model, runs timers, erases and paints on request, answers modal boxes and file
// dialogs, and tells the user of file errors. The window calls these; the host calls the window
// back through Window's input door.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "win/Template.h"
#include "win/Types.h"

namespace win {

class Window;

enum class FileDialogKind { Open, Save };

struct FileDialogSpec {
    FileDialogKind kind;
    const char* defaultExtension;  // "vlx"
    const char* initialName;       // "*.vlx"
    const char* filterName;        // "Vorlix Files (*.vlx)"
    const char* filterPattern;     // "*.vlx"
};

// What the user is told: one plain sentence first, then the technical reason as details that a
// screen shows on request. A single text is a message without details.
struct Message {
    Message(std::string text) : lead(std::move(text)) {}  // NOLINT(google-explicit-constructor)
    Message(const char* text) : lead(text) {}             // NOLINT(google-explicit-constructor)
    Message(std::string leadSentence, std::string reason)
        : lead(std::move(leadSentence)), details(std::move(reason)) {}

    // The account in full, as a script or a log keeps it: the details when there are any.
    const std::string& Account() const { return details.empty() ? lead : details; }

    std::string lead;
    std::string details;
};

class Host {
public:
    virtual ~Host() = default;

    // The seed of the run-time generator at window creation: the time, or a fixed seed.
    virtual unsigned RandomSeed() = 0;

    // A control's text, visibility or check state changed under program control.
    virtual void ControlChanged(Window& window, int id) = 0;

    // Starts or replaces timer id with the period in milliseconds (0 is raised to a minimum).
    virtual void SetTimer(Window& window, int id, unsigned periodMs) = 0;
    virtual void KillTimer(Window& window, int id) = 0;

    // Erases the area (client coordinates) to the window background and runs the window's paint
    // pass before returning.
    virtual void Repaint(Window& window, const Rect& area) = 0;

    // The base units of the dialog font that lays the window's controls out; the classic
    // 6 x 13 pixels unless the host's font says otherwise.
    virtual BaseUnits DialogBaseUnits() const { return {}; }
    virtual Rect ClientRect(const Window& window) const = 0;
    // How far the host's panel reaches past the panel's own right edge, as a scroll bar does
    // while it shows; the drawing area and the figures' origin start that much further right.
    virtual int PanelOverlap(const Window& /*window*/) const { return 0; }
    // The outer rectangle, frame and caption included, in client coordinates.
    virtual Rect OuterRectInClient(const Window& window) const = 0;
    virtual bool IsIconic(const Window& window) const = 0;

    // Runs a modal box built on a template; returns the command that closed it.
    virtual int RunModal(Window& owner, const DialogTemplate& dialog) = 0;
    // A file dialog owned by the window: the chosen full path, or nothing when cancelled.
    virtual std::optional<std::string> AskFileName(Window& owner, const FileDialogSpec& spec) = 0;
    virtual void ReportFileError(Window& owner, const Message& message) = 0;
    // Asks whether to go on with what the question describes; a host that cannot ask answers
    // no, so that nothing is lost.
    virtual bool AskToGoOn(Window& /*owner*/, const std::string& /*question*/) { return false; }
    // The window's contents were opened from or saved to this file; a screen names it.
    virtual void SetCurrentFile(Window& /*window*/, const std::string& /*path*/) {}
    // The window's contents differ from that file, or from what was last opened or saved; told
    // after every change of the contents, undo and redo included.
    virtual void SetModified(Window& /*window*/, bool /*modified*/) {}
    // Where the window keeps its last set, written whenever it changes; none keeps nothing.
    virtual std::optional<std::string> LastSetPath() const { return std::nullopt; }
    // The clocks the last set is kept by: the time of day dates each change as file times are
    // dated, and a steady clock spaces the writes. The system's own, unless the host runs time
    // of its own.
    virtual std::chrono::system_clock::time_point TimeOfDay() const {
        return std::chrono::system_clock::now();
    }
    virtual std::chrono::steady_clock::time_point SteadyTime() const {
        return std::chrono::steady_clock::now();
    }

    // When the input being handled happened, in milliseconds on the host's own clock, which
    // only ever moves forward: the games time their releases with it.
    virtual std::int64_t InputTimeMs() const = 0;

    // Shows the created window and handles input until the dialog ends.
    virtual void RunMainLoop(Window& window) = 0;
    // The dialog ended with this result; the host leaves its loop.
    virtual void DialogEnded(Window& window, int result) = 0;
};

}  // namespace win
