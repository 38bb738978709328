#pragma once
// Recording the window's animation into a file: the settings a user chooses, checked, and the
// run that draws each frame, encodes it and writes it to the file at once, the file taking the
// target's place only at the end; a cancel or a failure leaves nothing at all.

#include <functional>
#include <optional>
#include <string>

#include "record/FrameSource.h"
#include "record/VideoFormat.h"
#include "win/Host.h"

namespace record {

struct RecordSettings {
    VideoFormat format = VideoFormat::WebM;
    int seconds = 10;
    int fps = 40;   // the core timer's default rate
    int scale = 1;  // device pixels per pixel of the drawing area

    static constexpr int kMaxSeconds = 600;
    static constexpr int kMaxScale = 4;
    // GIF's delays count hundredths of a second, and players slow down anything under two.
    static int MaxFps(VideoFormat format) { return format == VideoFormat::Gif ? 50 : 60; }

    long long FrameCount() const { return static_cast<long long>(seconds) * fps; }
};

// Why the settings cannot be recorded, for the user; none when they can.
std::optional<std::string> SettingsProblem(const RecordSettings& settings);

// How far a recording has got. GIF draws the clip twice: once for its palette, then to encode it.
struct Progress {
    long long framesDone = 0;
    long long frameCount = 0;
    bool choosingPalette = false;  // the first of GIF's passes
    bool paletteChosen = false;    // the second
    // The share of the whole work done, 0 ... 1.
    double Fraction() const;
};

struct RecordOutcome {
    enum class Kind { Written, Cancelled, Failed } kind = Kind::Written;
    win::Message message = std::string();  // why it failed, naming the file
};

// A recording that failed, in the one wording all its failures have: why, naming the file; with
// the encoder's own words as details when the reason given is a general one.
RecordOutcome Failed(const std::string& path, const std::string& why,
                     const std::string& details = {});

// Records the frames with the settings into the file at path (the format's own, whatever its
// suffix). After each frame, `keepGoing` hears the progress; false cancels. The target is checked
// before the first frame; any failure, memory included, ends the recording with no file.
RecordOutcome RecordAnimation(FrameSource& frames, const RecordSettings& settings,
                              const std::string& path,
                              const std::function<bool(const Progress&)>& keepGoing);

}  // namespace record
