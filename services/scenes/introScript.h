#pragma once
// The intro object, kept across scene loads: the first one created stays for
// the whole run and holds the menu music; a later copy removes its object.
// Also the app's quit control.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

namespace engine {
class AudioSource;
}

class introScript : public engine::Component {
    ENGINE_COMPONENT("introScript")
public:
    static constexpr const char* kLogoPanel = "LogoPanel";

    engine::Ref<engine::AudioSource> ad;  // the menu music
    bool fjoin = false;                   // set from creation until endAnimation; read by nothing

    // The kept instance; none before one is created.
    static introScript* Instance();

    // Quits the application.
    void closeApp();
    // The intro's end: hides the "LogoPanel" object (outside the editor).
    void endAnimation();

protected:
    void Awake() override;

private:
    using Registration = engine::SceneInstance<introScript, engine::Wins::Last>;
};
