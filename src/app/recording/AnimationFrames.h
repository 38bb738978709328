#pragma once
// The window's animation from the present moment on, frame by frame, computed offline on a copy
// of the program with a host of its own: the window is read once, when the frames are made, and
// never touched again, so its figures, timers and random sequence go on as if nothing happened.
//
// Frame 0 is the drawing as the window shows it now: its latest paint pass, drawn again. Frame k
// shows the copy after the core ticks due by k / fps seconds, one every period of the core timer
// (none when it does not run), each painting the drawing area as it would on the screen. Frames
// are the drawing area at `scale` device pixels per pixel, drawn as on a screen of that ratio.
// After construction the frames may be computed on any one thread.

#include <QImage>
#include <QSize>
#include <memory>
#include <vector>

#include "record/FrameSource.h"
#include "surface/RecordingSurface.h"

class CNovastarDlg;

namespace record {

class AnimationFrames : public FrameSource {
public:
    AnimationFrames(const CNovastarDlg& window, std::vector<drawing::DrawOp> lastPass, int fps,
                    int scale);
    ~AnimationFrames() override;
    AnimationFrames(const AnimationFrames&) = delete;
    AnimationFrames& operator=(const AnimationFrames&) = delete;

    // The frames' size in pixels; empty when the window shows no drawing area.
    QSize FrameSize() const override { return m_frameSize; }
    // Starts again from the moment the window was copied.
    void Restart() override;
    QImage Next() override;

private:
    class CopyHost;
    // The number of core ticks due by frame k.
    long long TicksDueBy(long long frame) const;

    std::vector<drawing::DrawOp> m_lastPass;
    int m_fps;
    int m_scale;
    unsigned m_corePeriodMs = 0;  // 0: the core timer does not run
    QSize m_frameSize;
    QRect m_frameRect;  // in device pixels of the client area's picture
    std::unique_ptr<CopyHost> m_originalHost;
    std::unique_ptr<CNovastarDlg> m_original;  // the window as it was, never run
    std::unique_ptr<CopyHost> m_host;
    std::unique_ptr<CNovastarDlg> m_copy;  // the copy that runs
    long long m_next = 0;                  // the number of the next frame
};

}  // namespace record
