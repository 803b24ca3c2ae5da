#include "content/prefabs/QaPrefabs.h"

#include "content/prefabs/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Varnox.h"
#include "framework/http/HttpRequestCore.h"
#include "framework/popups/ModalWithClosePopup.h"
#include "framework/popups/PopupAnimatorController.h"
#include "framework/popups/PopupNavigationController.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/console/PointerInput.h"
#include "qa/redeem/PasswordController.h"

namespace content::prefabs {

namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using Quorlin::VarnoxFramework::ModalWithClosePopup;
using VarnoxFramework::Cheats::PasswordController;
using VarnoxFramework::Cheats::PointerInput;

constexpr const char* kRedeemPopup = "RedeemCodePopup";
constexpr const char* kMenuButton = "Qa/CheatsMenuButton";

const engine::Color kCard{1.0f, 0.97f, 0.92f, 1};
const engine::Color kField{1, 1, 1, 1};
const engine::Color kAccept{0.45f, 0.8f, 0.55f, 1};
const engine::Color kClose{0.95f, 0.6f, 0.65f, 1};

// The console button: an object whose first child carries the button.
GameObject* BuildCheatsMenuButton(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("CheatsMenuButton");
    RectTransform::Of(root)->SetSizeDelta({150, 150});
    GameObject* button = UiParts::Fill(scene, "Button", root);
    UiParts::Button(button, UiParts::kGold);
    UiParts::Label(UiParts::Fill(scene, "Label", button), "QA", 56);
    return root;
}

GameObject* BuildPointerInput(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("PointerInput");
    RectTransform::Of(root)->Stretch();
    auto* overlay = root->AddComponent<PointerInput>();
    GameObject* text = UiParts::Box(scene, "txtFps", root, {0, 900}, {1000, 80});
    overlay->txtFps = UiParts::Label(text, "", 40, UiParts::kInk);
    overlay->txtFps->raycastTarget = false;
    return root;
}

}  // namespace

GameObject* BuildRedeemCodePopup(engine::Scene& scene) {
    GameObject* root = scene.CreateObject(kRedeemPopup);
    RectTransform::Of(root)->Stretch();
    root->AddComponent<engine::Animator>()->SetController(
        Quorlin::VarnoxFramework::MakePopupAnimatorController());
    root->AddComponent<engine::ui::CanvasGroup>();
    auto* popup = root->AddComponent<ModalWithClosePopup>();
    UiParts::Picture(UiParts::Fill(scene, "Backdrop", root), UiParts::kShade, true);

    GameObject* card = UiParts::Box(scene, "Card", root, {0, 0}, {900, 700});
    UiParts::Picture(card, kCard, true);
    UiParts::LocalizedLabel(UiParts::Box(scene, "Title", card, {0, 230}, {800, 120}),
                            "REDEEM_CODE_TITLE", 64);

    GameObject* fieldObject = UiParts::Box(scene, "CodeInput", card, {0, 40}, {760, 130});
    UiParts::Picture(fieldObject, kField, true);
    auto* field = fieldObject->AddComponent<engine::ui::InputField>();
    field->textComponent = UiParts::Label(UiParts::Fill(scene, "Text", fieldObject), "", 52);
    field->placeholder = UiParts::LocalizedLabel(UiParts::Fill(scene, "Placeholder", fieldObject),
                                                 "REDEEM_CODE_HINT", 48, UiParts::kTrack);

    GameObject* acceptObject = UiParts::Box(scene, "AcceptButton", card, {0, -190}, {400, 130});
    auto* accept = UiParts::Button(acceptObject, kAccept);
    UiParts::LocalizedLabel(UiParts::Fill(scene, "Label", acceptObject), "REDEEM_CODE_ACCEPT", 52);

    GameObject* closeObject = UiParts::Box(scene, "CloseButton", card, {390, 290}, {110, 110});
    popup->_closeButton = UiParts::Button(closeObject, kClose);
    UiParts::Label(UiParts::Fill(scene, "Label", closeObject), "X", 56, UiParts::kLight);

    auto* screen = scene.CreateObject("RedeemScreen", root)->AddComponent<PasswordController>();
    screen->_inputFieldUI = field;
    screen->_acceptButton = accept;
    screen->cheats = PasswordController::LocalCodes();
    return root;
}

void OpenRedeemCodePopup() {
    using Quorlin::VarnoxFramework::Varnox;
    auto* popups = Varnox::PopUp();
    if (!popups) return;
    auto* popup = popups->GetPopup<ModalWithClosePopup>(kRedeemPopup);
    if (!popup) return;
    popup->SetonClose([] {
        if (auto* p = Varnox::PopUp()) p->PopNavigationItem();
    });
    popups->PushNavigationItem(popup);
}

void AttachQaKit(engine::Scene& scene, GameObject* rootCanvas,
                 VarnoxFramework::Cheats::CheatsManager* cheats) {
    cheats->gameObject()->AddComponent<Quorlin::Http::HttpRequestCore>();
    GameObject* menu = UiParts::Box(scene, "QaMenu", rootCanvas, {-440, 860}, {150, 150});
    cheats->MenuToShow = menu;
    cheats->buttonTemplate = kMenuButton;
    GameObject* overlay = BuildPointerInput(scene);
    overlay->transform()->SetParent(rootCanvas->transform(), false);
}

void RegisterQaPrefabs() {
    engine::Prefabs::Register(std::string("Popups/") + kRedeemPopup, BuildRedeemCodePopup);
    engine::Prefabs::Register(kMenuButton, BuildCheatsMenuButton);
}

}  // namespace content::prefabs
