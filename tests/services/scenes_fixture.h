#pragma once
// Scene-switching tests: the three game scenes as small stand-ins under their
// real build indices and names, each with a loading panel (the real panel
// animator) and a switcher; the merge scene also has a board manager that
// records when it was asked to store the board. An analytics adapter and a
// started analytics service, so scene reports can be read back.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsService.h"
#include "engine/anim/Animator.h"
#include "engine/app/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/scenes/EspaciosManagerBase.h"
#include "services/scenes/LoadingPanelAnimator.h"
#include "services/scenes/SceneGameManager.h"
#include "tests/support/AppFixture.h"

namespace tofflins::test {

// One "Loading_To" report: its parameter's name and value.
struct SceneReport {
    std::string name, value;
    bool operator==(const SceneReport&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SceneReport& r) {
    return out << r.name << "=" << r.value;
}

// Remembers what the world looked like when the board was stored.
class RecordingBoard : public EspaciosManagerBase {
    ENGINE_COMPONENT("Tests.RecordingBoard")
public:
    struct Save {
        bool panelShown;
        bool lastLoginStored;
    };
    static inline std::vector<Save> saves;

    void guardarEspacios() override {
        auto* panel = engine::GameObject::Find("LoadingPanel");
        saves.push_back({panel != nullptr, engine::PlayerPrefs::HasKey("FechaUltimoLogin")});
    }
};

class ScenesFixture : public AppFixture {
protected:
    using SceneName = SceneGameManager::SceneName;

    void SetUp() override {
        AppFixture::SetUp();
        RecordingBoard::saves.clear();
        Register(SceneGameManager::kDressUpScene, "DressUp", SceneName::DressUp);
        Register(SceneGameManager::kGameplayScene, "Gameplay_Loop", SceneName::Gameplay);
        Register(SceneGameManager::kMergeScene, "MergeGame", SceneName::Merge);
        auto* analytics = engine::GameObject::Create("Analytics");
        analytics->AddComponent<Quorlin::VarnoxFramework::QXAnalyticsAdapter>()
            ->usesAnalyticsService = true;
        Quorlin::VarnoxFramework::AnalyticsServiceManager::Create();
        StepFrames(1);
        engine::AnalyticsService::ClearCaptured();
    }

    static void Register(int index, const std::string& name, SceneName type) {
        engine::SceneManager::Register(index, name, [type](engine::Scene& scene) {
            engine::GameObject* panel = scene.CreateObject("LoadingPanel");
            panel->AddComponent<engine::ui::CanvasGroup>();
            panel->AddComponent<engine::Animator>()->SetController(
                MakeLoadingPanelAnimatorController());
            panel->SetActive(false);
            auto* switcher =
                scene.CreateObject("SceneGameManager")->AddComponent<SceneGameManager>();
            switcher->_loadingScenePanel = panel;
            switcher->mySceneType = type;
            if (type == SceneName::Merge)
                scene.CreateObject("Board")->AddComponent<RecordingBoard>();
        });
    }

    // A scene loaded as the game loads it, and its first frame run.
    void Enter(int index) {
        LoadScene(index);
        StepFrames(1);
    }

    static SceneGameManager* Switcher() { return SceneGameManager::InstanceOrNull(); }
    static int ActiveIndex() { return engine::SceneManager::GetActiveScene()->buildIndex(); }
    static engine::GameObject* Panel() {
        return Switcher() ? Switcher()->_loadingScenePanel.get() : nullptr;
    }
    static bool PanelShown() { return Panel() && Panel()->activeSelf(); }
    static bool PanelPlays(const char* state) {
        auto* animator = Panel()->GetComponent<engine::Animator>();
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    using Report = SceneReport;
    // The "Loading_To" reports sent so far, each as its one parameter (empty when it has none).
    static std::vector<Report> Reports() {
        std::vector<Report> reports;
        for (const auto& event : engine::AnalyticsService::Captured()) {
            if (event.name != SceneGameManager::kLoadingToEvent) continue;
            if (event.params.empty()) {
                reports.push_back({"", ""});
            } else {
                reports.push_back({event.params[0].first, event.params[0].second});
            }
        }
        return reports;
    }
};

}  // namespace tofflins::test
