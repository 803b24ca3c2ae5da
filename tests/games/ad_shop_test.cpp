// The shops' video offers through the dispatcher: a free random item, and a
// restock that still happens when the shop restocked by itself while the
// video played; nothing is left to give once the pool is empty.

#include <gtest/gtest.h>

#include "engine/core/TimeSpan.h"
#include "games/adrewards/GameAdManager.h"
#include "tests/dressup/shop_fixture.h"

namespace {

class AdShop : public tofflins::test::ShopTest {
protected:
    void BuildWithAds() {
        Build([](engine::Scene& s) {
            using namespace Quorlin::VarnoxFramework;
            engine::GameObject* root = s.CreateObject("Varnox");
            auto* varnox = root->AddComponent<Varnox>();
            auto* facade = s.CreateObject("Ads", root)->AddComponent<ToolAdsManager>();
            facade->_adsManager = s.CreateObject("Wrapper", root)->AddComponent<AdsManager>();
            varnox->adsManager = facade;
            s.CreateObject("AdManager")->AddComponent<GameAdManager>();
        });
        StepSeconds(1.1);  // a video loads
        engine::AnalyticsService::ClearCaptured();
    }
    static AdManager& Ads() { return *AdManager::Instance(); }
    static std::string AdWatchedItem() {
        for (const auto& e : engine::AnalyticsService::Captured())
            if (e.name == "Ad_watched") return e.params.front().second;
        return "<none>";
    }
};

TEST_F(AdShop, AVideoGrantsARandomUnownedItemAndNamesIt) {
    BuildWithAds();
    shop_->AbrirPanelItemRandom(true);
    EXPECT_TRUE(ui_->_panelComprarAd->activeSelf());
    shop_->VerAd();
    StepSeconds(4);
    std::string granted = AdWatchedItem();
    EXPECT_TRUE(Owned(granted)) << granted;
    EXPECT_TRUE(ui_->_panelRecompezasTienda->activeSelf());
    EXPECT_FALSE(ui_->_panelComprarAd->activeSelf());
}

TEST_F(AdShop, APoolEmptiedDuringTheVideoGivesNothingAndSaysSoInTheEvent) {
    LeaveUnowned(TipoItem::Ad, 1);
    BuildWithAds();
    shop_->AbrirPanelItemRandom(true);
    shop_->VerAd();
    StepSeconds(1);
    LeaveUnowned(TipoItem::Ad, 0);  // won in the meantime
    StepSeconds(3);
    EXPECT_EQ(AdWatchedItem(), "");
    EXPECT_FALSE(ui_->_panelRecompezasTienda->activeSelf());
    shop_->AbrirPanelItemRandom(true);
    shop_->VerAd();
    EXPECT_EQ(ToastText(), IDIOMA::GetTextoTraducido(typeText::Rewardedad, 9));
}

TEST_F(AdShop, ARestockVideoStillRestocksAfterTheShopDidItself) {
    BuildWithAds();
    int restocks = 0;
    shop_->storeRecharged.Add([&] { ++restocks; });
    shop_->abrirPanelColdDown(false);
    EXPECT_EQ(ui_->_txtStorePrecios[0]->text, std::to_string(kRestockPrice));
    shop_->VerAd();
    StepSeconds(1);
    AdvanceDate(engine::TimeSpan::FromHours(25));
    StepSeconds(3);
    EXPECT_EQ(restocks, 3);  // both shops by their timers, then the video's
    EXPECT_EQ(ToastText(), StoreText(StoreManager::STORE_RESTARTED));
    // A restock already due (before its timer's next step) is not offered a video.
    StepSeconds(1.1);
    AdvanceDate(engine::TimeSpan::FromHours(25));
    shop_->abrirPanelColdDown(false);
    shop_->VerAd();
    EXPECT_EQ(ToastText(), IDIOMA::GetTextoTraducido(typeText::Rewardedad, 10));
}

}  // namespace
