#pragma once
// The merge game's interface manager, as far as the shared services see it:
// whether one is loaded. The merge game's own UIManager replaces this.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class UIManager : public engine::Component {
    ENGINE_COMPONENT("UIManager")
public:
    // The loaded merge interface; none while no merge scene is loaded.
    static inline engine::Ref<UIManager> instance;

protected:
    void Awake() override { instance = this; }
};
