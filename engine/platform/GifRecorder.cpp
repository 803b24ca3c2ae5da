/*
 * Keeps a rolling window of downscaled frames and encodes it to a GIF in the gallery on request.
 * The caller asks WantsFrame before handing over a screen; pausing keeps the frames gathered so
 * far.
 */
#include "engine/platform/GifRecorder.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/image/GifEncoder.h"
#include "engine/platform/PictureServices.h"
#include "engine/threads/MainThreadQueue.h"

namespace engine {

namespace {

// Posted calls hold the recorder's pointer, so it must outlive them. Without an Application they
// run at once.
void Later(std::function<void()> call) {
    if (Application* app = Application::Current())
        app->mainThread().Post(std::move(call));
    else
        call();
}

}  // namespace

void GifRecorder::Record() {
    recording_ = true;
}

void GifRecorder::Pause() {
    recording_ = false;
}

bool GifRecorder::WantsFrame(double time) const {
    // The slack absorbs rounding: at 10 frames per second, 0.3 - 0.2 comes out just under 0.1 and
    // must still count as due.
    return recording_ && time - lastFrame_ >= 1.0 / framesPerSecond - 1e-9;
}

void GifRecorder::AddFrame(const Image& screen, double time) {
    if (!recording_ || screen.width() <= 0) return;
    lastFrame_ = time;
    int height = std::max(1, screen.height() * width / screen.width());
    frames_.push_back(screen.Scaled(width, height));
    // 4 seconds at 10 frames per second keep 40 frames; the oldest go first.
    size_t keep = static_cast<size_t>(seconds * framesPerSecond);
    while (frames_.size() > keep) frames_.pop_front();
}

void GifRecorder::Save() {
    // The id is used up even when encoding or writing fails.
    int id = nextId_++;
    std::vector<Image> frames(frames_.begin(), frames_.end());
    Later([this] {
        if (OnPreProcessingDone) OnPreProcessingDone();
    });
    auto gif = GifEncoder::Encode(frames, 1.0 / framesPerSecond);
    std::filesystem::path path;
    std::string name = "gif" + std::to_string(id) + ".gif";
    if (!gif) {
        Log::Error("GIF not encoded: " + gif.error());
        return;
    }
    if (!Gallery::Save(album, name, gif.value())) return;
    path = Gallery::Root() / album / name;
    Later([this, id] {
        if (OnFileSaveProgress) OnFileSaveProgress(id, 1.0f);
    });
    Later([this, id, path] {
        if (OnFileSaved) OnFileSaved(id, path);
    });
}

}  // namespace engine
