#pragma once
// The pixels of the visible area that shapes drawn later in a pass have already covered, for
// drawing a pass of much overdraw from its last shape back to its first: every pixel is then
// written once, by the shape that would have been drawn over it last. Spans handed to it pass on
// only their pixels not yet covered, to another sink, and cover them.

#include <QRect>
#include <cstdint>
#include <vector>

#include "surface/Raster.h"

namespace qtsurface {

class Coverage final : public SpanSink {
public:
    explicit Coverage(const QRect& visible);

    // Where uncovered pixels go from now on.
    void SetTarget(SpanSink& out) { m_out = &out; }
    bool AllCovered() const { return m_openTop > m_openBottom; }
    // Narrows rows first ... last to those holding an uncovered pixel; false when there is none.
    bool OpenRows(std::int64_t& first, std::int64_t& last) const;
    // Hands each uncovered run of pixels first ... last of row y to `take`, then covers them.
    template <class Run>
    void Claim(int y, int first, int last, Run take);

private:
    void Take(const Span* spans, int count) override;
    // The first pixel from x to end (relative to the left edge) that is covered, or not, or end
    // + 1 when there is none.
    int Next(const std::uint64_t* row, int x, int end, bool covered) const;
    void Cover(std::uint64_t* row, int from, int to);
    void RowCovered(int row);

    QRect m_visible;
    int m_words;                        // 64-bit words a row
    std::vector<std::uint64_t> m_bits;  // a bit a pixel, set when covered
    std::vector<int> m_open;            // uncovered pixels a row
    int m_openTop, m_openBottom;        // the first and last rows with one, relative
    SpanSink* m_out = nullptr;
};

template <class Run>
void Coverage::Claim(int y, int first, int last, Run take) {
    const int row = y - m_visible.top();
    if (m_open[static_cast<std::size_t>(row)] == 0) return;
    std::uint64_t* bits = &m_bits[static_cast<std::size_t>(row) * m_words];
    const int end = last - m_visible.left();
    for (int x = first - m_visible.left(); x <= end;) {
        const int from = Next(bits, x, end, false);
        if (from > end) break;
        const int to = Next(bits, from, end, true) - 1;
        take(y, from + m_visible.left(), to + m_visible.left());
        Cover(bits, from, to);
        m_open[static_cast<std::size_t>(row)] -= to - from + 1;
        if (m_open[static_cast<std::size_t>(row)] == 0) RowCovered(row);
        x = to + 1;
    }
}

}  // namespace qtsurface
