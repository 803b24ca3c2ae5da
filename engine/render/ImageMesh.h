#pragma once
// Where the parts of an image go in its rect: each patch is a local
// rectangle and the part of the sprite (fractions of the sprite's rect) it
// shows. Simple and filled images keep the sprite's aspect when asked; sliced
// ones keep their borders (shrunk together when the rect is smaller than
// they are); tiled ones repeat the sprite at its size; bar fills cut the
// patch, clock wipes add a radial shape over the whole rect.

#include <optional>
#include <vector>

#include "engine/render/RadialFill.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine::render {

struct ImagePatch {
    ui::Rect local;  // in the rect transform's own units
    ui::Rect uv;     // fractions of the sprite's rect
};

struct ImageMesh {
    std::vector<ImagePatch> patches;
    std::optional<RadialFill> radial;
    ui::Rect radialArea;  // the local rect the radial fill is measured in

    static constexpr int kMaxTiles = 4096;

    // `rect` is the image's rect, `pivot` its rect transform's pivot.
    static ImageMesh Of(const ui::Image& image, const ui::Rect& rect, Vector2 pivot);
};

}  // namespace engine::render
