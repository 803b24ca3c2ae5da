// The back key during the boot: the consent panel and the age gate are not
// popups, so the key does nothing there, and no quit prompt turns up later
// over the first scene. Once the game scene is in, the key asks to quit.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/journeys/boot_fixture.h"

namespace {

class BootBackKey : public tofflins::test::BootFixture {
protected:
    void PressBack() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        StepFrames(1);
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        StepFrames(1);
    }
    static bool QuitPromptShown() { return Shown("AppExitPopup(Clone)"); }
};

TEST_F(BootBackKey, DoesNothingOnTheConsentPanelAndTheAgeGate) {
    SetUtcOffset(1);
    Open();
    ASSERT_TRUE(StepUntil([] { return Shown("GDPRChildPortrait"); }, 4));
    PressBack();
    StepSeconds(0.5);
    EXPECT_FALSE(QuitPromptShown()) << "on the consent panel";
    EXPECT_TRUE(Shown("GDPRChildPortrait"));
    Tap("AcceptButton");
    ASSERT_TRUE(StepUntil([] { return Shown("AgeGate"); }, 2));
    PressBack();
    StepSeconds(0.5);
    EXPECT_FALSE(QuitPromptShown()) << "on the age gate";
    EXPECT_TRUE(Shown("AgeGate"));
    TypeAge("25");
    ASSERT_TRUE(StepUntil(BootDone, 5));
    StepSeconds(2);
    EXPECT_FALSE(QuitPromptShown()) << "no prompt left over from the boot";

    PressBack();
    StepSeconds(0.5);
    EXPECT_TRUE(QuitPromptShown());
}

}  // namespace
