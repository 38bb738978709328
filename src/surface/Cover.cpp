#include "surface/Cover.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace qtsurface {

namespace {

// Counts the rows of the rectangle that one span fills from edge to edge.
class FullRows final : public SpanSink {
public:
    explicit FullRows(const QRect& area)
        : m_area(area), m_full(static_cast<std::size_t>(area.height()), false) {}
    bool All() {
        Flush();
        return m_count == m_area.height();
    }

private:
    void Take(const Span* spans, int count) override {
        for (const Span* span = spans; span != spans + count; ++span) {
            if (span->first != m_area.left() || span->last != m_area.right()) continue;
            const auto row = static_cast<std::size_t>(span->y - m_area.top());
            if (!m_full[row]) {
                m_full[row] = true;
                ++m_count;
            }
        }
    }

    const QRect& m_area;
    std::vector<bool> m_full;
    int m_count = 0;
};

// Whether the shape's spans fill the area: first its four corner pixels alone, then all of it.
using Shape = std::function<void(const QRect& area, SpanSink& out)>;
bool Fills(const QRect& visible, const Shape& shape) {
    const std::array<QPoint, 4> corners = {visible.topLeft(), visible.topRight(),
                                           visible.bottomLeft(), visible.bottomRight()};
    for (const QPoint& corner : corners) {
        const QRect pixel(corner, QSize(1, 1));
        FullRows rows(pixel);
        shape(pixel, rows);
        if (!rows.All()) return false;
    }
    FullRows rows(visible);
    shape(visible, rows);
    return rows.All();
}

// Whether the box, grown by `margin` on every side, holds the visible rectangle.
bool Holds(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
           std::int64_t margin, const QRect& visible) {
    return left - margin <= visible.left() && right + margin >= visible.right() &&
           top - margin <= visible.top() && bottom + margin >= visible.bottom();
}

}  // namespace

bool LineCovers(const QRect& visible, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                std::int64_t y1, int width) {
    // Every pixel of the line lies within width / 2 + 1 of its ends' box.
    if (width <= 1 || visible.isEmpty() ||
        !Holds(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1),
               width / 2 + 1, visible))
        return false;
    return Fills(visible, [&](const QRect& area, SpanSink& out) {
        RasterWideLine(area, x0, y0, x1, y1, width, out);
    });
}

bool EllipseCovers(const QRect& visible, const EllipseBox& box, int width, bool whiteFill) {
    // Every pixel lies within the box grown by half the pen and one.
    if (visible.isEmpty() || !Holds(std::min(box.left, box.right), std::min(box.top, box.bottom),
                                    std::max(box.left, box.right), std::max(box.top, box.bottom),
                                    std::max(width, 0) / 2 + 1, visible))
        return false;
    if (whiteFill && Fills(visible, [&box](const QRect& area, SpanSink& out) {
            RasterEllipseFill(area, box, out);
        }))
        return true;
    // A ring whose hole may show around the middle of the box, when that is visible, does not
    // cover: said at once, since the corners alone would not tell.
    const std::int64_t boxWidth = std::llabs(box.right - box.left),
                       boxHeight = std::llabs(box.bottom - box.top);
    const bool hole = width < boxWidth && width < boxHeight;
    if (hole && visible.contains(QPoint(static_cast<int>((box.left + box.right) / 2),
                                        static_cast<int>((box.top + box.bottom) / 2))))
        return false;
    return width > 1 && Fills(visible, [&box, width](const QRect& area, SpanSink& out) {
               RasterEllipseOutline(area, box, width, out);
           });
}

}  // namespace qtsurface
