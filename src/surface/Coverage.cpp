/*
 * Keeps one bit a pixel and, above the bits, shortcuts for passing over covered areas: a summary
 * bit for each full word, the open column range of each row and of each band of rows, and the
 * outermost open rows. Spans enter through Take, which has Claim split them into uncovered runs,
 * pass those on and call Cover to set the bits and update the shortcuts. OpenRows and OpenRunEnd
 * read the shortcuts to tell which rows are worth drawing. SetTarget must be called before spans
 * are handed in, as the target starts out null.
 */
#include "surface/Coverage.h"

#include <algorithm>

namespace qtsurface {

// Each size builds on a member declared before it, so the declaration order matters. A width of
// 130 takes 3 words a row and 1 summary word; the last word's 62 spare bits are never set, so that
// word never counts as full.
Coverage::Coverage(const QRect& visible)
    : m_visible(visible),
      m_words((std::max(visible.width(), 0) + 63) / 64),
      m_bits(static_cast<std::size_t>(m_words) * std::max(visible.height(), 0), 0),
      m_summaryWords((m_words + 63) / 64),
      m_full(static_cast<std::size_t>(m_summaryWords) * std::max(visible.height(), 0), 0),
      m_open(static_cast<std::size_t>(std::max(visible.height(), 0)), Open{0, visible.width() - 1}),
      m_bandOpen((m_open.size() + kBandRows - 1) / kBandRows, Open{0, visible.width() - 1}),
      m_bandStale(m_bandOpen.size(), false),
      m_openTop(0),
      m_openBottom(visible.height() - 1) {
    // Without columns nothing can be open, whatever the height; this makes AllCovered true from
    // the start.
    if (visible.width() <= 0) m_openBottom = -1;
}

// Judges a row by its open range alone: one open in 10 ... 50 counts for columns 20 ... 30 even if
// those are covered. Only the two ends are narrowed, so rows between them may be closed, and both
// arguments are overwritten even when the answer is false.
bool Coverage::OpenRows(std::int64_t& first, std::int64_t& last, std::int64_t left,
                        std::int64_t right) {
    const std::int64_t top = m_visible.top();
    left -= m_visible.left();
    right -= m_visible.left();
    auto meets = [left, right](const Open& open) { return Meets(open, left, right); };
    // Row by row within the first and last bands that may hold such a row.
    std::int64_t from = std::max(first - top, std::int64_t{m_openTop});
    std::int64_t to = std::min(last - top, std::int64_t{m_openBottom});
    while (from <= to && !meets(Band(static_cast<int>(from / kBandRows))))
        from = (from / kBandRows + 1) * kBandRows;
    while (from <= to && !meets(m_open[static_cast<std::size_t>(from)])) ++from;
    // Steps back to the last row of the band before: from row 37, 37 / 16 * 16 - 1 gives 31.
    while (from <= to && !meets(Band(static_cast<int>(to / kBandRows))))
        to = to / kBandRows * kBandRows - 1;
    while (from <= to && !meets(m_open[static_cast<std::size_t>(to)])) --to;
    first = top + from;
    last = top + to;
    return from <= to;
}

std::int64_t Coverage::OpenRunEnd(std::int64_t first, std::int64_t last, std::int64_t left,
                                  std::int64_t right) const {
    const std::int64_t top = m_visible.top();
    left -= m_visible.left();
    right -= m_visible.left();
    const std::int64_t to = std::min(last - top, std::int64_t{m_openBottom});
    std::int64_t end = first - top;
    // The distance is counted from the last open row: after row 10, row 42 still joins the run,
    // but row 43 is too far.
    for (std::int64_t row = end + 1; row <= to && row - end <= kGapRows; ++row)
        if (Meets(m_open[static_cast<std::size_t>(row)], left, right)) end = row;
    return top + end;
}

// Cover only marks a band stale; its range is rebuilt here when next asked for, so many changes to
// a band cost one rebuild.
const Coverage::Open& Coverage::Band(int band) {
    Open& open = m_bandOpen[static_cast<std::size_t>(band)];
    if (m_bandStale[static_cast<std::size_t>(band)]) {
        // An empty range that any open row widens; it stays empty when the whole band is closed.
        open = {m_visible.width(), -1};
        const int end = std::min((band + 1) * kBandRows, static_cast<int>(m_open.size()));
        for (int row = band * kBandRows; row < end; ++row) {
            const Open& rowOpen = m_open[static_cast<std::size_t>(row)];
            if (rowOpen.first > rowOpen.last) continue;
            open.first = std::min(open.first, rowOpen.first);
            open.last = std::max(open.last, rowOpen.last);
        }
        m_bandStale[static_cast<std::size_t>(band)] = false;
    }
    return open;
}

// Spans may overlap, since Claim covers each run before it looks for the next and so passes a
// pixel on only once.
void Coverage::Take(const Span* spans, int count) {
    for (const Span* span = spans; span != spans + count; ++span)
        Claim(span->y, span->first, span->last,
              [this](int y, int first, int last) { m_out->Add(y, first, last); });
}

int Coverage::NextCovered(const std::uint64_t* bits, int x, int end) const {
    while (x <= end) {
        // The mask drops the pixels before x: for x = 70, word 1 keeps its bits from 6 up. A hit
        // beyond end is cut to end + 1.
        const std::uint64_t from = bits[x >> 6] & (~std::uint64_t{0} << (x & 63));
        if (from != 0) return std::min(end + 1, (x & ~63) + __builtin_ctzll(from));
        x = (x & ~63) + 64;
    }
    return end + 1;
}

int Coverage::NextOpen(int row, int x, int end) const {
    const std::uint64_t* bits = &m_bits[static_cast<std::size_t>(row) * m_words];
    const std::uint64_t* full = &m_full[static_cast<std::size_t>(row) * m_summaryWords];
    while (x <= end) {
        const int word = x >> 6;
        const std::uint64_t open = ~bits[word] & (~std::uint64_t{0} << (x & 63));
        if (open != 0) return std::min(end + 1, (x & ~63) + __builtin_ctzll(open));
        // On to the next word not wholly covered.
        int next = word + 1;
        while (next < m_words) {
            // The same search one level up, where a bit stands for a word, so one step can pass 64
            // full words, or 4096 pixels.
            const std::uint64_t notFull = ~full[next >> 6] & (~std::uint64_t{0} << (next & 63));
            if (notFull != 0) {
                next = (next & ~63) + __builtin_ctzll(notFull);
                break;
            }
            next = (next & ~63) + 64;
        }
        // If no such word is left, next is at least m_words, which puts x past end and stops the
        // loop.
        x = next * 64;
    }
    return end + 1;
}

int Coverage::PreviousOpen(const std::uint64_t* bits, int x) const {
    while (x >= 0) {
        // Bit 63 is a case apart because shifting a 64-bit value by 64 is undefined. For x = 69
        // the mask holds bits 0 ... 5, pixels 64 ... 69.
        const std::uint64_t upToX =
            (x & 63) == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << ((x & 63) + 1)) - 1;
        const std::uint64_t open = ~bits[x >> 6] & upToX;
        if (open != 0) return (x & ~63) + 63 - __builtin_clzll(open);
        x = (x & ~63) - 1;
    }
    return -1;
}

