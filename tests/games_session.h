#pragma once
// The started program of the games' tests: its host also keeps the area of every repaint, so a
// whole-window repaint can be told from a drawing-area one.

#include <ostream>
#include <string>
#include <vector>

#include "Program.h"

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

struct GameSession : BasicProgram<RepaintLogHost> {
    std::string Report() const { return Text(res::IDC_REPORT); }
    std::string Prompt() const { return Text(res::IDC_PROMPT); }
};
