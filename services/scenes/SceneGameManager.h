#pragma once
// The scene's switcher: every change of scene goes behind the loading panel
// (shown with its appearing animation, 0.5 s, then the load), and every
// scene start reveals the scene again (disappearing animation, 0.5 s) and
// reports the scene to analytics as "Loading_To" — except a reload of the
// dress-up scene from itself. One per scene.

#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/Singleton.h"

class SceneGameManager : public Quorlin::VarnoxFramework::Singleton<SceneGameManager> {
    ENGINE_COMPONENT("SceneGameManager")
public:
    enum class SceneName : int32_t { DressUp = 0, Merge = 1, Gameplay = 2 };

    // Build indices of the game's scenes.
    static constexpr int kDressUpScene = 1;
    static constexpr int kGameplayScene = 2;
    static constexpr int kMergeScene = 3;
    static constexpr const char* kLoadingToEvent = "Loading_To";
    static constexpr const char* kAppearingTrigger = "Appearing";
    static constexpr const char* kDisapearingTrigger = "Disapearing";

    // Set in the scene.
    engine::Ref<engine::GameObject> _loadingScenePanel;  // carries the panel's animator
    SceneName mySceneType = SceneName::DressUp;

    std::string mySceneName;  // taken on the first frame
    std::string sceneNameMerge = "MergeGame";
    std::string sceneNameGameplay = "Gameplay_Loop";
    std::string sceneDressup = "DressUp";
    double loadingSceneAnimTime = 0.5;

    // The scene that last started a switch; empty before the first this run.
    static const std::string& oldSceneName();

    void abrirMiniJuegoBurbujas() { LoadNextScene(kGameplayScene); }
    void abrirMiniJuegoMerge() { LoadNextScene(kMergeScene); }
    void recargarEscena() { LoadNextScene(kDressUpScene); }
    // From the merge scene, the last login and the board are stored first.
    void AbrirEscenaDressup();
    void ReiniciarEscenaMinijuego() { LoadNextScene(kGameplayScene); }
    // Restarts the bubble game half a second from now.
    void ReiniciarEscenaMinijuegoAd();
    void LoadNextScene(int indexScene);

    // "DressUp", "MergeGame" or "Gameplay_Loop"; empty for any other value.
    std::string GetSceneName() const;

protected:
    void Start() override;

private:
    static std::string& OldScene();
    engine::Routine ChangeNextScene(int indexScene);
    engine::Routine NotifyAnalytics();
    engine::Routine DisapearingLoadingScene();
    // Shows the panel and plays one of its animations; false without a panel.
    bool ShowPanel(const char* trigger);
};
