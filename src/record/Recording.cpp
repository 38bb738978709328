#include "record/Recording.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>

#include "record/VideoEncoder.h"
#include "win/FileAccess.h"

namespace record {

namespace {

// The widest frame every format's encoder takes; pictures larger still would take gigabytes.
constexpr int kMaxFrameSide = 8192;

std::string Range(const char* what, int low, int high) {
    return std::string(what) + " must be from " + std::to_string(low) + " to " +
           std::to_string(high);
}

// The file being recorded, as the encoder's output.
class FileOutput : public VideoEncoder::Output {
public:
    explicit FileOutput(win::StreamedFile& file) : m_file(file) {}
    bool Write(const unsigned char* data, std::size_t size) override {
        return m_file.Write(data, size);
    }
    std::int64_t Seek(std::int64_t offset, int whence) override {
        return m_file.Seek(offset, whence);
    }

private:
    win::StreamedFile& m_file;
};

// Draws the clip's frames on a thread of its own, a few ahead of the encoder, which takes them in
// their order: the two overlap, and each frame is still the one it would be on a single thread.
class FramesAhead {
public:
    FramesAhead(FrameSource& frames, long long count)
        : m_drawer([this, &frames, count] { Draw(frames, count); }) {}
    ~FramesAhead() {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
        m_drawer.join();
    }
    FramesAhead(const FramesAhead&) = delete;
    FramesAhead& operator=(const FramesAhead&) = delete;

    // The next frame, a picture of its own; null when there was no memory for it.
    QImage Take() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_ready.empty(); });
        QImage frame = std::move(m_ready.front());
        m_ready.pop_front();
        m_changed.notify_all();
        return frame;
    }

private:
    static constexpr std::size_t kAhead = 3;

    void Draw(FrameSource& frames, long long count) {
        for (long long k = 0; k < count; ++k) {
            QImage frame;
            try {
                frame = frames.Next().copy();  // Next's view lasts only until the next call
            } catch (const std::bad_alloc&) {
                // Left null, which the encoder's side reports.
            }
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopped || m_ready.size() < kAhead; });
            if (m_stopped) return;
            m_ready.push_back(std::move(frame));
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QImage> m_ready;
    bool m_stopped = false;
    std::thread m_drawer;  // last: it starts once the rest is ready
};

}  // namespace

std::optional<std::string> SettingsProblem(const RecordSettings& s) {
    if (auto unavailable = RecordingUnavailable()) return unavailable;
    const std::vector<VideoFormat> formats = AvailableFormats();
    if (std::find(formats.begin(), formats.end(), s.format) == formats.end())
        return std::string("This FFmpeg cannot write ") + InfoOf(s.format).name;
    if (s.seconds < 1 || s.seconds > RecordSettings::kMaxSeconds)
        return Range("The duration in seconds", 1, RecordSettings::kMaxSeconds);
    const int maxFps = RecordSettings::MaxFps(s.format);
    if (s.fps < 1 || s.fps > maxFps) return Range("The frame rate", 1, maxFps);
    if (s.scale < 1 || s.scale > RecordSettings::kMaxScale)
        return Range("The scale", 1, RecordSettings::kMaxScale);
    return std::nullopt;
}

RecordOutcome Failed(const std::string& path, const std::string& why, const std::string& details) {
    const auto sentence = [&](const std::string& reason) {
        return "Cannot record to \u201c" + path + "\u201d: " + reason + ".";
    };
    return {RecordOutcome::Kind::Failed,
            win::Message(sentence(why), details.empty() ? std::string() : sentence(details))};
}

double Progress::Fraction() const {
    if (frameCount <= 0) return 0;
    const double pass = static_cast<double>(framesDone) / static_cast<double>(frameCount);
    if (choosingPalette) return pass / 2;
    return paletteChosen ? 0.5 + pass / 2 : pass;
}

namespace {

RecordOutcome Record(FrameSource& frames, const RecordSettings& settings, const std::string& path,
                     const std::function<bool(const Progress&)>& keepGoing) {
    if (auto problem = SettingsProblem(settings)) return Failed(path, *problem);
    const QSize size = frames.FrameSize();
    if (size.isEmpty()) return Failed(path, "the window shows no drawing to record");
    if (size.width() > kMaxFrameSide || size.height() > kMaxFrameSide)
        return Failed(path, "frames of " + std::to_string(size.width()) + " x " +
                                std::to_string(size.height()) +
                                " pixels are larger than a video may be, at most " +
                                std::to_string(kMaxFrameSide) + " x " +
                                std::to_string(kMaxFrameSide));
    // The target is checked before the first frame is drawn, and the file written as it is made.
    win::StreamedFile file(path);
    if (file.Problem()) return Failed(path, *file.Problem());
    FileOutput output(file);
    // The file's own reason names the cause (a full disk) where the encoder's only says that
    // writing failed.
    const auto failed = [&](const EncodeFailure& failure) {
        if (file.Problem()) return Failed(path, *file.Problem());
        return Failed(path, failure.reason, failure.details);
    };
    const std::unique_ptr<VideoEncoder> made =
        Encoders()->makeEncoder(settings.format, size, settings.fps, output);
    VideoEncoder& encoder = *made;
    Progress progress;
    progress.frameCount = settings.FrameCount();

    // One pass over the clip: each frame drawn, handed on, and reported.
    const auto pass = [&](auto&& add) -> std::optional<RecordOutcome> {
        FramesAhead ahead(frames, progress.frameCount);
        for (progress.framesDone = 0; progress.framesDone < progress.frameCount;) {
            const QImage frame = ahead.Take();
            if (frame.isNull())
                return Failed(path, "there is no memory for frames of " +
                                        std::to_string(size.width()) + " x " +
                                        std::to_string(size.height()) + " pixels");
            if (auto error = add(frame)) return failed(*error);
            ++progress.framesDone;
            if (!keepGoing(progress)) return RecordOutcome{RecordOutcome::Kind::Cancelled};
        }
        return std::nullopt;
    };
    if (VideoEncoder::NeedsPalettePass(settings.format)) {
        progress.choosingPalette = true;
        const auto learnt =
            pass([&](const QImage& frame) { return encoder.AddPaletteFrame(frame); });
        if (learnt) return *learnt;
        frames.Restart();
        progress.choosingPalette = false;
        progress.paletteChosen = true;
    }
    if (auto stopped = pass([&](const QImage& frame) { return encoder.AddFrame(frame); }))
        return *stopped;
    if (auto error = encoder.Finish()) return failed(*error);
    if (auto error = file.Commit()) return Failed(path, *error);
    return {};
}

}  // namespace

RecordOutcome RecordAnimation(FrameSource& frames, const RecordSettings& settings,
                              const std::string& path,
                              const std::function<bool(const Progress&)>& keepGoing) {
    // Whatever fails, memory included, ends this recording alone and leaves no file.
    try {
        return Record(frames, settings, path, keepGoing);
    } catch (const std::bad_alloc&) {
        return Failed(path, "there was not enough memory");
    } catch (const std::exception& error) {
        return Failed(path, error.what());
    }
}

}  // namespace record
