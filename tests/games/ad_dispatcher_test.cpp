// The game's rewarded-ad dispatcher over the local ad service: every kind is
// offered, pre-checked, shown under its own name and paid once by its owner;
// nothing is paid for a video closed early or for a kind whose owner is not
// in the scene; interstitials are paced by their three counters.

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "games/adrewards/AdInterstitalForGameplay.h"
#include "services/localisation/IDIOMA.h"
#include "tests/games/ad_fixture.h"

namespace {

using engine::AnalyticsParameters;
using tofflins::test::TestAdOwner;

// Each test loads a scene through Build, selects a kind or opens an offer, starts the show and
// steps time until the simulated video has played. Results are read back from log lines, captured
// analytics events, the toast, the panel and the counters of a TestAdOwner. The dispatcher
// outlives each Build, so its counters carry over between scenes of one test, and the log of shows
// keeps growing, while Build clears the captured events. That is why the loops compare shows with
// a size taken earlier but expect exact event counts.
class AdDispatcher : public tofflins::test::AdDispatcherTest {};

std::string Name(typeOfAd kind) {
    return std::string(TypeOfAdName(kind));
}

TEST_F(AdDispatcher, EveryKindWithAnOwnerIsShownUnderItsNameAndPaidOnce) {
    for (typeOfAd kind : {typeOfAd::RandomItemClothing, typeOfAd::RandomItemFurniture,
                          typeOfAd::RestartColdDownFurniture, typeOfAd::RestartColdDownClothing,
                          typeOfAd::RestartColdDownCat, typeOfAd::GetHouse, typeOfAd::DoubleCoins,
                          typeOfAd::PremiumCurrencyPerAd, typeOfAd::StandardCurrencyPerAd}) {
        SCOPED_TRACE(Name(kind));
        TestAdOwner* owner = nullptr;
        // Each pass loads a new scene with a new owner, so the pointer is valid only until the
        // next Build.
        Build([&](engine::Scene& s) { owner = AddOwner(s, kind, "camiseta_3"); });
        // Sounds played for earlier kinds in the loop still count, so only the difference is
        // checked.
        int surprises = Played("surprise");
        Watch(kind);
        // This must be an ASSERT, because back() on an empty vector is undefined.
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().back(), Name(kind));
        // The owner's puedeVerAd raises checks on every call, so 1 means the pre-check was not
        // repeated when the video ended.
        EXPECT_EQ(owner->checks, 1);
        EXPECT_EQ(owner->payments, 1);
        EXPECT_EQ(Played("surprise"), surprises + 1);
        auto events = Events("Ad_watched");
        ASSERT_EQ(events.size(), 1u);
        // The string returned by the owner's pagar fills both Item_ID and itmCategory, while
        // Ad_Type repeats the placement name.
        EXPECT_EQ(events[0].params, (AnalyticsParameters{{"Item_ID", "camiseta_3"},
                                                         {"itmCategory", "camiseta_3"},
                                                         {"Ad_Type", Name(kind)}}));
    }
}

TEST_F(AdDispatcher, TheDailyRewardVideoPaysTheLastStoredAmountAgain) {
    Build();
    // Starting from zero makes the final balance equal to the payment: 25 means only the second
    // amount was paid, while 65 would mean both were.
    SetBalance(CoinType::PremiumCurrency, 0);
    Ads().SetTypoAd(typeOfAd::GetHouse);
    Ads().VerAdCoin(40, CoinType::PremiumCurrency);  // stored; no video for this kind
    StepSeconds(4);
    EXPECT_TRUE(Shown().empty());
    // No owner is registered in this scene; this kind is paid from the amount and coin that
    // VerAdCoin stored, and the second call replaces the 40 with 25.
    Ads().SetTypoAd(typeOfAd::DoubleCoinDailyReward);
    Ads().VerAdCoin(25, CoinType::PremiumCurrency);
    StepSeconds(4);
    EXPECT_EQ(Shown(), std::vector<std::string>{"DoubleCoinDailyReward"});
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 25);
}

