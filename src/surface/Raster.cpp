#include "surface/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace qtsurface {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Interval {
    double lo = kInfinity;
    double hi = -kInfinity;
    bool Empty() const { return lo > hi; }
    void Unite(const Interval& o) {
        if (o.Empty()) return;
        lo = std::min(lo, o.lo);
        hi = std::max(hi, o.hi);
    }
};

// floor and ceil of values well inside 64 bits, inline rather than through the library.
std::int64_t Floor(double v) {
    const auto i = static_cast<std::int64_t>(v);
    return static_cast<double>(i) > v ? i - 1 : i;
}
std::int64_t Ceil(double v) {
    const auto i = static_cast<std::int64_t>(v);
    return static_cast<double>(i) < v ? i + 1 : i;
}

// Hands pixels first ... last of row y, clipped to the visible rectangle, to the sink.
void AddSpan(const QRect& visible, std::int64_t y, std::int64_t first, std::int64_t last,
             SpanSink& out) {
    if (y < visible.top() || y > visible.bottom()) return;
    first = std::max<std::int64_t>(first, visible.left());
    last = std::min<std::int64_t>(last, visible.right());
    if (first <= last)
        out.Add(static_cast<int>(y), static_cast<int>(first), static_cast<int>(last));
}

// The pixel columns whose centres, shifted by `offset`, lie in the interval (closed).
void AddInterval(const QRect& visible, std::int64_t y, const Interval& i, double offset,
                 SpanSink& out) {
    if (i.Empty()) return;
    // Clamp before converting so that far-away or infinite ends stay representable.
    const double left = visible.left() - 1.0, right = visible.right() + 1.0;
    AddSpan(visible, y, Ceil(std::clamp(i.lo - offset, left, right)),
            Floor(std::clamp(i.hi - offset, left, right)), out);
}

bool Inside(const QRect& visible, std::int64_t x, std::int64_t y) {
    return x >= visible.left() && x <= visible.right() && y >= visible.top() &&
           y <= visible.bottom();
}

// The values u with c * u in [lo, hi].
Interval Solve(double c, double lo, double hi) {
    if (c > 0) return {lo / c, hi / c};
    if (c < 0) return {hi / c, lo / c};
    return lo <= 0 && 0 <= hi ? Interval{-kInfinity, kInfinity} : Interval{};
}

// The points of row Y within radius r of (px, py).
Interval DiscRow(double px, double py, double r, double y) {
    const double h = r * r - (y - py) * (y - py);
    if (h < 0) return {};
    const double s = std::sqrt(h);
    return {px - s, px + s};
}

// Rows first ... last of a shape, limited to the visible rows.
struct RowRange {
    std::int64_t first;
    std::int64_t last;
};
RowRange VisibleRows(const QRect& visible, double top, double bottom) {
    const double first = visible.top() - 1.0, last = visible.bottom() + 1.0;
    return {Ceil(std::clamp(top, first, last)), Floor(std::clamp(bottom, first, last))};
}

// How many rows a range holds.
std::int64_t RowCount(const RowRange& rows) {
    return std::max<std::int64_t>(rows.last - rows.first + 1, 0);
}

// The ideal ellipse of a box, in pixel-centre coordinates. Rows y and mirror - y lie equally far
// above and below the centre, so each of the ellipse's shapes below is alike in the two.
struct IdealEllipse {
    double cx, cy, a, b;
    std::int64_t mirror;  // 2 cy
};

bool IdealOf(const EllipseBox& box, IdealEllipse& e) {
    const std::int64_t left = std::min(box.left, box.right), right = std::max(box.left, box.right);
    const std::int64_t top = std::min(box.top, box.bottom), bottom = std::max(box.top, box.bottom);
    if (left == right || top == bottom) return false;
    e = {(left + right - 1) / 2.0, (top + bottom - 1) / 2.0, (right - left - 1) / 2.0,
         (bottom - top - 1) / 2.0, top + bottom - 1};
    return true;
}

