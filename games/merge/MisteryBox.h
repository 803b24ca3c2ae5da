#pragma once
// The mystery box: placed at one of four sides and sent flying across; a
// touch that begins on it (a point query at the touch's world position)
// claims its prize.

#include <array>

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class MisteryBox : public engine::Component {
    ENGINE_COMPONENT("MisteryBox")
public:
    static constexpr float kDepth = 100;

    std::array<engine::Vector3, 4> posiciones;
    std::array<engine::Vector2, 4> velocidad;

    // Its first frame comes before the manager's, which hides it.
    int ExecutionOrder() const override { return -10; }

    void EstablecerPosicionVeloidad(int ladoSeleccionado);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::physics::Rigidbody2D> _rigidbody2D;
};
