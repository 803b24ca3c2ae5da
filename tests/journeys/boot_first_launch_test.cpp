// The very first launch in the GDPR region: the splash animation, the
// consent panel, the age gate typed on the keypad, then the dress-up scene,
// with the progress bar held to its bands and to the time passed.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "framework/core/Varnox.h"
#include "tests/journeys/boot_fixture.h"

namespace {

using tofflins::test::CCPA;
using tofflins::test::SplashScreenController;

using engine::PlayerPrefs;

class BootFirstLaunch : public tofflins::test::BootFixture {
protected:
    static bool Sent(const std::string& name) {
        auto events = Events();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
};

TEST_F(BootFirstLaunch, SplashConsentAgeThenTheDressUpSceneAndTheLaunchIsCounted) {
    SetUtcOffset(1);
    Open();

    // The animation: the bar follows the time passed, not the load (held at 0.9).
    StepSeconds(1.0);
    EXPECT_NEAR(Bar(), SinceOpen() / SplashScreenController::kProgressSeconds, 0.005);
    EXPECT_TRUE(Shown("SplashAnimation"));
    EXPECT_FALSE(Shown("QXLogo"));

    ASSERT_TRUE(StepUntil([] { return Shown("GDPRChildPortrait"); }, 3));
    EXPECT_NEAR(SinceOpen(), 2.55, 0.1) << "the consent panel follows the animation";
    EXPECT_FALSE(Shown("CanvasAnimation"));
    EXPECT_EQ(PlayerPrefs::GetString(SplashScreenController::kUserType), "EU");
    EXPECT_NEAR(Bar(), 0.25f, 0.01f);
    StepSeconds(10);
    EXPECT_FLOAT_EQ(Bar(), 0.5f) << "the consent band stops at 0.5";
    EXPECT_EQ(ActiveIndex(), content::scenes::kBootScene);

    Tap("AcceptButton");
    EXPECT_EQ(PlayerPrefs::GetInt(CCPA::kHasShownGDPR, 0), 1);
    EXPECT_FALSE(Shown("GDPRChildPortrait"));
    StepSeconds(0.9);
    EXPECT_FALSE(Shown("AgeGate")) << "the age gate waits a second";
    ASSERT_TRUE(StepUntil([] { return Shown("AgeGate"); }, 1));
    EXPECT_TRUE(Shown("QXLogo"));
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Bar(), 0.65f);

    TypeAge("25");
    EXPECT_EQ(CCPA::PlayerAge(), 25);
    ASSERT_TRUE(StepUntil(BootDone, 5));

    EXPECT_EQ(ActiveIndex(), content::scenes::kDressUpScene);
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(content::scenes::kBootScene), nullptr);
    EXPECT_EQ(Sessions(), 2);
    EXPECT_TRUE(SplashScreenController::AgeAnsweredThisLaunch());
    EXPECT_TRUE(logs().Contains("Show2"));
    EXPECT_TRUE(logs().Contains("Show"));
    // The age typed at the boot is enough: the dress-up scene doesn't ask again.
    EXPECT_TRUE(Shown("DressUpContent"));
    EXPECT_FALSE(Shown("AgeGateSlider"));
    EXPECT_TRUE(Sent("AppStart"));
    EXPECT_TRUE(Sent("AgeGate_Set"));
    // What the boot scene started outlives it.
    EXPECT_NE(Quorlin::VarnoxFramework::Varnox::Instance(), nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<QuorlinCrossPromo::CrossPromoManager>(), nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(BootFirstLaunch, ALaunchClosedBeforeTheEndIsNotCounted) {
    SetUtcOffset(0);
    Open();
    ASSERT_TRUE(StepUntil([] { return Shown("GDPRChildPortrait"); }, 4));
    Restart();
    EXPECT_EQ(Sessions(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(CCPA::kHasShownGDPR, 0), 0);
}

}  // namespace