// The rows y <= mirror - y whose row or mirror row is among `rows`, as at most two runs, so that
// each pair of alike rows is worked out once. A run with first > last is empty.
std::array<RowRange, 2> UpperRows(const IdealEllipse& e, const RowRange& rows) {
    const std::int64_t middle = e.mirror >= 0 ? e.mirror / 2 : -((1 - e.mirror) / 2);
    const RowRange own{rows.first, std::min(rows.last, middle)};
    const RowRange mirrored{e.mirror - rows.last, std::min(e.mirror - rows.first, middle)};
    const bool joined = own.first <= own.last && mirrored.first <= mirrored.last &&
                        mirrored.first <= own.last + 1 && own.first <= mirrored.last + 1;
    if (joined)
        return {RowRange{std::min(own.first, mirrored.first), std::max(own.last, mirrored.last)},
                RowRange{1, 0}};
    return {own, mirrored};
}

// Row Y of the ellipse centred like e with radii (a, b); empty for negative radii.
Interval EllipseRow(const IdealEllipse& e, double a, double b, double y) {
    const double dy = y - e.cy;
    if (a < 0 || b < 0 || std::fabs(dy) > b) return {};
    const double half = b == 0 ? a : a * std::sqrt(std::max(0.0, 1.0 - (dy / b) * (dy / b)));
    return {e.cx - half, e.cx + half};
}

// The pixels of one row of the filled ellipse; empty when first > last.
struct PixelRow {
    std::int64_t first = 1;
    std::int64_t last = 0;
    bool Empty() const { return first > last; }
};
PixelRow FillRow(const IdealEllipse& e, std::int64_t y) {
    const Interval i = EllipseRow(e, e.a + 0.5, e.b + 0.5, static_cast<double>(y));
    if (i.Empty()) return {};
    return {Ceil(i.lo), Floor(i.hi)};
}

// The thin outline in a row: the pixels of the filled row that touch a pixel outside the
// ellipse, above, below or beside. At most two spans; above and below may be swapped.
struct OutlineRow {
    PixelRow left, right;
};
OutlineRow ThinOutlineRow(const PixelRow& above, const PixelRow& row, const PixelRow& below) {
    if (row.Empty() || above.Empty() || below.Empty()) return {row, {}};
    return {{row.first, std::max(row.first, std::max(above.first, below.first) - 1)},
            {std::min(row.last, std::min(above.last, below.last) + 1), row.last}};
}

// Hands a shape's spans to the sink, clipping them only when the shape may reach outside the
// visible rectangle; into a picture they are written at once, sparing the hand-over.
class SpanWriter {
public:
    SpanWriter(const QRect& visible, bool clip, SpanSink& out)
        : m_visible(visible), m_clip(clip), m_out(out), m_pixels(out.DirectRows()) {
        m_out.Flush();
    }
    void operator()(std::int64_t y, const PixelRow& row) {
        if (row.Empty()) return;
        if (m_clip) {
            AddSpan(m_visible, y, row.first, row.last, m_out);
        } else if (m_pixels) {
            FillPixels(m_pixels->Pixel(static_cast<int>(row.first), static_cast<int>(y)),
                       static_cast<int>(row.last - row.first + 1), m_pixels->rgb);
        } else {
            m_out.Add(static_cast<int>(y), static_cast<int>(row.first), static_cast<int>(row.last));
        }
    }

private:
    const QRect& m_visible;
    const bool m_clip;
    SpanSink& m_out;
    const PixelRows* const m_pixels;
};

// Whether the pixels of the box's ellipse may reach outside the visible rectangle: they lie
// within its columns left ... right - 1 and rows top ... bottom - 1.
bool MayLeave(const QRect& visible, const EllipseBox& box) {
    return std::min(box.left, box.right) < visible.left() ||
           std::max(box.left, box.right) - 1 > visible.right() ||
           std::min(box.top, box.bottom) < visible.top() ||
           std::max(box.top, box.bottom) - 1 > visible.bottom();
}

