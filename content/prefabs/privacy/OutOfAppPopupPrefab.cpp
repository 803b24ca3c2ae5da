// The leave-the-app confirmation: hidden until a caller shows it with the
// action to run on accept.

#include "content/prefabs/PrivacyPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/privacy/PrivacyScreenParts.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/privacy/OutOfAppPopup.h"

namespace content::prefabs {

namespace {

using engine::GameObject;
using Parts = PrivacyScreenParts;
using Quorlin::VarnoxFramework::OutOfAppPopup;

const engine::Color kBackdrop{0.1f, 0.05f, 0.2f, 0.55f};
const engine::Color kCard{1.0f, 0.97f, 0.92f, 1};
const Parts::Words kMessage{"You are about to leave the game. Continue?",
                            "Estás a punto de salir del juego. ¿Continuar?"};
const Parts::Words kAccept{"Continue", "Continuar"};
const Parts::Words kCancel{"Stay", "Quedarme"};

}  // namespace

// The root with the popup component stays active and only its Panel child is hidden, so the
// component is still live while the popup is closed.
GameObject* BuildOutOfAppPopup(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("OutOfAppPopup");
    engine::ui::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<OutOfAppPopup>();

    // The backdrop is a little over half opaque, so the game stays visible but dimmed behind the
    // card.
    GameObject* panel = UiParts::Screen(scene, "Panel", root, kBackdrop);
    GameObject* card = UiParts::Box(scene, "Card", panel, {0, 0}, {900, 700});
    card->AddComponent<engine::ui::Image>()->color = kCard;
    Parts::Say(scene, "Message", card, {0, 120}, {800, 300}, 56, kMessage);
    // Accept on the right and cancel on the left, the same sides as the stock confirmation popups.
    // With a width of 340 the inner edges are 60 apart.
    auto* accept = Parts::Button(scene, "AcceptButton", card, {200, -220}, {340, 130}, kAccept);
    // Neither listener hides the panel itself. Accept and Cancel on the component decide what
    // follows a press.
    accept->onClick.AddPersistentListener(popup->Lifetime(), [popup] { popup->Accept(); });
    auto* cancel = Parts::Button(scene, "CancelButton", card, {-200, -220}, {340, 130}, kCancel);
    cancel->onClick.AddPersistentListener(popup->Lifetime(), [popup] { popup->Cancel(); });

    // The component needs this pointer to reach the panel, because the object it sits on is the
    // root.
    popup->panel = panel;
    panel->SetActive(false);
    return root;
}

}  // namespace content::prefabs
