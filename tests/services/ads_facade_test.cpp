// The ad facade over the local ad service: every rewarded-video path ends
// with exactly one callback and the sound back, interstitials are refused
// for opted-out players and minors, and the player's flags reach the service.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "framework/privacy/CCPA.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/AnalyticsServiceManager.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::AdService;
using engine::AudioListener;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Settings;
using Quorlin::VarnoxFramework::AdsManager;
using Quorlin::VarnoxFramework::CCPA;
using Quorlin::VarnoxFramework::PlacementReward;
using Quorlin::VarnoxFramework::ToolAdsManager;

// One call of the reward callback. Show appends each call to a list, so a callback that fires
// twice shows up as a second entry instead of overwriting the first.
struct Outcome {
    PlacementReward reward;
    bool completed;
};

// The facade and its wrapper as the app root carries them, with a loader.
class AdsFacadeTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The reward name and amount expected for the "Coins" placement come from these two
        // overrides. A placement without settings of its own falls back to the service's default.
        Settings::Override("ads.placements.Coins.rewardName", "Hearts");
        Settings::Override("ads.placements.Coins.rewardAmount", "50");
    }

    // Settings and player flags have to be in place before this call, because the facade and the
    // service take them up as they start. The wrapper and the loader are attached inside the
    // builder, and the loader starts hidden so that LoaderShown reports only what the facade did.
    void Build() {
        engine::Prefabs::Register("Tests/Ads", [](engine::Scene& scene) {
            GameObject* root = scene.CreateObject("Ads");
            auto* facade = root->AddComponent<ToolAdsManager>();
            facade->_adsManager = scene.CreateObject("Wrapper", root)->AddComponent<AdsManager>();
            facade->loaderObject = scene.CreateObject("Loader", root);
            facade->loaderObject->SetActive(false);
            return root;
        });
        facade_ = engine::Prefabs::Instantiate("Tests/Ads")->GetComponent<ToolAdsManager>();
    }

    // Built and a first video loaded.
    void BuildWithVideo() {
        Build();
        // A little over a second is enough for the service to load its first video. The check
        // below stops a test early if that failed, since Show would otherwise end at once with an
        // empty reward.
        StepSeconds(1.1);
        ASSERT_TRUE(AdService::Instance().IsRewardedVideoAvailable());
    }

    void Show(const std::string& placement = "Coins") {
        facade_->ShowVideoAd(
            [this](PlacementReward r, bool done) {
                outcomes_.push_back({r, done});
            },
            placement);
    }

    bool LoaderShown() const { return facade_->loaderObject->activeSelf(); }

    ToolAdsManager* facade_ = nullptr;
    std::vector<Outcome> outcomes_;
};

TEST_F(AdsFacadeTest, AWatchedVideoPaysOnceAndGivesTheSoundBack) {
    BuildWithVideo();
    // A volume other than full shows that the earlier value is given back, not a fixed default.
    AudioListener::volume = 0.8f;
    Show();
    EXPECT_TRUE(LoaderShown());
    StepFrames(1);
    EXPECT_EQ(AudioListener::volume, 0.0f);  // silent while the video plays
    StepSeconds(3.1);
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.8f);
    EXPECT_TRUE(outcomes_.empty());  // paid a quarter second after the close
    StepSeconds(0.3);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].completed);
    EXPECT_EQ(outcomes_[0].reward.PlacementName, "Coins");
    EXPECT_EQ(outcomes_[0].reward.Type, "Hearts");
    EXPECT_EQ(outcomes_[0].reward.Amount, 50);
    EXPECT_FALSE(LoaderShown());
    // Leaves time for a late second callback, which would make the list longer.
    StepSeconds(5);
    EXPECT_EQ(outcomes_.size(), 1u);
}

