#include "app/recording/AnimationFrames.h"

#include <QPainter>

#include "app/NovastarDlg.h"
#include "resources/resource.h"
#include "surface/PainterSurface.h"

namespace record {

using qtsurface::ToQRect;

// A host with no screen for the copy: the window's geometry as it was, once shown a picture of
// the client area at the recording's pixel ratio that every repaint erases and paints into, and
// no timers, boxes or dialogs (the copy's ticks are given to it directly). A picture too large
// to hold stays null and is not painted.
class AnimationFrames::CopyHost : public win::Host {
public:
    explicit CopyHost(const win::Window& window)
        : m_client(window.GetClientRect()), m_outer(window.GetWindowRectInClient()) {}

    // Makes the picture, showing a recorded pass over the area as a repaint drew it.
    void Show(int scale, const std::vector<drawing::DrawOp>& ops, const win::Rect& area) {
        m_picture =
            QImage(QSize(m_client.Width(), m_client.Height()) * scale, QImage::Format_RGB32);
        if (m_picture.isNull()) return;
        m_picture.setDevicePixelRatio(scale);
        m_picture.fill(qtsurface::kWindowBackground);
        QPainter painter(&m_picture);
        Erase(painter, area);
        qtsurface::PainterSurface surface(painter);
        drawing::Replay(ops, surface);
    }

    const QImage& Picture() const { return m_picture; }

    unsigned RandomSeed() override { return 0; }
    void ControlChanged(win::Window&, int) override {}
    void SetTimer(win::Window&, int, unsigned) override {}
    void KillTimer(win::Window&, int) override {}
    void Repaint(win::Window& window, const win::Rect& area) override {
        if (m_picture.isNull()) return;
        QPainter painter(&m_picture);
        Erase(painter, area);
        qtsurface::PainterSurface surface(painter);
        window.Paint(surface);
    }
    win::Rect ClientRect(const win::Window&) const override { return m_client; }
    win::Rect OuterRectInClient(const win::Window&) const override { return m_outer; }
    bool IsIconic(const win::Window&) const override { return false; }
    int RunModal(win::Window&, const win::DialogTemplate&) override { return win::IDOK; }
    std::optional<std::string> AskFileName(win::Window&, const win::FileDialogSpec&) override {
        return std::nullopt;
    }
    void ReportFileError(win::Window&, const win::Message&) override {}
    // The copy is never given input.
    std::int64_t InputTimeMs() const override { return 0; }
    void RunMainLoop(win::Window&) override {}
    void DialogEnded(win::Window&, int) override {}

private:
    // Clips the painter to the area, in device pixels, and erases it.
    void Erase(QPainter& painter, const win::Rect& area) {
        const qreal ratio = qtsurface::PaintInDevicePixels(painter);
        const QRect pixels = qtsurface::DeviceRect(ToQRect(area), ratio);
        painter.setClipRect(pixels);
        painter.fillRect(pixels, QColor::fromRgb(qtsurface::kWindowBackground));
    }

    win::Rect m_client;
    win::Rect m_outer;
    QImage m_picture;
};

AnimationFrames::AnimationFrames(const CNovastarDlg& window, std::vector<drawing::DrawOp> lastPass,
                                 int fps, int scale)
    : m_lastPass(std::move(lastPass)), m_fps(fps), m_scale(scale) {
    const auto core = window.Timers().find(res::CORE_TIMER_ID);
    if (core != window.Timers().end()) m_corePeriodMs = core->second;
    m_frameRect =
        qtsurface::DeviceRect(ToQRect(window.DrawingArea()), scale) &
        QRect(QPoint(0, 0),
              QSize(window.GetClientRect().Width(), window.GetClientRect().Height()) * scale);
    m_frameSize = m_frameRect.size();
    m_originalHost = std::make_unique<CopyHost>(window);
    m_original = std::make_unique<CNovastarDlg>(*m_originalHost);
    m_original->Create();
    m_original->CopyAnimationFrom(window);
}

AnimationFrames::~AnimationFrames() = default;

long long AnimationFrames::TicksDueBy(long long frame) const {
    if (m_corePeriodMs == 0) return 0;
    return frame * 1000 / (static_cast<long long>(m_fps) * m_corePeriodMs);
}

void AnimationFrames::Restart() {
    m_copy.reset();
    m_host.reset();
    m_next = 0;
}

QImage AnimationFrames::Next() {
    if (!m_copy) {
        m_host = std::make_unique<CopyHost>(*m_original);
        m_copy = std::make_unique<CNovastarDlg>(*m_host);
        m_copy->Create();
        m_copy->CopyAnimationFrom(*m_original);
        m_host->Show(m_scale, m_lastPass, m_copy->DrawingArea());
    } else {
        for (long long tick = TicksDueBy(m_next - 1); tick < TicksDueBy(m_next); ++tick)
            m_copy->TimerFired(res::CORE_TIMER_ID);
    }
    ++m_next;
    const QImage& picture = m_host->Picture();
    if (picture.isNull() || m_frameRect.isEmpty()) return {};
    const uchar* corner =
        picture.constBits() + m_frameRect.top() * picture.bytesPerLine() + m_frameRect.left() * 4;
    return QImage(corner, m_frameRect.width(), m_frameRect.height(), picture.bytesPerLine(),
                  QImage::Format_RGB32);
}

}  // namespace record
