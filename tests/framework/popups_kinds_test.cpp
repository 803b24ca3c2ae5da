// The popup kinds: accept and cancel wiring, the close button's debounce,
// notifications with their timed modes, and the curtain.

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Image.h"
#include "framework/popups/AlertPopup.h"
#include "framework/popups/CurtainObject.h"
#include "framework/popups/NotificationPopup.h"
#include "tests/framework/popups_fixture.h"

namespace tofflins::test {
namespace {

using Quorlin::VarnoxFramework::AlertPopup;
using Quorlin::VarnoxFramework::CurtainObject;
using Quorlin::VarnoxFramework::IPopupHandler;
using Quorlin::VarnoxFramework::NotificationData;
using Quorlin::VarnoxFramework::NotificationPopup;
using Quorlin::VarnoxFramework::StoryAlertOpenMode;

class PopupKindsTest : public PopupFixture {};

TEST_F(PopupKindsTest, CloseButtonPressesCloserThanADebounceCountOnce) {
    struct Case {
        double gap;
        int calls;
    };
    // The gaps lie on both sides of the debounce time: 0.2 s apart the second press is dropped,
    // 0.4 s apart it counts. A debounce changed to a value outside that range fails one of the
    // cases.
    for (Case c : {Case{0.2, 1}, Case{0.4, 2}}) {
        auto* popup = controller->GetPopup<ModalWithClosePopup>("Closable");
        // The counter lives for one pass of the loop, and so must the popup whose callback refers
        // to it; closing all and settling at the end of the pass sees to that.
        int calls = 0;
        popup->SetonClose([&calls] { ++calls; });
        controller->PushNavigationItem(popup);
        Settle();
        popup->_closeButton->Press();
        StepSeconds(c.gap);
        popup->_closeButton->Press();
        EXPECT_EQ(calls, c.calls) << c.gap << " s apart";
        controller->CloseAll();
        Settle();
    }
}

TEST_F(PopupKindsTest, AcceptAndCancelRunTheirCallbacksEveryPress) {
    auto* popup = controller->GetPopup<ConfirmationPopup>("AppExitPopup");
    int accepts = 0, cancels = 0;
    popup->SetOnAccept([&] { ++accepts; });
    popup->SetOnCancel([&] { ++cancels; });
    controller->PushNavigationItem(popup);
    // Pressed on purpose before any Settle, while the opening animation keeps the popup from being
    // interactive.
    popup->_acceptButton->Press();
    EXPECT_EQ(accepts, 0) << "not interactive while it opens";
    Settle();
    popup->_acceptButton->Press();
    popup->_acceptButton->Press();
    popup->_cancelButton->Press();
    // Both accept presses count although no time passes between them: unlike the close button,
    // accept has no debounce.
    EXPECT_EQ(accepts, 2);
    EXPECT_EQ(cancels, 1);
}

TEST_F(PopupKindsTest, MissingLabelsAndButtonsAreReported) {
    // The object has neither buttons nor labels, so both popup components on it must get by with
    // null references.
    auto* object = engine::GameObject::Create("Bare");
    auto* alert = object->AddComponent<AlertPopup>();
    auto* modal = object->AddComponent<ModalPopup>();
    // The missing button is reported by the time the first frame is over. The class name in the
    // message tells the two components on "Bare" apart.
    StepFrames(1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "No Accept button attached to Bare "
                                "(Quorlin.VarnoxFramework.AlertPopup)"));
    EXPECT_EQ(alert->title(), "");
    // There is no label to write to, so the call has nothing to change; it only has to come back
    // without failing.
    alert->SetTitle("ignored");
    EXPECT_EQ(modal->title(), "");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "Title text not set, but its trying to access it!"));
    modal->SetMessage("x");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "Message text not set, but its trying to access it!"));
}

// Stands in for the caller of a notification and counts how often it is told that the popup has
// finished.
class Finisher : public engine::Component, public IPopupHandler {
    ENGINE_COMPONENT("Test.Finisher")
    void OnPopupFinish() override { ++*finished; }
    // Shared so that a test can keep its own reference and still read the count after the
    // component has been destroyed.
    std::shared_ptr<int> finished = std::make_shared<int>(0);
};

class NotificationTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // This template is registered here and not in the base fixture, because it needs a message
        // label and an icon that the common builder does not make.
        engine::Prefabs::Register("Popups/Note", [](engine::Scene& scene) {
            engine::GameObject* root = BuildTestPopup<NotificationPopup>(scene, "Note");
            auto* popup = root->GetComponent<NotificationPopup>();
            popup->_message = scene.CreateObject("Message", root)->AddComponent<engine::ui::Text>();
            popup->iconRenderer =
                scene.CreateObject("Icon", root)->AddComponent<engine::ui::Image>();
            return root;
        });
        note = controller->GetPopup<NotificationPopup>("Note");
        // Pushed once with no Settle, so the tests look at what is shown and not at button
        // presses, which an opening popup would ignore.
        controller->PushNavigationItem(note);
        finisher = engine::GameObject::Create("Caller")->AddComponent<Finisher>();
    }
    NotificationData Data(StoryAlertOpenMode mode) {
        NotificationData data;
        data.localizedText = "Well done!";
        // The wait is in seconds; the tests look just before it ends, at 1.9, and just after, at
        // 2.1.
        data.waitTime = 2;
        data.command = finisher;
        // The lifetime goes along with the plain pointer so that the popup can tell, once the wait
        // is over, whether the caller still exists.
        data.commandLifetime = finisher->Lifetime();
        data.openMode = mode;
        return data;
    }
    // Reads the button's own active flag, which does not depend on whether its parents are shown.
    bool AcceptShown() { return note->_acceptButton->gameObject()->activeSelf(); }

    NotificationPopup* note = nullptr;
    Finisher* finisher = nullptr;
};

TEST_F(NotificationTest, ShowsTheTextAndTheIconOnlyWhenThereIsOne) {
    NotificationData data = Data(StoryAlertOpenMode::wait);
    note->Configure(data);
    EXPECT_EQ(note->message(), "Well done!");
    EXPECT_FALSE(note->iconRenderer->gameObject()->activeSelf());
    // The same data is configured again with an icon, so the icon object must be switched on again
    // after the first call hid it.
    data.icon = engine::ui::Sprite::Create("star", 64, 64);
    note->Configure(data);
    EXPECT_TRUE(note->iconRenderer->gameObject()->activeSelf());
    EXPECT_EQ(note->iconRenderer->sprite, data.icon);
    // The plain wait mode has the accept button showing at once, with no time stepped.
    EXPECT_TRUE(AcceptShown());
}

TEST_F(NotificationTest, WaitForInputShowsTheAcceptButtonAfterTheWait) {
    note->Configure(Data(StoryAlertOpenMode::waitToCloseByUserInput));
    EXPECT_FALSE(AcceptShown());
    StepSeconds(1.9);
    EXPECT_FALSE(AcceptShown());
    // Brings the total to 2.1 s, past the wait of 2.
    StepSeconds(0.2);
    EXPECT_TRUE(AcceptShown());
    // In this mode the end of the wait only reveals the button; the caller is not told.
    EXPECT_EQ(*finisher->finished, 0);
}

TEST_F(NotificationTest, AutoCloseTellsTheCallerAfterTheWaitUnlessItIsGone) {
    note->Configure(Data(StoryAlertOpenMode::waitToAutoClose));
    EXPECT_FALSE(AcceptShown());
    StepSeconds(2.1);
    // Taken before the caller is destroyed below, because the finisher pointer cannot be used
    // after that.
    std::shared_ptr<int> finished = finisher->finished;
    EXPECT_EQ(*finished, 1);

    note->Configure(Data(StoryAlertOpenMode::waitToAutoClose));
    // Destroyed after Configure but before its 2 s have run, so the call is already pending when
    // its target goes.
    engine::Object::Destroy(finisher->gameObject());
    StepSeconds(2.1);
    EXPECT_EQ(*finished, 1) << "a caller destroyed meanwhile is not called";
}

TEST_F(PopupKindsTest, CurtainPlaysEnterThenExitOnTime) {
    auto curtainStates = std::make_shared<engine::AnimatorController>("Curtain");
    curtainStates->AddState("Idle").Loop();
    curtainStates->AddState("Enter", 0.5f);
    curtainStates->AddState("Exit", 0.5f);
    auto* object = engine::GameObject::Create("Curtain");
    auto* curtain = object->AddComponent<CurtainObject>();
    auto* child = engine::GameObject::Create("Art");
    // The animator sits on a child added after the curtain component, so the curtain has to look
    // below its own object for it; the check after the first frame confirms that it did.
    child->transform()->SetParent(object->transform());
    auto* animator = child->AddComponent<engine::Animator>();
    animator->SetController(curtainStates);
    int ended = 0;
    curtain->SetAnimationEndedCallback([&ended] { ++ended; });
    // The curtain learns that it is done from this event on the Exit state; without it the ended
    // callback would not run here.
    animator->AddEvent(
        "Exit", 1, [curtain] { curtain->AnimationEnded(); }, "AnimationEnded");
    StepFrames(1);
    EXPECT_EQ(curtain->CurtainAnimator(), animator);

    curtain->EnterExitOnTime(1);
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Enter"));
    // Passes the 1 s given to EnterExitOnTime by a small margin, well inside the 0.5 s that Exit
    // lasts.
    StepSeconds(1.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Exit"));
    // Covers the rest of Exit, so its end event has come exactly once.
    StepSeconds(0.6);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace tofflins::test
