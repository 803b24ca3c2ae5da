// The consent panel: a portrait and a landscape layout, both hidden until
// the boot scene shows the one that fits the screen.

#include "content/prefabs/PrivacyPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/privacy/PrivacyScreenParts.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/privacy/GDPRPopUp.h"
#include "framework/privacy/GoToWebsite.h"

namespace content::prefabs {

namespace {

using engine::GameObject;
using engine::Vector2;
using Parts = PrivacyScreenParts;
using Quorlin::VarnoxFramework::GDPRPopUp;
using Quorlin::VarnoxFramework::GoToWebsite;

const engine::Color kBackdrop{1.0f, 0.97f, 0.92f, 1};

const Parts::Words kTitle{"Your privacy", "Tu privacidad"};
const Parts::Words kMessage{
    "{GameName} uses data to measure how the game is played and to show ads. "
    "You can read how in our privacy policy.",
    "{GameName} usa datos para medir cómo se juega y para mostrar anuncios. "
    "Puedes leer cómo en nuestra política de privacidad."};
const Parts::Words kPolicy{"Privacy policy", "Política de privacidad"};
const Parts::Words kAccept{"Accept", "Aceptar"};

// What differs between the two orientations. message and button are sizes, not positions; buttonsY
// is the height both buttons share.
struct Layout {
    const char* name;
    Vector2 message;
    Vector2 button;
    float buttonsY;
};

// Called once for each orientation with the same popup, so the accept button of either panel acts
// on that one component.
GameObject* BuildLayout(engine::Scene& scene, GameObject* root, GDPRPopUp* popup,
                        const Layout& layout) {
    GameObject* panel = UiParts::Screen(scene, layout.name, root, kBackdrop);
    Parts::Say(scene, "Title", panel, {0, 520}, {900, 140}, 80, kTitle);
    Parts::Say(scene, "Message", panel, {0, 150}, layout.message, 48, kMessage);

    // Each button's centre lies 0.6 of its width from the middle, which leaves a gap of 0.2
    // widths. For portrait, 420 gives centres at -252 and 252 and a gap of 84; for landscape, 520
    // gives 312 and a gap of 104.
    auto* policy =
        Parts::Button(scene, "PrivacyPolicyButton", panel,
                      {-layout.button.x * 0.6f, layout.buttonsY}, layout.button, kPolicy);
    auto* link = policy->gameObject()->AddComponent<GoToWebsite>();
    // Read once while the panel is built, and the lambda keeps its own copy of the string. A later
    // change to the setting does not reach a panel that already exists.
    std::string address = engine::Settings::GetString("links.privacyPolicy");
    policy->onClick.AddPersistentListener(link->Lifetime(),
                                          [link, address] { link->Go_to_website(address); });

    auto* accept = Parts::Button(scene, "AcceptButton", panel,
                                 {layout.button.x * 0.6f, layout.buttonsY}, layout.button, kAccept);
    accept->onClick.AddPersistentListener(popup->Lifetime(), [popup] { popup->AcceptAndKill(); });
    panel->SetActive(false);
    return panel;
}

}  // namespace

// The root stays active and shows nothing itself, since both layouts start hidden. The component
// on it holds both, so one can be activated without the other.
GameObject* BuildGDPRPopUp(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("GDPRPopUp");
    engine::ui::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<GDPRPopUp>();
    // The portrait message is 600 high around 150, so it runs from 450, where the title ends, down
    // to -150. The buttons start at -430.
    popup->GDPRChildPortrait =
        BuildLayout(scene, root, popup, {"GDPRChildPortrait", {900, 600}, {420, 140}, -500});
    // Wider and flatter: the message runs from 300 to 0 and the buttons start at -190, which needs
    // far less height than the portrait layout.
    popup->GDPRChildLandscape =
        BuildLayout(scene, root, popup, {"GDPRChildLandscape", {1500, 300}, {520, 120}, -250});
    return root;
}

}  // namespace content::prefabs
