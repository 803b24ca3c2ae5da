// Build index 3, "MergeGame": the cat-merge board. A camera canvas (so the
// board's objects have world positions the physics queries share with the
// pointer) holding, from the back: the board with its slots and the drag
// layer, the bottom bar (new cat with its refill, trash or upgrades, shop,
// album, menu), the HUD labels, the mystery box, then the panels and
// overlays. The cat, slot, gain label and the shop and album entries are
// prefabs under "Merge/".

#include <string>

#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/SceneTutorials.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/app/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "games/adrewards/AdInterstitalForGameplay.h"
#include "games/adrewards/GameAdManager.h"
#include "games/merge/AlbumManager.h"
#include "games/merge/CatShopManager.h"
#include "games/merge/DragAndDrop.h"
#include "games/merge/EditSceneManager.h"
#include "games/merge/EspaciosManager.h"
#include "games/merge/GameManager.h"
#include "games/merge/ItemsGato.h"
#include "games/merge/MergeBoard.h"
#include "games/merge/MergeCat.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/MisteryBox.h"
#include "games/merge/ProgressBarCargasSpawn.h"
#include "games/merge/RewardedAdsManager.h"
#include "games/merge/RutinaRellenoNuevoGato.h"
#include "games/merge/SpawnCatManager.h"
#include "games/merge/UpgradeManager.h"
#include "services/localisation/IdiomaController.h"
#include "services/widgets/PanelBackdrop.h"

namespace content::scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using Parts = content::prefabs::UiParts;
using Shell = SceneShell;

constexpr const char* kCatPrefab = "Merge/Pet";
constexpr const char* kSlotPrefab = "Merge/Espacio";
constexpr const char* kGainPrefab = "Merge/Ganancia";
constexpr const char* kShopEntryPrefab = "Merge/ShopEntry";
constexpr const char* kAlbumEntryPrefab = "Merge/AlbumEntry";
constexpr const char* kBoxTag = "MisteryBox";

const engine::Color kBackdrop{0.88f, 0.97f, 0.88f, 1};
const engine::Color kSlotColour{0.99f, 0.9f, 0.8f, 1};
const engine::Color kTrashColour{0.85f, 0.3f, 0.3f, 1};
const engine::Vector2 kCell{220, 250};

engine::ui::SpritePtr Sprite(const char* path) {
    return engine::render::SpriteLibrary::Load(path);
}

// A button calling `call` on `target` while it lasts.
template <class T, class Call>
engine::ui::Button* Action(engine::Scene& scene, const std::string& name, GameObject* parent,
                           engine::Vector2 at, engine::Vector2 size, engine::Color colour,
                           T* target, Call call) {
    GameObject* object = Parts::Box(scene, name, parent, at, size);
    auto* button = Parts::Button(object, colour);
    button->onClick.AddPersistentListener([ref = Ref<T>(target), call] {
        if (T* t = ref.get()) call(*t);
    });
    return button;
}

void Caption(engine::Scene& scene, GameObject* on, const std::string& key, int size = 40) {
    Parts::LocalizedLabel(Parts::Fill(scene, "Label", on), key, size);
}

void Plain(engine::Scene& scene, GameObject* on, const std::string& text, int size = 40) {
    Parts::Label(Parts::Fill(scene, "Label", on), text, size);
}

// A cat: its picture takes the pointer; the name carries its level.
GameObject* BuildCat(engine::Scene& scene) {
    GameObject* cat = Parts::Box(scene, "Pet_0", nullptr, {0, 0}, {170, 170});
    cat->tag = merge::kCatTag;
    Parts::Picture(cat, Parts::kLight, true);
    cat->AddComponent<MergeCat>();
    cat->AddComponent<DragAndDrop>();
    cat->AddComponent<ItemsGato>();
    cat->AddComponent<engine::physics::BoxCollider2D>();
    cat->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("Pet", {{"merge", "Merge", 0.3f}}));
    return cat;
}

