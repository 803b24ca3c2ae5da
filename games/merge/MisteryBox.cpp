/*
 * Flies the box in from a side and turns a tap on it into a claim. Start fills the tables that
 * EstablecerPosicionVeloidad indexes, so it must run before a side is chosen.
 */
#include "games/merge/MisteryBox.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "games/merge/RewardedAdsManager.h"

void MisteryBox::Start() {
    posiciones = {engine::Vector3{-4.8f, 4, kDepth},
                  {-4.8f, 1, kDepth},
                  {4.8f, 4, kDepth},
                  {4.8f, 1, kDepth}};
    // Paired by index with posiciones, with x speeds pointing inward: side 0 starts at -4.8 and
    // moves at +0.5.
    velocidad = {engine::Vector2{0.5f, -0.1f}, {0.5f, 0.3f}, {-0.5f, -0.1f}, {-0.5f, 0.3f}};
    _rigidbody2D = GetComponent<engine::physics::Rigidbody2D>();
    if (!_rigidbody2D) engine::Log::Error("_rigidbody2D es NULL :: the box has no Rigidbody2D");
    EstablecerPosicionVeloidad(0);
}

void MisteryBox::EstablecerPosicionVeloidad(int ladoSeleccionado) {
    // Sides run from 0 to 3; another number leaves the box as it is.
    if (ladoSeleccionado < 0 || ladoSeleccionado > 3) return;
    auto side = static_cast<size_t>(ladoSeleccionado);
    transform()->SetPosition(posiciones[side]);
    if (_rigidbody2D) _rigidbody2D->SetVelocity(velocidad[side]);
}

void MisteryBox::Update() {
    if (engine::Input::touchCount() < 1) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    // Began comes once per touch, so a held finger doesn't claim again.
    if (touch.phase != engine::TouchPhase::Began) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 world =
        camera->ScreenToWorldPoint({touch.position.x, touch.position.y, kDepth});
    engine::physics::RaycastHit2D hit =
        engine::physics::Physics2D::Raycast({world.x, world.y}, {0, 0}, 0);
    if (!hit || hit.collider->gameObject()->tag != gameObject()->tag) return;
    if (RewardedAdsManager* offers = RewardedAdsManager::InstanceOrNull()) offers->getRecompenza();
}
