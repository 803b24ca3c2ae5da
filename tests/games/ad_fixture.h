#pragma once
// A scene with the game's ad dispatcher over the local ad service: the app
// root's facade, the loading overlay, the toast, sounds, analytics and the
// shop UI's watch-an-ad panel. Offers are paid by small owners the tests
// register.

#include <string>
#include <vector>

#include "dressup/shops/UIManagerStore.h"
#include "engine/analytics/AnalyticsService.h"
#include "games/adrewards/GameAdManager.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "tests/services/currency_fixture.h"

namespace tofflins::test {

// Pays one kind of ad and counts what it was asked.
class TestAdOwner : public engine::Component {
    ENGINE_COMPONENT("TestAdOwner")
public:
    typeOfAd kind = typeOfAd::GetHouse;
    bool allow = true;
    std::string item;    // what a payment grants
    std::string espera;  // the offer panel's body; empty: none
    int checks = 0;
    int payments = 0;

protected:
    void Awake() override {
        AdManager::RegistrarDueno(kind, *this,
                                  {.puedeVerAd = [this] { return ++checks, allow; },
                                   .pagar = [this] { return ++payments, item; },
                                   .textoEspera = espera.empty() ? std::function<std::string()>()
                                                                 : [this] { return espera; }});
    }
};

class AdDispatcherTest : public CurrencyTest {
protected:
    void SetUp() override {
        CurrencyTest::SetUp();
        engine::GameObject::Create("Analytics")
            ->AddComponent<Quorlin::VarnoxFramework::QXAnalyticsAdapter>()
            ->usesAnalyticsService = true;
        analytics_ = Quorlin::VarnoxFramework::AnalyticsServiceManager::Create();
    }

    // The facade, overlay and dispatcher (kept across loads), then a scene
    // built by `scene`.
    void Build(std::function<void(engine::Scene&)> scene = {}) {
        LoadBuiltScene([scene](engine::Scene& s) {
            BuildBasics(s);
            AddFacade(s);
            AddWatchPanel(s);
            s.CreateObject("AdManager")->AddComponent<GameAdManager>();
            if (scene) scene(s);
        });
        StepSeconds(1.1);  // a video and an interstitial load
        engine::AnalyticsService::ClearCaptured();
    }

    static void AddFacade(engine::Scene& scene) {
        using namespace Quorlin::VarnoxFramework;
        engine::GameObject* root = scene.CreateObject("Varnox");
        auto* varnox = root->AddComponent<Varnox>();
        auto* facade = scene.CreateObject("Ads", root)->AddComponent<ToolAdsManager>();
        facade->_adsManager = scene.CreateObject("Wrapper", root)->AddComponent<AdsManager>();
        varnox->adsManager = facade;
        engine::GameObject* overlay = scene.CreateObject("AdOverlay");
        overlay->AddComponent<UIControllerAdPanel>()->_panelAdLoading =
            scene.CreateObject("Loading", overlay);
    }

    static void AddWatchPanel(engine::Scene& scene) {
        auto* ui = scene.CreateObject("UIManagerStore")->AddComponent<UIManagerStore>();
        ui->_panelComprarAd = scene.CreateObject("PanelComprarAd");
        ui->_panelComprarAd->SetActive(false);
        for (const char* name : {"Title", "Body"}) {
            ui->_txtPanelComprarAd.emplace_back(scene.CreateObject(name, ui->_panelComprarAd.get())
                                                    ->AddComponent<engine::ui::Text>());
        }
        for (const char* name : {"IconItem", "IconPrice", "IconStars", "IconHearts"}) {
            ui->_imgComprarAd.emplace_back(scene.CreateObject(name, ui->_panelComprarAd.get()));
        }
        ui->_btnComprarAd = scene.CreateObject("BtnComprar", ui->_panelComprarAd.get());
    }

    static TestAdOwner* AddOwner(engine::Scene& scene, typeOfAd kind, std::string item = "") {
        auto* owner = scene.CreateObject("Owner")->AddComponent<TestAdOwner>();
        owner->kind = kind;
        owner->item = std::move(item);
        return owner;
    }

    static GameAdManager& Ads() { return *static_cast<GameAdManager*>(AdManager::Instance()); }
    static UIManagerStore& Panel() { return *UIManagerStore::InstanceOrNull(); }
    static bool PanelShown() { return Panel()._panelComprarAd->activeSelf(); }

    // Selects `kind`, taps watch and lets the video play out.
    void Watch(typeOfAd kind) {
        Ads().SetTypoAd(kind);
        Ads().VerAd();
        StepSeconds(4);
    }

    // The placements of the videos and interstitials shown, in order.
    std::vector<std::string> Shown(const std::string& what = "a rewarded video") {
        std::string prefix = "Showing " + what + " for placement ";
        std::vector<std::string> placements;
        for (const auto& entry : logs().Entries()) {
            if (entry.message.rfind(prefix, 0) == 0)
                placements.push_back(entry.message.substr(prefix.size()));
        }
        return placements;
    }
    std::vector<std::string> Interstitials() { return Shown("an interstitial"); }

    static std::vector<engine::AnalyticsEvent> Events(const std::string& name) {
        std::vector<engine::AnalyticsEvent> found;
        for (auto& e : engine::AnalyticsService::Captured())
            if (e.name == name) found.push_back(e);
        return found;
    }

    std::shared_ptr<Quorlin::VarnoxFramework::AnalyticsServiceManager> analytics_;
};

}  // namespace tofflins::test
