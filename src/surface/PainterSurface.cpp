#include "surface/PainterSurface.h"

#include <QPaintDevice>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <string>

#include "surface/Cover.h"
#include "surface/Raster.h"

namespace qtsurface {

// A label text in the label font at a pixel ratio: its extent in logical pixels and its cell in
// device pixels, black on white.
struct LabelCell {
    std::string text;
    qreal ratio;
    win::Size extent;
    QImage cell;
};

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// The painter's picture when opaque colours may be stored straight into its pixels: a 32-bit
// QImage, painted without transform or opacity, clipped to one rectangle at most.
QImage* DirectPixels(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool thirtyTwoBits = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                               format == QImage::Format_ARGB32_Premultiplied;
    const bool plain = painter.deviceTransform().isIdentity() && painter.opacity() == 1.0 &&
                       painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    const bool rectangular = !painter.hasClipping() || painter.clipRegion().rectCount() <= 1;
    return thirtyTwoBits && plain && rectangular ? image : nullptr;
}

// Label texts are a few characters long: compared inline rather than through the library.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// A pen width in device pixels: 0 and 1 stay the thinnest line, wider pens scale with the ratio.
int DevicePenWidth(int width, qreal ratio) {
    if (width <= 1) return width;
    const double scaled = std::round(width * ratio);
    return static_cast<int>(std::clamp(scaled, 2.0, double{std::numeric_limits<int>::max()}));
}

// A pass draws the same few label texts many times over, so each is laid out and drawn once for
// each thread at each ratio; a short list searched in order finds them soonest. A recording
// paints on a thread of its own while the window goes on painting.
const LabelCell& CachedLabel(const std::string& text, qreal ratio) {
    thread_local std::deque<LabelCell> cells;  // keeps every cell in place as it grows
    for (const LabelCell& label : cells)
        if (label.ratio == ratio && SameText(label.text, text)) return label;
    const QFont font = LabelFont();
    const win::Size extent = TextExtent(QFontMetrics(font), text);
    QImage cell(static_cast<int>(std::ceil(extent.cx * ratio)),
                static_cast<int>(std::ceil(extent.cy * ratio)), QImage::Format_RGB32);
    if (!cell.isNull()) {
        cell.fill(kWhite);
        // Glyphs laid out in logical pixels and rasterised at the device's resolution.
        cell.setDevicePixelRatio(ratio);
        QStaticText glyphs(QString::fromStdString(text));
        glyphs.setTextFormat(Qt::PlainText);
        QPainter painter(&cell);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawStaticText(0, 0, glyphs);
        painter.end();
        cell.setDevicePixelRatio(1);
    }
    return cells.emplace_back(LabelCell{text, ratio, extent, std::move(cell)});
}

}  // namespace

QRgb FromColorRef(win::ColorRef c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

qreal PaintInDevicePixels(QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio != 1) painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    return ratio;
}

std::int64_t DevicePixel(std::int64_t logical, qreal ratio) {
    if (ratio == 1) return logical;
    return static_cast<std::int64_t>(std::floor(static_cast<double>(logical) * ratio));
}

