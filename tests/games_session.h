#pragma once
// A headless program for the games' tests: a window on the headless host that also keeps the area
// of every repaint, so a whole-window repaint can be told from a drawing-area one.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "FigureEdit.h"
#include "app/NovastarDlg.h"
#include "automate/HeadlessHost.h"
#include "resources/resource.h"

namespace win {
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
}  // namespace win

class RepaintLogHost : public automate::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    void Repaint(win::Window& window, const win::Rect& area) override {
        repaints.push_back(area);
        HeadlessHost::Repaint(window, area);
    }
    std::vector<win::Rect> repaints;
};

struct GameSession {
    GameSession() : dlg(host) { dlg.Create(); }

    // Runs commands of vorlix-automate; none of them may fail.
    void Run(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands) Run(command);
    }
    void Run(const std::string& command) { EXPECT_EQ(host.Execute(dlg, command), "") << command; }
    void Release(win::Point p) {
        Run("release " + std::to_string(p.x) + " " + std::to_string(p.y));
    }

    std::string Report() const { return dlg.GetDlgItemText(res::IDC_REPORT); }
    std::string Prompt() const { return dlg.GetDlgItemText(res::IDC_PROMPT); }
    const Figure& FirstFigure() const { return *dlg.Figures().At(1); }
    template <typename Edit>
    void EditFirstFigure(Edit edit) {
        EditFigure(dlg, 1, edit);
    }

    RepaintLogHost host{1u};
    CNovastarDlg dlg;
};
