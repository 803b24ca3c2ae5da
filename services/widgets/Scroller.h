#pragma once
// A scrolling background: the raw image's texture rectangle moves by
// (_x, _y) texture units per second for as long as the object lives.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"

class Scroller : public engine::Component {
    ENGINE_COMPONENT("Scroller")
public:
    engine::Ref<engine::ui::RawImage> _img;
    float _x = 0;
    float _y = 0;

protected:
    void Start() override;

private:
    engine::Routine Scroll();
};
