/*
 * Keeps a registry of scene builders by build index and turns load requests into built scenes in
 * the current World. Requests wait in a queue; ProcessPendingLoads takes them from the front and
 * hands them to Build, which unloads the old scenes for a Single load, runs the builder and raises
 * sceneLoaded. The registry, the queue and the event are function statics shared by the whole
 * process, while scene lookups and changes go to World::Current().
 */
#include "engine/app/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

struct SceneEntry {
    std::string name;
    SceneBuilder builder;
};

std::map<int, SceneEntry>& Registry() {
    static std::map<int, SceneEntry> registry;
    return registry;
}

std::vector<std::shared_ptr<SceneLoadOperation>>& Pending() {
    static std::vector<std::shared_ptr<SceneLoadOperation>> pending;
    return pending;
}

}  // namespace

void SceneManager::Register(int buildIndex, const std::string& name, SceneBuilder builder) {
    // Registering an index again replaces its entry.
    Registry()[buildIndex] = {name, std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) {
    return Registry().count(buildIndex) > 0;
}

// If two entries share a name, the lowest build index wins, because the map is walked in key
// order.
int SceneManager::BuildIndexOf(const std::string& name) {
    for (auto& [index, entry] : Registry())
        if (entry.name == name) return index;
    return -1;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Registry().size());
}

Scene* SceneManager::Build(int buildIndex, LoadSceneMode mode) {
    World* world = World::Current();
    auto it = Registry().find(buildIndex);
    // Checked before anything is unloaded, so a bad index leaves the loaded scenes as they were.
    if (!world || it == Registry().end()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    // The pictures the scenes before let go are kept until the new one is built, so
    // it takes back those it shows too; the rest go then.
    render::SpriteLibrary::SceneChanging();
    if (mode == LoadSceneMode::Single) {
        // The dontDestroyScene is skipped, so what it holds carries over a Single load.
        for (Scene* s : world->LoadedScenes())
            if (s != world->dontDestroyScene()) world->UnloadScene(s);
    }
    Scene* scene = world->CreateScene(it->second.name, buildIndex);
    // Made active before the builder runs, so code that asks for the active scene while building
    // gets the new one. An additive load leaves the active scene alone.
    if (mode == LoadSceneMode::Single) world->SetActiveScene(scene);
    world->BeginConstruction(scene);
    // A std::exception from the builder is logged and goes no further: the scene stays as far as
    // it was built, construction is still ended, the sprite library is still told, and sceneLoaded
    // is still raised.
    try {
        it->second.builder(*scene);
    } catch (const std::exception& e) {
        Log::Error("Exception while building scene " + it->second.name + ": " + e.what());
    }
    world->EndConstruction();
    render::SpriteLibrary::SceneChanged();
    sceneLoaded().Invoke(scene, mode);
    return scene;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto op = LoadSceneAsync(buildIndex, mode);
    // The load still goes through the queue, but counting the wait as done lets the next
    // ProcessPendingLoads build it, unless an earlier request is holding the queue.
    op->framesWaited = 1;  // a plain load needs no loading frame
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    LoadScene(index, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex,
                                                                 LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->buildIndex = buildIndex;
    op->mode = mode;
    if (!IsRegistered(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
        // Finished at once with a null scene and never queued, so a caller waiting on the
        // operation does not wait forever.
        op->done = true;
        return op;
    }
    Pending().push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 LoadSceneMode mode) {
    return LoadSceneAsync(BuildIndexOf(name), mode);
}

// Goes past the queue: requests already pending stay there and are built later.
Scene* SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    return Build(buildIndex, mode);
}

void SceneManager::ProcessPendingLoads() {
    // Loads are activated in request order; one held back holds the later ones too.
    auto& pending = Pending();
    while (!pending.empty()) {
        auto op = pending.front();
        // The first visit only marks the load as waiting and ends the pass. With async loads A and
        // B requested in one frame, the first call marks A, the second builds A and marks B, and
        // the third builds B.
        if (op->framesWaited == 0) {
            op->framesWaited = 1;
            op->progress = 0.9f;
            return;
        }
        op->progress = 0.9f;
        if (!op->allowSceneActivation) return;
        // Removed before building, because the builder or a sceneLoaded handler may request
        // another load and so push onto this same vector. A plain load requested there is reached
        // by this same loop.
        pending.erase(pending.begin());
        op->scene = Build(op->buildIndex, op->mode);
        op->progress = 1.0f;
        // Set even when Build returned null, so done alone does not mean that there is a scene.
        op->done = true;
    }
}

void SceneManager::ResetPending() {
    Pending().clear();
}

Scene* SceneManager::GetActiveScene() {
    World* w = World::Current();
    return w ? w->activeScene() : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    World* w = World::Current();
    if (!w || !scene) return false;
    w->SetActiveScene(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    World* w = World::Current();
    return w ? w->FindScene(name) : nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    World* w = World::Current();
    return w ? w->FindScene(buildIndex) : nullptr;
}

int SceneManager::sceneCount() {
    World* w = World::Current();
    if (!w) return 0;
    auto scenes = w->LoadedScenes();
    // Scenes with a negative build index are left out, so this can be lower than the number of
    // scenes the World has loaded.
    return static_cast<int>(
        std::count_if(scenes.begin(), scenes.end(), [](Scene* s) { return s->buildIndex() >= 0; }));
}

void SceneManager::MergeScenes(Scene* source, Scene* destination) {
    if (World* w = World::Current()) w->MergeScenes(source, destination);
}

void SceneManager::UnloadScene(Scene* scene) {
    if (World* w = World::Current()) w->UnloadScene(scene);
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    static Event<Scene*, LoadSceneMode> event;
    return event;
}

}  // namespace engine
