// The board's smaller panels: the drop-down menu, the reward for a new highest
// level, the video offer and the coins popup.

#include "content/prefabs/UiParts.h"
#include "content/scenes/merge/MergePanels.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/RewardedAdsManager.h"

namespace content::scenes::merge {

using engine::GameObject;
using Parts = content::prefabs::UiParts;

// The menu is 260 high and centred at -380, so it ends at -510, just 20 above the top of the
// bottom bar at -530. Its right edge, 400 + 130 = 530, stays within the bar's half width of 540.
// Changing the bar's height or place means moving the menu too.
void BuildExtraMenu(engine::Scene& scene, GameObject* content, MergeUIManager* hud) {
    // The drop-down menu belongs to the board: every modal panel draws over it.
    GameObject* extra = Parts::Box(scene, "ExtraMenuPanel", content, {400, -380}, {260, 260});
    Parts::Picture(extra, Parts::kPanel, true);
    // Closing takes 0.2 seconds here, against 0.5 for the windows.
    extra->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("ExtraMenu", {{"isClose", "Closing", 0.2f, true}}));
    // Both entries only call the hud, which opens the panels that BuildMenuPanels stored in it.
    Parts::Caption(scene,
                   Parts::Action(scene, "Settings", extra, {0, 60}, {230, 100}, Parts::kTrack, hud,
                                 [](MergeUIManager& h) { h.AbrirSettingsContent(); })
                       ->gameObject(),
                   "MERGE_GAME_UI_6", 30);
    Parts::Caption(scene,
                   Parts::Action(scene, "Photo", extra, {0, -60}, {230, 100}, Parts::kTrack, hud,
                                 [](MergeUIManager& h) { h.AbrirScreeshotContent(); })
                       ->gameObject(),
                   "MERGE_GAME_UI_7", 30);
    // Starts closed; the bar's menu button opens it through the pointer stored in the hud.
    extra->SetActive(false);
    hud->extraMenuPanel = extra;
}

// Joins the layer returned by BuildMenuPanels. It is not among the panels under the common
// backdrop, so its root carries a shade that fills the screen and takes the pointer from
// everything below.
void BuildRewardPanel(engine::Scene& scene, GameObject* panels, MergeUIManager* hud) {
    // The reward panel for a new highest level.
    GameObject* reward = Parts::Fill(scene, "RecompenzasPanel", panels);
    Parts::Picture(reward, Parts::kShade, true);
    GameObject* rewardWindow = Parts::Box(scene, "Window", reward, {0, 0}, {800, 900});
    Parts::Picture(rewardWindow, Parts::kPanel, true);
    rewardWindow->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("Reward", {{"isClose", "Closing", 0.5f, true}}));
    hud->ImgPrize = Parts::Picture(Parts::Box(scene, "ImgPrize", rewardWindow, {0, 80}, {380, 380}),
                                   Parts::kLight);
    // The ball has the same centre as the prize and is made after it, so it draws on top. At 200
    // against 380 it covers only the middle of the prize.
    hud->ImgBall = Parts::Drawing(Parts::Box(scene, "ImgBall", rewardWindow, {0, 80}, {200, 200}),
                                  "Sprites/Regalos/regalo_2");
    hud->recompenzasText =
        Parts::Label(Parts::Box(scene, "Text", rewardWindow, {0, 340}, {740, 100}), "", 52);
    GameObject* claim = Parts::Box(scene, "BtnClaim", rewardWindow, {0, -330}, {360, 130});
    // No action is attached here: the hud keeps the button itself, so what a press does is decided
    // there. It is the panel's only button, so the panel has no other way out on screen.
    hud->BtnClaim = Parts::Button(claim, Parts::kGold);
    Parts::Caption(scene, claim, "MERGE_GAME_UI_8", 44);
    reward->SetActive(false);
    hud->recompenzasPanel = reward;
}

// The panel is shared by two owners. The offers' manager gets the title, picture, texts and reward
// button, so it can fill them for the offer at hand, while the hud gets the panel itself and
// closes it. Both have to be wired for the panel to work.
void BuildOfferPanel(engine::Scene& scene, GameObject* panels, MergeUIManager* hud,
                     RewardedAdsManager* offers) {
    // The offer panel of the rewarded videos.
    GameObject* offer = Parts::Fill(scene, "PorAdPanel", panels);
    Parts::Picture(offer, Parts::kShade, true);
    GameObject* offerWindow = Parts::Box(scene, "Window", offer, {0, 0}, {860, 1000});
    Parts::Picture(offerWindow, Parts::kPanel, true);
    offerWindow->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("Offer", {{"isClose", "Closing", 0.5f, true}}));
    offers->tituloPorAdText =
        Parts::Label(Parts::Box(scene, "Title", offerWindow, {0, 400}, {780, 100}), "", 52);
    // A plain light picture until the manager gives it a sprite; BuildOffers has already loaded
    // three for it: slot, coins and diamonds.
    offers->regaloPorAdImg = Parts::Picture(
        Parts::Box(scene, "Picture", offerWindow, {0, 170}, {260, 260}), Parts::kLight);
    offers->textoPorAdText =
        Parts::Label(Parts::Box(scene, "Body", offerWindow, {0, -60}, {780, 160}), "", 38);
    offers->cantidadPorAdText =
        Parts::Label(Parts::Box(scene, "Amount", offerWindow, {0, -190}, {500, 80}), "", 52);
    GameObject* watch = Parts::Box(scene, "PremioButton", offerWindow, {0, -360}, {380, 130});
    // As with the claim button, no action is attached here. The label is handed over as well and
    // starts empty, so its wording also comes from the manager.
    offers->premioPorAdButton = Parts::Button(watch, Parts::kGold);
    offers->premioPorAdButtonText = Parts::Label(Parts::Fill(scene, "Label", watch), "", 48);
    // The close button calls the hud, since the hud is the one that holds the panel.
    Parts::Plain(scene,
                 Parts::Action(scene, "Close", offerWindow, {380, 450}, {90, 90}, Parts::kPink, hud,
                               [](MergeUIManager& h) { h.CerrarPanelPorAD(); })
                     ->gameObject(),
                 "X", 44);
    offer->SetActive(false);
    hud->porAdPanel = offer;
}

// A small popup, not a modal panel: it has no shade and no button, so it has to be hidden by code.
void BuildCoinsPopup(engine::Scene& scene, GameObject* panels, MergeUIManager* hud) {
    // The coins popup.
    GameObject* coinsPopup = Parts::Box(scene, "MonedasPanel", panels, {0, 500}, {420, 120});
    Parts::Picture(coinsPopup, Parts::kPanel);
    Parts::Drawing(Parts::Box(scene, "moneda", coinsPopup, {-140, 0}, {90, 90}),
                   "Sprites/Monedas/monedaGato");
    // Only the popup's root is stored in the hud, not this label or the coin picture. Code that
    // fills them has to reach them through the root, so keep the children's names and order.
    Parts::Label(Parts::Box(scene, "Amount", coinsPopup, {50, 0}, {280, 90}), "", 52);
    coinsPopup->SetActive(false);
    hud->MonedasPanel = coinsPopup;
    // The order matters to whoever picks a sprite by index: 0 is the cat coin and 1 is the star.
    hud->monedasSprite = {Parts::Sprite("Sprites/Monedas/monedaGato"),
                          Parts::Sprite("Sprites/Monedas/estrella")};
}

}  // namespace content::scenes::merge