// The outline one pixel wide: the pixels of the filled ellipse that touch one outside it.
std::int64_t ThinOutline(const QRect& visible, const EllipseBox& box, const IdealEllipse& e,
                         SpanSink& out) {
    const RowRange rows = VisibleRows(visible, e.cy - e.b - 0.5, e.cy + e.b + 0.5);
    SpanWriter write(visible, MayLeave(visible, box), out);
    // The filled rows come a batch at a time, worked out together so that their divisions
    // and square roots overlap rather than wait on each other.
    constexpr std::int64_t kBatch = 64;
    std::array<PixelRow, kBatch + 2> filled;  // the rows from one above to one below
    std::int64_t worked = 0;
    for (const RowRange& upper : UpperRows(e, rows)) {
        worked += RowCount(upper);
        for (std::int64_t from = upper.first; from <= upper.last; from += kBatch) {
            const std::int64_t count = std::min(kBatch, upper.last - from + 1);
            for (std::int64_t i = 0; i < count + 2; ++i) filled[i] = FillRow(e, from - 1 + i);
            for (std::int64_t i = 1; i <= count; ++i) {
                const std::int64_t y = from - 1 + i;
                // The mirror row has these above and below it the other way round.
                const OutlineRow outline = ThinOutlineRow(filled[i - 1], filled[i], filled[i + 1]);
                write(y, outline.left);
                write(y, outline.right);
                if (e.mirror - y != y) {
                    write(e.mirror - y, outline.left);
                    write(e.mirror - y, outline.right);
                }
            }
        }
    }
    return worked;
}

// A thin line along its major axis: `steps` steps from (major0, minor0), one along the major axis
// each, minorRun along the minor axis in all.
struct LineSteps {
    std::int64_t major0, minor0, steps, minorRun;
    int majorDir, minorDir;
    bool xMajor;
};

// The line from (x0, y0) to (x1, y1) as steps along its major axis.
LineSteps StepsOf(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    LineSteps line;
    line.xMajor = xMajor;
    line.steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    line.major0 = xMajor ? x0 : y0;
    line.minor0 = xMajor ? y0 : x0;
    line.majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
    line.minorDir = (xMajor ? dy : dx) < 0 ? -1 : 1;
    line.minorRun = xMajor ? std::llabs(dy) : std::llabs(dx);
    return line;
}

// The visible rectangle as (major, minor) coordinates of the line.
QRect AlongMajor(const QRect& visible, const LineSteps& line) {
    return line.xMajor ? visible
                       : QRect(visible.top(), visible.left(), visible.height(), visible.width());
}

// Narrows the steps first ... last to those whose pixel is visible, with `visible` given as
// (major, minor) coordinates; false when none is.
bool ClipSteps(const QRect& visible, const LineSteps& line, std::int64_t& first,
               std::int64_t& last) {
    const std::int64_t majorLo = visible.left(), majorHi = visible.right();
    const std::int64_t minorLo = visible.top(), minorHi = visible.bottom();
    first = std::max(first, line.majorDir > 0 ? majorLo - line.major0 : line.major0 - majorHi);
    last = std::min(last, line.majorDir > 0 ? majorHi - line.major0 : line.major0 - majorLo);
    // The minor offset after t steps, q(t) = floor((2 t minorRun + steps) / (2 steps)), never
    // falls as t grows: keep the steps whose offset lies in the visible band [qLo, qHi].
    const __int128 qLo = line.minorDir > 0 ? minorLo - line.minor0 : line.minor0 - minorHi;
    const __int128 qHi = line.minorDir > 0 ? minorHi - line.minor0 : line.minor0 - minorLo;
    if (qHi < 0 || (line.minorRun == 0 && qLo > 0)) return false;
    if (line.minorRun != 0) {
        // In 128 bits, and at most `steps` (which no kept step exceeds) before narrowing.
        const __int128 twoRun = 2 * static_cast<__int128>(line.minorRun);
        const auto atMostSteps = [&line](__int128 t) {
            return static_cast<std::int64_t>(std::min<__int128>(t, line.steps));
        };
        if (qLo > 0)
            first =
                std::max(first, atMostSteps((line.steps * (2 * qLo - 1) + twoRun - 1) / twoRun));
        last = std::min(last, atMostSteps((line.steps * (2 * qHi + 1) - 1) / twoRun));
    }
    return first <= last;
}

