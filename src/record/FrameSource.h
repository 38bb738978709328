#pragma once
// The pictures a clip is made of, drawn one after another on demand.

#include <QImage>
#include <QSize>

namespace record {

class FrameSource {
public:
    virtual ~FrameSource() = default;
    // The frames' size in pixels; empty when there is nothing to draw.
    virtual QSize FrameSize() const = 0;
    // Starts again: the next frame is frame 0 again, the same as the first time.
    virtual void Restart() = 0;
    // The next frame, as a view that stays valid until the next call; null when there was no
    // memory for it.
    virtual QImage Next() = 0;
};

}  // namespace record
