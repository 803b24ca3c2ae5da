// Build index 2, "Gameplay_Loop": the bubble mini-game. One camera canvas
// holds everything, so the play area's walls and bubbles have world
// positions for the physics: the world's background, the game panel (timer,
// gift bar, target, play area, mascot), the menu, the rest countdown, the
// world chooser, the reward panel with its gift box and chest, the wardrobe,
// and the shared panels (level, collected gifts, toast, ad overlay, loading).

#include <string>
#include <vector>

#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "content/scenes/DressUpStore.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/SceneTutorials.h"
#include "content/scenes/Scenes.h"
#include "dressup/editor/ControlJuegoItems.h"
#include "dressup/shops/UIManagerStore.h"
#include "dressup/wardrobe/ItemDisplayController.h"
#include "dressup/wardrobe/VestrelPresenter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/adrewards/AdInterstitalForGameplay.h"
#include "games/adrewards/GameAdManager.h"
#include "games/bubbles/BounceArea.h"
#include "games/bubbles/Burbuja.h"
#include "games/bubbles/BurbujasController.h"
#include "games/bubbles/GameplayManager.h"
#include "games/bubbles/ObjetivoJuego.h"
#include "games/bubbles/ProgressBarRecompenza.h"
#include "games/bubbles/ProgressBarTiempoDeJuego.h"
#include "games/bubbles/SegundosJuego.h"
#include "games/bubbles/SpawnerBurbujas.h"
#include "games/gifts/GiftManager.h"
#include "games/gifts/UIManagerMinijuego.h"
#include "games/worlds/AwakeManager.h"
#include "games/worlds/FondoGameplayController.h"
#include "games/worlds/ProgressBarRewardsDesbloqueados.h"
#include "games/worlds/SeleccionMundoManager.h"
#include "games/worlds/TofflinAnimController.h"
#include "games/worlds/TofflinController.h"
#include "services/currency/PriceCurrencyManager.h"
#include "services/localisation/IdiomaController.h"
#include "services/progression/CollectedGiftsPresenter.h"
#include "services/progression/GiftBoxConfettiController.h"
#include "services/progression/TouchingGiftCoin.h"

