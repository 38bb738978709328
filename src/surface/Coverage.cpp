#include "surface/Coverage.h"

#include <algorithm>

namespace qtsurface {

Coverage::Coverage(const QRect& visible)
    : m_visible(visible),
      m_words((visible.width() + 63) / 64),
      m_bits(static_cast<std::size_t>(m_words) * std::max(visible.height(), 0), 0),
      m_open(static_cast<std::size_t>(std::max(visible.height(), 0)), visible.width()),
      m_openTop(0),
      m_openBottom(visible.height() - 1) {
    if (visible.width() <= 0) m_openBottom = -1;
}

bool Coverage::OpenRows(std::int64_t& first, std::int64_t& last) const {
    const std::int64_t top = m_visible.top();
    first = std::max(first, top + m_openTop);
    last = std::min(last, top + m_openBottom);
    while (first <= last && m_open[static_cast<std::size_t>(first - top)] == 0) ++first;
    while (first <= last && m_open[static_cast<std::size_t>(last - top)] == 0) --last;
    return first <= last;
}

void Coverage::Take(const Span* spans, int count) {
    for (const Span* span = spans; span != spans + count; ++span)
        Claim(span->y, span->first, span->last,
              [this](int y, int first, int last) { m_out->Add(y, first, last); });
}

int Coverage::Next(const std::uint64_t* row, int x, int end, bool covered) const {
    while (x <= end) {
        const std::uint64_t word = covered ? row[x >> 6] : ~row[x >> 6];
        const std::uint64_t from = word & (~std::uint64_t{0} << (x & 63));
        if (from != 0) return std::min(end + 1, (x & ~63) + __builtin_ctzll(from));
        x = (x & ~63) + 64;
    }
    return end + 1;
}

void Coverage::Cover(std::uint64_t* row, int from, int to) {
    for (int word = from >> 6; word <= to >> 6; ++word) {
        const int lo = std::max(from, word * 64) & 63, hi = std::min(to, word * 64 + 63) & 63;
        const std::uint64_t upToHi =
            hi == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (hi + 1)) - 1;
        row[word] |= upToHi & (~std::uint64_t{0} << lo);
    }
}

void Coverage::RowCovered(int row) {
    if (row == m_openTop)
        while (m_openTop <= m_openBottom && m_open[static_cast<std::size_t>(m_openTop)] == 0)
            ++m_openTop;
    if (row == m_openBottom)
        while (m_openBottom >= m_openTop && m_open[static_cast<std::size_t>(m_openBottom)] == 0)
            --m_openBottom;
}

}  // namespace qtsurface
