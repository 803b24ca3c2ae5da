#pragma once
// A close button: plays the closing sounds, lets the panel's animator play
// its closing animation ("isClose"), and hides the panel half a second later.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class CloseButtonController : public engine::Component {
    ENGINE_COMPONENT("CloseButtonController")
public:
    static constexpr const char* kCloseTrigger = "isClose";

    engine::Ref<engine::GameObject> grandParentPanel;
    double shortWait = 0.5;  // seconds the closing animation gets before the panel hides

    void cerrarEstePanel();
    // Whether the panel object itself carries an animator.
    bool ParentHasAnim() const;

private:
    engine::Routine RutinaCerrarPanel();
    static void PlayCloseSounds();
};
