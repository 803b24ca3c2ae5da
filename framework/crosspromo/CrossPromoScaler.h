#pragma once
// Scales an item template made for a 1024-wide reference to the screen: on
// its first frame, its scale and its position grow by the screen's longer
// side over the reference width.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CrossPromoScaler : public engine::Component {
    ENGINE_COMPONENT("CrossPromoScaler")
public:
    engine::Vector2 originalSize{1024, 768};  // only the width is used

protected:
    void Start() override;
};
