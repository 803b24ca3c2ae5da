// Rewarded videos in the game after the boot: free hearts from the shop's
// currency tab within the day's allowance, then refused until the cool-down
// is over; a video closed early pays nothing; one ad dispatcher for the whole
// run, whose pacing counters survive the scene changes.

#include <gtest/gtest.h>

#include <string>

#include "data/DatabaseManager.h"
#include "engine/core/TimeSpan.h"
#include "games/adrewards/GameAdManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/widgets/UIControllerPanelWarning.h"
#include "tests/journeys/boot_fixture.h"

namespace tofflins::test {
namespace {

class AdsJourney : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ReturningPlayer(3);
        Open();
        ASSERT_TRUE(StepUntil(BootDone, 8));
        StepSeconds(1.5);  // the loading panel has gone, a video has loaded
    }

    bool TapPath(const std::string& path) {
        engine::GameObject* object = engine::GameObject::FindShown(path);
        if (!object) return false;
        TapObject(app(), object);
        StepFrames(1);
        return true;
    }
    static double Hearts() {
        return DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::StandardCurrency);
    }
    static std::string Toast() {
        auto* toast = UIControllerPanelWarning::InstanceOrNull();
        return toast && toast->_PanelwarningText && toast->_PanelwarningText->activeSelf()
                   ? toast->_warningText->text
                   : "";
    }
    // Opens the free-hearts offer and taps watch; true when the offer panel opened.
    bool FreeHearts() {
        if (!Shown("PanelStore") && !TapPath("ShopButton")) return false;
        if (!TapPath("TabCurrencyButton") || !TapPath("TabCurrency/FreeHeartsButton")) return false;
        if (!Shown("PanelComprarAd")) return false;
        return TapPath("Btn Ver AD");
    }
};

TEST_F(AdsJourney, FreeHeartsWithinTheDaysAllowanceThenAfterTheCoolDown) {
    double start = Hearts();
    for (int video = 1; video <= 3; ++video) {
        ASSERT_TRUE(FreeHearts()) << "video " << video;
        StepSeconds(5);  // watched, paid, the next video loaded
        EXPECT_EQ(Hearts(), start + 100 * video) << "video " << video;
    }
    ASSERT_TRUE(FreeHearts());
    EXPECT_EQ(Toast().rfind("Please comeback tomorrow!: ", 0), 0u) << Toast();
    StepSeconds(5);
    EXPECT_EQ(Hearts(), start + 300);
    AdvanceDate(engine::TimeSpan::FromHours(24) + engine::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(FreeHearts());
    StepSeconds(5);
    EXPECT_EQ(Hearts(), start + 400);
}

TEST_F(AdsJourney, AFreeHeartsVideoClosedEarlyPaysNothing) {
    engine::Settings::Override("ads.rewarded.outcome", "closedEarly");
    double start = Hearts();
    ASSERT_TRUE(FreeHearts());
    StepSeconds(2.6);
    EXPECT_EQ(Toast(), IDIOMA::GetTextoTraducido(typeText::Rewardedad, 7));
    StepSeconds(3);
    EXPECT_EQ(Hearts(), start);
}

TEST_F(AdsJourney, OneDispatcherKeepsItsCountersAcrossScenes) {
    AdManager* first = AdManager::Instance();
    ASSERT_NE(dynamic_cast<GameAdManager*>(first), nullptr);
    first->IncreaseCounterDressupForAds();
    SceneGameManager::InstanceOrNull()->abrirMiniJuegoMerge();
    ASSERT_TRUE(StepUntil([] { return ActiveIndex() == content::scenes::kMergeGameScene; }, 3));
    StepSeconds(1);
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_EQ(first->GetCounterGameplayForAds(TypeInter::Dressup), 1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<GameAdManager>().size(), 1u);
}

}  // namespace
}  // namespace tofflins::test
