/*
 * Builds the object tree of a two-button popup and connects its labels and buttons to a
 * ConfirmationPopup component. BuildConfirmationTemplate makes the root with its components, then
 * the backdrop, then the card, which Label and MakeButton fill. The keys flag travels from the
 * texts through both helpers and decides whether a string is shown as written or looked up. No
 * click listeners are added here: the popup component receives the buttons, and the caller gets
 * the root.
 */
#include "content/prefabs/popups/ConfirmationTemplate.h"

#include "content/prefabs/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/popups/ConfirmationPopup.h"
#include "framework/popups/PopupAnimatorController.h"

namespace content::prefabs {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

const Color kBackdrop{0.1f, 0.05f, 0.2f, 0.55f};
const Color kCard{1.0f, 0.97f, 0.92f, 1};
const Color kInk{0.27f, 0.2f, 0.35f, 1};
const Color kAccept{0.45f, 0.8f, 0.55f, 1};
const Color kCancel{0.95f, 0.6f, 0.65f, 1};

constexpr auto* Box = &UiParts::Box;

engine::ui::Text* Label(engine::Scene& scene, const char* name, GameObject* parent,
                        Vector2 position, Vector2 size, const std::string& text, int fontSize,
                        bool isKey) {
    GameObject* object = Box(scene, name, parent, position, size);
    return isKey ? UiParts::LocalizedLabel(object, text, fontSize, kInk)
                 : UiParts::Label(object, text, fontSize, kInk);
}

// Returns the button together with its caption, because the popup keeps them in separate fields.
struct MadeButton {
    engine::ui::Button* button;
    engine::ui::Text* label;
};

// Only x varies between the two buttons. At 200 and -200 with a width of 340, their inner edges
// lie at 30 and -30, a gap of 60.
MadeButton MakeButton(engine::Scene& scene, const char* name, GameObject* parent, float x,
                      Color colour, const std::string& text, bool isKey) {
    GameObject* object = Box(scene, name, parent, {x, -260}, {340, 130});
    object->AddComponent<engine::ui::Image>()->color = colour;
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* label = Label(scene, "Label", object, {0, 0}, {320, 110}, text, 52, isKey);
    return {button, label};
}

}  // namespace

GameObject* BuildConfirmationTemplate(engine::Scene& scene, const std::string& name,
                                      const ConfirmationTexts& texts) {
    using Quorlin::VarnoxFramework::ConfirmationPopup;

    GameObject* root = scene.CreateObject(name);
    RectTransform::Of(root)->Stretch();
    root->AddComponent<engine::Animator>()->SetController(
        Quorlin::VarnoxFramework::MakePopupAnimatorController());
    root->AddComponent<engine::ui::CanvasGroup>();
    auto* popup = root->AddComponent<ConfirmationPopup>();

    // Made before the card, which has to draw over it.
    GameObject* backdrop = scene.CreateObject("Backdrop", root);
    RectTransform::Of(backdrop)->Stretch();
    backdrop->AddComponent<engine::ui::Image>()->color = kBackdrop;

    // The card reaches 380 up and down from its centre. The title takes 315 to 185, the message
    // 170 to -130 and the buttons -195 to -325, so a taller message soon meets one of its
    // neighbours.
    GameObject* card = Box(scene, "Card", root, {0, 0}, {900, 760});
    card->AddComponent<engine::ui::Image>()->color = kCard;
    popup->_title = Label(scene, "Title", card, {0, 250}, {820, 130}, texts.title, 72, texts.keys);
    popup->_message =
        Label(scene, "Message", card, {0, 20}, {800, 300}, texts.message, 48, texts.keys);

    MadeButton accept =
        MakeButton(scene, "AcceptButton", card, 200, kAccept, texts.accept, texts.keys);
    popup->_acceptButton = accept.button;
    popup->_acceptTitle = accept.label;
    MadeButton cancel =
        MakeButton(scene, "CancelButton", card, -200, kCancel, texts.cancel, texts.keys);
    popup->_cancelButton = cancel.button;
    popup->_cancelTitle = cancel.label;
    return root;
}

}  // namespace content::prefabs