// A slot: exactly three children of its own, the level label first among its texts.
GameObject* BuildSlot(engine::Scene& scene) {
    GameObject* slot = Parts::Box(scene, "Espacio", nullptr, {0, 0}, kCell);
    slot->tag = merge::kSlotTag;
    Parts::Picture(slot, kSlotColour);
    slot->AddComponent<engine::physics::BoxCollider2D>();
    Parts::Picture(Parts::Box(scene, "Cama", slot, {0, -70}, {190, 60}), {0.95f, 0.78f, 0.66f, 1});
    Parts::Picture(Parts::Box(scene, "Marco", slot, {0, 115}, {200, 12}), {0.9f, 0.7f, 0.55f, 1});
    // Drawn over the bed; still the first text of the slot.
    Parts::Label(Parts::Box(scene, "Nivel", slot, {-80, -100}, {60, 50}), "", 36);
    return slot;
}

GameObject* BuildGain(engine::Scene& scene) {
    GameObject* gain = Parts::Box(scene, "Ganancia", nullptr, {0, 95}, {200, 50});
    Parts::Label(gain, "", 32, {0.55f, 0.35f, 0.05f, 1})->raycastTarget = false;
    return gain;
}

// Shop entry: 0 picture, 1 name, 2 buy button (its child 0 the price).
GameObject* BuildShopEntry(engine::Scene& scene) {
    GameObject* entry = Parts::Box(scene, "ShopEntry", nullptr, {0, 0}, {280, 360});
    Parts::Picture(entry, Parts::kPanel);
    Parts::Picture(Parts::Box(scene, "Image", entry, {0, 70}, {170, 170}), Parts::kLight);
    Parts::Label(Parts::Box(scene, "Name", entry, {0, -40}, {260, 50}), "", 32);
    GameObject* buy = Parts::Box(scene, "Buy", entry, {0, -125}, {230, 80});
    Parts::Button(buy, Parts::kGold);
    Parts::Label(Parts::Fill(scene, "Price", buy), "", 34);
    buy->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("Buy", {{"isBuy", "Buy", 0.3f}}));
    return entry;
}

// Album entry: its name text first, then the picture with its locked overlay.
GameObject* BuildAlbumEntry(engine::Scene& scene) {
    GameObject* entry = Parts::Box(scene, "AlbumEntry", nullptr, {0, 0}, {105, 135});
    Parts::Picture(entry, Parts::kPanel, true);
    Parts::Label(Parts::Box(scene, "Name", entry, {0, -52}, {105, 30}), "", 18);
    GameObject* picture = Parts::Box(scene, "Cat Image", entry, {0, 14}, {92, 92});
    Parts::Picture(picture, Parts::kLight);
    Parts::Picture(Parts::Fill(scene, "Cat Image Mask", picture), {0.2f, 0.2f, 0.25f, 0.92f});
    return entry;
}

engine::ui::GridLayoutGroup* Grid(GameObject* on, engine::Vector2 cell, engine::Vector2 spacing,
                                  int columns) {
    auto* grid = on->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
    return grid;
}

// A menu panel: a window with a title and a close button.
GameObject* MenuPanel(engine::Scene& scene, GameObject* parent, const std::string& name,
                      const std::string& titleKey, MergeUIManager* hud,
                      void (MergeUIManager::*close)()) {
    GameObject* panel = Parts::Fill(scene, name, parent);
    GameObject* window = Parts::Box(scene, "Window", panel, {0, 0}, {980, 1500});
    Parts::Picture(window, Parts::kPanel, true);
    window->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers(name, {{"isClose", "Closing", 0.5f, true}}));
    Parts::LocalizedLabel(Parts::Box(scene, "Title", window, {0, 680}, {700, 90}), titleKey, 56);
    Plain(scene,
          Action(scene, "Close", window, {430, 680}, {100, 100}, Parts::kPink, hud,
                 [close](MergeUIManager& h) { (h.*close)(); })
              ->gameObject(),
          "X", 48);
    panel->SetActive(false);
    return panel;
}

