#pragma once
// The room's trash, shown while something is dragged: a character, sticker
// or text box whose touch area reaches it is deleted at once, before the drag
// ends, and the room stored without it.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class BorrarScript : public engine::Component {
    ENGINE_COMPONENT("BorrarScript")
public:
    engine::Ref<engine::GameObject> recuadro;

protected:
    void FixedUpdate() override;

private:
    void Borrar(engine::GameObject* objeto);
};
