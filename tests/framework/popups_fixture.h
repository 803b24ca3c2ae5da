/*
 * Builds popup templates in code and gives tests a controller that opens them by name. SetUp
 * registers one factory per template under "Popups/"; the controller later runs it through
 * GetPopup, and Show pushes the result on the stack. Tests then move time by hand: PressBack steps
 * two frames, and Settle steps past the templates' animations, which matters because popups ignore
 * buttons and close requests while they animate. The controller and closedEvents are shared by the
 * helpers and the tests, and closedEvents grows each time the controller reports that all popups
 * are closed.
 */
#pragma once
// Popup tests: an app with a popup controller on a canvas-less object, and
// small popup templates registered under "Popups/": animated ones (the
// stock popup animator), one with no animator, and a quit confirmation.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/popups/ConfirmationPopup.h"
#include "framework/popups/ModalWithClosePopup.h"
#include "framework/popups/PopupAnimatorController.h"
#include "framework/popups/PopupNavigationController.h"
#include "tests/support/AppFixture.h"

namespace tofflins::test {

using Quorlin::VarnoxFramework::ConfirmationPopup;
using Quorlin::VarnoxFramework::MemoryPopupType;
using Quorlin::VarnoxFramework::ModalPopup;
using Quorlin::VarnoxFramework::ModalWithClosePopup;
using Quorlin::VarnoxFramework::NavigationItem;
using Quorlin::VarnoxFramework::PopupNavigationController;

// The two durations are used only when animated is true; a popup without an animator has nothing
// to time.
struct PopupShape {
    bool animated = true;
    float openSeconds = 0.25f;
    float closeSeconds = 0.25f;
};

// A popup root with a canvas group, the popup animator when animated, and an
// accept button (plus a cancel button for confirmations).
template <class T>
engine::GameObject* BuildTestPopup(engine::Scene& scene, const std::string& name,
                                   PopupShape shape = {}) {
    engine::GameObject* root = scene.CreateObject(name);
    // The animator is optional because the controller must also cope with popups that have none,
    // as "Plain" shows.
    if (shape.animated)
        root->AddComponent<engine::Animator>()->SetController(
            Quorlin::VarnoxFramework::MakePopupAnimatorController(shape.openSeconds,
                                                                  shape.closeSeconds));
    root->AddComponent<engine::ui::CanvasGroup>();
    T* popup = root->AddComponent<T>();
    popup->_acceptButton = scene.CreateObject("Accept", root)->AddComponent<engine::ui::Button>();
    popup->_title = scene.CreateObject("Title", root)->AddComponent<engine::ui::Text>();
    // The branch is resolved at compile time, so the cancel button is only named for
    // ConfirmationPopup and classes derived from it; a plain if would need the member in each T.
    if constexpr (std::is_base_of_v<ConfirmationPopup, T>)
        popup->_cancelButton =
            scene.CreateObject("Cancel", root)->AddComponent<engine::ui::Button>();
    if constexpr (std::is_base_of_v<ModalWithClosePopup, T>)
        popup->_closeButton = scene.CreateObject("Close", root)->AddComponent<engine::ui::Button>();
    return root;
}

class PopupFixture : public AppFixture {
protected:
    // The base set-up runs first, and the templates are registered before the controller is made,
    // so a test can ask for one of them from its first line.
    void SetUp() override {
        AppFixture::SetUp();
        RegisterTemplate<ModalPopup>("A");
        RegisterTemplate<ModalPopup>("B");
        RegisterTemplate<ModalPopup>("C");
        RegisterTemplate<ModalPopup>("Plain", {.animated = false});
        // The close lasts far longer than the open of the other templates (1.0 s against 0.25 s),
        // so a popup above it can finish opening while this one is still closing.
        RegisterTemplate<ModalPopup>("SlowClose", {.openSeconds = 0.1f, .closeSeconds = 1.0f});
        RegisterTemplate<ModalWithClosePopup>("Closable");
        RegisterTemplate<ConfirmationPopup>("AppExitPopup");
        RegisterTemplate<ConfirmationPopup>("GDPR_OptOut");
        RegisterTemplate<ConfirmationPopup>("IOS14PopUp");
        controller = engine::GameObject::Create("PopupNavigationController")
                         ->AddComponent<PopupNavigationController>();
        closedEvents = 0;
        PopupNavigationController::OnAllPopupsClosed().Add([this] { ++closedEvents; });
    }

    template <class T>
    void RegisterTemplate(const std::string& name, PopupShape shape = {}) {
        // Name and shape are captured by value, since the factory runs long after this call has
        // returned.
        engine::Prefabs::Register("Popups/" + name, [name, shape](engine::Scene& scene) {
            return BuildTestPopup<T>(scene, name, shape);
        });
    }

    // A popup listed in the controller's cache, as a scene would list it.
    ModalPopup* AddCachedPopup(const std::string& name) {
        engine::Scene* scene = controller->gameObject()->scene();
        // Parenting and deactivating happen before EndConstruction, so the popup is already a
        // hidden child of the controller when construction ends.
        app().world().BeginConstruction(scene);
        engine::GameObject* root = BuildTestPopup<ModalPopup>(*scene, name);
        root->transform()->SetParent(controller->transform(), false);
        root->SetActive(false);
        app().world().EndConstruction();
        auto* popup = root->GetComponent<ModalPopup>();
        controller->_cachedPopups.emplace_back(popup);
        // Init runs again because the controller was made in SetUp, when its cache list did not
        // yet hold this popup.
        controller->Init();
        return popup;
    }

    // Returns the popup after pushing it, without waiting for its opening animation; callers that
    // need it interactive call Settle first. A cached popup comes back as the same object, not as
    // a new copy.
    ModalPopup* Show(const std::string& name) {
        auto* popup = controller->GetPopup<ModalPopup>(name);
        controller->PushNavigationItem(popup);
        return popup;
    }

    // Long enough for any open or close animation of the templates to end.
    void Settle() { StepSeconds(1.2); }

    // Escape is the key the controller takes as back. One frame sees it down and one sees it up,
    // so that a second call counts as a new press.
    void PressBack() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        StepFrames(1);
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        StepFrames(1);
    }

    // The "-" default tells a key that was never written from one that holds some text.
    static std::string Pref(const char* key) { return engine::PlayerPrefs::GetString(key, "-"); }
    // A popup without an animator is in no state, so the answer is false for each name. Only layer
    // 0 is looked at.
    static bool InState(NavigationItem* popup, const char* state) {
        auto* animator = popup->GetComponent<engine::Animator>();
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    PopupNavigationController* controller = nullptr;
    int closedEvents = 0;
};

}  // namespace tofflins::test
