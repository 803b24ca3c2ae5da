// The age screens: two-digit entry, labels, clamping, and the tracking limit
// for young players; the stored age as the privacy checks read it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NumberText.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/privacy/AgeEntry.h"
#include "framework/privacy/AgeGate.h"
#include "framework/privacy/AgeGateNumpad.h"
#include "framework/privacy/CCPA.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::GameObject;
using engine::Platform;
using engine::PlayerPrefs;
using engine::ui::Button;
using engine::ui::Text;
using Quorlin::VarnoxFramework::AgeEntry;
using Quorlin::VarnoxFramework::AgeGate;
using Quorlin::VarnoxFramework::AgeGateNumpad;
using Quorlin::VarnoxFramework::CCPA;

class AgeGateTest : public tofflins::test::AppFixture {};

TEST(AgeEntryTest, KeepsTheLastTwoDigitsAndLabelsEmptyAges) {
    struct Step {
        int value;
        int age;
        const char* label;
    };
    // 1, 2, 3 gives 23; deleting twice empties it; deleting an empty age stays empty.
    std::vector<Step> steps = {{1, 1, "1"},    {2, 12, "12"},  {3, 23, "23"}, {-1, 2, "2"},
                               {-1, 0, "- -"}, {-1, 0, "- -"}, {0, 0, "- -"}, {7, 7, "7"},
                               {0, 70, "70"},  {12, 70, "70"}, {9, 9, "9"}};
    // Carried from step to step, so the order of the table matters: 70 followed by 9 gives 9, the
    // last two digits of 709, while 12 is not a single digit and leaves 70 as it is.
    int age = 0;
    for (const Step& step : steps) {
        age = AgeEntry::Next(age, step.value);
        EXPECT_EQ(age, step.age) << "after " << step.value;
        EXPECT_EQ(AgeEntry::Label(age), step.label);
    }
}

TEST_F(AgeGateTest, SliderLabelsConfirmAndStoresAClampedAge) {
    struct Case {
        float slider;
        const char* label;
        bool confirmShown;
        int stored;
        bool limitsTracking;
    };
    // The label and the stored age differ at both ends: 0 is stored as 1, and 70 is shown as typed
    // but stored as 65. Fractions are cut, so 40.7 is 40. Tracking is limited below 16, hence the
    // pair 15 and 16.
    std::vector<Case> cases = {{0, "- -", false, 1, true},   {15, "15", true, 15, true},
                               {16, "16", true, 16, false},  {40.7f, "40", true, 40, false},
                               {65, "65+", true, 65, false}, {70, "70", true, 65, false}};
    auto* screen = GameObject::Create("AgeScreen");
    auto* gate = screen->AddComponent<AgeGate>();
    gate->ageTxt = GameObject::Create("Age")->AddComponent<Text>();
    gate->okButton = GameObject::Create("Ok");
    auto* slider = GameObject::Create("Slider")->AddComponent<engine::ui::Slider>();
    // Leaves room for the 70 of the last case, which a lower maximum would cut before the screen
    // saw it.
    slider->SetMaxValue(99);
    // The screen updates its label through this listener, so the tests only have to move the
    // slider.
    slider->onValueChanged.AddPersistentListener([gate](float) { gate->SetAgeText(); });
    gate->ageSlider = slider;

    for (const Case& c : cases) {
        SCOPED_TRACE(engine::NumberText::FormatFloat(c.slider));
        // The setting is shared by the whole platform layer; without the reset, the limit set by a
        // young age would still be on in the next case.
        Platform::SetLimitedTracking(false);
        // Goes to another value first, so that each case is a real change, even the 0 that the
        // slider may already hold.
        slider->SetValue(50);
        slider->SetValue(c.slider);
        EXPECT_EQ(gate->ageTxt->text, c.label);
        EXPECT_EQ(gate->okButton->activeSelf(), c.confirmShown);
        gate->SetAge();
        EXPECT_EQ(PlayerPrefs::GetInt(CCPA::kPlayerAge), c.stored);
        EXPECT_EQ(Platform::LimitedTracking(), c.limitsTracking);
    }
}

TEST_F(AgeGateTest, DigitKeysOnTheSliderScreenShowConfirmOnlyForAnAge) {
    auto* gate = GameObject::Create("AgeScreen")->AddComponent<AgeGate>();
    gate->ageTxt = GameObject::Create("Age")->AddComponent<Text>();
    gate->okButton = GameObject::Create("Ok");
    // This gate has no slider, so the age comes from the keys alone.
    gate->SetAgeButton(4);
    EXPECT_EQ(gate->ageTxt->text, "4");
    EXPECT_TRUE(gate->okButton->activeSelf());
    // The value -1 stands for the delete key; with one digit typed it leaves no age, and the
    // confirm button goes away again.
    gate->SetAgeButton(-1);
    EXPECT_EQ(gate->ageTxt->text, "- -");
    EXPECT_FALSE(gate->okButton->activeSelf());
}

