// The video offers: the extra slot's control, the row of progression panels
// that bring their own openers, and the mystery box.

#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/merge/MergePanels.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/merge/EspaciosManager.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/MisteryBox.h"
#include "games/merge/RewardedAdsManager.h"

namespace content::scenes::merge {

using engine::GameObject;
using Parts = content::prefabs::UiParts;
using Shell = SceneShell;

namespace {

// Takes a prefab that brings its own opener, moves the opener to `at` and names it.
GameObject* AdoptWithOpener(engine::Scene& scene, GameObject* root, GameObject* parent,
                            const char* opener, engine::Vector2 at, const std::string& key) {
    // The whole prefab is adopted, opener and panel together, and its root is returned so that the
    // caller can find the panel in it.
    Shell::Adopt(root, parent);
    // A prefab without a child of that name is still adopted; only the move and the caption are
    // skipped.
    if (engine::Transform* button = root->transform()->Find(opener)) {
        engine::ui::RectTransform::Of(button->gameObject())->SetAnchoredPosition(at);
        Parts::Caption(scene, button->gameObject(), key, 26);
    }
    return root;
}

}  // namespace

// Makes the offers' manager with its sprites and the button for an extra slot. The texts and the
// button of the offer panel are filled in later by BuildOfferPanel, which needs the pointer
// returned here. Call it before BuildMenuPanels, which puts the three progression panels set here
// under its shade.
RewardedAdsManager* BuildOffers(engine::Scene& scene, GameObject* canvas, const Board& board) {
    GameObject* content = board.content;
    MergeUIManager* hud = board.hud;
    EspaciosManager* slots = board.slots;

    auto* offers =
        scene.CreateObject("RewardedAdsManager", content)->AddComponent<RewardedAdsManager>();
    offers->espaciosMng = slots;
    offers->casaSprite = Parts::Sprite("Sprites/UI/Panel");
    offers->coinsSprite = Parts::Sprite("Sprites/Monedas/monedaGato");
    offers->diamondSprite = Parts::Sprite("Sprites/Monedas/estrella");
    // The first place of a row at height -855, with centres 240 apart: -360, -120, 120 and 360.
    auto* addSlot = Parts::Action(scene, "AgregarEspacioButton", content, {-360, -855}, {150, 150},
                                  Parts::kTrack, offers,
                                  [](RewardedAdsManager& r) { r.AgregarCasaExtraPorAd(); });
    Parts::Plain(scene, addSlot->gameObject(), "+", 56);
    // A press goes to the offers' manager, but the slots' manager also holds the button, so both
    // depend on this object.
    slots->AgregarEspacioButton = addSlot->gameObject();

    // A row under the bar: the extra slot, then the progression panels, which bring their own
    // openers.
    auto panelOf = [](GameObject* root) { return root->transform()->Find("Panel")->gameObject(); };
    // The hud gets the "Panel" child, not the root. The opener is another child of the same root,
    // so hiding the panel leaves the opener on screen to open it again.
    hud->dailyTasksContent =
        panelOf(AdoptWithOpener(scene, prefabs::BuildDailyTasksPanel(scene, TypeDailyTask::Merge),
                                canvas, "OpenDailyTasks", {-120, -855}, "MERGE_GAME_UI_0"));
    hud->achivementsContent =
        panelOf(AdoptWithOpener(scene, prefabs::BuildAchievementsPanel(scene), canvas,
                                "OpenAchievements", {120, -855}, "MERGE_GAME_UI_1"));
    hud->DailyLogContent =
        panelOf(AdoptWithOpener(scene, prefabs::BuildDailyLogPanel(scene), canvas, "DailyLogButton",
                                {360, -855}, "MERGE_GAME_UI_5"));

    // The mystery box flies across the board's plane.
    GameObject* box = Parts::Box(scene, "MisteryBox", content, {0, 0}, {150, 150});
    // The tag is the constant from MergePanels.h; use that constant, not a copy of the string,
    // wherever the box has to be recognised.
    box->tag = kBoxTag;
    Parts::Picture(box, Parts::kLight, true)->sprite = Parts::Sprite("Sprites/Regalos/regalo_0");
    box->AddComponent<engine::physics::BoxCollider2D>();
    auto* boxBody = box->AddComponent<engine::physics::Rigidbody2D>();
    // A kinematic body ignores gravity and is not pushed by other bodies, so the box moves only as
    // code tells it to.
    boxBody->SetBodyType(engine::physics::RigidbodyType2D::Kinematic);
    box->AddComponent<MisteryBox>();
    // Unlike the panels, the box is left active here.
    offers->misteryButton = box;
    return offers;
}

}  // namespace content::scenes::merge
