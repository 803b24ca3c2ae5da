#pragma once
// The room's trash, shown while something is dragged: the character, sticker
// or text box being dragged is deleted at once when the finger dragging it
// reaches the trash, before the drag ends, and the room stored without it.
//
// Only the dragged thing, under the finger: a character's touch area is far
// taller than the trash, so an overlap test would delete characters dropped
// anywhere near the right edge, and things merely standing by the trash.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class BorrarScript : public engine::Component {
    ENGINE_COMPONENT("BorrarScript")
public:
    engine::Ref<engine::GameObject> recuadro;

    // The drag in progress: what is dragged and where the finger is (screen point).
    void Arrastrando(engine::GameObject* objeto, engine::Vector2 puntero);
    void Solto();

protected:
    void FixedUpdate() override;

private:
    void Borrar(engine::GameObject* objeto);
    engine::Ref<engine::GameObject> arrastrado_;
    engine::Vector2 puntero_;
};
