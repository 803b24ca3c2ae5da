/*
 * Builds sprites either as textureless placeholders or over a texture, and converts their pixel
 * size to world units.
 */
#include "engine/ui/Sprite.h"

namespace engine::ui {

SpritePtr Sprite::Create(std::string name, float width, float height, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->rect = {0, 0, width, height};
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

SpritePtr Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                         float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // The name has to be read before the texture pointer is moved away below.
    s->name = texture ? texture->name : std::string();
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    s->texture = std::move(texture);
    return s;
}

Vector2 Sprite::boundsSize() const {
    // Avoids dividing by zero; normally 200 x 100 pixels at 100 per unit give 2 x 1.
    if (pixelsPerUnit <= 0) return {};
    return rect.size() / pixelsPerUnit;
}

}  // namespace engine::ui
