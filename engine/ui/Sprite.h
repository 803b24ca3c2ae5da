#pragma once
// A sprite handle: a named part of a texture with its pixel size, pivot and
// pixels-per-unit. Images hold sprites through shared pointers; two images
// showing "the same sprite" hold the same pointer. The texture may be absent
// (placeholder art) until the loader or the renderer provides one.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Texture2D.h"

namespace engine::ui {

// Pixels kept unscaled at each edge by a sliced image.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

class Sprite {
public:
    static SpritePtr Create(std::string name, float width, float height, float pixelsPerUnit = 100);
    // A sprite over a whole texture (or a part of it), pivot as a fraction of its size.
    static SpritePtr Create(std::shared_ptr<Texture2D> texture, Rect rect,
                            Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    std::string name;
    std::string path;           // resource path it was loaded from, when loaded
    Rect rect;                  // pixels of the picture, in the texture's pixel space
    Vector2 pivot{0.5f, 0.5f};  // fraction of the size
    float pixelsPerUnit = 100;
    SpriteBorder border;
    // Where the texture's bottom-left pixel sits in rect's pixel space. A trimmed
    // picture's texture holds only its drawn pixels: rect (the whole picture, so
    // layers on a shared canvas keep stacking at one position) then reaches past
    // the texture, and what lies outside it is transparent.
    Vector2 textureOffset{0, 0};
    std::shared_ptr<Texture2D> texture;

    Vector2 size() const { return rect.size(); }
    // World size: pixels divided by pixels per unit.
    Vector2 boundsSize() const;
};

}  // namespace engine::ui
