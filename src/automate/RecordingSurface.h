#pragma once
// A drawing surface that records its operations, for tests and the automation program's "ops".

#include <functional>
#include <string>
#include <vector>

#include "win/Surface.h"

namespace automate {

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

}  // namespace automate
