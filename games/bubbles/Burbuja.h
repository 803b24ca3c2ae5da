#pragma once
// A bubble's drift: one random push when it appears, and another whenever it
// has nearly stopped.

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Burbuja : public engine::Component {
    ENGINE_COMPONENT("Burbuja")
public:
    static constexpr float kVelocidadMinima = 0.1f;

    engine::Ref<engine::physics::Rigidbody2D> _rigidbody2D;
    float fuerzaMinima = -5;
    float fuerzaMaxima = 5;

    void Rebotar();

protected:
    void Start() override;
    void Update() override;
};