// The run of steps first ... last, all visible. The minor offset of step first, q(first), is found
// as a quotient and remainder; both coordinates of every kept step are visible, so they fit in an
// int from here on.
ThinLineRun RunOf(const LineSteps& line, std::int64_t first, std::int64_t last) {
    const std::int64_t twoSteps = 2 * line.steps;
    std::int64_t q = 0, error = line.steps;
    if (first > 0) {
        const __int128 start = static_cast<__int128>(2 * first) * line.minorRun + line.steps;
        q = static_cast<std::int64_t>(start / twoSteps);
        error = static_cast<std::int64_t>(start % twoSteps);
    }
    const int major = static_cast<int>(line.major0 + line.majorDir * first);
    const int minor = static_cast<int>(line.minor0 + line.minorDir * q);
    ThinLineRun run;
    run.x = line.xMajor ? major : minor;
    run.y = line.xMajor ? minor : major;
    run.count = static_cast<int>(last - first + 1);
    (line.xMajor ? run.majorX : run.majorY) = line.majorDir;
    (line.xMajor ? run.minorY : run.minorX) = line.minorDir;
    run.error = error;
    run.errorStep = 2 * line.minorRun;
    run.errorLimit = twoSteps;
    return run;
}

// The row intervals of the line's three parts (band and round ends) worked out in floating point,
// for lines too long or pens too wide for the exact stepping below.
std::int64_t SampledWideLine(const QRect& visible, std::int64_t x0, std::int64_t y0,
                             std::int64_t x1, std::int64_t y1, int width, SpanSink& out) {
    const double radius = width / 2.0;
    const double offset = width % 2 == 0 ? 0.5 : 0.0;
    const double ax = static_cast<double>(x0), ay = static_cast<double>(y0);
    const double bx = static_cast<double>(x1), by = static_cast<double>(y1);
    const double dx = bx - ax, dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    const double reach = radius * std::sqrt(length2);  // radius x length

    const RowRange rows = VisibleRows(visible, std::min(ay, by) - radius - offset,
                                      std::max(ay, by) + radius - offset);
    for (std::int64_t y = rows.first; y <= rows.last; ++y) {
        const double sampleY = static_cast<double>(y) + offset;
        Interval row = DiscRow(ax, ay, radius, sampleY);
        row.Unite(DiscRow(bx, by, radius, sampleY));
        if (length2 > 0) {
            // The band along the segment: projection within it, distance from it within radius.
            const double ey = sampleY - ay;
            const Interval along = Solve(dx, -ey * dy, length2 - ey * dy);
            const Interval across = Solve(dy, ey * dx - reach, ey * dx + reach);
            const Interval band{std::max(along.lo, across.lo) + ax,
                                std::min(along.hi, across.hi) + ax};
            row.Unite(band);
        }
        AddInterval(visible, y, row, offset, out);
    }
    return RowCount(rows);
}

// floor(n / d) for d > 0 as n grows by `step` each row: a quotient and remainder stepped along.
class FloorStep {
public:
    FloorStep(std::int64_t n, std::int64_t d, std::int64_t step)
        : m_q(FloorDiv(n, d)),
          m_r(n - m_q * d - d),
          m_d(d),
          m_stepQ(FloorDiv(step, d)),
          m_stepR(step - m_stepQ * d) {}
    std::int64_t Value() const { return m_q; }
    std::int64_t Remainder() const { return m_r + m_d; }  // n - d floor(n / d)
    void Next() {
        // Without a branch, since whether the remainder carries is as good as random. The
        // remainder is kept less m_d, so that a row's carry is the sign of one addition.
        m_r += m_stepR;
        const bool carry = m_r >= 0;
        m_q += m_stepQ + carry;
        m_r = carry ? m_r - m_d : m_r;
    }

private:
    static std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
        const std::int64_t q = n / d;
        return q * d > n ? q - 1 : q;
    }
    std::int64_t m_q, m_r, m_d, m_stepQ, m_stepR;
};

