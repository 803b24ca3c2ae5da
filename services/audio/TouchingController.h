#pragma once
// Tap feedback: a finger that lands on nothing (no selected control, no
// collider under it) gives the touch sound and a puff of particles there.

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class TouchingController : public engine::Component {
    ENGINE_COMPONENT("TouchingController")

    // Whether a 2D collider lies at a world point (a zero-length ray cast).
    // The physics query by default; tests may put their own in.
    using ColliderProbe = std::function<bool(engine::Vector2 worldPoint)>;
    static void SetColliderProbe(ColliderProbe probe);

protected:
    void Update() override;

private:
    static ColliderProbe& Probe();
};
