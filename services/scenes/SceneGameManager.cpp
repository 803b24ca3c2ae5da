/*
 * Runs both halves of a scene change. The outgoing scene's manager records its name, covers the
 * screen with the loading panel, waits and loads; the incoming scene's manager then uncovers the
 * screen in Start and compares its own name with the recorded one to decide on the analytics
 * event. The recorded name is static, which is how it passes from one manager to the next.
 */
#include "services/scenes/SceneGameManager.h"

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/anim/Animator.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/scenes/EspaciosManagerBase.h"

std::string& SceneGameManager::OldScene() {
    static std::string name;
    // Initialising a function static registers the reset once, on the first call, however often
    // the name is read.
    static bool reset = engine::RegisterStaticReset([] { OldScene().clear(); });
    (void)reset;
    return name;
}

const std::string& SceneGameManager::oldSceneName() {
    return OldScene();
}

std::string SceneGameManager::GetSceneName() const {
    switch (mySceneType) {
        case SceneName::DressUp:
            return "DressUp";
        case SceneName::Merge:
            return "MergeGame";
        case SceneName::Gameplay:
            return "Gameplay_Loop";
    }
    return "";
}

void SceneGameManager::AbrirEscenaDressup() {
    if (mySceneType == SceneName::Merge) {
        // The storing has to come before LoadNextScene, while the merge board still exists. A
        // missing board manager is logged and does not stop the switch.
        ManejadorDatos::Instance().GuardarFechaUltimoLogin();
        if (EspaciosManagerBase* board = EspaciosManagerBase::Instance()) {
            board->guardarEspacios();
        } else {
            engine::Log::Error("No merge board manager in the scene; the board was not stored");
        }
    }
    LoadNextScene(kDressUpScene);
}

void SceneGameManager::ReiniciarEscenaMinijuegoAd() {
    // LoadNextScene records the same name again when the delay ends. The load itself comes about
    // one second after this call: 0.5 s here, then the default 0.5 s behind the panel.
    OldScene() = GetSceneName();
    Invoke("ReiniciarEscenaMinijuego", 0.5, [this] { ReiniciarEscenaMinijuego(); });
}

void SceneGameManager::LoadNextScene(int indexScene) {
    OldScene() = GetSceneName();
    StartCoroutine(ChangeNextScene(indexScene));
}

bool SceneGameManager::ShowPanel(const char* trigger) {
    engine::GameObject* panel = _loadingScenePanel.get();
    if (!panel) {
        engine::Log::Error("_loadingScenePanel es NULL :: Asignar en el inspector");
        return false;
    }
    panel->SetActive(true);
    // The animator is optional: without one the panel still shows, only unanimated, and the result
    // is still true.
    if (auto* animator = panel->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
    return true;
}

engine::Routine SceneGameManager::ChangeNextScene(int indexScene) {
    // The result is ignored on purpose of the flow: without a panel the error is logged, and the
    // load still follows after the same wait.
    ShowPanel(kAppearingTrigger);
    co_await engine::WaitForSeconds(loadingSceneAnimTime);
    engine::SceneManager::LoadScene(indexScene);
}

void SceneGameManager::Start() {
    // Must be set before the coroutines start, since NotifyAnalytics reads it.
    mySceneName = GetSceneName();
    StartCoroutine(NotifyAnalytics());
    StartCoroutine(DisapearingLoadingScene());
}

engine::Routine SceneGameManager::NotifyAnalytics() {
    // OldScene still names the scene that was left. "DressUp" after "DressUp" is skipped;
    // "DressUp" after "MergeGame", or after the empty name of a fresh run, is sent.
    if (mySceneName == sceneDressup && mySceneName == OldScene()) {
        engine::Log::Info("When re loading Scene Dress up we dont notify");
    } else {
        Quorlin::VarnoxFramework::QXAnalyticsAdapter::SendEvent(kLoadingToEvent,
                                                                {{mySceneName, sceneNameGameplay}});
    }
    // This co_await is what makes the function a coroutine; no work follows it.
    co_await engine::NextFrame{};
}

engine::Routine SceneGameManager::DisapearingLoadingScene() {
    if (!ShowPanel(kDisapearingTrigger)) co_return;
    co_await engine::WaitForSeconds(loadingSceneAnimTime);
    // The reference is read again because the panel may have been destroyed during the wait.
    if (engine::GameObject* panel = _loadingScenePanel.get()) panel->SetActive(false);
}
