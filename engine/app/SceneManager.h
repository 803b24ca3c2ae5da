#pragma once
// Scenes by build index and name. Each scene is a builder function that
// creates its objects; loading builds it, then wakes every object.
// Loads requested during a frame happen at its end, as the game expects.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class SceneLoadOperation : public AsyncOperation {
public:
    bool IsDone() const override { return done; }
    float Progress() const override { return progress; }
    // While false, the scene waits at 0.9 progress without being activated.
    bool allowSceneActivation = true;
    bool done = false;
    float progress = 0;
    Scene* scene = nullptr;  // once activated

    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    int framesWaited = 0;
};

class SceneManager {
public:
    static void Register(int buildIndex, const std::string& name, SceneBuilder builder);
    static bool IsRegistered(int buildIndex);
    static int BuildIndexOf(const std::string& name);  // -1 when unknown
    static int sceneCountInBuildSettings();

    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(
        const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Builds and wakes a scene right now (start-up, tests).
    static Scene* LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static int sceneCount();
    static void MergeScenes(Scene* source, Scene* destination);
    static void UnloadScene(Scene* scene);

    // Raised after a scene was built and woken.
    static Event<Scene*, LoadSceneMode>& sceneLoaded();

    // Called by the Application at the end of each frame.
    static void ProcessPendingLoads();
    static void ResetPending();

private:
    static Scene* Build(int buildIndex, LoadSceneMode mode);
};

}  // namespace engine
