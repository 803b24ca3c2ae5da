#pragma once
// The debug overlay with the screen's resolution and frame rate, which the
// redeem screen's local codes and the pointer cheat switch on and off. It
// registers itself on its first frame and then hides until switched on.

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace VarnoxFramework::Cheats {

class PointerInput : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.PointerInput")

    static PointerInput* Instance();
    // Shows or hides the registered overlay; nothing without one.
    static void SetActive(bool status, bool onlyPointers);
    static bool IsShown();

    engine::Ref<engine::ui::Text> txtFps;
    float updateRateSeconds = 4;
    int frameCount = 0;
    double dt = 0;
    double fps = 0;
    bool OnlyPointers = false;

    // "1080 x 1920 @ 60Hz 59.9 FPS"
    static std::string FpsText(double fps);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace VarnoxFramework::Cheats