// The columns x with lo <= k x <= hi, where lo and hi (hi >= lo) grow by `step` each row: the band
// between two parallel edges of a wide line, as exact integers. With k < 0 these are the columns
// with -hi <= -k x <= -lo. With lo = k m + r and hi - lo = k a + b (0 <= r, b < k) the band is
// m + (r > 0) ... m + a + (r + b >= k): one quotient stepped for both edges. With k = 0 every
// column or none is in, and the quotient of a divisor 1 steps lo itself.
class Strip {
public:
    Strip(std::int64_t k, std::int64_t lo, std::int64_t hi, std::int64_t step)
        : m_k(std::llabs(k)),
          m_width(hi - lo),
          m_lower(k < 0 ? -hi : lo, std::max<std::int64_t>(m_k, 1), k < 0 ? -step : step),
          m_a(m_k == 0 ? 0 : m_width / m_k),
          m_b(m_k == 0 ? 0 : m_width % m_k) {}
    std::int64_t First() const {
        if (m_k == 0) return Open() ? std::numeric_limits<std::int64_t>::min() : 1;
        return m_lower.Value() + (m_lower.Remainder() > 0);
    }
    std::int64_t Last() const {
        if (m_k == 0) return Open() ? std::numeric_limits<std::int64_t>::max() : 0;
        return m_lower.Value() + m_a + (m_lower.Remainder() + m_b >= m_k);
    }
    void Next() { m_lower.Next(); }

private:
    bool Open() const { return m_lower.Value() <= 0 && 0 <= m_lower.Value() + m_width; }

    std::int64_t m_k, m_width;
    FloorStep m_lower;
    std::int64_t m_a, m_b;
};

// floor(sqrt(n)) for 0 <= n < 2^52.
std::int64_t ISqrt(std::int64_t n) {
    auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (s * s > n) --s;
    while ((s + 1) * (s + 1) <= n) ++s;
    return s;
}

// floor(sqrt(width^2 - Q^2)) for Q = -width ... width: the half chords of a round end in doubled
// coordinates. A pass draws many lines with one pen, so the last pen's table is kept.
const std::vector<std::int32_t>& HalfChords(int width) {
    thread_local std::vector<std::int32_t> table;
    thread_local int tableWidth = 0;
    if (width != tableWidth) {
        const std::int64_t w = width;
        table.resize(static_cast<std::size_t>(2 * w + 1));
        for (std::int64_t q = -w; q <= w; ++q)
            table[static_cast<std::size_t>(q + w)] =
                static_cast<std::int32_t>(ISqrt(w * w - q * q));
        tableWidth = width;
    }
    return table;
}

// Hands rows from ... to, each row's span given by rowSpan(y, first, last) and clipped to the
// columns left ... right, to the sink. Into a picture each row is written as it comes; otherwise
// the spans are gathered a chunk at a time in an array of this function's own, where the loop
// keeps its count in a register rather than in the sink's memory.
template <bool kClip, class RowSpan>
std::int64_t AddRows(std::int64_t from, std::int64_t to, std::int64_t left, std::int64_t right,
                     SpanSink& out, RowSpan rowSpan) {
    auto span = [&](std::int64_t y, std::int64_t& first, std::int64_t& last) {
        rowSpan(y, first, last);
        if (kClip) {
            first = std::max(first, left);
            last = std::min(last, right);
        }
        return first <= last;
    };
    if (const PixelRows* pixels = out.DirectRows()) {
        out.Flush();
        for (std::int64_t y = from; y <= to; ++y) {
            std::int64_t first, last;
            if (span(y, first, last))
                FillPixels(pixels->Pixel(static_cast<int>(first), static_cast<int>(y)),
                           static_cast<int>(last - first + 1), pixels->rgb);
        }
        return RowCount({from, to});
    }
    constexpr std::int64_t kChunk = 64;
    std::array<SpanSink::Span, kChunk> chunk;
    for (std::int64_t y = from; y <= to;) {
        const std::int64_t end = std::min(to, y + kChunk - 1);
        int kept = 0;
        for (; y <= end; ++y) {
            std::int64_t first, last;
            if (span(y, first, last))
                chunk[kept++] = {static_cast<int>(y), static_cast<int>(first),
                                 static_cast<int>(last)};
        }
        if (kept > 0) out.Add(chunk.data(), kept);
    }
    return RowCount({from, to});
}

