// The back key over the popup stack, the quit confirmation, and the privacy
// popups the controller opens itself.

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "framework/core/Varnox.h"
#include "tests/framework/popups_fixture.h"

namespace tofflins::test {
namespace {

// Both helpers give null when the named popup is not on top and also when it is but is no
// ConfirmationPopup, so one null check covers name and kind. Names carry the "(Clone)" suffix of
// the instance.
class PopupBackKeyTest : public PopupFixture {
protected:
    ConfirmationPopup* TopAs(const char* name) {
        return dynamic_cast<ConfirmationPopup*>(controller->GetPopupIfIsOnTop(name));
    }
    ConfirmationPopup* Top() { return TopAs("AppExitPopup(Clone)"); }
};

TEST_F(PopupBackKeyTest, BackOnAnEmptyStackAsksToQuitAndBackAgainCloses) {
    PressBack();
    ConfirmationPopup* exit = Top();
    ASSERT_NE(exit, nullptr);
    Settle();
    // The press needs the Settle before it: a popup that is still opening ignores its buttons.
    exit->_cancelButton->Press();
    Settle();
    EXPECT_EQ(controller->NavigationStackCount(), 0);
    EXPECT_FALSE(app().quitRequested());

    PressBack();
    ASSERT_NE(Top(), nullptr);
    Settle();
    PressBack();
    Settle();
    EXPECT_EQ(controller->NavigationStackCount(), 0);
    // One event for each time the stack became empty: first by the cancel button, then by the
    // second back key.
    EXPECT_EQ(closedEvents, 2);
}

TEST_F(PopupBackKeyTest, AcceptingTheQuitConfirmationQuits) {
    PressBack();
    Settle();
    ASSERT_NE(Top(), nullptr);
    Top()->_acceptButton->Press();
    EXPECT_TRUE(app().quitRequested());
}

TEST_F(PopupBackKeyTest, BackClosesTheTopPopup) {
    Show("A");
    Settle();
    Show("B");
    Settle();
    PressBack();
    Settle();
    EXPECT_TRUE(controller->IsPopupEnabled("A(Clone)"));
}

TEST_F(PopupBackKeyTest, BackDoesNothingWhileTheMenuDialogShowsOrWhenNotAllowed) {
    Show("A");
    Settle();
    // A bare active object with this name is enough to block the back key; it needs no component.
    engine::GameObject* menu = engine::GameObject::Create("MenuDialog");
    for (int i = 0; i < 5; ++i) PressBack();
    Settle();
    EXPECT_EQ(controller->NavigationStackCount(), 1);

    // With the menu object inactive, the flag below is the only thing left that can hold the key
    // back.
    menu->SetActive(false);
    // The flag is static and outlives this test's controller, so setting it to true again below
    // also restores it for later tests.
    PopupNavigationController::AllowBackButton = false;
    PressBack();
    Settle();
    EXPECT_EQ(controller->NavigationStackCount(), 1);

    PopupNavigationController::AllowBackButton = true;
    PressBack();
    Settle();
    EXPECT_EQ(controller->NavigationStackCount(), 0);
}

TEST_F(PopupBackKeyTest, OptOutPopupsReplaceEverythingAndCloseOnEitherButton) {
    Show("A");
    Settle();
    controller->GetGDPRPopup();
    // One, not two: the opt-out popup took the place of A instead of covering it.
    EXPECT_EQ(controller->NavigationStackCount(), 1);
    auto* gdpr = TopAs("GDPR_OptOut(Clone)");
    ASSERT_NE(gdpr, nullptr);
    Settle();
    gdpr->_acceptButton->Press();
    // Checked without a Settle, since the stack count drops on the press while the close animation
    // has yet to run.
    EXPECT_EQ(controller->NavigationStackCount(), 0);

    logs().Clear();
    controller->GetCCPAPopup();  // no template in these tests
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error,
                                "There's no popup called CCPA_OptOut on resources"));
    EXPECT_EQ(controller->NavigationStackCount(), 0);
}

TEST_F(PopupBackKeyTest, TrackingPromptRecordsTheAnswer) {
    controller->GetIOS14Popup();
    auto* prompt = TopAs("IOS14PopUp(Clone)");
    ASSERT_NE(prompt, nullptr);
    Settle();
    prompt->_acceptButton->Press();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HasiOS14PopupSent", 0), 1);
    EXPECT_EQ(controller->NavigationStackCount(), 0);
    Settle();

    controller->GetIOS14Popup();
    Settle();
    // Read just before the press with no frame stepped in between, so the stored text can match
    // down to the last digit of the fraction.
    std::string now = engine::DateTime::Now().ToString();
    auto* again = TopAs("IOS14PopUp(Clone)");
    ASSERT_NE(again, nullptr);
    again->_cancelButton->Press();
    EXPECT_EQ(engine::PlayerPrefs::GetString("AppTrackingAskAgain"), now);
    EXPECT_EQ(now.size(), std::string("yyyy-MM-dd HH:mm:ss.fffffff").size());
}

TEST_F(PopupBackKeyTest, TheFirstControllerBecomesTheAppRootsPopUp) {
    auto* root = engine::GameObject::Create("Varnox");
    // The root exists before either new controller. The fixture's own controller, made earlier in
    // SetUp, is not the one registered, so the place is still free for first.
    root->AddComponent<Quorlin::VarnoxFramework::Varnox>();
    auto* first = engine::GameObject::Create("Popups1")->AddComponent<PopupNavigationController>();
    auto* second = engine::GameObject::Create("Popups2")->AddComponent<PopupNavigationController>();
    EXPECT_EQ(Quorlin::VarnoxFramework::Varnox::PopUp(), first);
    EXPECT_FALSE(second->IsDestroyed()) << "a later controller stays, unregistered";
}

}  // namespace
}  // namespace tofflins::test
