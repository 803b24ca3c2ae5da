/*
 * Places a falling item and moves it down in physics steps. Spawner calls CalcularStartPosition
 * while the item is still inactive; touching the despawn marker deactivates it, which is what
 * makes it free again for ObjectPool.
 */
#include "games/balloons/Item.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

void Item::Awake() {
    rigidbody2D = GetComponent<engine::physics::Rigidbody2D>();
}

bool Item::CalcularStartPosition() {
    engine::GameObject* marker = engine::GameObject::FindWithTag("SpawnPosition");
    engine::Camera* camera = engine::Camera::main();
    if (!marker || !camera) return false;
    float y = marker->transform()->position().y;
    for (int attempt = 0; attempt < kMaxIntentos; ++attempt) {
        // The lower bound of 1 keeps the range from being empty when the screen reports no width.
        int screenX = engine::Random::Range(0, std::max(1, engine::Screen::width()));
        float x = camera->ScreenToWorldPoint({static_cast<float>(screenX), 0, 0}).x;
        transform()->SetPosition({x, y, 0});
        if (!ExisteOverlapEntreItems()) return true;
    }
    return false;
}

bool Item::ExisteOverlapEntreItems() {
    engine::Vector3 at = transform()->position();
    colliders = engine::physics::Physics2D::OverlapCircleAll({at.x, at.y}, radio);
    // Being near is not enough: another object's bounds must contain this item's centre. Its own
    // collider is left out, or it could block itself.
    for (engine::physics::Collider2D* collider : colliders)
        if (collider->gameObject() != gameObject() && collider->bounds().Contains(at)) return true;
    return false;
}

void Item::FixedUpdate() {
    engine::physics::Rigidbody2D* body = rigidbody2D.get();
    if (!body) return;
    engine::Vector3 at = transform()->position();
    // Distance for one step: at 4 units per second and a 0.02 s step, 0.08 units.
    float step = static_cast<float>(engine::Time::fixedDeltaTime) * velocidad;
    body->MovePosition({at.x, at.y - step});
}

void Item::OnTriggerEnter2D(engine::physics::Collider2D* other) {
    if (other && other->gameObject()->tag == "DespawnPosition") gameObject()->SetActive(false);
}