// Whether a wide line is small enough for SteppedWideLine to give exactly the pixels the sampled
// form gives: there, every floating-point boundary is either exact or further from a pixel centre
// than its rounding error, which holds while the line's extent and the pen stay within 2^11 and
// its ends and the picture within 2^14 of the origin.
bool Steppable(const QRect& visible, std::int64_t x0, std::int64_t y0, std::int64_t x1,
               std::int64_t y1, int width) {
    constexpr std::int64_t kExtent = 2048, kPlace = 16384;
    auto near = [](std::int64_t v) { return v >= -kPlace && v <= kPlace; };
    return width <= kExtent && std::llabs(x1 - x0) <= kExtent && std::llabs(y1 - y0) <= kExtent &&
           near(x0) && near(y0) && near(x1) && near(y1) && near(visible.left()) &&
           near(visible.right()) && near(visible.top()) && near(visible.bottom());
}

// A wide line in integers, row by row. In doubled coordinates relative to the upper end, P = 2 (x
// + offset - x0) and Q = 2 (y + offset - y0), a pixel belongs to the line when it lies within a
// round end (P^2 + Q^2 <= width^2, or the same about the other end) or within the band: its
// projection 0 <= P dx + Q dy <= 2 (dx^2 + dy^2) and its distance |Q dx - P dy| <= width x
// length. The band's four edges step from row to row; square roots are taken only on the rows
// of the round ends.
class SteppedLine {
public:
    SteppedLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width)
        : m_x0(y1 < y0 ? x1 : x0),  // the line is the same from either end: start at the upper one
          m_y0(std::min(y0, y1)),
          m_dx((y1 < y0 ? x0 : x1) - m_x0),
          m_dy(std::max(y0, y1) - m_y0),
          m_w(width),
          m_twiceOffset(width % 2 == 0 ? 1 : 0),
          m_length2(m_dx * m_dx + m_dy * m_dy),
          m_reach(ISqrt(m_w * m_w * m_length2)),  // below 2^23 within the steppable sizes
          m_c(m_twiceOffset - 2 * m_x0) {}

    // The line's rows within the visible ones.
    RowRange Rows(const QRect& visible) const {
        const double radius = m_w / 2.0, offset = m_twiceOffset / 2.0;
        RowRange rows = VisibleRows(visible, m_y0 - radius - offset, m_y0 + m_dy + radius - offset);
        rows.first = std::max<std::int64_t>(rows.first, visible.top());
        rows.last = std::min<std::int64_t>(rows.last, visible.bottom());
        return rows;
    }

    // The rows further than the radius from both ends' rows (Q > width and Q - 2 dy < -width):
    // every pixel between the band's edges projects onto the segment, so the edges alone decide.
    RowRange MiddleRows(const RowRange& rows) const {
        return {std::max(rows.first, m_y0 + (m_w - m_twiceOffset) / 2 + 1),
                std::min(rows.last, m_y0 + m_dy - (m_w + m_twiceOffset) / 2 - 1)};
    }

    // Rows of the middle: the band's two edges across the line.
    template <bool kClip>
    std::int64_t AddMiddleRows(const RowRange& rows, const QRect& visible, SpanSink& out) const {
        // The row functions carry their stepping state by value, so that it stays in registers.
        return AddRows<kClip>(rows.first, rows.last, visible.left(), visible.right(), out,
                              [across = Across(QOf(rows.first))](std::int64_t, std::int64_t& first,
                                                                 std::int64_t& last) mutable {
                                  first = across.First();
                                  last = across.Last();
                                  across.Next();
                              });
    }

    // Rows near an end, where the round ends and the band's ends along the line count too.
    template <bool kClip>
    std::int64_t AddEndRows(const RowRange& rows, const QRect& visible, SpanSink& out) const {
        if (rows.first > rows.last) return 0;
        std::int64_t q = QOf(rows.first);
        Strip along = Along(q);
        Strip across = Across(q);
        const std::vector<std::int32_t>& halfChords = HalfChords(static_cast<int>(m_w));
        const std::int64_t w = m_w, c = m_c, endCentre = 2 * m_dx, endQ = 2 * m_dy;
        const bool point = m_length2 == 0;
        return AddRows<kClip>(
            rows.first, rows.last, visible.left(), visible.right(), out,
            [=, &halfChords](std::int64_t, std::int64_t& first, std::int64_t& last) mutable {
                first = std::max(along.First(), across.First());
                last = std::min(along.Last(), across.Last());
                if (first > last || point) {
                    first = std::numeric_limits<std::int64_t>::max();
                    last = std::numeric_limits<std::int64_t>::min();
                }
                if (q >= -w && q <= w) AddRoundEnd(halfChords, w, c, q, 0, first, last);
                const std::int64_t qEnd = q - endQ;
                if (qEnd >= -w && qEnd <= w)
                    AddRoundEnd(halfChords, w, c, qEnd, endCentre, first, last);
                along.Next();
                across.Next();
                q += 2;
            });
    }

