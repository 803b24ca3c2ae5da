// Later launches: nothing to ask, so the splash picture shows as soon as the
// animation ends and the game scene comes in a second later; which players
// count as in the GDPR region; and the boot's fallbacks when parts of its
// screen are missing or its animation never ends.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "tests/journeys/boot_fixture.h"

namespace {

using tofflins::test::CCPA;
using tofflins::test::SplashScreenController;

using engine::PlayerPrefs;

class BootLaterLaunch : public tofflins::test::BootFixture {
protected:
    // Dereferences the splash controller unchecked, so call it only between Open and the end of
    // the boot; once the controller is gone, Splash() returns null.
    static bool AnimationOver() { return !Splash()->splashAnimation; }
};

TEST_F(BootLaterLaunch, OutsideTheRegionTheSplashShowsAtOnceAndTheGameFollowsASecondLater) {
    SetUtcOffset(-5);
    ReturningPlayer(2);
    // Has to follow ReturningPlayer, which stores 1 here. With 0 stored, only the UTC offset of -5
    // can keep the consent panel away.
    PlayerPrefs::SetInt(CCPA::kHasShownGDPR, 0);  // never asked outside the region
    Open();
    ASSERT_TRUE(StepUntil(AnimationOver, 3));
    StepFrames(1);
    auto* background = Splash()->gameSplashBackground.get();
    ASSERT_NE(background->sprite, nullptr);
    EXPECT_EQ(background->sprite->name, "GameSplash");
    EXPECT_EQ(PlayerPrefs::GetString(SplashScreenController::kUserType), "WW");

    // Short of the one-second minimum, so the game scene must not be loaded yet.
    StepSeconds(0.75);
    EXPECT_FALSE(Shown("GDPRChildPortrait"));
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(content::scenes::kDressUpScene), nullptr)
        << "the splash stays at least a second";
    ASSERT_TRUE(StepUntil(BootDone, 3));
    EXPECT_LT(SinceOpen(), 6.0);
    EXPECT_EQ(Sessions(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(CCPA::kHasShownGDPR, 0), 0);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(BootLaterLaunch, TheRegionIsJudgedByTheWholeHoursOfTheOffset) {
    struct Case {
        int hours, minutes;
        bool europe;
    };
    // Minutes carry the sign of the hours, and the fraction is dropped towards zero: 3:30 counts
    // as 3 and -2:-30 as -2, both inside the range -2 to 3. Rounding down instead would turn
    // -2:-30 into -3 and fail that case.
    const Case cases[] = {{-2, 0, true}, {0, 0, true},  {3, 0, true},    {-3, 0, false},
                          {4, 0, false}, {3, 30, true}, {-2, -30, true}, {-3, -30, false}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt(CCPA::kHasShownGDPR, 0);
        SetUtcOffset(c.hours, c.minutes);
        Open();
        // Long enough for the animation to end and the consent panel to appear, which takes about
        // 2.55 s on a first launch.
        StepSeconds(3.2);
        std::string offset = std::to_string(c.hours) + ":" + std::to_string(c.minutes);
        EXPECT_EQ(PlayerPrefs::GetString(SplashScreenController::kUserType), c.europe ? "EU" : "WW")
            << offset;
        EXPECT_EQ(Shown("GDPRChildPortrait"), c.europe) << offset;
        Restart();
    }
}

TEST_F(BootLaterLaunch, WithoutAnAgeGateTheBootWaitsASecondAndTheGameSceneAsksInstead) {
    // Set by hand because ReturningPlayer would store an age as well, and this case needs the age
    // still unasked.
    PlayerPrefs::SetInt(SplashScreenController::kMySessions, 2);
    PlayerPrefs::SetInt(CCPA::kHasShownGDPR, 1);  // consent given, age never asked
    Open();
    // Removed after Open has created the controller but before its first frame runs, so the whole
    // boot sees it missing.
    Splash()->ageGate = nullptr;
    ASSERT_TRUE(StepUntil(AnimationOver, 3));
    double animationEnd = SinceOpen();
    ASSERT_TRUE(StepUntil(
        [] { return engine::SceneManager::GetSceneByBuildIndex(content::scenes::kDressUpScene); },
        3));
    EXPECT_NEAR(SinceOpen() - animationEnd, 1.0, 0.1);
    ASSERT_TRUE(StepUntil(BootDone, 3));
    EXPECT_EQ(CCPA::PlayerAge(), CCPA::kAgeNotAsked);
    EXPECT_TRUE(Shown("AgeGateSlider"));
    EXPECT_FALSE(Shown("DressUpContent"));
}

TEST_F(BootLaterLaunch, WithoutAConsentPanelTheConsentStepIsSkipped) {
    ReturningPlayer(2);
    PlayerPrefs::SetInt(CCPA::kHasShownGDPR, 0);
    Open();
    Splash()->GDPR = nullptr;
    ASSERT_TRUE(StepUntil(BootDone, 6));
    EXPECT_EQ(PlayerPrefs::GetInt(CCPA::kHasShownGDPR, 0), 0) << "nobody accepted anything";
    EXPECT_EQ(Sessions(), 3);
}

TEST_F(BootLaterLaunch, AnAnimationThatNeverEndsIsCutOffAfterSixSeconds) {
    ReturningPlayer(2);
    Open();
    // At speed 0 the animator makes no progress, so only the time limit can end this step.
    Splash()->splashAnimation->GetComponent<engine::Animator>()->speed = 0;
    StepSeconds(5.9);
    EXPECT_TRUE(Shown("SplashAnimation"));
    EXPECT_FLOAT_EQ(Bar(), 0.3f) << "the animation's band stops at 0.3";
    // Brings the total to 6.1 s, so the two checks bracket the limit: still shown at 5.9 s, gone
    // by 6.1 s.
    StepSeconds(0.2);
    EXPECT_FALSE(Shown("SplashAnimation"));
    EXPECT_FALSE(Shown("CanvasAnimation"));
    ASSERT_TRUE(StepUntil(BootDone, 4));
}

}  // namespace
