#pragma once
// A flying coin or experience icon: once started it moves straight to its
// target at coinSpeed world units per second and removes itself on arrival
// (or when the target is gone).

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MonedaController : public engine::Component {
    ENGINE_COMPONENT("MonedaController")
public:
    static constexpr float kArrivalDistance = 0.001f;

    engine::Ref<engine::GameObject> finalPosition;
    float coinSpeed = 10;
    bool startToMove = false;
    bool arrived = false;

    // Starts at `start`'s position and flies to `target`.
    void startMoving(engine::Transform* target, engine::Transform* start);

protected:
    void Update() override;
};
