// The balloon mini-game, a scene of its own (its name has no "Gameplay": the
// game timer reads that as the balloon game). A cat under a bunch of
// balloons floats near the bottom on one camera canvas; coins, diamonds and
// flames fall from a marker above the screen to a trigger below it. The
// results panel's exit control pays the take and loads the dress-up scene.

#include <string>

#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/app/SceneManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/balloons/Cat.h"
#include "games/balloons/Item.h"
#include "games/balloons/ObjectPool.h"
#include "games/balloons/Spawner.h"
#include "games/balloons/UIManagerGatoFlotador.h"
#include "games/bubbles/ProgressBarTiempoDeJuego.h"
#include "games/bubbles/SegundosJuego.h"
#include "services/localisation/IdiomaController.h"

namespace content::scenes {

namespace {

using content::prefabs::UiParts;
using engine::GameObject;
using engine::Vector2;
using Shell = SceneShell;

// These three keys are each used twice: RegisterBalloonPrefabs registers a builder under them, and
// BuildBalloonScene hands them to the pool as its templates. Both sides use the constants, so a
// renamed key stays in step.
constexpr const char* kCoinItem = "Globos/Coin";
constexpr const char* kDiamondItem = "Globos/Diamond";
constexpr const char* kFlameItem = "Globos/Flame";
// The balloon loop depends on this count. Its offsets centre exactly three balloons, and each
// index needs a globo_ sprite of its own, here 0 to 2.
constexpr int kBalloons = 3;
constexpr float kGameSeconds = 30;
// Side of an item's square box in canvas units. BuildItem halves it for the collider, so 110 gives
// a radius of 55 and the circle just touches the box edges.
constexpr float kItemSize = 110;
// Every label of the game and its results is one size.
const Vector2 kLabelSize{360, 90};

// A falling item: a trigger that drops at a steady speed.
GameObject* BuildItem(engine::Scene& scene, const std::string& name, const std::string& tag,
                      const std::string& sprite) {
    // The item is built without a parent, at the origin. The pool is given the parent object
    // separately, so nothing about the canvas is fixed here.
    GameObject* root = UiParts::Box(scene, name, nullptr, {0, 0}, {kItemSize, kItemSize});
    root->tag = tag;
    UiParts::Picture(root, UiParts::kLight)->sprite = UiParts::Sprite(sprite);
    auto* collider = root->AddComponent<engine::physics::CircleCollider2D>();
    collider->radius = kItemSize / 2;
    collider->isTrigger = true;
    auto* body = root->AddComponent<engine::physics::Rigidbody2D>();
    // A kinematic body does not react to forces or gravity, so the item moves only at the velocity
    // it is given. The cat and the lower trigger get no body in this file, which leaves the item's
    // body as the moving one in either contact.
    body->SetBodyType(engine::physics::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0);
    root->AddComponent<Item>()->radio = 0.3f;
    return root;
}

// A short burst of small sparks of `colour` at `at` (canvas units in `parent`).
engine::ParticleSystem* Effect(engine::Scene& scene, const std::string& name, GameObject* parent,
                               Vector2 at, engine::Color colour, int count = 14) {
    // The effect sits on a tiny box of its own, so it can be placed or switched off without
    // touching its parent.
    auto* fx =
        UiParts::Box(scene, name, parent, at, {10, 10})->AddComponent<engine::ParticleSystem>();
    // Nothing plays when the scene loads; whoever holds the returned pointer has to start it.
    fx->playOnAwake = false;
    fx->loop = false;
    fx->duration = 0.6f;
    // With no steady rate, the burst at time 0 is the only source of sparks: one play gives
    // `count` of them, 14 by default.
    fx->rateOverTime = 0;
    fx->bursts = {{0, count}};
    fx->startLifetime = 0.6f;
    fx->startSpeed = 3;
    fx->startSize = 0.22f;
    fx->startColor = colour;
    fx->gravityModifier = 0.2f;
    // Sparks shrink from full size at t = 0 to 0.7 at t = 0.5 and 0.4 at t = 1, so they are still
    // visible when their life ends.
    fx->sizeOverLifetime = [](float t) { return 1 - 0.6f * t; };
    return fx;
}

// A 90 by 90 picture that is returned hidden. The caller must keep the pointer, since the object
// shows nothing until it is activated.
GameObject* Flash(engine::Scene& scene, const std::string& name, GameObject* parent,
                  Vector2 position, const std::string& sprite) {
    GameObject* flash = UiParts::Box(scene, name, parent, position, {90, 90});
    UiParts::Picture(flash, UiParts::kLight)->sprite = UiParts::Sprite(sprite);
    flash->SetActive(false);
    return flash;
}

// Builds the results as children of one panel and stores in `ui` the parts that change later, so
// `ui` must already exist. Each row shares one height: coins at y = 220 and diamonds at y = 40,
// for icon, amount, flash and sparks alike. Move them together.
void BuildResults(engine::Scene& scene, GameObject* canvas, UIManagerGatoFlotador* ui) {
    GameObject* panel = UiParts::Box(scene, "RecompenzasPanel", canvas, {0, 0}, {860, 900});
    UiParts::Picture(panel, UiParts::kPanel, true);
    panel->AddComponent<engine::Animator>()->SetController(
        UiParts::Triggers("RecompenzasPanel", {{"isClose", "Close", 0.5f, true}}));
    UiParts::Picture(UiParts::Box(scene, "Corazon", panel, {-260, 220}, {110, 110}),
                     UiParts::kLight)
        ->sprite = UiParts::Sprite("Sprites/Monedas/corazon");
    UiParts::Picture(UiParts::Box(scene, "Estrella", panel, {-260, 40}, {110, 110}),
                     UiParts::kLight)
        ->sprite = UiParts::Sprite("Sprites/Monedas/estrella");
    // The amounts and balances start as empty text, so they show no figure until one is written
    // through `ui`.
    ui->monedasGanadas =
        UiParts::Text(scene, "MonedasGanadas", panel, {0, 220}, kLabelSize, "", 64);
    ui->diamantesGanados =
        UiParts::Text(scene, "DiamantesGanados", panel, {0, 40}, kLabelSize, "", 64);
    // The balances, each beside the small icon of its currency.
    ui->monedasActuales =
        UiParts::Text(scene, "MonedasActuales", panel, {30, -100}, kLabelSize, "", 44);
    ui->diamantesActuales =
        UiParts::Text(scene, "DiamantesActuales", panel, {30, -170}, kLabelSize, "", 44);
    UiParts::Picture(UiParts::Box(scene, "CorazonActual", panel, {-110, -100}, {56, 56}),
                     UiParts::kLight)
        ->sprite = UiParts::Sprite("Sprites/Monedas/corazon");
    UiParts::Picture(UiParts::Box(scene, "EstrellaActual", panel, {-110, -170}, {56, 56}),
                     UiParts::kLight)
        ->sprite = UiParts::Sprite("Sprites/Monedas/estrella");
    ui->monedasGanadasAnim =
        Flash(scene, "MonedasGanadasAnim", panel, {200, 220}, "Sprites/Monedas/corazon");
    ui->diamantesGanadosAnim =
        Flash(scene, "DiamantesGanadosAnim", panel, {200, 40}, "Sprites/Monedas/estrella");
    GameObject* exit = UiParts::Box(scene, "SalirMiniJuegoButton", panel, {0, -340}, {420, 140});
    // No click action is attached in this function; the button is only handed to `ui`.
    ui->salirMiniJuegoButton = UiParts::Button(exit, UiParts::kGold);
    UiParts::Label(UiParts::Fill(scene, "Label", exit), "OK", 52);
    // The sparks fly from the icons of what is collected.
    ui->particulasDiamantes =
        Effect(scene, "ParticulasDiamantes", panel, {-260, 40}, {1, 0.82f, 0.3f, 1});
    ui->particulasMonedas =
        Effect(scene, "ParticulasMonedas", panel, {-260, 220}, {0.98f, 0.45f, 0.62f, 1});
    // Hiding the panel hides its children too, so they need no switching of their own. The two
    // flashes are also inactive themselves and stay hidden when the panel opens.
    panel->SetActive(false);
    ui->recompenzasPanel = panel;
}

// Builds the scene in one pass. The canvas and `ui` come early because later steps hang objects on
// the first and fill in the fields of the second; `ui` is fully wired only near the end.
void BuildBalloonScene(engine::Scene& scene) {
    prefabs::BuildAudioManager(scene);
    prefabs::BuildParticleEffects(scene);
    scene.CreateObject("IdiomaController")->AddComponent<IdiomaController>();
    prefabs::BuildCurrencyManager(scene);

    GameObject* canvas = Shell::CameraCanvas(scene);
    UiParts::Picture(UiParts::Fill(scene, "Cielo", canvas), {0.75f, 0.88f, 1, 1});

    auto* ui = scene.CreateObject("UIManagerGatoFlotador")->AddComponent<UIManagerGatoFlotador>();

    // Where items start (above the screen) and where they end (a trigger below it).
    GameObject* start = UiParts::Box(scene, "SpawnPosition", canvas, {0, 1040}, {10, 10});
    // No pointer to either marker is passed on here, so the tags and names are what other code can
    // find them by. Change them only along with their users.
    start->tag = "SpawnPosition";
    GameObject* end = UiParts::Box(scene, "DespawnPosition", canvas, {0, -1100}, {2400, 80});
    end->tag = "DespawnPosition";
    end->AddComponent<engine::physics::BoxCollider2D>()->isTrigger = true;

    GameObject* pool = UiParts::Fill(scene, "Items", canvas);
    // One object is both the pool's owner and the parent it is told to use, which keeps the
    // falling items together under the canvas. The amounts add up to 19 items.
    auto* pooled = pool->AddComponent<ObjectPool>();
    pooled->parent = pool;
    pooled->flameTemplate = kFlameItem;
    pooled->flamePoolAmount = 6;
    pooled->coinTemplate = kCoinItem;
    pooled->coinPoolAmount = 10;
    pooled->diamondTemplate = kDiamondItem;
    pooled->diamondPoolAmount = 3;

    // The cat and its balloons; the last balloon in the list ends the game.
    GameObject* floater = UiParts::Box(scene, "GatoFlotador", canvas, {0, -420}, {260, 700});
    // For i = 0, 1, 2 the offsets are (-90, 200), (0, 240) and (90, 200), so the middle balloon
    // floats higher. Balloons are 150 wide but 90 apart, so neighbours overlap by 60.
    for (int i = 0; i < kBalloons; ++i) {
        GameObject* balloon =
            UiParts::Box(scene, "Globo" + std::to_string(i), floater,
                         {-90.0f + 90.0f * i, 200.0f + 40.0f * (i % 2)}, {150, 190});
        balloon->tag = Cat::kTagGlobo;
        UiParts::Picture(balloon, UiParts::kLight)->sprite =
            UiParts::Sprite("Sprites/Globos/globo_" + std::to_string(i));
        // Each balloon has its own Animator, so one can be triggered without the others.
        balloon->AddComponent<engine::Animator>()->SetController(
            UiParts::Triggers("Globo", {{"isDestroyed", "Destroyed", 0.25f, true}}));
    }
    GameObject* catPicture = UiParts::Box(scene, "Gato", floater, {0, -180}, {220, 220});
    UiParts::Picture(catPicture, UiParts::kLight)->sprite = UiParts::Sprite("Sprites/Pet/Pet_0");
    // The collider is on the parent, not on the cat picture or the balloons, so the whole bunch is
    // a single target. The 700-high box spans -350 to 350, which holds the highest balloon top at
    // 335 and the cat's bottom edge at -290.
    auto* collider = floater->AddComponent<engine::physics::BoxCollider2D>();
    collider->fitRect = true;
    collider->isTrigger = true;
    // The spawner is made before the cat, as the cat is given a pointer to it.
    auto* spawner = scene.CreateObject("Spawner")->AddComponent<Spawner>();
    auto* cat = floater->AddComponent<Cat>();
    cat->spawn = spawner;

    // The take as it is caught, and the timer.
    UiParts::Picture(UiParts::Box(scene, "IconoMonedas", canvas, {-420, 860}, {90, 90}),
                     UiParts::kLight)
        ->sprite = UiParts::Sprite("Sprites/Monedas/corazon");
    // The running totals start at "0", so they read correctly before the first catch.
    ui->monedas = UiParts::Text(scene, "Monedas", canvas, {-250, 860}, kLabelSize, "0", 60);
    ui->monedasAnim = Flash(scene, "MonedasAnim", canvas, {-100, 860}, "Sprites/Monedas/corazon");
    UiParts::Picture(UiParts::Box(scene, "IconoDiamantes", canvas, {120, 860}, {90, 90}),
                     UiParts::kLight)
        ->sprite = UiParts::Sprite("Sprites/Monedas/estrella");
    ui->diamantes = UiParts::Text(scene, "Diamantes", canvas, {290, 860}, kLabelSize, "0", 60);
    ui->diamantesAnim =
        Flash(scene, "DiamantesAnim", canvas, {440, 860}, "Sprites/Monedas/estrella");
    GameObject* timerObject =
        UiParts::Box(scene, "ProgressBarJuego", canvas, {-60, 760}, {700, 44});
    auto* timer = timerObject->AddComponent<ProgressBarTiempoDeJuego>();
    timer->_mascara = UiParts::Bar(scene, timerObject);
    // The timer's range is 30 seconds, set before the number beside it is wired up.
    timer->_valorMaximo = kGameSeconds;
    timer->tipoTiempoDeJuego = ProgressBarTiempoDeJuego::TipoTiempoDeJuego::Regresivo;
    auto* seconds =
        UiParts::Text(scene, "SegundosJuego", timerObject, {420, 0}, kLabelSize, "", 52);
    // The number is given the same timer that owns the bar, so there is no second clock to keep in
    // step. As a child of the bar, the text sits at -60 + 420 = 360 across the canvas and moves
    // with it.
    seconds->gameObject()->AddComponent<SegundosJuego>()->_progressBarTiempoDeJuego = timer;

    GameObject* prompt = UiParts::Box(scene, "TapToStart", canvas, {0, 200}, {800, 160});
    UiParts::LocalizedLabel(prompt, "GAMEPLAY_UI_0", 80, UiParts::kInk);
    // Unlike the panels, the prompt is left active, so it is there when the scene opens.
    ui->tapToStart = prompt;
    // The effect sits at the centre of a plain holder object, so moving the holder moves the
    // burst. It uses 8 sparks in place of the default 14.
    GameObject* pickUp = scene.CreateObject("ParticulasRecogerItem", canvas);
    ui->particulasRecogerItem = Effect(scene, "Efecto", pickUp, {0, 0}, {1, 1, 0.85f, 1}, 8);
    // The confetti is played on its own object, over the results.
    auto* confettiFx =
        Effect(scene, "ParticulasConfetti", canvas, {0, 520}, {0.6f, 0.8f, 1, 1}, 40);
    confettiFx->startSpeed = 3;
    // The colour runs from pink (1, 0.7, 1) at t = 0 to yellow (1, 1, 0.4) at t = 1. Alpha stays
    // at 1, so this curve does not fade the sparks.
    confettiFx->colorOverLifetime = [](float t) {
        return engine::Color{1, 0.7f + 0.3f * t, 1 - 0.6f * t, 1};
    };
    GameObject* confetti = confettiFx->gameObject();
    confetti->SetActive(false);
    // `ui` receives the object here, not the particle system as with the other effects. The object
    // is inactive and Effect has turned playOnAwake off, so showing it and playing it are separate
    // steps.
    ui->particulasConfetti = confetti;

    // The results, the waiting shade and the warning panel are added after the game's own widgets.
    // Keep this order among the canvas's children, since they overlap the play area.
    BuildResults(scene, canvas, ui);
    GameObject* wait = UiParts::Fill(scene, "EsperaPanel", canvas);
    UiParts::Picture(wait, UiParts::kShade, true);
    wait->SetActive(false);
    ui->esperaPanel = wait;
    Shell::Adopt(prefabs::BuildWarningPanel(scene), canvas);
    Shell::EventSystem(scene);
}

// Only stores builders; no item exists until one is asked for by key. All three kinds share
// BuildItem and the same components, so the tag is what tells a coin, a diamond and a flame apart.
void RegisterBalloonPrefabs() {
    engine::Prefabs::Register(kCoinItem, [](engine::Scene& scene) {
        return BuildItem(scene, "Coin", "Coin", "Sprites/Monedas/corazon");
    });
    engine::Prefabs::Register(kDiamondItem, [](engine::Scene& scene) {
        return BuildItem(scene, "Diamond", "Diamond", "Sprites/Monedas/estrella");
    });
    engine::Prefabs::Register(kFlameItem, [](engine::Scene& scene) {
        return BuildItem(scene, "Flame", "Flame", "Sprites/Globos/llama");
    });
}

}  // namespace

// Call this before the scene is loaded. The item builders are registered along with the scene, so
// the keys given to the pool are already known when BuildBalloonScene runs.
void RegisterBalloonScene() {
    RegisterBalloonPrefabs();
    engine::SceneManager::Register(kBalloonScene, "GatoFlotador", BuildBalloonScene);
}

}  // namespace content::scenes