// Every way a requested video can end, with the time by which it must have.
TEST_F(AdsFacadeTest, EveryVideoPathCallsBackOnceWithTheRightFlag) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> settings;
        bool completed;
        double notBefore;  // seconds after the request with no callback yet
        double by;
    };
    // The windows are measured from the request. A watched video closes after about 3 seconds and
    // pays a quarter second later, so its callback falls between 3.2 and 3.5. When the reward
    // comes 2 seconds after the close, the facade gives up near 4 seconds, before the reward
    // arrives, and reports the video as not completed.
    std::vector<Case> cases = {
        {"watched", {}, true, 3.2, 3.5},
        {"closed first, reward soon after",
         {{"order", "closedFirst"}, {"rewardDelaySeconds", "0.5"}},
         true,
         3.6,
         3.9},
        {"closed early", {{"outcome", "closedEarly"}}, false, 1.9, 2.2},
        {"closed, reward after the grace",
         {{"order", "closedFirst"}, {"rewardDelaySeconds", "2"}},
         false,
         3.9,
         4.2},
        {"show failed", {{"outcome", "showFailed"}}, false, 0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        for (const auto& [key, value] : c.settings)
            Settings::Override(std::string("ads.rewarded.") + key, value);
        // The list belongs to the fixture, not to the app, so a restart doesn't empty it and the
        // outcome of the last case would be counted again.
        outcomes_.clear();
        BuildWithVideo();
        AudioListener::volume = 0.6f;
        Show();
        // A failed show may call back at once, so that case has no quiet stretch to check.
        if (c.notBefore > 0) {
            StepSeconds(c.notBefore);
            EXPECT_TRUE(outcomes_.empty());
        }
        // Steps only the rest of the window, so the total since the request is the upper bound:
        // 3.2 and then 0.3 seconds for the watched video.
        StepSeconds(c.by - c.notBefore);
        ASSERT_EQ(outcomes_.size(), 1u);
        EXPECT_EQ(outcomes_[0].completed, c.completed);
        EXPECT_FLOAT_EQ(AudioListener::volume, 0.6f);
        EXPECT_FALSE(LoaderShown());
        StepSeconds(5);
        EXPECT_EQ(outcomes_.size(), 1u);
    }
}

TEST_F(AdsFacadeTest, AVideoThatIsNotReadyEndsAtOnceWithAnEmptyReward) {
    Settings::Override("ads.rewarded.fill", "false");
    Build();
    StepSeconds(1.1);
    AudioListener::volume = 0.5f;
    Show();
    // No frame is stepped after Show, so the callback must have run inside the call itself. The
    // caller still gets its one answer, with empty texts and an amount of zero, and the loader and
    // volume are as before.
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_FALSE(outcomes_[0].completed);
    EXPECT_EQ(outcomes_[0].reward.PlacementName, "");
    EXPECT_EQ(outcomes_[0].reward.Type, "");
    EXPECT_EQ(outcomes_[0].reward.Amount, 0);
    EXPECT_FALSE(LoaderShown());
    EXPECT_EQ(AudioListener::volume, 0.5f);
}

TEST_F(AdsFacadeTest, TheServicesDefaultPlacementIsReportedUnderTheCallersName) {
    BuildWithVideo();
    // This placement has no settings here, so the service answers with its default one. The reward
    // type is that of the default, while the name must be the one the caller asked for.
    Show("DoubleCoinDailyReward");
    StepSeconds(3.5);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_EQ(outcomes_[0].reward.PlacementName, "DoubleCoinDailyReward");
    EXPECT_EQ(outcomes_[0].reward.Type, "Reward");
}

TEST_F(AdsFacadeTest, AWatchedVideoIsCountedWithItsPlacement) {
    // The adapter exists and has its service switched on before the manager is created below.
    engine::GameObject::Create("Analytics")
        ->AddComponent<Quorlin::VarnoxFramework::QXAnalyticsAdapter>()
        ->usesAnalyticsService = true;
    Quorlin::VarnoxFramework::AnalyticsServiceManager::Create();
    BuildWithVideo();
    // Drops whatever was captured while the app started and the video loaded, so the one event
    // left is the one for the watched video.
    engine::AnalyticsService::ClearCaptured();
    Show();
    StepSeconds(3.5);
    auto events = engine::AnalyticsService::Captured();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "AdWatched");
    EXPECT_EQ(events[0].params, (engine::AnalyticsParameters{{"placement", "Coins"}}));
}

TEST_F(AdsFacadeTest, InterstitialsAreRefusedForOptedOutPlayersAndMinors) {
    struct Case {
        const char* key;
        int value;
    };
    // Each of the three reasons is tested alone after a restart, so a refusal can't be owed to
    // another flag. An age of 12 counts as a minor without an opt-out.
    for (Case c :
         std::vector<Case>{{CCPA::kGDPROut, 1}, {CCPA::kCCPAOut, 1}, {CCPA::kPlayerAge, 12}}) {
        SCOPED_TRACE(c.key);
        Restart();
        PlayerPrefs::SetInt(c.key, c.value);
        Build();
        bool loaded = false;
        // The refusal is silent on loading: the load callback isn't called and the service never
        // has an interstitial ready. Showing, in contrast, must answer the caller with false.
        facade_->LoadInterstitial([&] { loaded = true; }, nullptr, nullptr);
        StepSeconds(2);
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(AdService::Instance().IsInterstitialReady());
        std::vector<bool> closed;
        facade_->ShowInterstitial([&](bool shown) { closed.push_back(shown); }, "testAd");
        EXPECT_EQ(closed, std::vector<bool>{false});  // at once
        EXPECT_EQ(AdService::Instance().CurrentShow(), nullptr);
    }
}

