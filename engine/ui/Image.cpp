/*
 * Sets the fill amount and derives an image's natural size in canvas units from its sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetFillAmount(float value) {
    // NaN is caught first because std::clamp would pass it through.
    fillAmount_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

float Image::pixelsPerUnit() const {
    float spritePpu = sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit : 100.0f;
    // A sprite at 200 on a canvas at 100 gives 2, so 64 pixels become 32 units.
    return spritePpu / reference;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = rectTransform();
    // Anchors must coincide for sizeDelta to be the actual size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite->size() / pixelsPerUnit());
}

float Image::preferredWidth() const {
    return sprite ? sprite->size().x / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    return sprite ? sprite->size().y / pixelsPerUnit() : 0.0f;
}

}  // namespace engine::ui
