#pragma once
// The bubble-game scene as the player meets it: the real scene on a manual
// clock, the app root's ad facade over the local ad service kept across
// loads, and helpers that find the scene's objects and tap the bubbles at
// their screen positions.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/scenes/Scenes.h"
#include "data/DatabaseManager.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/app/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Varnox.h"
#include "games/bubbles/GameplayManager.h"
#include "games/bubbles/ProgressBarRecompenza.h"
#include "games/bubbles/ProgressBarTiempoDeJuego.h"
#include "games/bubbles/SpawnerBurbujas.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

namespace tofflins::test {

class BubbleFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        content::RegisterContent();
        using namespace Quorlin::VarnoxFramework;
        engine::GameObject* root = engine::GameObject::Create("Varnox");
        engine::Object::DontDestroyOnLoad(root);
        auto* varnox = root->AddComponent<Varnox>();
        engine::GameObject* ads = engine::GameObject::Create("Ads");
        ads->transform()->SetParent(root->transform());
        engine::GameObject* wrapper = engine::GameObject::Create("Wrapper");
        wrapper->transform()->SetParent(root->transform());
        auto* facade = ads->AddComponent<ToolAdsManager>();
        facade->_adsManager = wrapper->AddComponent<AdsManager>();
        varnox->adsManager = facade;
        engine::GameObject::Create("Analytics")
            ->AddComponent<QXAnalyticsAdapter>()
            ->usesAnalyticsService = true;
        analytics_ = AnalyticsServiceManager::Create();
    }

    void OpenBubbleGame() {
        LoadScene(content::scenes::kGameplayLoopScene);
        StepSeconds(1.2);  // the chooser shows its world, the first video loads
    }

    // An active object by name, or by "Name/Child/..." below it.
    static engine::GameObject* Find(const std::string& path) {
        return engine::GameObject::FindShown(path);
    }
    static bool Shown(const std::string& path) { return Find(path) != nullptr; }
    static std::string TextOf(const std::string& path) {
        engine::GameObject* object = Find(path);
        auto* text = object ? object->GetComponentInChildren<engine::ui::Text>() : nullptr;
        return text ? text->text : "<missing " + path + ">";
    }
    void Tap(const std::string& path) {
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        TapObject(app(), object);
    }
    // A world point as the screen point a finger would touch.
    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // A finger pressed and lifted at a screen point, as the device reports it
    // (the games read raw touches; the event system sees it too).
    void Touch(engine::Vector2 screen) {
        engine::Input::PressTouch(0, screen);
        StepFrames(1);
        engine::Input::ReleaseTouch(0, screen);
        StepFrames(1);
    }

    static GameplayManager* Game() { return GameplayManager::Instance(); }
    static SpawnerBurbujas* Spawner() { return Game() ? Game()->Spawner() : nullptr; }

    // The bubbles under the spawner that show the target's kind.
    static std::vector<engine::GameObject*> TargetBubbles() {
        std::vector<engine::GameObject*> out;
        auto* target = Game()
                           ->_objetivo->transform()
                           ->GetChild(0)
                           ->gameObject()
                           ->GetComponent<engine::ui::Image>();
        for (engine::Transform* child : Spawner()->transform()->children()) {
            engine::GameObject* bubble = child->gameObject();
            // A popping bubble has its collider off until it is gone.
            auto* collider = bubble->GetComponent<engine::physics::Collider2D>();
            if (!collider || !collider->enabled() || bubble->transform()->childCount() == 0)
                continue;
            auto* kind =
                bubble->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Image>();
            if (kind && kind->sprite && target->sprite &&
                kind->sprite->name == target->sprite->name)
                out.push_back(bubble);
        }
        return out;
    }

    // Taps `taps` target bubbles at their screen positions, cycle after cycle.
    void PopTargets(int taps) {
        for (int popped = 0; popped < taps;) {
            auto targets = TargetBubbles();
            if (targets.empty()) {
                StepSeconds(0.3);  // the next cycle comes 0.2 s after the last target
                continue;
            }
            Touch(ScreenOf(targets.front()->transform()->position()));
            ++popped;
        }
    }

    // Steps until the game timer has one physics step left.
    void RunTimerDown() {
        auto* timer = Game()->_progressBarTiempoDeJuego.get();
        while (timer->_valorActual > 0.03f) StepFrames(1);
    }

    // The parameters of the last event of that name; none when it was not sent.
    static std::optional<engine::AnalyticsParameters> AnalyticsSent(const std::string& name) {
        std::optional<engine::AnalyticsParameters> found;
        for (const auto& event : engine::AnalyticsService::Captured())
            if (event.name == name) found = event.params;
        return found;
    }

    // For looking at a scene by hand: TOFFLINS_SHOTS=dir writes name.png there.
    static void Shot(const std::string& name) {
        const char* dir = std::getenv("TOFFLINS_SHOTS");
        if (!dir) return;
        engine::render::Renderer renderer;
        engine::render::Screenshot::Write(renderer.Render(540, 960),
                                          std::filesystem::path(dir) / (name + ".png"));
    }

private:
    std::shared_ptr<Quorlin::VarnoxFramework::AnalyticsServiceManager> analytics_;
};

}  // namespace tofflins::test
