#pragma once
// Records the screen as an animated GIF: while recording it keeps the last
// `seconds` of frames handed to it (downscaled to `width`), and Save encodes
// them into the gallery album. The three notifications come on the main loop:
// pre-processing done, save progress (id, fraction) and file saved (id, path).

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/image/Image.h"

namespace engine {

class GifRecorder {
public:
    int width = 270;
    int framesPerSecond = 10;
    double seconds = 4;
    std::string album = "Tofflins";

    std::function<void()> OnPreProcessingDone;
    std::function<void(int id, float fraction)> OnFileSaveProgress;
    std::function<void(int id, const std::filesystem::path& path)> OnFileSaved;

    void Record();
    void Pause();
    bool IsRecording() const { return recording_; }
    // Whether a frame is due at this game time (frames are kept at framesPerSecond).
    bool WantsFrame(double time) const;
    void AddFrame(const Image& screen, double time);
    size_t FrameCount() const { return frames_.size(); }
    // Encodes the kept frames; the notifications follow on the main loop.
    void Save();

private:
    bool recording_ = false;
    double lastFrame_ = -1e9;
    int nextId_ = 0;
    std::deque<Image> frames_;
};

}  // namespace engine
