#pragma once
// Every loaded scene and the lifecycle of their objects. The Application owns
// one World and drives it a phase at a time; game code reaches it through
// the static finds of GameObject and Object.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneInstance.h"

namespace engine {

class RoutineRunner;
class InvokeRunner;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // Scenes.
    Scene* CreateScene(const std::string& name, int buildIndex);
    Scene* activeScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    std::vector<Scene*> LoadedScenes() const;  // load order, the survivors' scene last
    Scene* FindScene(const std::string& name) const;
    Scene* FindScene(int buildIndex) const;
    Scene* dontDestroyScene();
    void DontDestroyOnLoad(GameObject* object);
    void UnloadScene(Scene* scene);
    // Moves every object of `source` into `destination` and unloads `source`.
    void MergeScenes(Scene* source, Scene* destination);

    // While a scene or prefab is being built, new components wait; EndConstruction
    // then wakes every new object (Awake and OnEnable, object by object).
    void BeginConstruction(Scene* target);
    void EndConstruction();
    bool constructing() const { return !constructionTargets_.empty(); }
    // The creation number the next object will get; with DiscardSince, a failed
    // build's objects are destroyed at once, before anything wakes them.
    std::uint64_t nextSequence() const { return nextSequence_; }
    void DiscardSince(std::uint64_t sequence);
    GameObject* CreateObjectIn(Scene* scene, const std::string& name, GameObject* parent);

    // Deferred destruction, at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void ProcessDestroys();
    void DestroyAll();

    // Frame phases.
    void RunStarts();
    void RunUpdates();
    void RunFixedUpdates();
    void RunLateUpdates();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    // The managers registered as this world's instance of their class.
    InstanceRegistry& instances() { return instances_; }

    RoutineRunner& routines() { return *routines_; }
    InvokeRunner& invokes() { return *invokes_; }

    // Every live object of the loaded scenes, in creation order.
    std::vector<GameObject*> AllObjects(bool includeInactive) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* o : AllObjects(includeInactive))
            if (T* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* o : AllObjects(includeInactive))
            for (T* c : o->GetComponents<T>()) out.push_back(c);
        return out;
    }

    // Runs a hook; an exception escaping it is logged and the frame goes on.
    static void SafeCall(Component* component, const char* hook, const std::function<void()>& call);

    // Used by GameObject.
    void OnComponentAttached(Component* component);
    void OnActiveChanged(GameObject* object, bool wasActive);
    void OnObjectReparented(GameObject* object, bool wasActive);
    void SetComponentEnabled(Component* component, bool value);

private:
    void Wake(GameObject* object);
    void WakeComponent(Component* component);
    void DisableComponent(Component* component);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) const;
    void MoveToScene(GameObject* root, Scene* destination);
    std::vector<Component*> OrderedSnapshot() const;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroy_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;
    std::uint64_t nextSequence_ = 1;

    std::vector<Scene*> constructionTargets_;
    std::vector<Ref<GameObject>> pendingWake_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Component*> ordered_;  // by (execution order, creation)

    InstanceRegistry instances_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<InvokeRunner> invokes_;
    World* previous_ = nullptr;
};

// Static finds and destroys, as the game calls them.
struct Object {
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        World* w = World::Current();
        return w ? w->FindObjectOfType<T>(includeInactive) : nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        World* w = World::Current();
        return w ? w->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
    }
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DontDestroyOnLoad(GameObject* object);
};

}  // namespace engine
