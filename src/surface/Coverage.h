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
    // Narrows rows first ... last to those with an uncovered pixel in columns left ... right;
    // false when there is none.
    bool OpenRows(std::int64_t& first, std::int64_t& last, std::int64_t left, std::int64_t right);
    // The last row of the run from `first` (a row with an uncovered pixel in columns left ...
    // right) up to `last` that ends before a gap of such rows worth starting a shape anew for.
    std::int64_t OpenRunEnd(std::int64_t first, std::int64_t last, std::int64_t left,
                            std::int64_t right) const;
    // Hands each uncovered run of pixels first ... last of row y to `take`, then covers them.
    template <class Run>
    void Claim(int y, int first, int last, Run take);

private:
    // The uncovered columns of a row lie within first ... last (relative to the left edge); none
    // when first > last.
    struct Open {
        int first, last;
    };
    static constexpr int kBandRows = 16;
    static constexpr int kGapRows = 32;

    // Whether a row has an uncovered pixel in columns left ... right, relative to the left edge.
    static bool Meets(const Open& open, std::int64_t left, std::int64_t right) {
        return open.first <= open.last && open.first <= right && open.last >= left;
    }

    void Take(const Span* spans, int count) override;
    // The first covered pixel from x on (up to end); end + 1 when there is none.
    int NextCovered(const std::uint64_t* bits, int x, int end) const;
    // The first uncovered pixel of a row from x on (up to end), passing over wholly covered
    // words at once; end + 1 when there is none.
    int NextOpen(int row, int x, int end) const;
    // The last uncovered pixel from x back (down to 0); -1 when there is none.
    int PreviousOpen(const std::uint64_t* bits, int x) const;
    void Cover(int row, std::uint64_t* bits, int from, int to);
    // The open columns of a band of rows, at least.
    const Open& Band(int band);

    QRect m_visible;
    int m_words;                        // 64-bit words a row
    std::vector<std::uint64_t> m_bits;  // a bit a pixel, set when covered
    int m_summaryWords;                 // 64-bit words a row of m_full
    std::vector<std::uint64_t> m_full;  // a bit a word of m_bits, set when wholly covered
    std::vector<Open> m_open;           // a row's
    std::vector<Open> m_bandOpen;       // a band's, when not stale
    std::vector<bool> m_bandStale;
    int m_openTop, m_openBottom;  // the first and last rows with an uncovered pixel, relative
    SpanSink* m_out = nullptr;
};

template <class Run>
void Coverage::Claim(int y, int first, int last, Run take) {
    const int row = y - m_visible.top();
    const Open& open = m_open[static_cast<std::size_t>(row)];
    const int end = std::min(last - m_visible.left(), open.last);
    std::uint64_t* bits = &m_bits[static_cast<std::size_t>(row) * m_words];
    for (int x = std::max(first - m_visible.left(), open.first); x <= end;) {
        const int from = NextOpen(row, x, end);
        if (from > end) break;
        const int to = NextCovered(bits, from, end) - 1;
        take(y, from + m_visible.left(), to + m_visible.left());
        Cover(row, bits, from, to);
        x = to + 1;
    }
}

}  // namespace qtsurface
