#pragma once
// The window-system layer with no screen: timers fire only when told, the paint pass draws into
// a recording surface, file dialogs are answered from a queue. Tests and vorlix-automate run the
// whole program on it.

#include <QImage>
#include <chrono>
#include <deque>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "surface/PainterSurface.h"
#include "surface/RecordingSurface.h"
#include "win/Host.h"
#include "win/Window.h"

class CNovastarDlg;

namespace automate {

using drawing::DrawOp;
using drawing::RecordingSurface;

// Fonts and pictures need a QGuiApplication; makes one on the offscreen platform when the process
// has none yet (tests build hosts without one). It lives until the program exits.
void EnsureGuiApplication();

class HeadlessHost : public win::Host {
public:
    static constexpr int kFrameSide = 8;
    static constexpr int kFrameTop = 31;

    explicit HeadlessHost(std::optional<unsigned> seed = std::nullopt);
    ~HeadlessHost() override;

    // Runs one command line against the window; returns what it prints (empty for none).
    std::string Execute(CNovastarDlg& dlg, const std::string& line);
    // The commands of the input stream, one a line, with their output; used by RunMainLoop.
    void SetScript(std::istream* in, std::ostream* out) {
        m_in = in;
        m_out = out;
    }

    // The largest client area side: the widest screen graphics drivers set up. A window larger
    // than its screen shows no more, and its picture alone would take gigabytes.
    static constexpr int kMaxClientSide = 16384;
    // Resizes the client area, or says why it cannot.
    std::optional<std::string> Resize(int width, int height);
    // Writes the client area's picture as a PNG file, or says why it cannot.
    std::optional<std::string> WritePng(const std::string& path) const;
    // Writes the latest pass over the drawing area as an SVG file, as Save Picture does.
    std::optional<std::string> WriteSvg(const CNovastarDlg& dlg, const std::string& path) const;
    const RecordingSurface& Recorder() const { return m_recorder; }
    // What the picture's surface did in the latest repaint.
    const qtsurface::PaintWork& LastPaintWork() const { return m_paintWork; }
    // The window's client area as it looks now: every repaint erases its area and paints into it.
    const QImage& Picture() const { return m_picture; }
    int AboutCount() const { return m_aboutCount; }
    const std::vector<std::string>& FileErrors() const { return m_fileErrors; }
    void QueueFileAnswer(std::optional<std::string> path) {
        m_fileAnswers.push_back(std::move(path));
    }
    // Questions are answered from a queue too, no when it is empty; the state lists the questions
    // asked only when there is any.
    void QueueQuestionAnswer(bool yes) { m_questionAnswers.push_back(yes); }
    const std::vector<std::string>& Questions() const { return m_questions; }
    // The training history the program records into, for history-stats; none without one.
    void SetHistoryPath(std::string path) { m_historyPath = std::move(path); }
    const std::optional<std::string>& HistoryPath() const { return m_historyPath; }
    // Keeps the window's last set in this file; without it none is kept.
    void KeepLastSetIn(std::string path) { m_lastSetPath = std::move(path); }
    // What the training history could not do; the state lists it only when there is any.
    void ReportHistoryProblem(const std::string& message) { m_historyProblems.push_back(message); }
    const std::vector<std::string>& HistoryProblems() const { return m_historyProblems; }

    // The simulated clock: it moves only when a script says so, so that runs repeat exactly.
    void AdvanceClock(std::int64_t ms) { m_clockMs += ms; }
    void SetClock(std::int64_t ms) { m_clockMs = ms; }

    // win::Host
    unsigned RandomSeed() override;
    std::int64_t InputTimeMs() const override { return m_clockMs; }
    void ControlChanged(win::Window&, int) override {}
    void SetTimer(win::Window&, int, unsigned) override {}
    void KillTimer(win::Window&, int) override {}
    void Repaint(win::Window& window, const win::Rect& area) override;
    win::Rect ClientRect(const win::Window&) const override;
    win::Rect OuterRectInClient(const win::Window&) const override;
    bool IsIconic(const win::Window&) const override { return false; }
    int RunModal(win::Window& owner, const win::DialogTemplate& dialog) override;
    std::optional<std::string> AskFileName(win::Window& owner,
                                           const win::FileDialogSpec& spec) override;
    void ReportFileError(win::Window& owner, const win::Message& message) override;
    bool AskToGoOn(win::Window& owner, const std::string& question) override;
    std::optional<std::string> LastSetPath() const override { return m_lastSetPath; }
    // The simulated clock spaces the last set's writes too, so that a script steps them as it
    // steps the timers.
    std::chrono::steady_clock::time_point SteadyTime() const override {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(m_clockMs));
    }
    void RunMainLoop(win::Window& window) override;
    void DialogEnded(win::Window&, int) override {}

private:
    std::optional<unsigned> m_seed;
    std::int64_t m_clockMs = 0;  // since the program started
    int m_width = 717;
    int m_height = 640;
    RecordingSurface m_recorder;
    qtsurface::PaintWork m_paintWork;
    QImage m_picture;
    int m_aboutCount = 0;
    std::vector<std::string> m_fileErrors;
    std::deque<std::optional<std::string>> m_fileAnswers;
    std::vector<std::string> m_questions;
    std::deque<bool> m_questionAnswers;
    std::vector<std::string> m_historyProblems;
    std::optional<std::string> m_historyPath;
    std::optional<std::string> m_lastSetPath;
    std::istream* m_in = nullptr;
    std::ostream* m_out = nullptr;
};

}  // namespace automate
