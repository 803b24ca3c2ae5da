/*
 * Fits an item to the screen once, in Start.
 */
#include "framework/crosspromo/CrossPromoScaler.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/Transform.h"

void CrossPromoScaler::Start() {
    if (originalSize.x <= 0) return;
    float longer = static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
    float s = longer / originalSize.x;
    // On a 2048x1536 screen 2048 / 1024 gives 2: the scale becomes 2, whatever it was, and the
    // position doubles.
    transform()->localScale = engine::Vector3{s, s, s};
    transform()->localPosition = transform()->localPosition * s;
}
