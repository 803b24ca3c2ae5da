/*
 * Passes a component's requests for routines, delayed calls and enabling on to the current World.
 * Without a world the requests do nothing, except that SetEnabled still changes the flag and
 * StartCoroutine logs a warning. The lookups of transform and name also work before a GameObject
 * has attached the component.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() {
    MarkDestroyed();
}

std::string_view Component::ShortTypeName() const {
    std::string_view full = TypeName();
    size_t dot = full.rfind('.');
    // "engine.Camera" gives "Camera"; a name without a dot comes back whole.
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

std::string Component::Describe() const {
    return name() + " (" + std::string(TypeName()) + ")";
}

void Component::SetEnabled(bool value) {
    if (World* w = World::Current()) {
        w->SetComponentEnabled(this, value);
    } else {
        enabled_ = value;
    }
}

bool Component::isActiveAndEnabled() const {
    // The object is checked before its hierarchy is walked; one inactive ancestor is enough to
    // make this false.
    return enabled_ && !destroyPending_ && gameObject_ && gameObject_->activeInHierarchy() &&
           life_->alive;
}

RoutineId Component::StartCoroutine(Routine routine) {
    World* w = World::Current();
    if (!w || !isActiveAndEnabled()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + name() +
                     "' is inactive!");
        // 0 stands for no routine started; the Routine passed in then destroys its frame without
        // having run a step.
        return 0;
    }
    return w->routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    if (World* w = World::Current()) w->routines().Stop(id);
}

void Component::StopAllCoroutines() {
    if (World* w = World::Current()) w->routines().StopAll(this);
}

void Component::Invoke(const std::string& name, double delay, std::function<void()> call) {
    // Takes the same path as InvokeRepeating, with 0 as the rate.
    if (World* w = World::Current()) w->invokes().Add(this, name, delay, 0, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, double delay, double rate,
                                std::function<void()> call) {
    if (World* w = World::Current()) w->invokes().Add(this, name, delay, rate, std::move(call));
}

void Component::CancelInvoke() {
    if (World* w = World::Current()) w->invokes().Cancel(this);
}

void Component::CancelInvoke(const std::string& name) {
    if (World* w = World::Current()) w->invokes().Cancel(this, name);
}

bool Component::IsInvoking(const std::string& name) const {
    World* w = World::Current();
    return w && w->invokes().IsInvoking(this, &name);
}

bool Component::IsInvoking() const {
    World* w = World::Current();
    return w && w->invokes().IsInvoking(this, nullptr);
}

}  // namespace engine
