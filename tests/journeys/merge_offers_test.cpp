// The merge scene's offers under a manual clock: offline earnings when the
// player comes back, the mystery box's appearances and prizes, and the extra
// slot paid by a video.

#include <gtest/gtest.h>

#include "engine/core/TimeSpan.h"
#include "engine/input/Input.h"
#include "games/adrewards/GameAdManager.h"
#include "games/merge/EspaciosManager.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/RewardedAdsManager.h"
#include "services/neighbours/AdManager.h"
#include "tests/journeys/merge_fixture.h"

namespace tofflins::test {
namespace {

using Levels = std::vector<int>;

class MergeOffers : public MergeJourney {
protected:
    // The player last played `minutes` ago (a negative value: in the future).
    void LastLoginMinutesAgo(double minutes) {
        FinishTutorial();
        ManejadorDatos::Instance().GuardarFechaUltimoLogin();
        AdvanceDate(engine::TimeSpan::FromMinutes(minutes));
    }
    static RewardedAdsManager* Offers() { return RewardedAdsManager::Instance(); }
    static MergeUIManager* Hud() { return MergeUIManager::Current(); }
};

TEST_F(MergeOffers, TenMinutesAwayPayOfflineEarningsAndRefillTheEmptySlots) {
    StoreBoard({-1, 1, -1, -1, -1, -1, -1, -1});
    DatabaseManager::Instance().ActualizarGatoMaximo(1);
    LastLoginMinutesAgo(10);
    SetCatCoins(100);
    OpenMerge();
    // gain of level 1 (2) / 5 x 10 minutes
    EXPECT_DOUBLE_EQ(CatCoins(), 104);
    EXPECT_EQ(Board(), Levels({0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Hud()->porAdPanel->activeSelf());
    EXPECT_EQ(Offers()->cantidadPorAdText->text, "4.00");
    EXPECT_EQ(Offers()->premioPorAdButtonText->text, "x2");

    // A second visit in the same run pays nothing more.
    MergeUIManager::Current()->CambiarEscena();
    AdvanceDate(engine::TimeSpan::FromMinutes(30));
    StepSeconds(1.5);
    OpenMerge();
    EXPECT_DOUBLE_EQ(CatCoins(), 104);
}

TEST_F(MergeOffers, ALastLoginInTheFuturePaysNothing) {
    DatabaseManager::Instance().ActualizarGatoMaximo(3);
    LastLoginMinutesAgo(-120);
    SetCatCoins(100);
    OpenMerge();
    EXPECT_DOUBLE_EQ(CatCoins(), 100);
    EXPECT_EQ(Board(), Levels(8, -1));
    EXPECT_EQ(Offers()->cantidadPorAdText->text, "0.00");  // the offer still opens
}

TEST_F(MergeOffers, DoublingHugeOfflineEarningsSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(RewardedAdsManager::Saturar32(3.2e9), 2147483647);
    EXPECT_EQ(RewardedAdsManager::Saturar32(-3.2e9), -2147483648LL);
    EXPECT_EQ(RewardedAdsManager::Saturar32(48.9), 48);

    DatabaseManager::Instance().ActualizarGatoMaximo(30);  // gain 2^30: 48 x 2^30 for 4 hours
    LastLoginMinutesAgo(600);
    OpenMerge();
    SetCatCoins(0);
    TapObject(app(), Offers()->premioPorAdButton->gameObject());  // the video, watched
    StepSeconds(5);
    EXPECT_GE(CatCoins(), 2147483647.0);
}

TEST_F(MergeOffers, TheMysteryBoxEntersEvery300SecondsFromTheNextSideAndPays) {
    OpenMerge();
    engine::GameObject* box = Offers()->misteryButton.get();
    EXPECT_FALSE(box->activeSelf());
    StepToSceneTime(299.9);
    EXPECT_FALSE(box->activeSelf());
    StepToSceneTime(300.05);
    ASSERT_TRUE(box->activeSelf());
    EXPECT_NEAR(box->transform()->position().x, -4.8f, 0.05f);  // side 1: from the left, rising
    EXPECT_NEAR(box->transform()->position().y, 1, 0.05f);
    StepToSceneTime(306);  // 3 units in, drifting up 1.8
    EXPECT_NEAR(box->transform()->position().x, -1.8f, 0.05f);
    EXPECT_NEAR(box->transform()->position().y, 2.8f, 0.05f);

    SetCatCoins(0);
    engine::Vector2 at = ScreenCenterOf(box);
    engine::Input::PressTouch(0, at);
    StepFrames(1);
    engine::Input::ReleaseTouch(0, at);
    StepFrames(1);
    EXPECT_TRUE(CatCoins() == 100 || CatCoins() == 200 || CatCoins() == 300) << CatCoins();
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(Hud()->MonedasPanel->activeSelf());
    EXPECT_EQ(Offers()->contadorActual, 1);

    // Untapped, the next box (side 2) hides 15 s after it came.
    StepToSceneTime(600.05);
    ASSERT_TRUE(box->activeSelf());
    EXPECT_NEAR(box->transform()->position().x, 4.8f, 0.05f);
    StepToSceneTime(615.1);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(Offers()->contadorActual, 1);
}

TEST_F(MergeOffers, EveryFourthBoxTapOffersStarsForAVideo) {
    OpenMerge();
    Offers()->contadorActual = 3;
    SetCatCoins(0);
    Offers()->getRecompenza();
    EXPECT_EQ(CatCoins(), 0);
    EXPECT_EQ(Offers()->contadorActual, 0);
    ASSERT_TRUE(Hud()->porAdPanel->activeSelf());
    int stars = std::stoi(Offers()->cantidadPorAdText->text);
    double before =
        DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::PremiumCurrency);
    TapObject(app(), Offers()->premioPorAdButton->gameObject());
    StepSeconds(5);
    EXPECT_EQ(DatabaseManager::Instance().ObtenerMonedasJugadorById(CoinType::PremiumCurrency),
              before + stars);
}

TEST_F(MergeOffers, AnExtraSlotForAVideoStopsAtSixteen) {
    StoreBoard(std::vector<int>(15, -1));
    OpenMerge();
    ASSERT_EQ(Slots().size(), 15u);
    int requests = ManejadorDatos::Instance().obtenerAnuncios();
    Offers()->AgregarCasaExtraPorAd();
    TapObject(app(), Offers()->premioPorAdButton->gameObject());
    StepSeconds(5);
    EXPECT_EQ(Slots().size(), 16u);
    EXPECT_EQ(Slots().back()->name, "Espacio_15");
    EXPECT_FALSE(EspaciosManager::Instance()->AgregarEspacioButton->activeSelf());
    EXPECT_EQ(ManejadorDatos::Instance().obtenerAnuncios(), requests + 1);
    EspaciosManager::Instance()->agregarEspacio();
    EXPECT_EQ(Slots().size(), 16u);
}

// The board holds the interstitial asker of its kind: with the dress-up counter at its
// maximum, opening the board counts one merge request.
TEST_F(MergeJourney, OpeningTheBoardCountsAMergeInterstitialRequest) {
    ReturningPlayer(3);
    Open();
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "DressUp"; }));
    auto* ads = dynamic_cast<GameAdManager*>(AdManager::Instance());
    ASSERT_NE(ads, nullptr);
    ads->IncreaseCounterDressupForAds();
    ads->IncreaseCounterDressupForAds();
    OpenMerge();
    EXPECT_EQ(ads->mergeCurrentCounter, 1);
}

}  // namespace
}  // namespace tofflins::test
