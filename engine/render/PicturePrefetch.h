#pragma once
// Decodes, on a worker thread, pictures a scene is about to show, ahead of
// the frame that shows them: the dress-up editor's option pictures while the
// player looks at the character, so that a category's first opening has
// nothing left to decode.
//
// From the frame after the one they are asked for in (that frame has enough
// to do showing what asked for them), each frame it loads the sprites queued
// for a share of the time between frames (on the main thread, as every load
// is), hands the pictures still to be decoded to its worker, and lets go of
// those the worker has decoded: their pixels join the kept ones
// (SpriteLibrary), which the scene takes back with no decoding when it shows
// them. It loads only while the kept pictures' budget has room, so its own
// pictures push out none kept before them; what is left then is decoded when
// shown, as it would be without it. A picture something shows while the
// worker decodes it is decoded once, whoever asks first. The worker ends when
// all is done. Destroyed (with its scene), it waits for the picture in hand
// and lets go of the rest undecoded.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Texture2D.h"

namespace engine::render {

class PicturePrefetch : public Component {
    ENGINE_COMPONENT("engine.render.PicturePrefetch")
public:
    // The share of the time since the last frame that the main thread may spend loading
    // sprites (a few microseconds each; at least one is loaded per frame): half a
    // millisecond at 60 frames a second, more when a still screen steps less often.
    static constexpr double kLoadingShare = 0.03;

    PicturePrefetch();
    ~PicturePrefetch() override;

    // Queues these sprite paths after those queued before, to be loaded and their pictures
    // decoded; a path asked for before is not queued again until all is done.
    void Add(const std::vector<std::string>& paths);
    // The same for sprites a scene loads but doesn't draw: loaded once (their listing read,
    // their file found), their pictures left undecoded.
    void AddUndrawn(const std::vector<std::string>& paths);
    // Paths to be worked out when their turn comes, in a frame's share of loading time
    // (many paths can take a while to find): those to draw, then those not drawn.
    struct Batch {
        std::vector<std::string> drawn, undrawn;
    };
    void AddLater(std::function<Batch()> batch);
    // Nothing left to load or decode.
    bool Done() const;
    // The prefetches in the world with something left to load or decode.
    static size_t Busy();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Worker;
    void LetGoDecoded();
    void Stop();

    struct Queued {
        std::string path;
        bool decode = true;
        std::function<Batch()> later;  // when set, a batch in place of the path
    };
    void Queue(const std::vector<std::string>& paths, bool decode);
    // Loads the path at the front of the queue (or works out the batch there).
    void LoadFront(size_t budget);

    std::deque<Queued> queue_;
    std::unordered_set<std::string> asked_;
    // The pictures with the worker, held until it has decoded them, and their pixels' size.
    std::unordered_map<const ui::Texture2D*, std::shared_ptr<ui::Texture2D>> decoding_;
    size_t decodingBytes_ = 0;
    bool justAsked_ = false;  // more was asked for since the last frame
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine::render