private:
    // Q for the row y.
    std::int64_t QOf(std::int64_t y) const { return 2 * y + m_twiceOffset - 2 * m_y0; }
    // The band across the line, with P = 2 x + c: Q dx - c dy - reach <= 2 dy x <= Q dx - c dy +
    // reach.
    Strip Across(std::int64_t q) const {
        const std::int64_t middle = q * m_dx - m_c * m_dy;
        return Strip(2 * m_dy, middle - m_reach, middle + m_reach, 2 * m_dx);
    }
    // The band along the line: -c dx - Q dy <= 2 dx x <= 2 length2 - c dx - Q dy.
    Strip Along(std::int64_t q) const {
        const std::int64_t start = -m_c * m_dx - q * m_dy;
        return Strip(2 * m_dx, start, 2 * m_length2 + start, -2 * m_dy);
    }
    // Widens first ... last to the columns of a round end's row, qFromEnd from the end whose P is
    // centre: |P - centre| <= floor(sqrt(width^2 - qFromEnd^2)).
    static void AddRoundEnd(const std::vector<std::int32_t>& halfChords, std::int64_t w,
                            std::int64_t c, std::int64_t qFromEnd, std::int64_t centre,
                            std::int64_t& first, std::int64_t& last) {
        const std::int64_t s = halfChords[static_cast<std::size_t>(qFromEnd + w)];
        // x = (P - c) / 2, rounded inwards: shifting right floors, negative values too.
        const std::int64_t lo = centre - s - c, hi = centre + s - c;
        first = std::min(first, (lo + 1) >> 1);
        last = std::max(last, hi >> 1);
    }

    std::int64_t m_x0, m_y0, m_dx, m_dy, m_w, m_twiceOffset, m_length2, m_reach, m_c;
};

// Rows first ... middle, middle, middle ... last: only the rows near the ends look at them.
template <bool kClip>
std::int64_t SteppedWideLine(const QRect& visible, const SteppedLine& line, SpanSink& out) {
    const RowRange rows = line.Rows(visible);
    if (rows.first > rows.last) return 0;
    const RowRange middle = line.MiddleRows(rows);
    if (middle.first > middle.last) return line.AddEndRows<kClip>(rows, visible, out);
    return line.AddEndRows<kClip>({rows.first, middle.first - 1}, visible, out) +
           line.AddMiddleRows<kClip>(middle, visible, out) +
           line.AddEndRows<kClip>({middle.last + 1, rows.last}, visible, out);
}

// Every pixel of a wide line lies within half the pen and one of its ends' columns, so a line that
// far inside the visible columns needs no clipping row by row.
std::int64_t SteppedWideLine(const QRect& visible, std::int64_t x0, std::int64_t y0,
                             std::int64_t x1, std::int64_t y1, int width, SpanSink& out) {
    const SteppedLine line(x0, y0, x1, y1, width);
    const std::int64_t reach = width / 2 + 2;
    if (std::min(x0, x1) - reach >= visible.left() && std::max(x0, x1) + reach <= visible.right())
        return SteppedWideLine<false>(visible, line, out);
    return SteppedWideLine<true>(visible, line, out);
}

}  // namespace

void SpanList::Take(const Span* batch, int count) {
    for (const Span* span = batch; span != batch + count; ++span) {
        if (!spans.empty()) {
            QRect& prev = spans.back();
            if (prev.top() == span->y && span->first <= prev.right() + 1 &&
                span->last >= prev.left() - 1) {
                prev.setLeft(std::min(prev.left(), span->first));
                prev.setRight(std::max(prev.right(), span->last));
                continue;
            }
        }
        spans.emplace_back(span->first, span->y, span->last - span->first + 1, 1);
    }
}

