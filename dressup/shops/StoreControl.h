#pragma once
// The older tab switcher of the shop: shows the items panel with its button
// row, or one of two other panels, by name, hiding the rest.

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

namespace engine {
class GameObject;
}

class StoreControl : public engine::Component {
    ENGINE_COMPONENT("StoreControl")
public:
    static StoreControl* Instance() { return Registration::Get(); }

    engine::Ref<engine::GameObject> items;                 // the panel named "items"
    engine::Ref<engine::GameObject> botonesItems;          // its button row
    std::array<engine::Ref<engine::GameObject>, 2> otros;  // shown by their own names

    // A click, then the panel of that name shown and the others hidden; an
    // unknown name changes nothing.
    void cambiarPantalla(const std::string& nombre);

protected:
    void Awake() override { Registration::Claim(this); }

private:
    using Registration = engine::SceneInstance<StoreControl, engine::Wins::Last>;
};
