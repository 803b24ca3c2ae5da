#pragma once
// The room's selection frame, shown over whatever is being dragged.

#include "engine/core/Math.h"
#include "framework/core/Singleton.h"

namespace engine {
class GameObject;
}

class ObjetosDragController : public Quorlin::VarnoxFramework::Singleton<ObjetosDragController> {
    ENGINE_COMPONENT("ObjetosDragController")
public:
    engine::Ref<engine::GameObject> recuadro;
    engine::GameObject* Recuadro() const { return recuadro.get(); }

    // The frame over `target` at its world position, `factor` times its size.
    void ColocarRecuadro(engine::GameObject* target, float factor);
    void OcultarRecuadro();
};
