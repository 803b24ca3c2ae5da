/*
 * Moves an object toward its target's current position, so a moving target is followed.
 * startMoving arms it, and arrived blocks further steps once Destroy has been requested.
 */
#include "services/currency/MonedaController.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"

void MonedaController::startMoving(engine::Transform* target, engine::Transform* start) {
    finalPosition = target ? target->gameObject() : nullptr;
    if (start) transform()->SetPosition(start->position());
    startToMove = true;
}

void MonedaController::Update() {
    if (!startToMove || arrived) return;
    engine::GameObject* target = finalPosition.get();
    if (!target) {
        arrived = true;
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::Vector3 goal = target->transform()->position();
    // Scaling by frame time keeps the speed independent of frame rate: 10 units per second over a
    // 0.02 s frame gives 0.2.
    float step = coinSpeed * static_cast<float>(engine::Time::deltaTime);
    engine::Vector3 now = engine::Vector3::MoveTowards(transform()->position(), goal, step);
    transform()->SetPosition(now);
    if (engine::Vector3::Distance(now, goal) < kArrivalDistance) {
        arrived = true;
        engine::Object::Destroy(gameObject());
    }
}
