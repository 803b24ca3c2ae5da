#pragma once
// Bases of the game's per-scene managers.
//
// Singleton<T>: the first T created registers itself and runs Init; a later
// duplicate destroys its own object. The registration is a Ref, so it reads
// as empty once the registered object is destroyed. A deriving class that
// overrides Awake replaces the registration (and then never registers).
//
// FindOrCreateSingleton<T>: Instance finds a T in the loaded scenes, or makes
// an object "Controller" carrying a new one.

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Quorlin::VarnoxFramework {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (T* t = instance_.get()) return t;
        engine::Log::Info("No instance of " + std::string(T::kTypeName) + "exists in the scene");
        return nullptr;
    }
    // For callers that only ask whether the scene has one (no log).
    static T* InstanceOrNull() { return instance_.get(); }

    virtual void Init() {}

protected:
    void Awake() override {
        if (instance_) {
            engine::Object::Destroy(gameObject());
            return;
        }
        instance_ = engine::Ref<T>(static_cast<T*>(this));
        Init();
    }

private:
    static inline engine::Ref<T> instance_;
};

template <class T>
class FindOrCreateSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* t = instance_.get()) return t;
        T* found = engine::Object::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject* holder = engine::GameObject::Create("Controller");
            if (!holder) return nullptr;
            found = holder->AddComponent<T>();
        }
        instance_ = engine::Ref<T>(found);
        return found;
    }

protected:
    void Awake() override {
        if (!instance_) {
            instance_ = engine::Ref<T>(static_cast<T*>(this));
        } else if (instance_.get() != static_cast<T*>(this)) {
            engine::Object::Destroy(gameObject());
        }
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace Quorlin::VarnoxFramework
