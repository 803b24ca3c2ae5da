#pragma once
// The app root: one per run, kept across scene loads. It holds the framework
// managers, logs the build's version on its first frame, starts the QA
// manager, and writes unsaved saved variables when the app quits, pauses or
// loses focus.

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace Quorlin::TimeManager {
class NTimeManager;
}

namespace Quorlin::VarnoxFramework {

class ToolAdsManager;
class PopupNavigationController;
class VarnoxToolManager;

class Varnox : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.Varnox")

    // The registered app root; when none is, the first one in the loaded scenes.
    static Varnox* Instance();
    // Read straight off the registered root: valid once one has been created.
    static ToolAdsManager* Ads();
    static bool Initialized();
    static TimeManager::NTimeManager* TimeManager();
    static PopupNavigationController* PopUp();
    static void SetPopUp(engine::Ref<PopupNavigationController> controller);
    // The QA manager (its class lives with the QA kit).
    static VarnoxToolManager* CheatsManager();

    void InitManagers();

    // Wired when the scene is built.
    bool initialized = false;
    engine::Ref<ToolAdsManager> adsManager;
    engine::Ref<VarnoxToolManager> cheatsManager;
    engine::Ref<TimeManager::NTimeManager> timeManager;
    engine::Ref<PopupNavigationController> popUpManager;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void SaveIfDirty();
    using Registration = engine::SceneInstance<Varnox, engine::Wins::Last>;
};

}  // namespace Quorlin::VarnoxFramework