// Takes a prefab that brings its own opener, moves the opener to `at` and names it.
GameObject* AdoptWithOpener(engine::Scene& scene, GameObject* root, GameObject* parent,
                            const char* opener, engine::Vector2 at, const std::string& key) {
    Shell::Adopt(root, parent);
    if (engine::Transform* button = root->transform()->Find(opener)) {
        engine::ui::RectTransform::Of(button->gameObject())->SetAnchoredPosition(at);
        Caption(scene, button->gameObject(), key, 26);
    }
    return root;
}

void BuildMergeGameScene(engine::Scene& scene) {
    prefabs::BuildAudioManager(scene);
    prefabs::BuildParticleEffects(scene);
    scene.CreateObject("IdiomaController")->AddComponent<IdiomaController>();
    prefabs::BuildCurrencyManager(scene);
    scene.CreateObject("AdManager")->AddComponent<GameAdManager>();
    scene.CreateObject("AdInterstitalForGameplay")
        ->AddComponent<AdInterstitalForGameplay>()
        ->myType = TypeInter::Merge;

    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>();

    GameObject* canvas = Shell::Canvas(scene, "Canvas");
    auto* canvasComponent = canvas->GetComponent<engine::ui::Canvas>();
    canvasComponent->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvasComponent->worldCamera = cameraObject->GetComponent<engine::Camera>();
    canvasComponent->planeDistance = 100;

    GameObject* content = Parts::Fill(scene, "MergeContent", canvas);
    Parts::Picture(content, kBackdrop);
    GameObject* hudObject = scene.CreateObject("UIManager", content);
    auto* hud = hudObject->AddComponent<MergeUIManager>();

    // The board: the drag layer holds the slots panel, so a dragged cat draws above every slot.
    GameObject* dragLayer = Parts::Fill(scene, "Tablero", content);
    GameObject* slotsPanel = Parts::Box(scene, "PanelEspacios", dragLayer, {0, 120}, {960, 1060});
    Grid(slotsPanel, kCell, {20, 20}, 4);
    GameObject* spawnPoint = Parts::Box(scene, "NuevosGatos", dragLayer, {0, -640}, {10, 10});
    auto* game = scene.CreateObject("GameManager", spawnPoint)->AddComponent<GameManager>();
    game->gatoPrefab = kCatPrefab;

    auto* slots = scene.CreateObject("EspaciosManager", content)->AddComponent<EspaciosManager>();
    slots->panelEspacios = slotsPanel;
    slots->espacioPrefab = kSlotPrefab;
    scene.CreateObject("EditSceneManager", content)
        ->AddComponent<EditSceneManager>()
        ->espacioManager = slots;

    // HUD labels: the coin labels keep the balances in step with grants and charges.
    GameObject* catCoins =
        Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::CatCurrency), content, {-300, 880});
    GameObject* stars = Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::PremiumCurrency),
                                     content, {300, 880});
    hud->goldenCatCoinText = catCoins->GetComponentInChildren<engine::ui::Text>(true);
    hud->diamondCatCoinText = stars->GetComponentInChildren<engine::ui::Text>(true);
    hud->CoinsPerSecondText = Parts::Label(
        Parts::Box(scene, "CoinsPerSecond", content, {0, 770}, {600, 70}), "0.00/s", 44);

    // The bottom bar.
    GameObject* bar = Parts::Box(scene, "BarraInferior", content, {0, -640}, {1080, 220});
    auto* spawner = scene.CreateObject("SpawnCatManager", content)->AddComponent<SpawnCatManager>();
    spawner->BaseGato = kCatPrefab;
    spawner->gananciaPrefab = kGainPrefab;
    auto* newCat = Action(scene, "NewCatButton", bar, {0, 0}, {240, 200}, Parts::kGold, spawner,
                          [](SpawnCatManager& s) { s.PedirSpawnNewCat(); });
    newCat->gameObject()->AddComponent<engine::Animator>()->SetController(Parts::Triggers(
        "NewCat", {{"isWaiting", "Waiting", 0.6f, true}, {"isGetNewCat", "GetNewCat", 0.3f}}));
    hud->AdNewCatButton = newCat->GetComponent<engine::Animator>();
    GameObject* refillBar = Parts::Box(scene, "Relleno", newCat->gameObject(), {0, -70}, {200, 30});
    auto* refill = newCat->gameObject()->AddComponent<RutinaRellenoNuevoGato>();
    refill->mascara = Parts::Bar(scene, refillBar);
    refill->mascara->SetFillAmount(0);
    spawner->rutinaRellenoNuevoGato = refill;
    // A thin looping bar over the button, counting the refill's seconds round and round.
    GameObject* loop = Parts::Box(scene, "CargasSpawn", newCat->gameObject(), {0, 92}, {200, 10});
    auto* charges = loop->AddComponent<ProgressBarCargasSpawn>();
    charges->_mascara = Parts::Bar(scene, loop);
    charges->_valorMaximo = SpawnCatManager::kRefillSeconds;
    charges->IniciarConteoCargas = true;
    Parts::Picture(Parts::Box(scene, "Gato", newCat->gameObject(), {0, 20}, {120, 120}),
                   Parts::kLight)
        ->sprite = Sprite("Sprites/Pet/Pet_0");

    GameObject* trash = Parts::Box(scene, "BorrarButton", bar, {-360, 0}, {200, 200});
    trash->tag = merge::kTrashTag;
    Parts::Picture(trash, kTrashColour);
    trash->AddComponent<engine::physics::BoxCollider2D>();
    Plain(scene, trash, "X", 80);
    trash->SetActive(false);
    hud->borrarButton = trash;

    auto* upgrades = scene.CreateObject("UpgradeManager", content)->AddComponent<UpgradeManager>();
    auto* upgradeButton = Action(scene, "UpgradeButton", bar, {-360, 0}, {200, 200}, Parts::kPink,
                                 hud, [](MergeUIManager& h) { h.AbrirUpgradeContent(); });
    Caption(scene, upgradeButton->gameObject(), "MERGE_GAME_UI_4", 30);
    hud->upgradeButton = upgradeButton->gameObject();

    auto* shopButton = Action(scene, "CatShopButton", bar, {250, 50}, {190, 100}, Parts::kGold, hud,
                              [](MergeUIManager& h) { h.AbrirCatShopContent(); });
    Caption(scene, shopButton->gameObject(), "MERGE_GAME_UI_3", 30);
    GameObject* shopAlert =
        Parts::Box(scene, "Alert", shopButton->gameObject(), {80, 40}, {36, 36});
    Parts::Picture(shopAlert, {0.9f, 0.15f, 0.2f, 1});
    shopAlert->SetActive(false);
    hud->AlertShopImage = shopAlert;
    auto* albumButton = Action(scene, "AlbumButton", bar, {250, -60}, {190, 100}, Parts::kGold, hud,
                               [](MergeUIManager& h) { h.AbrirCatAlbumContent(); });
    Caption(scene, albumButton->gameObject(), "MERGE_GAME_UI_2", 30);
    auto* menuButton = Action(scene, "MenuButton", bar, {450, 0}, {150, 150}, Parts::kTrack, hud,
                              [](MergeUIManager& h) { h.AbrirCerrarExtraMenuPanel(); });
    Plain(scene, menuButton->gameObject(), "...", 56);

    auto* offers =
        scene.CreateObject("RewardedAdsManager", content)->AddComponent<RewardedAdsManager>();
    offers->espaciosMng = slots;
    offers->casaSprite = Sprite("Sprites/UI/Panel");
    offers->coinsSprite = Sprite("Sprites/Monedas/monedaGato");
    offers->diamondSprite = Sprite("Sprites/Monedas/estrella");
    auto* addSlot =
        Action(scene, "AgregarEspacioButton", content, {-360, -855}, {150, 150}, Parts::kTrack,
               offers, [](RewardedAdsManager& r) { r.AgregarCasaExtraPorAd(); });
    Plain(scene, addSlot->gameObject(), "+", 56);
    slots->AgregarEspacioButton = addSlot->gameObject();

    // A row under the bar: the extra slot, then the progression panels, which bring their own
    // openers.
    auto panelOf = [](GameObject* root) { return root->transform()->Find("Panel")->gameObject(); };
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
    box->tag = kBoxTag;
    Parts::Picture(box, Parts::kLight, true)->sprite = Sprite("Sprites/Regalos/regalo_0");
    box->AddComponent<engine::physics::BoxCollider2D>();
    auto* boxBody = box->AddComponent<engine::physics::Rigidbody2D>();
    boxBody->SetBodyType(engine::physics::RigidbodyType2D::Kinematic);
    box->AddComponent<MisteryBox>();
    offers->misteryButton = box;

    // Panels, above the board.
    GameObject* panels = Parts::Fill(scene, "Paneles", canvas);
    GameObject* backdrop = Parts::Fill(scene, "BackgroundPanel", panels);
    Parts::Picture(backdrop, Parts::kShade, true);
    auto* shade = backdrop->AddComponent<PanelBackdrop>();
    backdrop->SetActive(false);
    hud->backgroundPanel = backdrop;

    auto* shop = scene.CreateObject("CatShopManager", content)->AddComponent<CatShopManager>();
    hud->catShopContent = MenuPanel(scene, panels, "CatShopContent", "MERGE_GAME_UI_3", hud,
                                    &MergeUIManager::CerrarCatShopContent);
    GameObject* shopGrid =
        Parts::Box(scene, "Grid", hud->catShopContent->transform()->Find("Window")->gameObject(),
                   {0, -60}, {920, 1300});
    Grid(shopGrid, {280, 360}, {20, 20}, 3);
    shop->shopGrid = shopGrid;
    shop->shopEntryPrefab = kShopEntryPrefab;

    auto* album = scene.CreateObject("AlbumManager", content)->AddComponent<AlbumManager>();
    hud->catAlbumContent = MenuPanel(scene, panels, "CatAlbumContent", "MERGE_GAME_UI_2", hud,
                                     &MergeUIManager::CerrarCatAlbumContent);
    GameObject* albumGrid =
        Parts::Box(scene, "Grid", hud->catAlbumContent->transform()->Find("Window")->gameObject(),
                   {0, -60}, {920, 1300});
    Grid(albumGrid, {105, 135}, {8, 10}, 8);  // all 50 levels at a glance
    album->albumPanel = albumGrid;
    album->albumEntryPrefab = kAlbumEntryPrefab;
    GameObject* info = Parts::Fill(scene, "InfoCatPanel", panels);
    Parts::Picture(info, Parts::kShade, true);
    GameObject* infoWindow = Parts::Box(scene, "Window", info, {0, 0}, {700, 800});
    Parts::Picture(infoWindow, Parts::kPanel, true);
    infoWindow->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("InfoCat", {{"isClose", "Closing", 0.5f, true}}));
    album->InfoCatImage = Parts::Box(scene, "InfoCatImage", infoWindow, {0, 60}, {300, 300});
    album->catNameText =
        Parts::Label(Parts::Box(scene, "Name", infoWindow, {0, -200}, {600, 80}), "", 48);
    Plain(scene,
          Action(scene, "Close", infoWindow, {300, 350}, {90, 90}, Parts::kPink, album,
                 [](AlbumManager& a) { a.CerrarInfoCatPanel(); })
              ->gameObject(),
          "X", 44);
    info->SetActive(false);
    album->InfoCatPanel = info;

    hud->UpgradeContent = MenuPanel(scene, panels, "UpgradeContent", "MERGE_GAME_UPGRADE_CONTEXT_3",
                                    hud, &MergeUIManager::CerrarUpgradeContent);
    GameObject* upgradeWindow = hud->UpgradeContent->transform()->Find("Window")->gameObject();
    for (int i = 0; i < 3; ++i) {
        GameObject* row = Parts::Box(scene, "Upgrade" + std::to_string(i), upgradeWindow,
                                     {0, 400.0f - i * 300}, {900, 260});
        upgrades->iconos[static_cast<size_t>(i)] = Parts::Picture(
            Parts::Box(scene, "Icon", row, {-360, 0}, {150, 150}), UpgradeManager::kLocked);
        upgrades->descripcionTexts[static_cast<size_t>(i)] =
            Parts::Label(Parts::Box(scene, "Description", row, {80, 50}, {680, 90}), "", 34);
        GameObject* track = Parts::Box(scene, "Bar", row, {80, -40}, {680, 40});
        upgrades->barras[static_cast<size_t>(i)] = Parts::Bar(scene, track);
        upgrades->progresoTexts[static_cast<size_t>(i)] =
            Parts::Label(Parts::Box(scene, "Progress", row, {80, -95}, {300, 50}), "", 32);
    }
    upgrades->tituloText = upgradeWindow->transform()
                               ->Find("Title")
                               ->gameObject()
                               ->GetComponentInChildren<engine::ui::Text>(true);
    auto* improve = Action(scene, "UpgradeNow", upgradeWindow, {0, -560}, {360, 120}, Parts::kGold,
                           upgrades, [](UpgradeManager&) {});
    Caption(scene, improve->gameObject(), "MERGE_GAME_UI_4", 40);
    upgrades->upgradeButton = improve;

    hud->SettingsContent = Shell::Adopt(prefabs::BuildSettingsPanel(scene), panels);
    hud->SettingsContent->SetActive(false);
    hud->screenshotContent = MenuPanel(scene, panels, "ScreenshotContent", "MERGE_GAME_UI_7", hud,
                                       &MergeUIManager::CerrarScreeshotContent);
    for (GameObject* panel :
         {hud->dailyTasksContent.get(), hud->achivementsContent.get(), hud->DailyLogContent.get(),
          hud->catShopContent.get(), hud->catAlbumContent.get(), hud->UpgradeContent.get(),
          hud->SettingsContent.get(), hud->screenshotContent.get()})
        shade->Cover(panel);

    // The drop-down menu belongs to the board: every modal panel draws over it.
    GameObject* extra = Parts::Box(scene, "ExtraMenuPanel", content, {400, -380}, {260, 260});
    Parts::Picture(extra, Parts::kPanel, true);
    extra->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("ExtraMenu", {{"isClose", "Closing", 0.2f, true}}));
    Caption(scene,
            Action(scene, "Settings", extra, {0, 60}, {230, 100}, Parts::kTrack, hud,
                   [](MergeUIManager& h) { h.AbrirSettingsContent(); })
                ->gameObject(),
            "MERGE_GAME_UI_6", 30);
    Caption(scene,
            Action(scene, "Photo", extra, {0, -60}, {230, 100}, Parts::kTrack, hud,
                   [](MergeUIManager& h) { h.AbrirScreeshotContent(); })
                ->gameObject(),
            "MERGE_GAME_UI_7", 30);
    extra->SetActive(false);
    hud->extraMenuPanel = extra;

    // The reward panel for a new highest level.
    GameObject* reward = Parts::Fill(scene, "RecompenzasPanel", panels);
    Parts::Picture(reward, Parts::kShade, true);
    GameObject* rewardWindow = Parts::Box(scene, "Window", reward, {0, 0}, {800, 900});
    Parts::Picture(rewardWindow, Parts::kPanel, true);
    rewardWindow->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("Reward", {{"isClose", "Closing", 0.5f, true}}));
    hud->ImgPrize = Parts::Picture(Parts::Box(scene, "ImgPrize", rewardWindow, {0, 80}, {380, 380}),
                                   Parts::kLight);
    hud->ImgBall = Parts::Picture(Parts::Box(scene, "ImgBall", rewardWindow, {0, 80}, {200, 200}),
                                  Parts::kGold);
    hud->recompenzasText =
        Parts::Label(Parts::Box(scene, "Text", rewardWindow, {0, 340}, {740, 100}), "", 52);
    GameObject* claim = Parts::Box(scene, "BtnClaim", rewardWindow, {0, -330}, {360, 130});
    hud->BtnClaim = Parts::Button(claim, Parts::kGold);
    Caption(scene, claim, "MERGE_GAME_UI_8", 44);
    reward->SetActive(false);
    hud->recompenzasPanel = reward;

    // The offer panel of the rewarded videos.
    GameObject* offer = Parts::Fill(scene, "PorAdPanel", panels);
    Parts::Picture(offer, Parts::kShade, true);
    GameObject* offerWindow = Parts::Box(scene, "Window", offer, {0, 0}, {860, 1000});
    Parts::Picture(offerWindow, Parts::kPanel, true);
    offerWindow->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("Offer", {{"isClose", "Closing", 0.5f, true}}));
    offers->tituloPorAdText =
        Parts::Label(Parts::Box(scene, "Title", offerWindow, {0, 400}, {780, 100}), "", 52);
    offers->regaloPorAdImg = Parts::Picture(
        Parts::Box(scene, "Picture", offerWindow, {0, 170}, {260, 260}), Parts::kLight);
    offers->textoPorAdText =
        Parts::Label(Parts::Box(scene, "Body", offerWindow, {0, -60}, {780, 160}), "", 38);
    offers->cantidadPorAdText =
        Parts::Label(Parts::Box(scene, "Amount", offerWindow, {0, -190}, {500, 80}), "", 52);
    GameObject* watch = Parts::Box(scene, "PremioButton", offerWindow, {0, -360}, {380, 130});
    offers->premioPorAdButton = Parts::Button(watch, Parts::kGold);
    offers->premioPorAdButtonText = Parts::Label(Parts::Fill(scene, "Label", watch), "", 48);
    Plain(scene,
          Action(scene, "Close", offerWindow, {380, 450}, {90, 90}, Parts::kPink, hud,
                 [](MergeUIManager& h) { h.CerrarPanelPorAD(); })
              ->gameObject(),
          "X", 44);
    offer->SetActive(false);
    hud->porAdPanel = offer;

    // The coins popup.
    GameObject* coinsPopup = Parts::Box(scene, "MonedasPanel", panels, {0, 500}, {420, 120});
    Parts::Picture(coinsPopup, Parts::kPanel);
    Parts::Picture(Parts::Box(scene, "moneda", coinsPopup, {-140, 0}, {90, 90}), Parts::kLight);
    Parts::Label(Parts::Box(scene, "Amount", coinsPopup, {50, 0}, {280, 90}), "", 52);
    coinsPopup->SetActive(false);
    hud->MonedasPanel = coinsPopup;
    hud->monedasSprite = {Sprite("Sprites/Monedas/monedaGato"), Sprite("Sprites/Monedas/estrella")};

    Shell::Adopt(prefabs::BuildWarningPanel(scene), canvas);
    Shell::Adopt(prefabs::BuildAdLoadingPanel(scene), canvas);
    GameObject* loadingPanel = Shell::LoadingPanel(scene, canvas);
    Shell::EventSystem(scene);

    auto* switcher = Shell::Switcher(scene, loadingPanel, SceneGameManager::SceneName::Merge);
    (void)switcher;
    Caption(scene,
            Action(scene, "BackButton", content, {-330, 770}, {260, 90}, Parts::kTrack, hud,
                   [](MergeUIManager& h) { h.CambiarEscena(); })
                ->gameObject(),
            "MERGE_GAME_UI_15", 34);
    AddMergeTutorial(scene);
}

}  // namespace

void RegisterMergeGameScene() {
    engine::SceneManager::Register(kMergeGameScene, "MergeGame", BuildMergeGameScene);
    engine::Prefabs::Register(kCatPrefab, BuildCat);
    engine::Prefabs::Register(kSlotPrefab, BuildSlot);
    engine::Prefabs::Register(kGainPrefab, BuildGain);
    engine::Prefabs::Register(kShopEntryPrefab, BuildShopEntry);
    engine::Prefabs::Register(kAlbumEntryPrefab, BuildAlbumEntry);
}

}  // namespace content::scenes
