#pragma once
// Draws a frame of the loaded scenes into an RGBA picture of any size (rows
// from the top): the main camera's background, the camera and world
// canvases, the particles, then the overlay canvases on top, each canvas's
// graphics in the UI's draw order. Call it after a frame step, when the
// canvases and layouts are up to date; a capture may call it any time.

#include <memory>

#include "engine/image/Image.h"

namespace engine::render {

class LabelCache;
class ScaledTextures;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into `target` at its size; screen points are scaled to it.
    void Render(Image& target);
    Image Render(int width, int height);

private:
    std::unique_ptr<LabelCache> labels_;
    std::unique_ptr<ScaledTextures> scaled_;
};

}  // namespace engine::render
