// The player's level on screen and the mini-games' prize presentations: the
// level HUD with its reward panel and chest, the gameplay chest, the gift
// box, the collected-gifts list and the flying experience icon.

#include <memory>
#include <string>

#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/currency/MonedaController.h"
#include "services/progression/CollectedGiftsPresenter.h"
#include "services/progression/EarnExperiencePresenter.h"
#include "services/progression/GiftBoxConfettiController.h"
#include "services/progression/LevelPresenter.h"
#include "services/progression/LevelRewardPresenter.h"
#include "services/progression/TouchingGiftCoin.h"

namespace content::prefabs {

namespace {

using engine::Animator;
using engine::GameObject;

// Length of the opening for both the chests and the gift box. Event times are fractions of it, so
// 0.5 falls at 0.4 seconds and 1 at 0.8.
constexpr float kOpeningSeconds = 0.8f;

// Closed until touched; the opening's last frame asks the chest for its coins.
std::shared_ptr<engine::AnimatorController> ChestAnimation(bool level) {
    // Both chests share one graph: Closed, the opening, then Open, with a short Touched detour
    // from there and a reset back to Closed. `level` changes just the names of the opening's
    // trigger and state and of the controller, which must match the ones TouchingGiftCoin uses.
    const std::string trigger = level ? "isChestPremium" : "isChest";
    const std::string opening =
        level ? TouchingGiftCoin::kOpeningChestPremium : TouchingGiftCoin::kOpeningChest;
    auto controller = std::make_shared<engine::AnimatorController>(level ? "LevelChest" : "Chest");
    controller->AddState("Closed");
    controller->AddState(opening, kOpeningSeconds)
        .AddEvent(
            1,
            [](Animator& animator) {
                // The chest is looked up on the animator's own object when the event fires, so the
                // controller holds no pointer to it. This needs TouchingGiftCoin and the Animator
                // on the same object, as BuildPrizeChest sets them up.
                if (auto* chest = animator.GetComponent<TouchingGiftCoin>())
                    chest->RecibirMonedas();
            },
            "RecibirMonedas");
    controller->AddState("Open");
    controller->AddState("Touched", 0.3f);
    // Declared for both kinds of chest: the reset trigger has the premium name even on the
    // gameplay chest, whose opening trigger is the plain one.
    for (const char* name : {TouchingGiftCoin::kResettingPremium, TouchingGiftCoin::kIsTouched}) {
        controller->AddTrigger(name);
    }
    controller->AddTrigger(trigger);
    controller->AddTransition("Closed", opening).When(trigger);
    // Leaves by itself once the opening has played through, at the same point as the coin event.
    controller->AddTransition(opening, "Open").ExitTime(1);
    // A touch is answered from Open alone. After 0.3 seconds Touched falls back to Open, so the
    // chest can be touched again.
    controller->AddTransition("Open", "Touched").When(TouchingGiftCoin::kIsTouched);
    controller->AddTransition("Touched", "Open").ExitTime(1);
    // Also taken from Closed itself, so a reset of a closed chest leaves no trigger waiting.
    controller->AddAnyStateTransition("Closed").When(TouchingGiftCoin::kResettingPremium);
    return controller;
}

// Turns a placed box into a working chest. `target` is where the coins go, the chest itself is
// where they start, and `level` selects the prize type, the picture and the animation together so
// the three agree.
TouchingGiftCoin* BuildPrizeChest(GameObject* object, bool level, GameObject* target) {
    auto* chest = object->AddComponent<TouchingGiftCoin>();
    chest->prizeType = level ? TouchingGiftCoin::PrizeType::LevelPrize
                             : TouchingGiftCoin::PrizeType::GameplayPrize;
    chest->numberOfCoins = 5;
    chest->coinPrefab = kCoinIconPrefab;
    chest->positionMoneda = target;
    chest->originalPosition = object;
    UiParts::Button(object, UiParts::kLight)
        ->onClick.AddPersistentListener([ref = engine::Ref<TouchingGiftCoin>(chest)] {
            if (TouchingGiftCoin* c = ref.get()) c->touchGift();
        });
    UiParts::Drawing(object, level ? "Sprites/Cofres/cofre_100" : "Sprites/Cofres/cofre_50");
    // Has to go on the same object as the chest component, or the opening's event would find no
    // chest and no coins would be given.
    object->AddComponent<Animator>()->SetController(ChestAnimation(level));
    return chest;
}

GameObject* BuildLevelHud(engine::Scene& scene, GameObject* root, LevelPresenter* level) {
    GameObject* hud = UiParts::Box(scene, "LevelHud", root, {-300, 860}, {420, 120});
    UiParts::Picture(hud, UiParts::kPanel);
    UiParts::Picture(UiParts::Box(scene, "Badge", hud, {-150, 0}, {100, 100}), UiParts::kGold)
        ->sprite = engine::render::SpriteLibrary::Load("Sprites/UI/Circle");
    // The text has the badge's exact place and size and is built after it, so the number sits on
    // the circle. It reads 1 until the presenter writes the real level.
    level->_levelText =
        UiParts::Label(UiParts::Box(scene, "LevelText", hud, {-150, 0}, {100, 100}), "1", 48);
    level->_experienceBarImage =
        UiParts::Bar(scene, UiParts::Box(scene, "ExperienceBar", hud, {60, 0}, {280, 40}));
    hud->AddComponent<Animator>()->SetController(
        UiParts::Triggers("ExperiencePanel", {{"Receive", "Receive", 0.3f}}));
    // This same object, with the animator that has the Receive trigger, is also handed to the
    // earned experience as its panel, which is why the builder returns it.
    level->_LevelPanel = hud;
    return hud;
}

void BuildEarnedExperience(engine::Scene& scene, GameObject* root, GameObject* hud,
                           LevelPresenter* level) {
    // This object carries just the presenter. The text and the start marker are children of the
    // root, so their positions are measured on the full panel.
    GameObject* object = scene.CreateObject("EarnedExperience", root);
    auto* earned = object->AddComponent<EarnExperiencePresenter>();
    // Sits right under the HUD: the HUD's lower edge is at 860 - 60 = 800 and this label's upper
    // edge at 760 + 35 = 795.
    earned->_EarnedExperienceText =
        UiParts::Label(UiParts::Box(scene, "EarnedExperienceText", root, {-300, 760}, {300, 70}),
                       "", 44, UiParts::kPink);
    earned->_experiencePanel = hud;
    // A marker with no picture; its position at the centre of the screen is all it provides.
    earned->_originalPostion = UiParts::Box(scene, "ExperienceStart", root, {0, 0}, {10, 10});
    earned->experienceIconPrefab = kExperienceIconPrefab;
    earned->_secondsAnim = 1.5f;
    level->_earnedExperiencePresenter = earned;
}

void BuildLevelReward(engine::Scene& scene, GameObject* root, LevelPresenter* level) {
    // The presenter stays active while its panel hides, so its close routine ends the close.
    GameObject* holder = UiParts::Fill(scene, "LevelReward", root);
    auto* reward = holder->AddComponent<LevelRewardPresenter>();
    GameObject* panel = UiParts::Fill(scene, "LevelRewardPanel", holder);
    UiParts::Picture(panel, UiParts::kShade, true);
    GameObject* window = UiParts::Box(scene, "Window", panel, {0, 0}, {800, 900});
    UiParts::Picture(window, UiParts::kPanel, true);
    reward->_levelRewardAmountText = UiParts::Label(
        UiParts::Box(scene, "RewardAmount", window, {0, 300}, {400, 110}), "", 72, UiParts::kGold);
    // A bare marker for the coins to fly to. It is a child of the panel, not the window, because
    // at y 860 it lies far outside the window, whose half-height is 450.
    GameObject* stars = UiParts::Box(scene, "StarsTarget", panel, {380, 860}, {10, 10});
    GameObject* chest = UiParts::Box(scene, "LevelChest", window, {0, 20}, {260, 240});
    reward->touchingGiftCoinLevelUp = BuildPrizeChest(chest, true, stars);
    GameObject* close = UiParts::Box(scene, "CloseLRPanel", window, {0, -320}, {320, 120});
    reward->_closeLRPanelButton = UiParts::Button(close, UiParts::kPink);
    UiParts::LocalizedLabel(UiParts::Fill(scene, "Label", close), "GAME_SETTINGS_5", 52);
    // Starts hidden inside the panel, so showing the panel alone doesn't offer a way to close it;
    // the button has to be activated separately.
    close->SetActive(false);
    // The presenter is given the inner panel, the part to hide, and not the holder it lives on.
    reward->_levelRewardPanel = panel;
    panel->SetActive(false);
    level->_levelRewardPresenter = reward;
}

}  // namespace

// The HUD comes first because the earned experience needs its object. Each helper writes its parts
// into the one LevelPresenter, so after the three calls its references are complete.
GameObject* BuildLevelPanel(engine::Scene& scene) {
    GameObject* root = UiParts::Fill(scene, "LevelPanel", nullptr);
    auto* level = root->AddComponent<LevelPresenter>();
    GameObject* hud = BuildLevelHud(scene, root, level);
    BuildEarnedExperience(scene, root, hud, level);
    BuildLevelReward(scene, root, level);
    return root;
}

GameObject* BuildExperienceIcon(engine::Scene& scene) {
    GameObject* root = UiParts::Box(scene, "ExperienceIcon", nullptr, {0, 0}, {50, 50});
    UiParts::Drawing(root, "Sprites/Monedas/diamante");
    // The icon flies with the same controller type as coins do; the level panel refers to this
    // prefab by path.
    root->AddComponent<MonedaController>();
    return root;
}

GameObject* BuildGameplayChest(engine::Scene& scene) {
    GameObject* root = UiParts::Fill(scene, "GameplayChest", nullptr);
    // The gameplay chest sends its coins to the upper left, at x -380, while the level chest sends
    // them to the upper right, at 380.
    GameObject* hearts = UiParts::Box(scene, "HeartsTarget", root, {-380, 860}, {10, 10});
    GameObject* chest = UiParts::Box(scene, "Chest", root, {0, 0}, {260, 240});
    BuildPrizeChest(chest, false, hearts);
    return root;
}

// Button, controller component and Animator share the root, which lets the animation events find
// the component from the animator. A click goes to touchGift; the opening then calls back at its
// middle and its end.
GameObject* BuildGiftBox(engine::Scene& scene) {
    GameObject* root = UiParts::Box(scene, "GiftBox", nullptr, {0, 0}, {260, 260});
    auto* box = root->AddComponent<GiftBoxConfettiController>();
    UiParts::Button(root, UiParts::kLight)
        ->onClick.AddPersistentListener([ref = engine::Ref<GiftBoxConfettiController>(box)] {
            if (GiftBoxConfettiController* b = ref.get()) b->touchGift();
        });
    // Makes an animation event out of a member function. The inner lambda copies the function
    // pointer and finds the component when the event fires, and does nothing if there is none.
    auto gift = [](void (GiftBoxConfettiController::*call)()) {
        return [call](Animator& animator) {
            if (auto* b = animator.GetComponent<GiftBoxConfettiController>()) (b->*call)();
        };
    };
    auto controller = std::make_shared<engine::AnimatorController>("GiftBox");
    controller->AddState("Closed");
    // Confetti starts at 0.5 * 0.8 = 0.4 seconds, while the box is still opening, and abrirRegalo
    // runs at 0.8, when it is done.
    controller->AddState("OpeningGift", kOpeningSeconds)
        .AddEvent(0.5f, gift(&GiftBoxConfettiController::PlayConfeti), "PlayConfeti")
        .AddEvent(1, gift(&GiftBoxConfettiController::abrirRegalo), "abrirRegalo");
    controller->AddState("Opened");
    controller->AddTrigger("isGift");
    controller->AddTrigger("isResetting");
    controller->AddTransition("Closed", "OpeningGift").When("isGift");
    controller->AddTransition("OpeningGift", "Opened").ExitTime(1);
    // Taken from any state, so a reset also works in the middle of an opening.
    controller->AddAnyStateTransition("Closed").When("isResetting");
    root->AddComponent<Animator>()->SetController(controller);
    UiParts::Drawing(root, "Sprites/Regalos/regalo_0");
    auto* confetti = scene.CreateObject("Confetti", root)->AddComponent<engine::ParticleSystem>();
    // Neither started on creation nor repeated, so the confetti waits for PlayConfeti and runs
    // once each time.
    confetti->playOnAwake = false;
    confetti->loop = false;
    box->myConfetti = confetti;
    return root;
}

GameObject* BuildCollectedGifts(engine::Scene& scene) {
    GameObject* root = UiParts::Fill(scene, "CollectedGifts", nullptr);
    // The presenter sits on the root, which stays active while the panel starts hidden.
    auto* gifts = root->AddComponent<CollectedGiftsPresenter>();
    GameObject* panel = UiParts::Box(scene, "CollectedGiftsPanel", root, {0, 0}, {860, 900});
    UiParts::Picture(panel, UiParts::kPanel, true);
    gifts->numberOfGiftsText =
        UiParts::Label(UiParts::Box(scene, "NumberOfGifts", panel, {0, 370}, {400, 90}), "", 56);
    GameObject* container =
        UiParts::Box(scene, "CollectedGiftsContainer", panel, {0, 20}, {780, 560});
    auto* grid = container->AddComponent<engine::ui::GridLayoutGroup>();
    // Four tiles fit a line: 4 * 170 + 3 * 20 = 740 of 780, where a fifth would need 930. Three
    // lines take 3 * 170 + 2 * 20 = 550 of 560, so the container holds 12. The cell size matches
    // the tile prefab's.
    grid->cellSize = {170, 170};
    grid->spacing = {20, 20};
    gifts->CollectedGiftsContainer = container;
    gifts->giftTilePrefab = kGiftTilePrefab;
    GameObject* wear = UiParts::Box(scene, "BtnWear", panel, {0, -370}, {320, 120});
    UiParts::Button(wear, UiParts::kGold);
    UiParts::LocalizedLabel(UiParts::Fill(scene, "Label", wear), "STORE_UI_4", 52);
    wear->SetActive(false);
    // The presenter gets the object and not its Button component, so it can show and hide the
    // whole button.
    gifts->btnWear = wear;
    gifts->CollectedGiftsPanel = panel;
    panel->SetActive(false);
    return root;
}

// The picture's name is the presenter's constant, so the two sides agree on which child to change.
// At 150 in a 170 tile it leaves a border of 10 of the background.
GameObject* BuildGiftTile(engine::Scene& scene) {
    GameObject* root = UiParts::Box(scene, "GiftTile", nullptr, {0, 0}, {170, 170});
    UiParts::Drawing(root, "Sprites/botones/btnElementoFondo");
    // The gift's own picture until the presenter shows what it held.
    UiParts::Drawing(
        UiParts::Box(scene, CollectedGiftsPresenter::NAME_OF_IMG_GIFT, root, {0, 0}, {150, 150}),
        "Sprites/Regalos/regalo_1");
    return root;
}

}  // namespace content::prefabs