TEST_F(AdDispatcher, TheSelectedItemKindShowsNoVideo) {
    Build();
    Watch(typeOfAd::SelectedItem);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AdDispatcher, AVideoClosedEarlyPaysNothingAndSaysSo) {
    // The outcome is overridden before Build, so it is in force when the ad facade is created and
    // loads its first video.
    engine::Settings::Override("ads.rewarded.outcome", "closedEarly");
    TestAdOwner* owner = nullptr;
    Build([&](engine::Scene& s) { owner = AddOwner(s, typeOfAd::GetHouse); });
    Panel().abrirPanelComprarAd();  // closes with the video
    Ads().SetTypoAd(typeOfAd::GetHouse);
    Ads().VerAd();
    // The toast is read at 2.6 s, then another 3 s pass so that a late payment would still be
    // caught.
    StepSeconds(2.6);
    EXPECT_EQ(ToastText(), IDIOMA::GetTextoTraducido(typeText::Rewardedad, 7));
    StepSeconds(3);
    EXPECT_EQ(owner->payments, 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Events("Ad_watched").empty());
    EXPECT_EQ(Played("surprise"), 0);
}

TEST_F(AdDispatcher, ARefusedPreCheckShowsTheKindsToastAndNoVideo) {
    struct Case {
        typeOfAd kind;
        int text;  // -1: the owner's own toast, none from the dispatcher
    };
    for (Case c :
         {Case{typeOfAd::RandomItemClothing, 9}, Case{typeOfAd::RandomItemFurniture, 9},
          Case{typeOfAd::RestartColdDownClothing, 10}, Case{typeOfAd::RestartColdDownFurniture, 10},
          Case{typeOfAd::RestartColdDownCat, 11}, Case{typeOfAd::StandardCurrencyPerAd, -1}}) {
        SCOPED_TRACE(Name(c.kind));
        // The owner's check reads allow when it is called, so clearing the flag here is enough to
        // refuse the video.
        Build([&](engine::Scene& s) { AddOwner(s, c.kind)->allow = false; });
        size_t before = Shown().size();
        Ads().SetTypoAd(c.kind);
        Ads().VerAd();
        // No time has been stepped since VerAd, so the refusal must be reported within the call
        // itself. The -1 case expects an empty toast, so text from the previous case must not
        // survive the Build.
        EXPECT_EQ(ToastText(),
                  c.text < 0 ? "" : IDIOMA::GetTextoTraducido(typeText::Rewardedad, c.text));
        StepSeconds(4);
        EXPECT_EQ(Shown().size(), before);
    }
}

TEST_F(AdDispatcher, AKindWithoutAnOwnerInTheSceneIsNeitherOfferedNorShown) {
    Build();
    Ads().AbrirPanelItemRandom(true);
    EXPECT_FALSE(PanelShown());
    // Watch selects the kind directly and skips the panel, so the show path has to refuse by
    // itself even though the offer was already refused.
    Watch(typeOfAd::RandomItemClothing);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(logs().ContainsSubstring("nothing in this scene pays for RandomItemClothing"));
}

TEST_F(AdDispatcher, AnOwnerGoneWhileTheVideoPlaysIsNotPaid) {
    TestAdOwner* owner = nullptr;
    Build([&](engine::Scene& s) { owner = AddOwner(s, typeOfAd::DoubleCoins); });
    Ads().SetTypoAd(typeOfAd::DoubleCoins);
    Ads().VerAd();
    StepSeconds(1);
    // The owner goes one second into the video, after its pre-check and before payment. From here
    // its pointer must not be read, so the test relies on the log message instead of the payments
    // counter.
    engine::Object::Destroy(owner->gameObject());
    StepSeconds(3);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(logs().ContainsSubstring("the video is not rewarded"));
    ASSERT_EQ(Events("Ad_watched").size(), 1u);  // it was watched
}

TEST_F(AdDispatcher, ADoubleTapOnWatchPaysOnce) {
    TestAdOwner* owner = nullptr;
    Build([&](engine::Scene& s) { owner = AddOwner(s, typeOfAd::GetHouse); });
    Ads().SetTypoAd(typeOfAd::GetHouse);
    Ads().VerAd();
    // This second tap lands before any time is stepped, so the first request must already block
    // it.
    Ads().VerAd();
    StepSeconds(1);
    Ads().VerAd();  // while the video plays
    // Other tests allow 4 s for one video, so these 8 s would also reveal a second one queued
    // behind the first.
    StepSeconds(8);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(owner->payments, 1);
    EXPECT_EQ(Events("Ad_watched").size(), 1u);
}