namespace content::scenes {

namespace {

using content::prefabs::UiParts;
using engine::GameObject;
using engine::Vector2;
using Shell = SceneShell;

// The worlds in the order of the world list; each has five bubble kinds.
const std::vector<std::string> kWorlds = {"cutePastel", "flower", "strawberry", "teddyBear",
                                          "asiatic"};
constexpr int kKindsPerWorld = 5;
constexpr const char* kCoinBubble = "Burbujas/Coin";
constexpr const char* kDiamondBubble = "Burbujas/Diamond";
constexpr float kBubbleSize = 150;
constexpr float kGameSeconds = 30;
constexpr int kTapsPerGift = 10;
constexpr int kMostGifts = 3;
constexpr int kRestPriceInStars = 10;
constexpr int kWardrobeSlots = 5;
// The play area, in canvas units from the screen's centre.
const Vector2 kAreaCentre{0, -90};
const Vector2 kAreaSize{1000, 1080};

std::string KindPrefab(const std::string& world, int kind) {
    return "Burbujas/" + world + "_" + std::to_string(kind);
}
std::string MascotPrefab(int world) {
    return "Tofflin/Tofflin_" + std::to_string(world);
}

engine::ui::SpritePtr Sprite(const std::string& path) {
    return engine::render::SpriteLibrary::Load(path);
}

// A bubble: its shell, the kind's picture as its first child, the pop and
// wrong-tap animations, and a round drifting body.
GameObject* BuildBubble(engine::Scene& scene, const std::string& name,
                        const engine::ui::SpritePtr& kind, const std::string& tag) {
    GameObject* root = UiParts::Box(scene, name, nullptr, {0, 0}, {kBubbleSize, kBubbleSize});
    root->tag = tag;
    GameObject* icon =
        UiParts::Box(scene, "Tipo", root, {0, 0}, {kBubbleSize * 0.62f, kBubbleSize * 0.62f});
    UiParts::Picture(icon, UiParts::kLight)->sprite = kind;
    GameObject* shell = UiParts::Fill(scene, "Burbuja", root);
    UiParts::Picture(shell, {1, 1, 1, 0.85f})->sprite = Sprite("Sprites/Burbujas/burbuja");
    root->AddComponent<engine::Animator>()->SetController(UiParts::Triggers(
        "Burbuja", {{"reventar", "Reventar", 0.2f, true}, {"erronea", "Erronea", 0.3f}}));
    root->AddComponent<engine::physics::CircleCollider2D>()->radius = kBubbleSize / 2;
    auto* body = root->AddComponent<engine::physics::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetBounciness(1);
    body->SetFriction(0);
    body->SetFreezeRotation(true);
    body->SetMass(0.4f);  // a push of up to 5 gives a slow drift, a quarter unit a second
    root->AddComponent<Burbuja>();
    return root;
}

// A mascot variant: its picture and the sleeping and happy states.
GameObject* BuildMascot(engine::Scene& scene, int world) {
    GameObject* root =
        UiParts::Box(scene, "Tofflin_" + std::to_string(world), nullptr, {0, 0}, {220, 220});
    UiParts::Picture(root, UiParts::kLight)->sprite = Sprite("Sprites/Mascota/idle");
    auto controller = std::make_shared<engine::AnimatorController>("Tofflin");
    controller->AddState("TofflinIddle", 1, true);
    controller->AddState("TofflinSleeping", 1, true);
    controller->AddState("TofflinHappy", 0.6f);
    controller->AddBool("isSleeping");
    controller->AddTrigger("IsHappy");
    controller->AddTransition("TofflinIddle", "TofflinSleeping").When("isSleeping");
    controller->AddTransition("TofflinHappy", "TofflinSleeping").When("isSleeping");
    controller->AddTransition("TofflinSleeping", "TofflinIddle")
        .AddCondition(engine::AnimatorConditionMode::IfNot, 0, "isSleeping");
    controller->AddTransition("TofflinIddle", "TofflinHappy").When("IsHappy");
    controller->AddTransition("TofflinHappy", "TofflinIddle").ExitTime(1);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(controller);
    return root;
}

engine::ui::Text* Label(engine::Scene& scene, const std::string& name, GameObject* parent,
                        Vector2 position, Vector2 size, const std::string& text, int fontSize,
                        engine::Color colour = UiParts::kInk) {
    return UiParts::Label(UiParts::Box(scene, name, parent, position, size), text, fontSize,
                          colour);
}

engine::ui::Image* Picture(engine::Scene& scene, const std::string& name, GameObject* parent,
                           Vector2 position, Vector2 size, engine::Color colour,
                           const std::string& sprite = {}) {
    auto* image = UiParts::Picture(UiParts::Box(scene, name, parent, position, size), colour);
    if (!sprite.empty()) image->sprite = Sprite(sprite);
    return image;
}

// A button whose click is wired by the scene.
engine::ui::Button* Control(engine::Scene& scene, const std::string& name, GameObject* parent,
                            Vector2 position, Vector2 size, const std::string& label,
                            std::function<void()> onClick, engine::Color colour = UiParts::kGold) {
    GameObject* object = UiParts::Box(scene, name, parent, position, size);
    auto* button = UiParts::Button(object, colour);
    if (!label.empty()) UiParts::Label(UiParts::Fill(scene, "Label", object), label, 44);
    button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

// A call on a component of the scene, safe once the component is gone.
template <class T, class F>
std::function<void()> On(T* target, F call) {
    return [ref = engine::Ref<T>(target), call] {
        if (T* t = ref.get()) call(*t);
    };
}

struct Game {
    GameplayManager* manager = nullptr;
    UIManagerMinijuego* ui = nullptr;
    AwakeManager* awake = nullptr;
    SeleccionMundoManager* chooser = nullptr;
    games::GiftManager* gifts = nullptr;
    ItemDisplayController* display = nullptr;
    ProgressBarRecompenza* giftBar = nullptr;
};

void BuildBackground(engine::Scene& scene, GameObject* canvas) {
    GameObject* root = UiParts::Fill(scene, "Fondo", canvas);
    auto* fondo = root->AddComponent<FondoGameplayController>();
    for (const char* layer : {"FondoActual", "FondoAnterior", "FondoFrente"}) {
        auto* image = UiParts::Picture(UiParts::Fill(scene, layer, root), UiParts::kLight);
        fondo->_imgsMundoFondo.emplace_back(image);
    }
    fondo->_imgsMundoFondo[2]->color = {1, 1, 1, 0.35f};
    GameObject* lock = UiParts::Fill(scene, "MascaraBloqueo", root);
    fondo->_imgFondoBloqueo = UiParts::Picture(lock, {0.2f, 0.15f, 0.3f, 0.6f});
    lock->SetActive(false);
    fondo->_MascaraBloqueo = lock;
}

// Timer, gift bar, target, the play area with its walls and spawner, the mascot.
void BuildGamePanel(engine::Scene& scene, GameObject* canvas, Game& game) {
    UIManagerMinijuego* ui = game.ui;
    GameObject* panel = UiParts::Fill(scene, "PanelGameplay", canvas);
    ui->_panelGameplay = panel;

    GameObject* timerObject = UiParts::Box(scene, "ProgressBarJuego", panel, {-60, 740}, {700, 44});
    auto* timer = timerObject->AddComponent<ProgressBarTiempoDeJuego>();
    timer->_mascara = UiParts::Bar(scene, timerObject);
    timer->_valorMaximo = kGameSeconds;
    timer->tipoTiempoDeJuego = ProgressBarTiempoDeJuego::TipoTiempoDeJuego::Regresivo;
    auto* seconds = Label(scene, "SegundosJuego", timerObject, {420, 0}, {120, 80}, "", 52);
    auto* secondsLabel = seconds->gameObject()->AddComponent<SegundosJuego>();
    secondsLabel->_progressBarTiempoDeJuego = timer;
    timerObject->SetActive(false);
    ui->_ProgressBarJuego = timerObject;

    GameObject* barObject =
        UiParts::Box(scene, "ProgressBarRecompenzas", panel, {-60, 670}, {700, 44});
    auto* bar = barObject->AddComponent<ProgressBarRecompenza>();
    bar->_mascara = UiParts::Picture(barObject, UiParts::kTrack);
    bar->_relleno = UiParts::Bar(scene, barObject);
    bar->_cantidadRecompenzas =
        Label(scene, "CantidadRecompenzas", barObject, {420, 0}, {120, 80}, "0", 52);
    bar->_valorMaximo = kTapsPerGift;
    bar->_cantidadRecompenzasMaximas = kMostGifts;
    barObject->SetActive(false);
    ui->_ProgressBarRecompenzas = barObject;
    game.giftBar = bar;

    GameObject* target = UiParts::Box(scene, "Objetivo", panel, {-300, 540}, {170, 170});
    UiParts::Picture(target, UiParts::kPanel);
    GameObject* targetImage = UiParts::Box(scene, "ImagenObjetivo", target, {0, 0}, {120, 120});
    UiParts::Picture(targetImage, UiParts::kLight);
    target->AddComponent<ObjetivoJuego>()->_objetivo = targetImage;
    target->SetActive(false);
    ui->_ObjetivoImg = target;
    game.manager->_objetivo = target;

    // The play area's layout: four rects where the walls go.
    GameObject* area = UiParts::Box(scene, BounceArea::kNombreArea, panel, kAreaCentre, kAreaSize);
    UiParts::Picture(area, {1, 1, 1, 0.18f});
    const float halfW = kAreaSize.x / 2, halfH = kAreaSize.y / 2;
    struct Wall {
        const char* name;
        Vector2 at, size;
    };
    const Wall walls[] = {{"LimiteArriba", {0, halfH + 20}, {kAreaSize.x + 80, 40}},
                          {"LimiteAbajo", {0, -halfH - 20}, {kAreaSize.x + 80, 40}},
                          {"LimiteIzquierda", {-halfW - 20, 0}, {40, kAreaSize.y + 80}},
                          {"LimiteDerecha", {halfW + 20, 0}, {40, kAreaSize.y + 80}}};
    auto* bounce = scene.CreateObject("BounceArea", panel)->AddComponent<BounceArea>();
    bounce->_areaJuego = area;
    engine::Ref<GameObject>* wallRefs[] = {&bounce->_limiteArriba, &bounce->_limiteAbajo,
                                           &bounce->_limiteIzquierda, &bounce->_limiteDerecha};
    for (int i = 0; i < 4; ++i) {
        UiParts::Box(scene, walls[i].name, area, walls[i].at, walls[i].size);
        // The wall itself lives outside the layout and is moved onto it.
        GameObject* wall = UiParts::Box(scene, walls[i].name, canvas, {0, 0}, walls[i].size);
        wall->AddComponent<engine::physics::BoxCollider2D>();
        *wallRefs[i] = wall;
    }

    GameObject* spawnerObject = UiParts::Box(scene, "Spawner", canvas, kAreaCentre, {10, 10});
    auto* spawner = spawnerObject->AddComponent<SpawnerBurbujas>();
    // The spawn rectangle's markers sit beside the spawner: everything below
    // it is a bubble, cleared with each cycle.
    const float insetW = halfW - kBubbleSize / 2 - 10, insetH = halfH - kBubbleSize / 2 - 10;
    auto marker = [&](const char* name, Vector2 offset) {
        return UiParts::Box(scene, name, panel,
                            {kAreaCentre.x + offset.x, kAreaCentre.y + offset.y}, {1, 1});
    };
    spawner->_limiteArriba = marker("SpawnArriba", {0, insetH});
    spawner->_limiteAbajo = marker("SpawnAbajo", {0, -insetH});
    spawner->_limiteIzquierda = marker("SpawnIzquierda", {-insetW, 0});
    spawner->_limiteDerecha = marker("SpawnDerecha", {insetW, 0});
    auto* kinds = scene.CreateObject("BurbujasController")->AddComponent<BurbujasController>();
    for (const std::string& world : kWorlds)
        for (int k = 0; k < kKindsPerWorld; ++k) kinds->_burbujas.push_back(KindPrefab(world, k));
    kinds->_burbujasSpawnCurrencyPool = {kCoinBubble, kDiamondBubble};
    spawner->burbujasController = kinds;
    spawnerObject->SetActive(false);
    bounce->_spawner = spawnerObject;
    ui->_spawnerObject = spawnerObject;
    game.manager->_spawner = spawner;
    game.manager->_progressBarTiempoDeJuego = timer;
    game.manager->_progressBarRecompenza = bar;

    GameObject* prompt = UiParts::Box(scene, "TapToStart", panel, kAreaCentre, {800, 160});
    UiParts::LocalizedLabel(prompt, "GAMEPLAY_UI_0", 80, UiParts::kInk);
    prompt->SetActive(false);
    ui->_tapToStartText = prompt;

    // The gift flash when the bar fills.
    GameObject* flash = UiParts::Box(scene, "AnimRegalo", panel, {300, 540}, {160, 160});
    UiParts::Picture(flash, UiParts::kLight)->sprite = Sprite("Sprites/Regalos/regalo_0");
    flash->AddComponent<engine::AudioSource>()->playOnAwake = false;
    flash->SetActive(false);
    ui->_imgRegalo = flash;
    GameObject* flashText = UiParts::Box(scene, "TxtRegalo", panel, {300, 420}, {360, 80});
    UiParts::LocalizedLabel(flashText, "GAMEPLAY_UI_8", 48, UiParts::kInk);
    flashText->SetActive(false);
    ui->_txtRegalo = flashText;

    GameObject* mascot = UiParts::Box(scene, "Tofflin", panel, {380, 560}, {220, 220});
    auto* mood = mascot->AddComponent<TofflinAnimController>();
    mood->subjectToObserve = game.awake;
    mood->subjectToObserveToPutHappy = bar;
    auto* variants = mascot->AddComponent<TofflinController>();
    for (size_t w = 0; w < kWorlds.size(); ++w)
        variants->tofflinsRef.push_back(MascotPrefab(static_cast<int>(w)));
}

void BuildMenu(engine::Scene& scene, GameObject* canvas, Game& game,
               VESTREL::VestrelPresenter* wardrobe, GameObject* wardrobePanel,
               SceneGameManager* switcher) {
    GameObject* menu = UiParts::Box(scene, "PanelMenuMinijuego", canvas, {0, -850}, {1080, 180});
    game.ui->_panelMenuMinijuego = menu;
    auto* worlds = Control(scene, "BtnMundos", menu, {-390, 0}, {260, 130}, "",
                           On(game.ui, [](auto& ui) { ui.AbrirPanelSeleccionarMundo(); }));
    UiParts::LocalizedLabel(UiParts::Fill(scene, "Texto", worlds->gameObject()), "GAMEPLAY_UI_4",
                            44);
    auto* wardrobeButton = Control(scene, "BtnVestrel", menu, {-120, 0}, {240, 130}, "",
                                   [w = engine::Ref<VESTREL::VestrelPresenter>(wardrobe),
                                    panel = engine::Ref<GameObject>(wardrobePanel)] {
                                       if (panel) panel->SetActive(true);
                                       if (w) w->ShowItems();
                                   });
    wardrobe->VestrelBtnText =
        UiParts::Label(UiParts::Fill(scene, "Contador", wardrobeButton->gameObject()), "", 44);
    // The balloon game is reached from here.
    auto* balloons = Control(scene, "BtnGlobos", menu, {130, 0}, {220, 130}, "",
                             On(switcher, [](auto& s) { s.LoadNextScene(kBalloonScene); }));
    Picture(scene, "Globo", balloons->gameObject(), {0, 0}, {80, 100}, UiParts::kLight,
            "Sprites/Globos/globo_0");
    Control(scene, "BtnDressUp", menu, {390, 0}, {240, 130}, "<",
            On(switcher, [](auto& s) { s.AbrirEscenaDressup(); }));
}

void BuildCountdown(engine::Scene& scene, GameObject* canvas, Game& game) {
    GameObject* panel = UiParts::Box(scene, "PanelAwakeCountdown", canvas, kAreaCentre, {820, 520});
    UiParts::Picture(panel, UiParts::kPanel);
    GameObject* barObject = UiParts::Box(scene, "ProgressBarCountDown", panel, {0, 120}, {640, 50});
    game.ui->_ProgressBarCountDown = UiParts::Bar(scene, barObject);
    game.ui->_ProgressBarCountDownText =
        Label(scene, "ProgressBarCountDownText", panel, {0, 20}, {400, 100}, "01:00", 72);
    // Both ways of ending the rest open its offer: the time left, a video or the star price.
    Control(scene, "BtnVideo", panel, {-200, -150}, {340, 130}, "\u25B6",
            On(game.awake, [](auto& a) { a.AbrirPanelReinicarPorAd(); }));
    Control(scene, "BtnEstrellas", panel, {200, -150}, {340, 130},
            std::to_string(kRestPriceInStars),
            On(game.awake, [](auto& a) { a.AbrirPanelReinicarPorAd(); }));
    Picture(scene, "Estrella", panel, {110, -150}, {60, 60}, UiParts::kLight,
            "Sprites/Monedas/estrella");
    game.ui->_PanelAwakeCountdown = panel;
}

void BuildChooser(engine::Scene& scene, GameObject* canvas, Game& game) {
    GameObject* panel = UiParts::Fill(scene, "PanelSeleccionMundo", canvas);
    UiParts::Picture(panel, {1, 1, 1, 0.92f}, true);
    const Vector2 imageAt[] = {{0, 260}, {0, 260}, {0, 620}, {0, 260}};
    const Vector2 imageSize[] = {{900, 900}, {700, 700}, {700, 160}, {400, 400}};
    for (int k = 0; k < 4; ++k)
        game.ui->_imgsMundo.emplace_back(Picture(scene, "ImgMundo" + std::to_string(k), panel,
                                                 imageAt[k], imageSize[k], UiParts::kLight));
    game.ui->_MundoText.emplace_back(
        Label(scene, "NombreMundo", panel, {0, -300}, {900, 110}, "", 70));
    game.ui->_MundoText.emplace_back(
        Label(scene, "ComoDesbloquear", panel, {0, -400}, {900, 110}, "", 40));
    GameObject* itemsBar = UiParts::Box(scene, "ProgressBarRewards", panel, {0, -500}, {640, 50});
    auto* items = itemsBar->AddComponent<ProgressBarRewardsDesbloqueados>();
    items->_relleno = UiParts::Bar(scene, itemsBar);
    items->_rewardsDesbloqueadosText =
        Label(scene, "RewardsText", itemsBar, {0, 0}, {300, 60}, "", 40);
    auto* chooser = game.chooser;
    Control(scene, "BtnIzquierda", panel, {-420, 260}, {140, 160}, "<",
            On(chooser, [](auto& c) { c.CambiarMundo(false); }));
    Control(scene, "BtnDerecha", panel, {420, 260}, {140, 160}, ">",
            On(chooser, [](auto& c) { c.CambiarMundo(true); }));
    auto* play = Control(scene, "BtnJugar", panel, {0, -680}, {420, 150}, "",
                         On(chooser, [](auto& c) { c.SeleccionarMundo(); }));
    UiParts::LocalizedLabel(UiParts::Fill(scene, "Texto", play->gameObject()), "GAMEPLAY_UI_3", 56);
    panel->SetActive(false);
    game.ui->_panelSeleccionMundo = panel;
}

// The two displays of a clothing item: the reward panel's and the wardrobe's.
DisplayContainer BuildDisplay(engine::Scene& scene, GameObject* parent) {
    DisplayContainer shown;
    shown.baseAsset = Picture(scene, "Base", parent, {0, 0}, {300, 300}, UiParts::kLight);
    shown.assetDouble = Picture(scene, "AssetDouble", parent, {0, 0}, {300, 300}, UiParts::kLight);
    shown.asset = Picture(scene, "Asset", parent, {0, 0}, {300, 300}, UiParts::kLight);
    return shown;
}

void BuildItemDisplayData(ItemDisplayController* display) {
    using Tipo = ItemDisplayController::TipoBase;
    struct Entry {
        Tipo tipo;
        std::vector<std::string> categories;
    };
    const Entry entries[] = {
        {Tipo::Face, {"ojos", "aretes", "lentes", "boca", "cejas", "blush"}},
        {Tipo::Head, {"gorro", "cabelloFrente"}},
        {Tipo::UpperBody, {"sueter", "bolsa", "alas"}},
        {Tipo::Leg, {"zapatos", "calcetines"}},
        {Tipo::LowerBody, {"falda", "pantalon"}},
        {Tipo::Neck, {"collar"}},
        {Tipo::Other, {"vestido", "camiseta", "cuernos"}},
        {Tipo::UpperBodyNoArms, {"sueter"}},
        {Tipo::UpperBodyHalfArms, {"sueter"}},
    };
    for (const Entry& e : entries) {
        ItemDisplayController::DataForDisplay data;
        data.tipo = e.tipo;
        data.Base = engine::render::SpriteLibrary::Load("Sprites/cuerpo/cuerpo_0");
        data.baseSize = {300, 300};
        data.categories = e.categories;
        // The item at the body's size: both are canvas pictures, so they stack.
        data.sizes.assign(e.categories.size(), data.baseSize);
        data.positions.assign(e.categories.size(), {0, 0});
        display->data.push_back(std::move(data));
    }
    display->mascara = ControlJuegoItems::Mascara();
}

void BuildRewards(engine::Scene& scene, GameObject* canvas, Game& game) {
    UIManagerMinijuego* ui = game.ui;
    GameObject* panel = UiParts::Box(scene, "PanelRecompenzas", canvas, {0, -40}, {900, 1100});
    UiParts::Picture(panel, UiParts::kPanel, true);
    panel->AddComponent<engine::Animator>()->SetController(
        UiParts::Triggers("PanelRecompenzas",
                          {{"isClose", "Close", 0.5f, true}, {"isOpenAgain", "OpenAgain", 0.3f}}));
    ui->_panelRecompenzas = panel;
    ui->_RecompenzasText.emplace_back(
        Label(scene, "TextoPrincipal", panel, {0, 430}, {820, 110}, "", 60));
    ui->_RecompenzasText.emplace_back(
        Label(scene, "SegundaLinea", panel, {0, 330}, {820, 90}, "", 44));

    GameObject* box = prefabs::BuildGiftBox(scene);
    Shell::Place(box, panel, {0, 40});
    GameObject* chestRoot = prefabs::BuildGameplayChest(scene);
    Shell::Adopt(chestRoot, panel);
    GameObject* chest = chestRoot->transform()->Find("Chest")->gameObject();
    ui->_RecompenzasText.emplace_back(
        Label(scene, "CorazonesCofre", chest, {0, -170}, {300, 80}, "", 52));
    GameObject* none = UiParts::Box(scene, "SinRegalo", panel, {0, 40}, {260, 260});
    UiParts::Picture(none, UiParts::kTrack);
    ui->_buttonRecibirRegalo = {box, chest, none};
    for (auto& control : ui->_buttonRecibirRegalo) control->SetActive(false);

    GameObject* picture = UiParts::Box(scene, "ItemGanado", panel, {0, 40}, {420, 420});
    UiParts::Picture(picture, UiParts::kLight);
    GameObject* inner = UiParts::Box(scene, "SpriteItem", picture, {160, 160}, {90, 90});
    ui->_SpriteRecibirRegalo = UiParts::Picture(inner, UiParts::kLight);
    ui->_imageRecibirRegalo = {nullptr, nullptr, nullptr, picture};
    picture->SetActive(false);

    GameObject* displayObject = scene.CreateObject("ItemDisplayController", panel);
    game.display = displayObject->AddComponent<ItemDisplayController>();
    game.display->displayers.push_back(BuildDisplay(scene, picture));
    BuildItemDisplayData(game.display);

    auto* gifts = game.gifts;
    auto* next = Control(scene, "BtnSiguienteRegalo", panel, {0, -440}, {420, 140}, ">",
                         On(gifts, [](auto& g) { g.RecibirRegalo(); }));
    next->gameObject()->SetActive(false);
    ui->siguienteRegaloJuegoButton = next->gameObject();
    auto* exit = Control(scene, "BtnSalirMinijuego", panel, {0, -440}, {420, 140}, "OK",
                         On(ui, [](auto& u) { u.FinalizarMostrarRecompenzas(); }));
    exit->gameObject()->SetActive(false);
    ui->salirMiniJuegoButton = exit->gameObject();
    panel->SetActive(false);

    gifts->giftBoxConfetti = box->GetComponent<GiftBoxConfettiController>();
    gifts->touchingGiftCoinPrize = chest->GetComponent<TouchingGiftCoin>();
    gifts->itemDisplayController = game.display;
}

GameObject* BuildWardrobe(engine::Scene& scene, GameObject* canvas, Game& game,
                          VESTREL::VestrelPresenter*& presenter) {
    GameObject* panel = UiParts::Fill(scene, "PanelVestrel", canvas);
    UiParts::Picture(panel, {1, 1, 1, 0.95f}, true);
    // The presenter stays awake while the panel is closed: the wardrobe
    // button's counter is there from the start.
    presenter = scene.CreateObject("Vestrel", canvas)->AddComponent<VESTREL::VestrelPresenter>();
    presenter->VestrelPanelText = Label(scene, "Coleccion", panel, {0, 760}, {900, 100}, "", 56);
    for (int i = 0; i < kWardrobeSlots; ++i) {
        GameObject* slot = UiParts::Box(scene, "Slot" + std::to_string(i), panel,
                                        {-400.0f + 200.0f * i, 520}, {180, 180});
        UiParts::Button(slot, UiParts::kLight);
        GameObject* mask = UiParts::Fill(scene, VESTREL::VestrelPresenter::kMascara, slot);
        UiParts::Picture(mask, {0.2f, 0.15f, 0.3f, 0.7f});
        presenter->VestrelSlots.emplace_back(slot);
    }
    Control(scene, "BtnIzquierda", panel, {-300, 330}, {200, 120}, "<",
            On(presenter, [](auto& p) { p.MoveToLeft(); }));
    Control(scene, "BtnDerecha", panel, {300, 330}, {200, 120}, ">",
            On(presenter, [](auto& p) { p.MoveToRight(); }));
    GameObject* view = UiParts::Box(scene, "VistaGrande", panel, {0, -200}, {600, 600});
    UiParts::Picture(view, UiParts::kPanel);
    game.display->displayers.push_back(BuildDisplay(scene, view));
    view->SetActive(false);
    presenter->panelContainer = view;
    presenter->displayController = game.display;
    Control(scene, "BtnCerrar", panel, {0, -800}, {320, 130}, "X",
            [p = engine::Ref<VESTREL::VestrelPresenter>(presenter),
             self = engine::Ref<GameObject>(panel)] {
                if (p) p->NoOtherPanelsOpen();
                if (self) self->SetActive(false);
            });
    panel->SetActive(false);
    return panel;
}

void BuildGameplayLoopScene(engine::Scene& scene) {
    prefabs::BuildAudioManager(scene);
    prefabs::BuildParticleEffects(scene);
    scene.CreateObject("IdiomaController")->AddComponent<IdiomaController>();
    prefabs::BuildCurrencyManager(scene);
    scene.CreateObject("AdManager")->AddComponent<GameAdManager>();
    // A restart from the result panel reloads the scene: this asks for the interstitial then.
    scene.CreateObject("AdInterstitalForGameplay")
        ->AddComponent<AdInterstitalForGameplay>()
        ->myType = TypeInter::Gameplay;
    scene.CreateObject("PriceCurrencyManager")->AddComponent<PriceCurrencyManager>();

    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    GameObject* canvas = Shell::Canvas(scene, "Canvas");
    auto* canvasComponent = canvas->GetComponent<engine::ui::Canvas>();
    canvasComponent->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvasComponent->worldCamera = camera;
    canvasComponent->planeDistance = 100;

    Game game;
    // The chooser first: the mascot and the panels read it as they wake.
    game.chooser =
        scene.CreateObject("SeleccionMundoManager")->AddComponent<SeleccionMundoManager>();
    game.awake = scene.CreateObject("AwakeManager")->AddComponent<AwakeManager>();
    game.awake->precioColdDownCat = kRestPriceInStars;
    game.ui = scene.CreateObject("UIManagerMinijuego")->AddComponent<UIManagerMinijuego>();
    game.manager = scene.CreateObject("GameplayManager")->AddComponent<GameplayManager>();
    game.gifts = scene.CreateObject("GiftManager")->AddComponent<games::GiftManager>();

    BuildBackground(scene, canvas);
    Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::StandardCurrency), canvas, {60, 880});
    Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::PremiumCurrency), canvas, {330, 880});
    BuildGamePanel(scene, canvas, game);
    game.ui->_progressBarRewardsDesbloqueados = game.giftBar;
    BuildCountdown(scene, canvas, game);
    BuildChooser(scene, canvas, game);
    BuildRewards(scene, canvas, game);
    VESTREL::VestrelPresenter* wardrobe = nullptr;
    GameObject* wardrobePanel = BuildWardrobe(scene, canvas, game, wardrobe);

    GameObject* wait = UiParts::Fill(scene, "EsperaPanel", canvas);
    UiParts::Picture(wait, UiParts::kShade, true);
    wait->SetActive(false);
    game.ui->esperaPanel = wait;

    // The rest's offer panel: its star button pays the price, its video button plays the ad.
    auto* store = scene.CreateObject("UIManagerStore")->AddComponent<UIManagerStore>();
    BuildWatchAdPanel(scene, canvas, store, On(game.awake, [](auto& a) { a.ComprarColdDown(); }));

    Shell::Adopt(prefabs::BuildLevelPanel(scene), canvas);
    GameObject* collected = prefabs::BuildCollectedGifts(scene);
    Shell::Adopt(collected, canvas);
    game.gifts->collectedGiftsPresenter = collected->GetComponent<CollectedGiftsPresenter>();
    Shell::Adopt(prefabs::BuildWarningPanel(scene), canvas);
    Shell::Adopt(prefabs::BuildAdLoadingPanel(scene), canvas);
    GameObject* loadingPanel = Shell::LoadingPanel(scene, canvas);
    auto* switcher = Shell::Switcher(scene, loadingPanel, SceneGameManager::SceneName::Gameplay);
    BuildMenu(scene, canvas, game, wardrobe, wardrobePanel, switcher);
    // The menu sits just above the game, under the panels that cover it.
    engine::Transform* gamePanel = canvas->transform()->Find("PanelGameplay");
    canvas->transform()
        ->Find("PanelMenuMinijuego")
        ->SetSiblingIndex(gamePanel->GetSiblingIndex() + 1);
    Shell::EventSystem(scene);
    AddBubbleTutorial(scene);
}

