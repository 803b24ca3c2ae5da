/*
 * Drives the ad service through whole shows and checks which events it raises, in which order and
 * how long after the call. A fixture turns each event into a line of text in one list; the tests
 * move time on, take the list and compare it. Settings overrides choose the outcome, the event
 * order, the delays and whether an ad is found. Events arrive in the frames after a call, so a
 * test has to step before it looks, and a show succeeds only after Init and a finished load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/core/NumberText.h"
#include "engine/settings/Settings.h"
#include "tests/support/AppFixture.h"

using engine::AdError;
using engine::AdPlacement;
using engine::AdService;
using engine::Settings;
using Events = std::vector<std::string>;

namespace {

// Writes down every event of the ad service, in arrival order.
class AdServiceTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Listen();
    }

    AdService& ads() { return AdService::Instance(); }

    // The helper lambdas are captured by value because they are locals of this call, while the
    // handlers stay registered after it returns.
    void Listen() {
        auto& e = ads().events;
        auto note = [this](std::string what) {
            // An event from another thread gets a suffix and no longer matches the expected text,
            // so the list comparisons double as a thread check.
            if (std::this_thread::get_id() != mainThread_) what += " (off the main thread)";
            seen_.push_back(std::move(what));
        };
        auto placement = [](const AdPlacement& p) {
            return p.placementName + "/" + p.rewardName + "/" +
                   engine::NumberText::FormatInt(p.rewardAmount);
        };
        auto error = [](const AdError& err) { return engine::NumberText::FormatInt(err.code); };
        e.initializationComplete.Add([=] { note("init"); });
        e.rewardedVideoAvailabilityChanged.Add(
            [=](bool available) { note(available ? "available" : "unavailable"); });
        e.rewardedVideoOpened.Add([=] { note("opened"); });
        e.rewardedVideoStarted.Add([=] { note("started"); });
        e.rewardedVideoEnded.Add([=] { note("ended"); });
        e.rewardedVideoRewarded.Add([=](AdPlacement p) { note("rewarded " + placement(p)); });
        e.rewardedVideoClosed.Add([=] { note("closed"); });
        e.rewardedVideoShowFailed.Add([=](AdError err) { note("show failed " + error(err)); });
        e.interstitialReady.Add([=] { note("interstitial ready"); });
        e.interstitialLoadFailed.Add([=](AdError err) { note("load failed " + error(err)); });
        e.interstitialOpened.Add([=] { note("interstitial opened"); });
        e.interstitialShowSucceeded.Add([=] { note("interstitial shown"); });
        e.interstitialShowFailed.Add(
            [=](AdError err) { note("interstitial failed " + error(err)); });
        e.interstitialClosed.Add([=] { note("interstitial closed"); });
    }

    // Starts the service and waits for the first video to load.
    void StartWithVideo() {
        ads().Init(Settings::GetString("ads.appKey"));
        StepSeconds(1.1);
        ASSERT_TRUE(ads().IsRewardedVideoAvailable());
        // Drops init and available, so that a test's first list begins with its own show.
        seen_.clear();
    }

    // Hands over the list and leaves an empty one, so the next comparison sees only newer events.
    Events TakeSeen() { return std::exchange(seen_, {}); }

    Events seen_;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

// The default show lasts 3 seconds: still silent after 2.5, finished after 3.1. Starting it uses
// up the loaded video, hence unavailable first, and the next one loads about a second after the
// close without a new call.
TEST_F(AdServiceTest, AWatchedVideoPlaysItsEventsOnTheMainLoopAndLoadsTheNextOne) {
    ads().Init(Settings::GetString("ads.appKey"));
    EXPECT_TRUE(seen_.empty());  // nothing is raised inside the call
    StepFrames(1);
    EXPECT_EQ(TakeSeen(), Events{"init"});
    EXPECT_FALSE(ads().IsRewardedVideoAvailable());
    StepSeconds(1.1);
    EXPECT_EQ(TakeSeen(), Events{"available"});

    ads().ShowRewardedVideo("Coins");
    EXPECT_TRUE(seen_.empty());
    StepFrames(1);
    EXPECT_EQ(TakeSeen(), (Events{"unavailable", "opened", "started"}));
    auto show = ads().CurrentShow();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->placement(), "Coins");
    EXPECT_NEAR(show->SecondsLeft(), 3.0, 0.05);
    StepSeconds(2.5);
    EXPECT_TRUE(seen_.empty());
    StepSeconds(0.6);
    // The show keeps the requested name Coins, but no such placement is configured here, so the
    // reward comes from DefaultRewardedVideo.
    EXPECT_EQ(TakeSeen(), (Events{"ended", "rewarded DefaultRewardedVideo/Reward/1", "closed"}));
    EXPECT_EQ(ads().CurrentShow(), nullptr);
    StepSeconds(1.1);
    EXPECT_EQ(TakeSeen(), Events{"available"});
}

struct RewardedPath {
    const char* outcome;
    const char* order;
    Events events;
};

class RewardedPathTest : public AdServiceTest,
                         public ::testing::WithParamInterface<RewardedPath> {};

TEST_P(RewardedPathTest, EveryOutcomeRaisesItsEventsInOrder) {
    Settings::Override("ads.rewarded.outcome", GetParam().outcome);
    Settings::Override("ads.rewarded.order", GetParam().order);
    // The long load time is set after this call, because the first video has to load within the
    // 1.1 seconds it waits.
    StartWithVideo();
    Settings::Override("ads.rewarded.loadSeconds", "10");  // keep the reload out of the list
    ads().ShowRewardedVideo("Coins");
    StepSeconds(3.5);
    EXPECT_EQ(TakeSeen(), GetParam().events);
    EXPECT_EQ(ads().CurrentShow(), nullptr);
}

// A failed show also reports unavailable first, as the loaded video is used up. A video closed
// early gives neither ended nor rewarded. The reward may follow closed, so a listener must not
// take closed as a sign that none is coming.
INSTANTIATE_TEST_SUITE_P(
    Paths, RewardedPathTest,
    ::testing::Values(
        RewardedPath{"watched",
                     "rewardedFirst",
                     {"unavailable", "opened", "started", "ended",
                      "rewarded DefaultRewardedVideo/Reward/1", "closed"}},
        RewardedPath{"watched",
                     "closedFirst",
                     {"unavailable", "opened", "started", "ended", "closed",
                      "rewarded DefaultRewardedVideo/Reward/1"}},
        RewardedPath{
            "closedEarly", "rewardedFirst", {"unavailable", "opened", "started", "closed"}},
        RewardedPath{"showFailed", "rewardedFirst", {"unavailable", "show failed 3"}}),
    [](const ::testing::TestParamInfo<RewardedPath>& info) {
        // Test names must be unique, and watched occurs twice, so the order is added:
        // watched_rewardedFirst and watched_closedFirst.
        return std::string(info.param.outcome) + "_" + info.param.order;
    });

// With closed at about 3 seconds and a gap of 2, the reward is due at about 5. The checks fall
// 3.1, 4.9 and 5.2 seconds after the show call.
TEST_F(AdServiceTest, RewardedCanTrailTheCloseByTheConfiguredGap) {
    Settings::Override("ads.rewarded.order", "closedFirst");
    Settings::Override("ads.rewarded.rewardDelaySeconds", "2");
    StartWithVideo();
    Settings::Override("ads.rewarded.loadSeconds", "10");
    ads().ShowRewardedVideo("Coins");
    StepSeconds(3.1);
    EXPECT_EQ(seen_.back(), "closed");
    StepSeconds(1.8);
    EXPECT_EQ(seen_.back(), "closed");
    StepSeconds(0.3);
    EXPECT_EQ(seen_.back(), "rewarded DefaultRewardedVideo/Reward/1");
}

TEST_F(AdServiceTest, WithoutFillNoVideoIsEverAvailableAndAShowFails) {
    Settings::Override("ads.rewarded.fill", "false");
    ads().Init(Settings::GetString("ads.appKey"));
    StepSeconds(40);
    EXPECT_FALSE(ads().IsRewardedVideoAvailable());
    // Loads that find nothing are silent: availability never changed, so init stands alone.
    EXPECT_EQ(TakeSeen(), Events{"init"});
    ads().ShowRewardedVideo("Coins");
    StepFrames(1);
    EXPECT_EQ(TakeSeen(), Events{"show failed 2"});

    Settings::Override("ads.rewarded.fill", "true");  // the next retry finds a video
    // 31 seconds are enough to include one of the retries the service makes by itself; the test
    // does not call Init again.
    StepSeconds(31);
    EXPECT_TRUE(ads().IsRewardedVideoAvailable());
}

// The code tells the reasons apart: 1 before Init, 4 while another show is running. The refused
// second call leaves the running show alone, so its three events still come first.
TEST_F(AdServiceTest, AShowBeforeInitOrDuringAShowIsRefused) {
    ads().ShowRewardedVideo("Coins");
    ads().ShowInterstitial("testAd");
    StepFrames(1);
    EXPECT_EQ(TakeSeen(), (Events{"show failed 1", "interstitial failed 1"}));

    StartWithVideo();
    ads().ShowRewardedVideo("Coins");
    ads().ShowRewardedVideo("Coins");
    StepFrames(1);
    EXPECT_EQ(TakeSeen(), (Events{"unavailable", "opened", "started", "show failed 4"}));
}

TEST_F(AdServiceTest, APlacementTheServiceKnowsPaysItsOwnReward) {
    Settings::Override("ads.placements.Coins.rewardName", "Coins");
    Settings::Override("ads.placements.Coins.rewardAmount", "25");
    // Capped is only reported to the caller: the show below still runs and pays.
    Settings::Override("ads.placements.Coins.capped", "true");
    auto info = ads().GetPlacementInfo("Coins");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->rewardAmount, 25);
    EXPECT_TRUE(ads().IsPlacementCapped("Coins"));
    EXPECT_FALSE(ads().GetPlacementInfo("Hearts").has_value());
    EXPECT_FALSE(ads().IsPlacementCapped("Hearts"));

    StartWithVideo();
    ads().ShowRewardedVideo("Coins");
    StepSeconds(3.5);
    EXPECT_EQ(seen_.at(4), "rewarded Coins/Coins/25");
}

// In windowed mode the countdown does not close the video. The reward comes at its end, but closed
// waits for Close(), so after 10 seconds the 3 second show is still current.
TEST_F(AdServiceTest, WithAWindowThePlayerClosesTheVideo) {
    ads().SetWindowed(true);
    StartWithVideo();
    ads().ShowRewardedVideo("Coins");
    StepSeconds(1);
    ads().CurrentShow()->Close();  // before the end: no reward
    StepFrames(1);
    EXPECT_EQ(TakeSeen(), (Events{"unavailable", "opened", "started", "closed"}));

    StepSeconds(1.1);
    ads().ShowRewardedVideo("Coins");
    StepSeconds(10);
    auto show = ads().CurrentShow();
    ASSERT_NE(show, nullptr);  // waits for the player after the countdown
    EXPECT_TRUE(show->Ended());
    EXPECT_EQ(show->SecondsLeft(), 0.0);
    EXPECT_EQ(seen_.back(), "rewarded DefaultRewardedVideo/Reward/1");
    show->Close();
    show->Close();
    StepFrames(1);
    EXPECT_EQ(seen_.back(), "closed");
    // The first show's closed was taken out by TakeSeen above, so the count covers the second show
    // alone: two calls of Close() raise one event.
    EXPECT_EQ(std::count(seen_.begin(), seen_.end(), "closed"), 1);
}

TEST_F(AdServiceTest, InterstitialsLoadShowAndClose) {
    ads().Init(Settings::GetString("ads.appKey"), {engine::AdUnit::Interstitial});
    // Init with the interstitial unit does not make one ready by itself, so this show fails with
    // code 2.
    ads().ShowInterstitial("testAd");
    StepFrames(1);
    EXPECT_EQ(seen_.back(), "interstitial failed 2");  // nothing loaded yet

    ads().LoadInterstitial();
    StepSeconds(0.5);
    EXPECT_FALSE(ads().IsInterstitialReady());
    StepSeconds(0.6);
    EXPECT_TRUE(ads().IsInterstitialReady());
    EXPECT_EQ(seen_.back(), "interstitial ready");

    seen_.clear();
    ads().ShowInterstitial("testAd");
    // The ready interstitial is used up inside the call, while its events wait for the next frame.
    EXPECT_FALSE(ads().IsInterstitialReady());
    StepFrames(1);
    EXPECT_EQ(TakeSeen(), (Events{"interstitial opened", "interstitial shown"}));
    StepSeconds(3.1);
    EXPECT_EQ(TakeSeen(), Events{"interstitial closed"});
    EXPECT_FALSE(ads().IsInterstitialReady());  // the game loads the next one

    Settings::Override("ads.interstitial.outcome", "showFailed");
    ads().LoadInterstitial();
    StepSeconds(1.1);
    ads().ShowInterstitial("testAd");
    StepFrames(1);
    EXPECT_EQ(TakeSeen(), (Events{"interstitial ready", "interstitial failed 3"}));

    Settings::Override("ads.interstitial.fill", "false");
    ads().LoadInterstitial();
    StepSeconds(1.1);
    EXPECT_EQ(TakeSeen(), Events{"load failed 2"});
}

TEST_F(AdServiceTest, TheApplicationKeyIsKeptButNeverLogged) {
    // Consent and the child flag are set before Init, because the start message checked at the end
    // reports them. A whole show runs before the log is searched, so its messages are covered too.
    ads().SetConsent(false);
    ads().SetMetaData("is_child_directed", "true");
    ads().SetMetaData("do_not_sell", "true");
    ads().SetUserId("user-1234");
    ads().Init("4f1c9a07e");
    EXPECT_EQ(ads().AppKey(), "4f1c9a07e");
    EXPECT_TRUE(ads().ChildDirected());
    EXPECT_EQ(ads().MetaData("do_not_sell"), "true");
    EXPECT_EQ(ads().Consent(), false);
    StepSeconds(1.1);
    ads().ShowRewardedVideo("Coins");
    StepSeconds(3.5);
    for (const auto& entry : logs().Entries()) {
        EXPECT_EQ(entry.message.find("4f1c9a07e"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("user-1234"), std::string::npos) << entry.message;
    }
    EXPECT_TRUE(logs().Contains("Ad service started (consent refused, child-directed yes)"));
}

TEST_F(AdServiceTest, NoKeyNoServiceAndEachRunStartsAFreshOne) {
    // An empty key is refused with a log message and leaves the service unstarted, yet a later
    // Init with a key works in the same run.
    ads().Init("");
    EXPECT_FALSE(ads().IsInitialized());
    EXPECT_TRUE(logs().ContainsSubstring("no application key"));

    StartWithVideo();
    ads().ShowRewardedVideo("Coins");
    // Restarts in the middle of a show. Instance() is asked again afterwards, and the service it
    // gives is neither initialized nor showing anything.
    Restart();
    EXPECT_FALSE(AdService::Instance().IsInitialized());
    EXPECT_EQ(AdService::Instance().CurrentShow(), nullptr);
    StepSeconds(5);  // the last run's show raises nothing here
}

}  // namespace