QRect DeviceRect(const QRect& logical, qreal ratio) {
    const auto left = static_cast<int>(DevicePixel(logical.left(), ratio));
    const auto top = static_cast<int>(DevicePixel(logical.top(), ratio));
    const auto right = static_cast<int>(DevicePixel(std::int64_t{logical.right()} + 1, ratio));
    const auto bottom = static_cast<int>(DevicePixel(std::int64_t{logical.bottom()} + 1, ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QFont LabelFont(int dotsPerInch) {
    QFont font("Georgia");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize((12 * dotsPerInch + 36) / 72);
    return font;
}

win::Size TextExtent(const QFontMetrics& metrics, const std::string& text) {
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

// The kept ops' storage of the last surface on this thread, for the next one to reuse.
std::vector<PainterSurface::Op>& PainterSurface::SpareOps() {
    thread_local std::vector<Op> spare;
    return spare;
}

PainterSurface::PainterSurface(QPainter& painter, bool skipHidden)
    : m_painter(painter), m_skipHidden(skipHidden) {
    const QPaintDevice* device = m_painter.device();
    m_ratio = device->devicePixelRatio();
    m_visible = QRect(0, 0, device->width(), device->height());
    if (m_painter.hasClipping()) m_visible &= m_painter.clipBoundingRect().toAlignedRect();
    m_area = m_visible;
    m_visibleArea =
        m_visible.isEmpty() ? 0.0 : static_cast<double>(m_visible.width()) * m_visible.height();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(Qt::NoPen);
    m_kept.swap(SpareOps());
    if (QImage* image = DirectPixels(m_painter)) {
        m_pixels.emplace(*image);
        return;
    }
    // A shape never needs more spans than two a row, or one a column for a thin line.
    m_spans.spans.reserve(2 * static_cast<std::size_t>(m_visible.width() + m_visible.height()) + 4);
}

PainterSurface::~PainterSurface() {
    DrawKept();
    m_kept.clear();
    m_kept.swap(SpareOps());
}

void PainterSurface::SelectPen(int width, win::ColorRef color) {
    m_penWidth = DevicePenWidth(width, m_ratio);
    m_penRgb = FromColorRef(color);
}

void PainterSurface::SelectFill(bool white) { m_whiteFill = white; }

void PainterSurface::Ellipse(int left, int top, int right, int bottom) {
    Add({Op::Kind::Ellipse, m_whiteFill, m_penWidth, m_penRgb, Device(left), Device(top),
         Device(right), Device(bottom), nullptr});
}

void PainterSurface::MoveTo(int x, int y) { m_position = {x, y}; }

void PainterSurface::LineTo(int x, int y) {
    const win::Point from = m_position;
    m_position = {x, y};
    if (from == m_position) return;
    Add({Op::Kind::Line, m_whiteFill, m_penWidth, m_penRgb, Device(from.x), Device(from.y),
         Device(x), Device(y), nullptr});
}

const LabelCell& PainterSurface::Label(const std::string& text) {
    if (!m_lastLabel || !SameText(m_lastLabel->text, text))
        m_lastLabel = &CachedLabel(text, m_ratio);
    return *m_lastLabel;
}

win::Size PainterSurface::GetTextExtent(const std::string& text) { return Label(text).extent; }

void PainterSurface::TextOut(int x, int y, const std::string& text) {
    Add({Op::Kind::Text, m_whiteFill, m_penWidth, m_penRgb, Device(x), Device(y), 0, 0,
         &Label(text)});
}

void PainterSurface::Add(const Op& op) {
    if (m_skipHidden)
        m_kept.push_back(op);
    else
        Draw(op);
}

bool PainterSurface::Covers(const Op& op) const {
    switch (op.kind) {
        case Op::Kind::Ellipse:
            return EllipseCovers(m_visible, {op.a, op.b, op.c, op.d}, op.penWidth, op.whiteFill);
        case Op::Kind::Line:
            return LineCovers(m_visible, op.a, op.b, op.c, op.d, op.penWidth);
        case Op::Kind::Text:
            return false;
    }
    return false;
}

void PainterSurface::DrawKept() {
    std::size_t start = m_kept.size();
    while (start > 0 && !Covers(m_kept[start - 1])) --start;
    if (start > 0) --start;
    if (ExpectedOverdraw(start) < kBackToFrontOverdraw) {
        for (std::size_t i = start; i < m_kept.size(); ++i) Draw(m_kept[i]);
        return;
    }
    // From the last op back, each on the runs of rows where it may still show.
    m_coverage.emplace(m_visible);
    for (std::size_t i = m_kept.size(); i-- > start && !m_coverage->AllCovered();) {
        std::int64_t left, first, right, last;
        BoundsOf(m_kept[i], left, first, right, last);
        while (first <= last && m_coverage->OpenRows(first, last, left, right)) {
            const std::int64_t runLast = m_coverage->OpenRunEnd(first, last, left, right);
            m_area = QRect(m_visible.left(), static_cast<int>(first), m_visible.width(),
                           static_cast<int>(runLast - first + 1));
            Draw(m_kept[i]);
            first = runLast + 1;
        }
    }
    m_coverage.reset();
    m_area = m_visible;
}

double PainterSurface::ExpectedOverdraw(std::size_t start) const {
    // Each shape's pixels, guessed from its size and kept within the visible area.
    double pixels = 0;
    for (std::size_t i = start; i < m_kept.size(); ++i) {
        const Op& op = m_kept[i];
        const double pen = std::max(op.penWidth, 1);
        const double w = std::fabs(static_cast<double>(op.c) - op.a),
                     h = std::fabs(static_cast<double>(op.d) - op.b);
        double shape = 0, box = 0;
        switch (op.kind) {
            case Op::Kind::Ellipse:
                shape = 1.6 * (w + h) * pen + (op.whiteFill ? 0.8 * w * h : 0.0);
                box = (w + pen) * (h + pen);
                break;
            case Op::Kind::Line:
                shape = (std::max(w, h) + pen) * pen;
                box = (w + pen) * (h + pen);
                break;
            case Op::Kind::Text:
                shape = box = static_cast<double>(op.label->cell.width()) * op.label->cell.height();
                break;
        }
        pixels += std::min({shape, box, m_visibleArea});
    }
    return m_visibleArea > 0 ? pixels / m_visibleArea : 0.0;
}

void PainterSurface::BoundsOf(const Op& op, std::int64_t& left, std::int64_t& top,
                              std::int64_t& right, std::int64_t& bottom) {
    // Within half the pen and one of the ends or the box; a label's cell.
    const bool text = op.kind == Op::Kind::Text;
    const std::int64_t margin = text ? 0 : std::max(op.penWidth, 0) / 2 + 1;
    const std::int64_t c = text ? op.a + op.label->cell.width() - 1 : op.c;
    const std::int64_t d = text ? op.b + op.label->cell.height() - 1 : op.d;
    left = std::min<std::int64_t>(op.a, c) - margin;
    right = std::max<std::int64_t>(op.a, c) + margin;
    top = std::min<std::int64_t>(op.b, d) - margin;
    bottom = std::max<std::int64_t>(op.b, d) + margin;
}

void PainterSurface::Draw(const Op& op) {
    std::int64_t rows = 0;
    switch (op.kind) {
        case Op::Kind::Ellipse:
            rows = DrawEllipse(op);
            break;
        case Op::Kind::Line:
            rows = DrawLine(op);
            break;
        case Op::Kind::Text:
            rows = DrawText(op);
            break;
    }
    if (m_work) {
        ++m_work->shapes;
        m_work->rows += rows;
    }
}

std::int64_t PainterSurface::DrawEllipse(const Op& op) {
    const EllipseBox box{op.a, op.b, op.c, op.d};
    std::int64_t rows = 0;
    auto outline = [&] {
        rows += RasterEllipseOutline(m_area, box, op.penWidth, StartShape(op.penRgb));
        FinishShape();
    };
    // The outline lies over the fill: first when drawing back to front.
    if (m_coverage) outline();
    if (op.whiteFill) {
        rows += RasterEllipseFill(m_area, box, StartShape(kWhite));
        FinishShape();
    }
    if (!m_coverage) outline();
    return rows;
}

std::int64_t PainterSurface::DrawLine(const Op& op) {
    if (op.penWidth > 1) {
        const std::int64_t rows =
            RasterWideLine(m_area, op.a, op.b, op.c, op.d, op.penWidth, StartShape(op.penRgb));
        FinishShape();
        return rows;
    }
    const ThinLineRun run = ClipThinLine(m_area, op.a, op.b, op.c, op.d);
    if (m_pixels && !m_coverage) {
        m_pixels->DrawThinLine(run, op.penRgb);
    } else {
        RasterThinLine(run, StartShape(op.penRgb));
        FinishShape();
    }
    return run.count;
}

std::int64_t PainterSurface::DrawText(const Op& op) {
    const LabelCell& label = *op.label;
    // The visible part of the cell, worked out in 64 bits so that far-away labels stay far away.
    const std::int64_t left = std::max<std::int64_t>(op.a, m_visible.left());
    const std::int64_t top = std::max<std::int64_t>(op.b, m_visible.top());
    const std::int64_t right =
        std::min<std::int64_t>(op.a + label.cell.width() - 1, m_visible.right());
    const std::int64_t bottom =
        std::min<std::int64_t>(op.b + label.cell.height() - 1, m_visible.bottom());
    if (left > right || top > bottom) return 0;
    const QRect area(QPoint(static_cast<int>(left), static_cast<int>(top)),
                     QPoint(static_cast<int>(right), static_cast<int>(bottom)));
    // Whatever of the cell is visible lies within 32 bits of the visible area.
    const QPoint corner(static_cast<int>(op.a), static_cast<int>(op.b));
    auto copy = [this, &label, corner](const QRect& part) {
        if (m_pixels)
            m_pixels->CopyCell(label.cell, corner, part);
        else
            m_painter.drawImage(part.topLeft(), label.cell, part.translated(-corner));
    };
    if (!m_coverage) {
        copy(area);
        return area.height();
    }
    for (int row = area.top(); row <= area.bottom(); ++row)
        m_coverage->Claim(row, area.left(), area.right(), [&copy](int y, int first, int last) {
            copy(QRect(first, y, last - first + 1, 1));
        });
    return area.height();
}

SpanSink& PainterSurface::StartShape(QRgb rgb) {
    SpanSink* out = &m_spans;
    if (m_pixels) {
        m_pixels->SetColor(rgb);
        out = &*m_pixels;
    } else {
        m_spansRgb = rgb;
    }
    if (!m_coverage) return *out;
    m_coverage->SetTarget(*out);
    return *m_coverage;
}

void PainterSurface::FinishShape() {
    if (m_coverage) m_coverage->Flush();
    if (m_pixels) {
        m_pixels->Flush();
        return;
    }
    m_spans.Flush();
    std::vector<QRect>& spans = m_spans.spans;
    if (spans.empty()) return;
    m_painter.setBrush(QColor::fromRgb(m_spansRgb));
    m_painter.drawRects(spans.data(), static_cast<int>(spans.size()));
    spans.clear();
}

}  // namespace qtsurface
