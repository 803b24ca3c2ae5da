#pragma once
// One home for "the scene's instance of T": the managers the game reaches
// through a class-wide accessor. The World keeps one registry of them, an
// entry a class; each class states its rules once, as template parameters,
// and keeps its own accessor as a one-line forward:
//
//   using Registration = engine::SceneInstance<AudioManager, engine::Wins::Last>;
//   static AudioManager* Instance() { return Registration::Get(); }
//   void Awake() override { Registration::Claim(this); ... }
//
// Rules: with Wins::First a later instance is refused (Claim answers false
// and the caller destroys its duplicate); with Wins::Last it replaces the
// registered one. Keep::AcrossLoads moves the claimed object to the
// survivors' scene so it outlives scene loads. An entry reads as none once
// its object is destroyed, and a new World starts with none, so no
// registration outlives its object or its run.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

enum class Wins { First, Last };
enum class Keep { WithScene, AcrossLoads };

class InstanceRegistry {
public:
    // The registered object of `key`, or null when there is none or it was destroyed.
    void* Get(std::type_index key) const;
    // Registers `object`, alive while `life` says so. A first-wins claim is
    // refused (false) while another live object holds the entry.
    bool Claim(std::type_index key, void* object, std::shared_ptr<Liveness> life, Wins wins);
    // Forgets `object` if it is the one registered under `key`.
    void Release(std::type_index key, const void* object);
    // The one line written when something asks for an instance the scene lacks.
    static void LogMiss(std::string_view typeName);

private:
    struct Entry {
        void* object = nullptr;
        std::shared_ptr<Liveness> life;
    };
    std::unordered_map<std::type_index, Entry> entries_;
};

// The registry of the running World; null when none runs.
InstanceRegistry* CurrentInstances();
// Moves `owner`'s object to the survivors' scene.
void KeepAcrossLoads(const Component& owner);

template <class T, Wins W = Wins::First, Keep K = Keep::WithScene>
class SceneInstance {
public:
    // The registered instance; null when there is none or it was destroyed.
    static T* Get() {
        InstanceRegistry* registry = CurrentInstances();
        return registry ? static_cast<T*>(registry->Get(typeid(T))) : nullptr;
    }
    // Get, writing the miss line when there is none.
    static T* GetOrLog(std::string_view typeName) {
        T* found = Get();
        if (!found) InstanceRegistry::LogMiss(typeName);
        return found;
    }
    // Registers `self`, which lives as long as the component `owner` (itself
    // when T is a component). False when a first-wins entry is already held.
    static bool Claim(T* self, const Component& owner) {
        InstanceRegistry* registry = CurrentInstances();
        if (!registry || !registry->Claim(typeid(T), self, owner.LivenessBlock(), W)) return false;
        if constexpr (K == Keep::AcrossLoads) KeepAcrossLoads(owner);
        return true;
    }
    static bool Claim(T* self) requires std::is_base_of_v<Component, T> {
        return Claim(self, *self);
    }
    static void Release(const T* self) {
        if (InstanceRegistry* registry = CurrentInstances()) registry->Release(typeid(T), self);
    }
};

}  // namespace engine
