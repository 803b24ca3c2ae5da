#pragma once
// A falling coin, diamond or flame: it starts at a random x along the top
// where it overlaps nothing, falls at a steady speed and goes back to the
// pool below the screen.

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Item : public engine::Component, public engine::physics::ContactHandler {
    ENGINE_COMPONENT("Item")
public:
    // Drawing again while a point overlaps another item; a crowded top row
    // makes the item wait for the next step instead.
    static constexpr int kMaxIntentos = 30;

    std::vector<engine::physics::Collider2D*> colliders;
    float radio = 0.3f;  // set on the template
    engine::Ref<engine::physics::Rigidbody2D> rigidbody2D;
    float velocidad = 4;

    // False when no free start point was found.
    bool CalcularStartPosition();
    bool ExisteOverlapEntreItems();
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
};