// A keypad screen with a call already on the first key and on the confirm
// key when it wakes: the screen drops the first and keeps the second.
class AgeKeypadTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Building through a template lets the listeners and references be in place before the
        // keypad component wakes, which is when it takes over the keys.
        engine::Prefabs::Register("Tests/AgeKeypad",
                                  [this](engine::Scene& scene) { return Build(scene); });
        root_ = engine::Prefabs::Instantiate("Tests/AgeKeypad");
        pad_ = root_->GetComponentInChildren<AgeGateNumpad>();
    }

    GameObject* Build(engine::Scene& scene) {
        GameObject* root = scene.CreateObject("AgeGateUI");
        auto* pad = scene.CreateObject("Keypad", root)->AddComponent<AgeGateNumpad>();
        pad->ageText = scene.CreateObject("Age", root)->AddComponent<Text>();
        // The keys are added in the order of their digits, so the index in numPadButtons is the
        // digit itself; Type relies on that.
        for (int digit = 0; digit <= 9; ++digit) {
            GameObject* key = scene.CreateObject("Key" + std::to_string(digit), root);
            auto* button = key->AddComponent<Button>();
            scene.CreateObject("Label", key)->AddComponent<Text>()->text = std::to_string(digit);
            pad->numPadButtons.emplace_back(button);
        }
        // Put on key 1, which the typing test presses, so a listener that survived would be
        // counted.
        pad->numPadButtons[1]->onClick.AddListener([this] { ++sceneCallsOnKey_; });
        pad->backButton = scene.CreateObject("Back", root)->AddComponent<Button>();
        pad->okButton = scene.CreateObject("Ok", root)->AddComponent<Button>();
        pad->okButton->onClick.AddListener([this] { ++sceneCallsOnOk_; });
        // The object that accepting hides; here it is the root, so the whole screen goes.
        pad->agegateUI = root;
        return root;
    }

    // The presses act at once, so no frames are stepped between digits.
    void Type(const std::vector<int>& digits) {
        for (int d : digits) pad_->numPadButtons[d]->Press();
    }
    std::string Shown() const { return pad_->ageText->text; }
    bool CanConfirm() const { return pad_->okButton->interactable(); }

    GameObject* root_ = nullptr;
    AgeGateNumpad* pad_ = nullptr;
    int sceneCallsOnKey_ = 0;
    int sceneCallsOnOk_ = 0;
};

TEST_F(AgeKeypadTest, TypingAndBackKeepTwoDigitsAndTheConfirmState) {
    EXPECT_EQ(Shown(), "- -");
    EXPECT_FALSE(CanConfirm());
    Type({1, 2, 3});
    EXPECT_EQ(Shown(), "23");
    EXPECT_TRUE(CanConfirm());
    EXPECT_EQ(sceneCallsOnKey_, 0);  // the screen replaced the key's scene call

    pad_->backButton->Press();
    EXPECT_EQ(Shown(), "2");
    // The number kept by the screen has to follow the label, as it is what accepting stores.
    EXPECT_EQ(pad_->ageInt, 2);
    pad_->backButton->Press();
    EXPECT_EQ(Shown(), "- -");
    EXPECT_EQ(pad_->ageInt, 0);
    EXPECT_FALSE(CanConfirm());
    pad_->backButton->Press();
    EXPECT_EQ(Shown(), "- -");
}

TEST_F(AgeKeypadTest, AcceptStoresTheTypedAgeAndHidesTheScreen) {
    struct Case {
        std::vector<int> digits;
        int stored;
        bool limitsTracking;
    };
    // The keypad stores 99 uncapped, unlike the slider screen with its limit of 65. In the second
    // pass 1 and 2 give 12 even if 99 were still there: 991 keeps 91, and 912 keeps 12.
    for (const Case& c : std::vector<Case>{{{9, 9}, 99, false}, {{1, 2}, 12, true}}) {
        Platform::SetLimitedTracking(false);
        // The first pass hid the screen by accepting, so it has to be shown again before more keys
        // are pressed.
        root_->SetActive(true);
        Type(c.digits);
        pad_->okButton->Press();
        EXPECT_EQ(PlayerPrefs::GetInt(CCPA::kPlayerAge), c.stored);
        EXPECT_EQ(Platform::LimitedTracking(), c.limitsTracking);
        EXPECT_FALSE(root_->activeSelf());
    }
    EXPECT_EQ(sceneCallsOnOk_, 2);  // the confirm key keeps its scene call
}

TEST_F(AgeGateTest, TheStoredAgeDecidesMinorAndNotifications) {
    // With no age stored the player is not taken for a minor but gets no notifications either, so
    // a missing age is told apart from a low one.
    EXPECT_FALSE(CCPA::isMinor());  // never asked
    EXPECT_FALSE(CCPA::CanReceiveNotifications());
    struct Case {
        int age;
        bool minor;
    };
    // The limit lies between 15 and 16. Notifications depend only on an age having been stored, so
    // they are allowed for minors too.
    for (Case c : std::vector<Case>{{15, true}, {16, false}, {1, true}, {99, false}}) {
        PlayerPrefs::SetInt(CCPA::kPlayerAge, c.age);
        EXPECT_EQ(CCPA::isMinor(), c.minor) << c.age;
        EXPECT_TRUE(CCPA::CanReceiveNotifications());
    }
}

}  // namespace
