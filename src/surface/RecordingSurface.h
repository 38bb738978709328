#pragma once
// A drawing surface that records its operations: the last paint pass, which the automation
// program prints as "ops" and pictures replay as an SVG drawing; and tests.

#include <functional>
#include <string>
#include <vector>

#include "win/Surface.h"

namespace drawing {

struct DrawOp {
    enum class Kind { Figure, Pen, Fill, Ellipse, Move, Line, Text };
    DrawOp(Kind k, int a_ = 0, int b_ = 0, int c_ = 0, int d_ = 0, std::string t = {})
        : kind(k), a(a_), b(b_), c(c_), d(d_), text(std::move(t)) {}
    Kind kind;
    int a = 0, b = 0, c = 0, d = 0;  // pen: width, color; fill: white; ellipse: l t r b; x y
    std::string text;
    bool operator==(const DrawOp& o) const {
        return kind == o.kind && a == o.a && b == o.b && c == o.c && d == o.d && text == o.text;
    }
};

class RecordingSurface : public win::Surface {
public:
    using Measure = std::function<win::Size(const std::string&)>;
    explicit RecordingSurface(Measure measure) : m_measure(std::move(measure)) {}

    void Clear() { m_ops.clear(); }
    const std::vector<DrawOp>& Ops() const { return m_ops; }
    // Marks the start of figure i (1-based) in the record.
    void BeginFigure(int i) override { m_ops.push_back({DrawOp::Kind::Figure, i}); }

    void SelectPen(int width, win::ColorRef color) override {
        m_ops.push_back({DrawOp::Kind::Pen, width, static_cast<int>(color)});
    }
    void SelectFill(bool white) override { m_ops.push_back({DrawOp::Kind::Fill, white}); }
    void Ellipse(int l, int t, int r, int b) override {
        m_ops.push_back({DrawOp::Kind::Ellipse, l, t, r, b});
    }
    void MoveTo(int x, int y) override { m_ops.push_back({DrawOp::Kind::Move, x, y}); }
    void LineTo(int x, int y) override { m_ops.push_back({DrawOp::Kind::Line, x, y}); }
    void SelectLabelFont() override {}
    win::Size GetTextExtent(const std::string& text) override { return m_measure(text); }
    void TextOut(int x, int y, const std::string& text) override {
        m_ops.push_back({DrawOp::Kind::Text, x, y, 0, 0, text});
    }

private:
    Measure m_measure;
    std::vector<DrawOp> m_ops;
};

// Draws the recorded operations again on another surface, in their order. Text is in the label
// font, the only one a pass uses.
inline void Replay(const std::vector<DrawOp>& ops, win::Surface& surface) {
    for (const DrawOp& op : ops) {
        switch (op.kind) {
            case DrawOp::Kind::Figure:
                surface.BeginFigure(op.a);
                break;
            case DrawOp::Kind::Pen:
                surface.SelectPen(op.a, static_cast<win::ColorRef>(op.b));
                break;
            case DrawOp::Kind::Fill:
                surface.SelectFill(op.a != 0);
                break;
            case DrawOp::Kind::Ellipse:
                surface.Ellipse(op.a, op.b, op.c, op.d);
                break;
            case DrawOp::Kind::Move:
                surface.MoveTo(op.a, op.b);
                break;
            case DrawOp::Kind::Line:
                surface.LineTo(op.a, op.b);
                break;
            case DrawOp::Kind::Text:
                surface.TextOut(op.a, op.b, op.text);
                break;
        }
    }
}

}  // namespace drawing
