#pragma once
// A texture drawn in a rect, showing the uvRect part of it (scrolling
// backgrounds move the uvRect).

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Texture2D.h"

namespace engine::ui {

class RawImage : public Graphic {
    ENGINE_COMPONENT("engine.ui.RawImage")
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize() override;
};

}  // namespace engine::ui
