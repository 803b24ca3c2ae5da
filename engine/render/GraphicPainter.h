#pragma once
// Draws one canvas graphic: an image (its sprite, or placeholder art for a
// sprite without pixels, or a plain colour without a sprite), a raw image
// (its texture's uvRect part) or a label, through the masks above it, in the
// colour the graphic says it draws with.

#include "engine/render/CanvasSpace.h"
#include "engine/render/LabelCache.h"
#include "engine/render/Painter.h"
#include "engine/render/SurfaceMapping.h"

namespace engine::ui {
class Graphic;
class Image;
class RawImage;
class Text;
struct UiDrawEntry;
}  // namespace engine::ui

namespace engine::render {

class GraphicPainter {
public:
    GraphicPainter(Painter& painter, LabelCache& labels, const SurfaceMapping& mapping)
        : raster_(painter), labels_(labels), mapping_(mapping) {}

    void Paint(const ui::UiDrawEntry& entry);

    // The text request a label makes at `scale` pixels per unit (the measurer uses scale 1).
    static TextRequest RequestOf(const ui::Text& label, float width, float height, float scale);

private:
    // `hidden`: wholly outside a mask it is drawn through, so only its placeholder art is
    // told, nothing drawn.
    void PaintImage(const ui::Image& image, const LocalFrame& frame, bool hidden);
    void PaintRawImage(const ui::RawImage& image, const LocalFrame& frame, bool hidden);
    void PaintText(const ui::Text& label, const LocalFrame& frame);

    Painter& raster_;
    LabelCache& labels_;
    const SurfaceMapping& mapping_;
};

}  // namespace engine::render