TEST_F(AdDispatcher, OffersOpenTheWatchPanelWithTheirTitleBodyAndControls) {
    struct Case {
        const char* offer;
        typeOfAd kind;
        int title;
        const char* body;
        std::vector<bool> controls;  // pay-with-stars button, icons 0 to 3
    };
    const Case cases[] = {
        {"random clothing",
         typeOfAd::RandomItemClothing,
         13,
         "",
         {false, true, false, false, false}},
        {"random furniture",
         typeOfAd::RandomItemFurniture,
         13,
         "",
         {false, true, false, false, false}},
        {"restock clothing",
         typeOfAd::RestartColdDownClothing,
         12,
         "1H 00 : 00",
         {true, false, true, false, false}},
        {"restock furniture",
         typeOfAd::RestartColdDownFurniture,
         12,
         "1H 00 : 00",
         {true, false, true, false, false}},
        {"cooldown",
         typeOfAd::RestartColdDownCat,
         12,
         "1H 00 : 00",
         {true, false, true, false, false}},
        {"stars", typeOfAd::PremiumCurrencyPerAd, 15, "", {false, false, false, true, false}},
        {"hearts", typeOfAd::StandardCurrencyPerAd, 14, "", {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        // The expected body doubles as the owner's waiting text; when it is empty the owner
        // registers no textoEspera and the panel body must be blank.
        Build([&](engine::Scene& s) { AddOwner(s, c.kind)->espera = c.body; });
        // The flag chooses clothing (true) or furniture (false) for items and restocks, and
        // premium or standard currency for the last two offers.
        switch (c.kind) {
            case typeOfAd::RandomItemClothing:
                Ads().AbrirPanelItemRandom(true);
                break;
            case typeOfAd::RandomItemFurniture:
                Ads().AbrirPanelItemRandom(false);
                break;
            case typeOfAd::RestartColdDownClothing:
                Ads().abrirPanelColdDown(true);
                break;
            case typeOfAd::RestartColdDownFurniture:
                Ads().abrirPanelColdDown(false);
                break;
            case typeOfAd::RestartColdDownCat:
                Ads().abrirPanelColdDownCat();
                break;
            case typeOfAd::PremiumCurrencyPerAd:
                Ads().AbrirPanelCurrencyPerAd(true);
                break;
            default:
                Ads().AbrirPanelCurrencyPerAd(false);
                break;
        }
        // Opening an offer selects its kind by itself; the test never calls SetTypoAd.
        EXPECT_EQ(Ads().selectedType, c.kind);
        ASSERT_TRUE(PanelShown());
        EXPECT_EQ(Panel()._txtPanelComprarAd[0]->text,
                  IDIOMA::GetTextoTraducido(typeText::Rewardedad, c.title));
        EXPECT_EQ(Panel()._txtPanelComprarAd[1]->text, c.body);
        // The button goes first and the icons follow in panel order, matching Case::controls: a
        // restock gives true, false, true, false, false, meaning the button and IconPrice.
        std::vector<bool> controls{Panel()._btnComprarAd->activeSelf()};
        for (auto& icon : Panel()._imgComprarAd) controls.push_back(icon->activeSelf());
        EXPECT_EQ(controls, c.controls);
    }
}

TEST_F(AdDispatcher, OneDispatcherLastsTheRunAndLaterCopiesGo) {
    Build();
    AdManager* first = AdManager::Instance();
    // The flag is changed on the first dispatcher so that reading false after the second Build
    // proves its state survived, not just its address.
    first->AppJustOpen(false);
    Build();
    StepFrames(2);
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_FALSE(first->AppJustOpen());
    EXPECT_EQ(engine::Object::FindObjectsOfType<GameAdManager>().size(), 1u);
}

TEST_F(AdDispatcher, EveryEleventhMergeRequestShowsAnInterstitial) {
    Build();
    // Requests below the maximum only count: ten calls take the counter from 0 to 10, and the
    // eleventh finds it at 10, shows and resets it to 0.
    for (int i = 1; i <= 10; ++i) Ads().showInterstitialPerNumber(TypeInter::Merge);
    StepSeconds(0.5);
    EXPECT_TRUE(Interstitials().empty());
    EXPECT_EQ(Ads().mergeCurrentCounter, 10);
    Ads().showInterstitialPerNumber(TypeInter::Merge);
    StepSeconds(0.5);
    EXPECT_EQ(Interstitials(), std::vector<std::string>{"testAd"});
    EXPECT_EQ(Ads().mergeCurrentCounter, 0);
    EXPECT_TRUE(logs().Contains("trying to load interstitial"));
    // The result line is logged only once the interstitial has finished, hence the longer wait.
    StepSeconds(4);
    EXPECT_TRUE(logs().Contains("Was interstitial succesfu? True"));
}

TEST_F(AdDispatcher, DressUpAndBubbleRequestsShowOnlyAtTheirMaximumAndDoNotCount) {
    struct Case {
        TypeInter type;
        int counter;
        bool shows;
    };
    // The counter must equal the maximum, not merely reach it: dress-up shows at 2 but not at 3,
    // and gameplay at 1 but not at 2.
    for (Case c : {Case{TypeInter::Dressup, 0, false}, Case{TypeInter::Dressup, 1, false},
                   Case{TypeInter::Dressup, 2, true}, Case{TypeInter::Dressup, 3, false},
                   Case{TypeInter::Gameplay, 0, false}, Case{TypeInter::Gameplay, 1, true},
                   Case{TypeInter::Gameplay, 2, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.counter));
        Build();
        StepSeconds(4);  // the last show is over and the next interstitial loaded
        size_t before = Interstitials().size();
        // This is a reference into the dispatcher, so the assignment below sets the real counter
        // and the last check sees what the request did to it.
        auto& counter = c.type == TypeInter::Dressup ? Ads().dressupCurrentcounter
                                                     : Ads().gameplayCurrentCounter;
        counter = c.counter;
        Ads().showInterstitialPerNumber(c.type);
        StepSeconds(0.5);
        EXPECT_EQ(Interstitials().size(), before + (c.shows ? 1 : 0));
        // A request that shows nothing leaves the counter alone, so 3 stays 3; only a show resets
        // it.
        EXPECT_EQ(counter, c.shows ? 0 : c.counter);
    }
}

TEST_F(AdDispatcher, AnInterstitialNotReadyIsSkippedAndItsRequestConsumed) {
    engine::Settings::Override("ads.interstitial.fill", "false");
    Build();
    // Two increases bring the dress-up counter to its maximum of 2, so the request is due and only
    // the missing ad stops it. The counter still returns to 0, and two more increases are needed
    // before the next try.
    Ads().IncreaseCounterDressupForAds();
    Ads().IncreaseCounterDressupForAds();
    Ads().showInterstitialPerNumber(TypeInter::Dressup);
    StepSeconds(0.5);
    EXPECT_TRUE(Interstitials().empty());
    EXPECT_TRUE(logs().Contains("There are no interstitials available"));
    EXPECT_EQ(Ads().dressupCurrentcounter, 0);
}

TEST_F(AdDispatcher, ASceneObjectAsksForItsInterstitialAsTheSceneStarts) {
    Build();
    // This raises the counter to 1, the gameplay maximum, and it survives the load below, where
    // the scene object makes the request without any call from the test.
    Ads().IncreaseCounterGameplayForAds();  // a restart from the result panel
    Build([](engine::Scene& s) {
        s.CreateObject("Inter")->AddComponent<AdInterstitalForGameplay>()->myType =
            TypeInter::Gameplay;
    });
    StepSeconds(0.3);
    EXPECT_EQ(Interstitials(), std::vector<std::string>{"testAd"});
    EXPECT_EQ(Ads().gameplayCurrentCounter, 0);
}

TEST_F(AdDispatcher, AMergeSceneObjectComparesTheDressUpCountersAndOnlyCounts) {
    Build();
    // Only the dress-up counter is set; the merge counter stays at 0, so the values the object
    // reads show which pair it uses.
    Ads().dressupCurrentcounter = 2;
    AdInterstitalForGameplay* inter = nullptr;
    Build([&](engine::Scene& s) {
        inter = s.CreateObject("Inter")->AddComponent<AdInterstitalForGameplay>();
        inter->myType = TypeInter::Merge;
    });
    StepSeconds(0.3);
    EXPECT_EQ(inter->currentCounter, 2);
    EXPECT_EQ(inter->maxCurrentCounter, 2);
    // With 2 equal to 2 the object does send its request, but as a Merge one: that counter goes
    // from 0 to 1, far from the 10 needed for a show.
    EXPECT_EQ(Ads().mergeCurrentCounter, 1);
    EXPECT_TRUE(Interstitials().empty());
}

}  // namespace
