#include "engine/render/Renderer.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/GraphicPainter.h"
#include "engine/render/LabelCache.h"
#include "engine/render/ParticlePainter.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ScaledTextures.h"
#include "engine/render/SurfaceMapping.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"

namespace engine::render {

Renderer::Renderer()
    : labels_(std::make_unique<LabelCache>()), scaled_(std::make_unique<ScaledTextures>()) {}

Renderer::~Renderer() = default;

void Renderer::Render(Image& target) {
    if (target.empty()) return;
    SurfaceMapping mapping(target.width(), target.height());
    Rasterizer raster(target);
    raster.UseScaledTextures(scaled_.get());
    const Camera* camera = Camera::main();
    raster.Clear(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    GraphicPainter painter(raster, *labels_, mapping);
    std::vector<ui::UiDrawEntry> entries = ui::UiDrawList::Build();
    // Canvases in the world sit behind the particles; overlay canvases cover everything.
    for (const ui::UiDrawEntry& e : entries)
        if (!e.canvas->drawsAsOverlay()) painter.Paint(e);
    ParticlePainter::Paint(raster, mapping);
    for (const ui::UiDrawEntry& e : entries)
        if (e.canvas->drawsAsOverlay()) painter.Paint(e);
    labels_->EndFrame();
    scaled_->EndFrame();
    FontLibrary::Shared().Trim();
}

Image Renderer::Render(int width, int height) {
    Image frame(width, height);
    Render(frame);
    return frame;
}

}  // namespace engine::render
