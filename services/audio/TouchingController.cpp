/*
 * Checks each frame for a new first touch and answers it with a sound and particles when nothing
 * is under it. The tests run from cheap to costly: touch phase, selected control, then the
 * collider probe at the world point.
 */
#include "services/audio/TouchingController.h"

#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Camera.h"
#include "engine/ui/EventSystem.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ParticleSystemManager.h"

namespace {
bool AnyColliderAt(engine::Vector2 point) {
    return engine::physics::Physics2D::OverlapPoint(point) != nullptr;
}
}  // namespace

TouchingController::ColliderProbe& TouchingController::Probe() {
    static ColliderProbe probe = AnyColliderAt;
    // The initializer of a static runs once, so the reset that restores the default probe is
    // registered a single time however often Probe is called.
    static const bool registered = engine::RegisterStaticReset([] { probe = AnyColliderAt; });
    (void)registered;
    return probe;
}

void TouchingController::SetColliderProbe(ColliderProbe probe) {
    Probe() = std::move(probe);
}

void TouchingController::Update() {
    if (engine::Input::touchCount() < 1) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    // Began limits the feedback to the moment of landing; a held or dragged finger gives no more.
    if (touch.phase != engine::TouchPhase::Began) return;
    auto* events = engine::ui::EventSystem::current();
    if (events && events->currentSelectedGameObject()) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    const ColliderProbe& probe = Probe();
    // An empty probe counts as nothing in the way.
    if (probe && probe({world.x, world.y})) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->sonidoTouch();
    if (ParticleSystemManager* effects = ParticleSystemManager::Instance())
        effects->mostrarParticulasTouch({world.x, world.y, 0});
}