void Coverage::Cover(int row, std::uint64_t* bits, int from, int to) {
    for (int word = from >> 6; word <= to >> 6; ++word) {
        // The part of the run inside this word: 60 ... 130 gives bits 60 ... 63, then 0 ... 63,
        // then 0 ... 2.
        const int lo = std::max(from, word * 64) & 63, hi = std::min(to, word * 64 + 63) & 63;
        const std::uint64_t upToHi =
            hi == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (hi + 1)) - 1;
        bits[word] |= upToHi & (~std::uint64_t{0} << lo);
        if (bits[word] == ~std::uint64_t{0})
            m_full[static_cast<std::size_t>(row) * m_summaryWords + (word >> 6)] |= std::uint64_t{1}
                                                                                    << (word & 63);
    }
    Open& open = m_open[static_cast<std::size_t>(row)];
    // Both ends of an open range are uncovered pixels, so a run strictly inside leaves the range,
    // and the band's, as they were.
    if (from > open.first && to < open.last) return;
    // Relies on the bits set above, and must come before the other end: a run over the whole range
    // puts first past last, which the next line takes as closed.
    if (from <= open.first) open.first = NextOpen(row, to + 1, open.last);
    if (to >= open.last) open.last = open.first > open.last ? -1 : PreviousOpen(bits, from - 1);
    if (open.first > open.last) open = {m_visible.width(), -1};
    m_bandStale[static_cast<std::size_t>(row / kBandRows)] = true;
    if (open.first <= open.last) return;
    // Only a closed row can move these limits. One closed in the middle is passed over later, when
    // a limit reaches it; once the last row closes, the two cross.
    while (m_openTop <= m_openBottom && m_open[static_cast<std::size_t>(m_openTop)].first >
                                            m_open[static_cast<std::size_t>(m_openTop)].last)
        ++m_openTop;
    while (m_openBottom >= m_openTop && m_open[static_cast<std::size_t>(m_openBottom)].first >
                                            m_open[static_cast<std::size_t>(m_openBottom)].last)
        --m_openBottom;
}

}  // namespace qtsurface
