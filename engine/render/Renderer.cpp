/*
 * Turns the loaded scenes into a DrawList and, when a picture is wanted, draws that list
 * off-screen. Build collects the canvas graphics once, has their pending textures decoded
 * together, then paints from back to front and lets the label and font caches tidy up. At a size
 * that isn't positive it stops after resetting the list. The Render overloads all end in the one
 * taking a list, which keeps its target between calls.
 */
#include "engine/render/Renderer.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/GraphicPainter.h"
#include "engine/render/LabelCache.h"
#include "engine/render/MaskClips.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticlePainter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SurfaceMapping.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiDrawList.h"

namespace engine::render {

namespace {

// The textures of this frame's graphics whose pictures are still to be decoded, decoded
// together before anything is painted (painting reads them one by one).
void LoadPendingPictures(const std::vector<ui::UiDrawEntry>& entries) {
    std::vector<const ui::Texture2D*> textures;
    for (const ui::UiDrawEntry& e : entries) {
        const ui::Texture2D* texture = nullptr;
        // A mask that hides its own graphic draws nothing of it.
        auto* mask = e.graphic ? e.graphic->GetComponent<ui::Mask>() : nullptr;
        if (mask && mask->enabled() && !mask->showMaskGraphic) continue;
        if (auto* image = dynamic_cast<const ui::Image*>(e.graphic)) {
            if (const ui::SpritePtr& sprite = image->activeSprite())
                texture = sprite->texture.get();
        } else if (auto* raw = dynamic_cast<const ui::RawImage*>(e.graphic)) {
            texture = raw->texture.get();
        }
        // Graphics that share a texture add it once each, so the list can hold duplicates.
        if (texture && texture->pixelsPending()) textures.push_back(texture);
    }
    ui::Texture2D::LoadPending(textures);
}

}  // namespace

Renderer::Renderer() : labels_(std::make_unique<LabelCache>()) {}

// Defined here because the header only declares LabelCache and RenderTarget, and unique_ptr needs
// the full types to delete them.
Renderer::~Renderer() = default;

void Renderer::Build(DrawList& list, int width, int height) {
    const Camera* camera = Camera::main();
    // Opaque black stands in when there is no main camera.
    list.Reset(width, height, camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    if (width <= 0 || height <= 0) return;
    SurfaceMapping mapping(width, height);
    MaskClips::NewFrame();
    Painter painter(list);
    GraphicPainter graphics(painter, *labels_, mapping);
    // Collected once and walked twice below, so both passes see the same entries and keep the UI's
    // order within each pass.
    std::vector<ui::UiDrawEntry> entries = ui::UiDrawList::Build();
    LoadPendingPictures(entries);
    // Canvases in the world sit behind the particles; overlay canvases cover everything.
    for (const ui::UiDrawEntry& e : entries)
        if (!e.canvas->drawsAsOverlay()) graphics.Paint(e);
    ParticlePainter::Paint(painter, mapping);
    for (const ui::UiDrawEntry& e : entries)
        if (e.canvas->drawsAsOverlay()) graphics.Paint(e);
    // Follows both passes, so labels painted by either belong to the frame being ended.
    labels_->EndFrame();
    FontLibrary::Shared().Trim();
}

DrawList Renderer::Build(int width, int height) {
    DrawList list;
    Build(list, width, height);
    return list;
}

Image Renderer::Render(const DrawList& list) {
    if (list.width() <= 0 || list.height() <= 0) return {};
    // Going from 540 x 960 to 270 x 480 replaces the target. One that couldn't be made reports 0 x
    // 0, which matches no list that gets this far, so the next call tries again.
    if (!target_ || target_->width() != list.width() || target_->height() != list.height())
        target_ = std::make_unique<RenderTarget>(list.width(), list.height());
    target_->Draw(list);
    return target_->Read();
}

void Renderer::Render(Image& target) {
    if (target.empty()) return;
    DrawList list;
    Build(list, target.width(), target.height());
    Image frame = Render(list);
    // A failed draw or read gives an empty frame; `target` then keeps the pixels it had.
    if (frame.width() == target.width() && frame.height() == target.height())
        target = std::move(frame);
}

// Because of that check, a failure here returns the picture as constructed, still at the size
// asked for, while the overload taking a list returns an empty one.
Image Renderer::Render(int width, int height) {
    Image frame(width, height);
    Render(frame);
    return frame;
}

}  // namespace engine::render