ThinLineRun ClipThinLine(const QRect& visible, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                         std::int64_t y1) {
    const LineSteps line = StepsOf(x0, y0, x1, y1);
    if (line.steps == 0) return {};
    // All steps but the end pixel's (step `steps`); every pixel lies between the ends, so a line
    // with both ends visible needs no clipping.
    std::int64_t first = 0, last = line.steps - 1;
    const bool bothEndsVisible = Inside(visible, x0, y0) && Inside(visible, x1, y1);
    if (!bothEndsVisible && !ClipSteps(AlongMajor(visible, line), line, first, last)) return {};
    return RunOf(line, first, last);
}

void RasterThinLine(const ThinLineRun& run, SpanSink& out) {
    int x = run.x, y = run.y;
    std::int64_t error = run.error;
    for (int i = 0; i < run.count; ++i) {
        out.Add(y, x, x);
        x += run.majorX;
        y += run.majorY;
        error += run.errorStep;
        if (error >= run.errorLimit) {
            error -= run.errorLimit;
            x += run.minorX;
            y += run.minorY;
        }
    }
}

std::int64_t RasterWideLine(const QRect& visible, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                            std::int64_t y1, int width, SpanSink& out) {
    if (Steppable(visible, x0, y0, x1, y1, width))
        return SteppedWideLine(visible, x0, y0, x1, y1, width, out);
    return SampledWideLine(visible, x0, y0, x1, y1, width, out);
}

std::int64_t RasterEllipseFill(const QRect& visible, const EllipseBox& box, SpanSink& out) {
    IdealEllipse e;
    if (!IdealOf(box, e)) return 0;
    const RowRange rows = VisibleRows(visible, e.cy - e.b - 0.5, e.cy + e.b + 0.5);
    std::int64_t worked = 0;
    for (const RowRange& upper : UpperRows(e, rows)) {
        worked += RowCount(upper);
        for (std::int64_t y = upper.first; y <= upper.last; ++y) {
            const PixelRow row = FillRow(e, y);
            if (row.Empty()) continue;
            AddSpan(visible, y, row.first, row.last, out);
            if (e.mirror - y != y) AddSpan(visible, e.mirror - y, row.first, row.last, out);
        }
    }
    return worked;
}

std::int64_t RasterEllipseOutline(const QRect& visible, const EllipseBox& box, int width,
                                  SpanSink& out) {
    IdealEllipse e;
    if (!IdealOf(box, e)) return 0;
    if (width <= 1) return ThinOutline(visible, box, e, out);
    // A wide pen: the ring between the ellipses width / 2 outside and inside the ideal one.
    const double half = width / 2.0;
    const double offset = width % 2 == 0 ? 0.5 : 0.0;
    const double innerA = e.a - half, innerB = e.b - half;
    const RowRange rows =
        VisibleRows(visible, e.cy - e.b - half - offset, e.cy + e.b + half - offset);
    // Rows y and mirror - y sample equally far above and below the centre, so their rows alike.
    IdealEllipse sampled = e;
    sampled.mirror -= width % 2 == 0 ? 1 : 0;
    auto write = [&](std::int64_t y, const Interval& outer, const Interval& inner) {
        if (inner.Empty()) {
            AddInterval(visible, y, outer, offset, out);
            return;
        }
        // Columns strictly inside the inner ellipse stay free; its edge belongs to the ring.
        AddInterval(visible, y, {outer.lo, inner.lo}, offset, out);
        AddInterval(visible, y, {inner.hi, outer.hi}, offset, out);
    };
    std::int64_t worked = 0;
    for (const RowRange& upper : UpperRows(sampled, rows)) {
        worked += RowCount(upper);
        for (std::int64_t y = upper.first; y <= upper.last; ++y) {
            const double sampleY = static_cast<double>(y) + offset;
            const Interval outer = EllipseRow(e, e.a + half, e.b + half, sampleY);
            if (outer.Empty()) continue;
            const Interval inner = innerA > 0 && innerB > 0 && std::fabs(sampleY - e.cy) < innerB
                                       ? EllipseRow(e, innerA, innerB, sampleY)
                                       : Interval{};
            write(y, outer, inner);
            if (sampled.mirror - y != y) write(sampled.mirror - y, outer, inner);
        }
    }
    return worked;
}

}  // namespace qtsurface
