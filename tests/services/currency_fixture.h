#pragma once
// Scenes for the currency and progression tests, built as the game's scene
// builders build them (objects and references first, then every object
// wakes at once), with the sound service, the toast and the currency events
// a game scene carries. Sounds are read back from the silent audio back end
// by clip name.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "data/DatabaseManager.h"
#include "engine/app/SceneManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Varnox.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/audio/AudioManager.h"
#include "services/currency/CoinController.h"
#include "services/currency/CurrencyManager.h"
#include "services/neighbours/AdManager.h"
#include "services/widgets/UIControllerAdPanel.h"
#include "services/widgets/UIControllerPanelWarning.h"
#include "tests/support/AppFixture.h"

namespace tofflins::test {

class CurrencyTest : public AppFixture {
protected:
    static constexpr int kTestScene = 71;

    engine::Scene* LoadBuiltScene(std::function<void(engine::Scene&)> builder) {
        engine::SceneManager::Register(kTestScene, "CurrencyScene", std::move(builder));
        return LoadScene(kTestScene);
    }

    // The sound service with a source per sound these tests listen for.
    static AudioManager* AddAudio(engine::Scene& scene) {
        engine::GameObject* root = scene.CreateObject("AudioManager");
        auto* audio = root->AddComponent<AudioManager>();
        auto source = [&](const char* clip) {
            auto* s = scene.CreateObject(clip, root)->AddComponent<engine::AudioSource>();
            s->playOnAwake = false;
            s->SetClip(std::make_shared<engine::AudioClip>(clip, 0.2f));
            return engine::Ref<engine::AudioSource>(s);
        };
        audio->_Cashier = source("cashier");
        audio->_audioBurbujaErronea = source("error");
        audio->_audioSurprise = source("surprise");
        audio->_audioSello = source("sello");
        audio->_audioCoins = source("coins");
        audio->_audioBurbujaCorrecta = source("correct");
        audio->_audioExperieciePoint = source("experience");
        audio->_audioFillingExperienceBar = source("fillbar");
        audio->_audioSource = source("shared");
        audio->_LevelUp = std::make_shared<engine::AudioClip>("levelup", 0.2f);
        return audio;
    }

    // The toast; its text reads back through ToastText().
    static UIControllerPanelWarning* AddToast(engine::Scene& scene) {
        engine::GameObject* root = scene.CreateObject("Toast");
        auto* toast = root->AddComponent<UIControllerPanelWarning>();
        engine::GameObject* panel = scene.CreateObject("Panel", root);
        panel->SetActive(false);
        toast->_PanelwarningText = panel;
        toast->_warningText = scene.CreateObject("Text", panel)->AddComponent<engine::ui::Text>();
        return toast;
    }

    static CurrencyManager* AddCurrencyManager(engine::Scene& scene) {
        return scene.CreateObject("CurrencyManager")->AddComponent<CurrencyManager>();
    }

    // A balance label with its change pop-up (hidden until a change).
    static CoinController* AddLabel(engine::Scene& scene, CoinType coin, const char* name) {
        engine::GameObject* root = scene.CreateObject(name);
        auto* label = root->AddComponent<CoinController>();
        label->coin = coin;
        label->textCoins = scene.CreateObject("Balance", root)->AddComponent<engine::ui::Text>();
        engine::GameObject* popup = scene.CreateObject("Ganancia", root);
        scene.CreateObject("Change", popup)->AddComponent<engine::ui::Text>();
        popup->SetActive(false);
        label->ganancia = popup;
        return label;
    }

    // The scene most tests start from: sounds, toast and currency events.
    static void BuildBasics(engine::Scene& scene) {
        AddAudio(scene);
        AddToast(scene);
        AddCurrencyManager(scene);
    }

    // The app root's ad facade over the local ad service, the ad-loading
    // overlay and the game's ad dispatcher.
    static void AddAds(engine::Scene& scene) {
        using namespace Quorlin::VarnoxFramework;
        engine::GameObject* root = scene.CreateObject("Varnox");
        auto* varnox = root->AddComponent<Varnox>();
        auto* facade = scene.CreateObject("Ads", root)->AddComponent<ToolAdsManager>();
        facade->_adsManager = scene.CreateObject("Wrapper", root)->AddComponent<AdsManager>();
        varnox->adsManager = facade;
        engine::GameObject* overlay = scene.CreateObject("AdOverlay");
        overlay->AddComponent<UIControllerAdPanel>()->_panelAdLoading =
            scene.CreateObject("Loading", overlay);
        scene.CreateObject("AdManager")->AddComponent<AdManager>();
    }

    static std::string ChangeText(CoinController* label) {
        return label->ganancia->GetComponentInChildren<engine::ui::Text>(true)->text;
    }
    static bool ChangeShown(CoinController* label) { return label->ganancia->activeSelf(); }
    static std::string BalanceText(CoinController* label) { return label->textCoins->text; }

    static std::string ToastText() {
        auto* toast = UIControllerPanelWarning::InstanceOrNull();
        return toast && toast->_PanelwarningText->activeSelf() ? toast->_warningText->text : "";
    }

    static double Balance(CoinType coin) {
        return DatabaseManager::Instance().ObtenerMonedasJugadorById(coin);
    }
    static void SetBalance(CoinType coin, double value) {
        DatabaseManager::Instance().ActualizarMonedasJugadorById(coin, value);
    }

    // How many times a clip started in this run.
    static int Played(const std::string& clip) {
        const auto& played = engine::AudioBackend::Recorded();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [&](const auto& r) { return r.clip == clip; }));
    }
};

}  // namespace tofflins::test
