#pragma once
// A press flash: the image shows the pressed sprite for a frame and 0.2 s,
// then the resting one. A press during a flash starts it over.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class SwapButton : public engine::Component {
    ENGINE_COMPONENT("SwapButton")
public:
    static constexpr double kFlashSeconds = 0.2;

    engine::Ref<engine::ui::Image> TargeImage;
    engine::ui::SpritePtr sp1;     // resting
    engine::ui::SpritePtr sp2;     // pressed
    engine::RoutineId actual = 0;  // the last flash started (kept after it ends)

    void SwapSprite();

private:
    engine::Routine Flash();
    void Show(const engine::ui::SpritePtr& sprite);
};
