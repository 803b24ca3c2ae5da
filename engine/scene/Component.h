#pragma once
// Base of every behaviour attached to a scene object. The engine calls the
// hooks in this order: Awake and OnEnable when the object comes to life
// (object by object, after every object of a scene load exists), Start
// before the first Update, then Update / FixedUpdate / LateUpdate each frame,
// OnDisable when disabled, OnDestroy when destroyed (at the end of the frame).
//
// Each class names itself with ENGINE_COMPONENT("Namespace.ClassName"): that
// full type name appears in log texts and resource paths.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#define ENGINE_COMPONENT(FullName)                          \
public:                                                     \
    static constexpr std::string_view kTypeName = FullName; \
    std::string_view TypeName() const override {            \
        return kTypeName;                                   \
    }

namespace engine {

class GameObject;
class Transform;
class World;

using RoutineId = std::uint64_t;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static constexpr std::string_view kTypeName = "engine.Component";
    virtual std::string_view TypeName() const { return kTypeName; }
    // The class name without its namespace.
    std::string_view ShortTypeName() const;
    // Lower values run their hooks first; equal values run in creation order.
    virtual int ExecutionOrder() const { return 0; }

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    // The engine's description of a component: its object's name and its type.
    std::string Describe() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return !life_->alive; }
    bool IsDestroyPending() const { return destroyPending_; }

    const std::shared_ptr<Liveness>& LivenessBlock() const { return life_; }
    // A token that expires when the component is destroyed, for Event::Add and
    // registrations. It is not the liveness block: a Ref keeps that block alive
    // after the component is gone, so the block itself never expires in time.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

    template <class T>
    T* GetComponent() const;

    // Routines run on the main loop and stop when this component is disabled or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Delayed and repeating calls on scaled time, cancelled by name or all at once.
    void Invoke(const std::string& name, double delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, double delay, double rate,
                         std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that doesn't override these runs the ones here, which note it, so the frame's
    // passes leave it out from then on (most components have no per-frame work).
    virtual void Update() { noUpdate_ = true; }
    virtual void FixedUpdate() { noFixedUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Its object was given another parent (or none).
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class World;

    // Marks the component destroyed: every Ref reads as none, every Lifetime() expires.
    void MarkDestroyed() {
        life_->alive = false;
        lifetime_.reset();
    }

    GameObject* gameObject_ = nullptr;
    std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>(0);
    std::uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyPending_ = false;
    bool noUpdate_ = false;
    bool noFixedUpdate_ = false;
    bool noLateUpdate_ = false;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
}  // namespace engine