void RegisterBubblePrefabs() {
    for (const std::string& world : kWorlds) {
        for (int k = 0; k < kKindsPerWorld; ++k) {
            std::string path = KindPrefab(world, k);
            engine::Prefabs::Register(path, [world, k](engine::Scene& scene) {
                auto sheet = engine::SpriteSheets::LoadAll("Sprites/Burbujas/" + world);
                engine::ui::SpritePtr sprite =
                    k < static_cast<int>(sheet.size())
                        ? sheet[k]
                        : engine::ui::Sprite::Create(world + "_" + std::to_string(k), 100, 100);
                return BuildBubble(scene, world + "_" + std::to_string(k), sprite, "Untagged");
            });
        }
    }
    engine::Prefabs::Register(kCoinBubble, [](engine::Scene& scene) {
        return BuildBubble(scene, "Coin", Sprite("Sprites/Monedas/corazon"), "Coin");
    });
    engine::Prefabs::Register(kDiamondBubble, [](engine::Scene& scene) {
        return BuildBubble(scene, "Diamond", Sprite("Sprites/Monedas/estrella"), "Diamond");
    });
    for (size_t w = 0; w < kWorlds.size(); ++w) {
        engine::Prefabs::Register(MascotPrefab(static_cast<int>(w)), [w](engine::Scene& scene) {
            return BuildMascot(scene, static_cast<int>(w));
        });
    }
}

}  // namespace

void RegisterGameplayLoopScene() {
    RegisterBubblePrefabs();
    engine::SceneManager::Register(kGameplayLoopScene, "Gameplay_Loop", BuildGameplayLoopScene);
}

}  // namespace content::scenes