TEST_F(AdsFacadeTest, AnAllowedInterstitialLoadsShowsAndClosesOnce) {
    Build();
    std::vector<std::string> seen;
    facade_->LoadInterstitial([&] { seen.push_back("loaded"); }, [&] { seen.push_back("shown"); },
                              [&](bool ok) { seen.push_back(ok ? "load closed" : "load failed"); });
    StepSeconds(1.1);
    EXPECT_TRUE(facade_->IsInterstitialAvaible());
    facade_->ShowInterstitial([&](bool ok) { seen.push_back(ok ? "closed" : "failed"); }, "testAd");
    StepSeconds(4);
    // The shown callback comes from the load call and the closing one from the show call. The
    // closing callback handed to the load call must stay silent, or one interstitial would report
    // its end twice.
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "shown", "closed"}));
}

TEST_F(AdsFacadeTest, AReEnabledFacadeHearsItsWrapperAgain) {
    BuildWithVideo();
    facade_->SetEnabled(false);
    // Disabling drops the subscription to the wrapper and enabling has to restore exactly one.
    // With none the video would end without a callback, and with two it could pay twice, so the
    // test asks for a single outcome.
    EXPECT_FALSE(facade_->itsSubscribed);
    facade_->SetEnabled(true);
    EXPECT_TRUE(facade_->itsSubscribed);
    Show();
    StepSeconds(3.5);
    ASSERT_EQ(outcomes_.size(), 1u);
    EXPECT_TRUE(outcomes_[0].completed);
}

TEST_F(AdsFacadeTest, TheServiceHearsTheAgeAndTheOptOuts) {
    struct Case {
        std::optional<int> age;
        bool ccpaOut;
        const char* segment;
        int segmentAge;
        bool consent;
        const char* childDirected;
        const char* doNotSell;
    };
    // Without a stored age the player is reported as an adult of 99 with consent given. At 12
    // consent is withheld and selling refused although the player never opted out, so age alone is
    // enough to set both.
    std::vector<Case> cases = {
        {std::nullopt, false, "adultUsers", 99, true, "false", "false"},  // first launch
        {30, true, "adultUsers", 30, false, "false", "true"},
        {12, false, "minorUsers", 12, false, "true", "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment + std::string(c.ccpaOut ? " opted out" : ""));
        Restart();
        if (c.age) PlayerPrefs::SetInt(CCPA::kPlayerAge, *c.age);
        if (c.ccpaOut) PlayerPrefs::SetInt(CCPA::kCCPAOut, 1);
        Build();
        AdService& ads = AdService::Instance();
        ASSERT_TRUE(ads.Segment().has_value());
        EXPECT_EQ(ads.Segment()->name, c.segment);
        EXPECT_EQ(ads.Segment()->age, c.segmentAge);
        EXPECT_EQ(ads.Consent(), c.consent);
        EXPECT_EQ(ads.MetaData("is_child_directed"), c.childDirected);
        EXPECT_EQ(ads.MetaData("do_not_sell"), c.doNotSell);
        EXPECT_TRUE(ads.IsInitialized());
        // The app key is passed to the service when it starts, and must not show up in the log.
        EXPECT_FALSE(logs().ContainsSubstring(Settings::GetString("ads.appKey")));
        // Adults only get a user id, and never the raw device id.
        EXPECT_EQ(ads.UserId().empty(), c.age && *c.age < 16);
        EXPECT_NE(ads.UserId(), engine::DeviceInfo::Id());
    }
}

TEST(AdsUserIdTest, TheUserIdIsTheDeviceIdReorderedWithoutItsDashes) {
    std::string id = AdsManager::UserIdFor("0123-4567-89ab");
    EXPECT_NE(id, "0123456789ab");
    // The digits and letters of the input are already in ascending order, so sorting the result
    // must give them back: nothing is lost or added, and the check above shows that the order did
    // change. The second call below proves that the same device gets the same id each time.
    std::string sorted = id;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "0123456789ab");
    EXPECT_EQ(AdsManager::UserIdFor("0123-4567-89ab"), id);
    EXPECT_EQ(AdsManager::UserIdFor(""), "");
}

}  // namespace
