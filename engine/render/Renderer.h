#pragma once
// The frame of the loaded scenes: the main camera's background, the camera
// and world canvases, the particles, then the overlay canvases on top, each
// canvas's graphics in the UI's draw order. Build turns it into a DrawList
// (call it after a frame step, when canvases and layouts are up to date; a
// capture may call it any time); Render draws it off-screen into a picture.

#include <memory>

#include "engine/image/Image.h"
#include "engine/render/DrawList.h"

namespace engine::render {

class LabelCache;
class RenderTarget;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // What the scenes show on a surface of this size; screen points are scaled to it.
    void Build(DrawList& list, int width, int height);
    DrawList Build(int width, int height);

    // Draws into `target` at its size with the off-screen renderer.
    void Render(Image& target);
    Image Render(int width, int height);
    // Draws a built list off-screen and reads it back.
    Image Render(const DrawList& list);

    LabelCache& labels() { return *labels_; }

private:
    std::unique_ptr<LabelCache> labels_;
    std::unique_ptr<RenderTarget> target_;  // kept while frames come at the same size
};

}  // namespace engine::render
