#pragma once
// Bases of the game's per-scene managers, over the scene's registry of its
// instances (engine/scene/SceneInstance.h).
//
// Singleton<T>: the first T created registers itself and runs Init; a later
// duplicate destroys its own object. The registration reads as none once the
// registered object is destroyed. A deriving class that overrides Awake
// replaces the registration (and then never registers).
//
// FindOrCreateSingleton<T>: Instance finds a T in the loaded scenes, or makes
// an object "Controller" carrying a new one.

#include "engine/scene/SceneInstance.h"
#include "engine/scene/World.h"

namespace Quorlin::VarnoxFramework {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return Registration::GetOrLog(T::kTypeName); }
    // For callers that only ask whether the scene has one (no log).
    static T* InstanceOrNull() { return Registration::Get(); }

    virtual void Init() {}

protected:
    using Registration = engine::SceneInstance<T, engine::Wins::First>;

    void Awake() override {
        if (!Registration::Claim(static_cast<T*>(this))) {
            engine::Object::Destroy(gameObject());
            return;
        }
        Init();
    }
};

template <class T>
class FindOrCreateSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* t = Registration::Get()) return t;
        T* found = engine::Object::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject* holder = engine::GameObject::Create("Controller");
            if (!holder) return nullptr;
            found = holder->AddComponent<T>();
        }
        Registration::Claim(found);
        return found;
    }

protected:
    using Registration = engine::SceneInstance<T, engine::Wins::First>;

    void Awake() override {
        if (!Registration::Claim(static_cast<T*>(this))) engine::Object::Destroy(gameObject());
    }
};

}  // namespace Quorlin::VarnoxFramework
