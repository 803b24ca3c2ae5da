// The game panel: timer, gift bar, target, the play area with its walls and
// spawner, the tap-to-start prompt, the gift flash and the mascot.

#include "content/prefabs/UiParts.h"
#include "content/scenes/bubbles/BubblePanels.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/bubbles/AwakeManager.h"
#include "games/bubbles/BounceArea.h"
#include "games/bubbles/BurbujasController.h"
#include "games/bubbles/GameplayManager.h"
#include "games/bubbles/ObjetivoJuego.h"
#include "games/bubbles/ProgressBarRecompenza.h"
#include "games/bubbles/ProgressBarTiempoDeJuego.h"
#include "games/bubbles/SegundosJuego.h"
#include "games/bubbles/SpawnerBurbujas.h"
#include "games/bubbles/TofflinAnimController.h"
#include "games/bubbles/TofflinController.h"
#include "games/bubbles/UIManagerMinijuego.h"

namespace content::scenes::bubbles {

using content::prefabs::UiParts;
using engine::GameObject;
using engine::Vector2;

// Timer, gift bar, target, the play area with its walls and spawner, the mascot.
void BuildGamePanel(engine::Scene& scene, GameObject* canvas, Game& game) {
    UIManagerMinijuego* ui = game.ui;
    GameObject* panel = UiParts::Fill(scene, "PanelGameplay", canvas);
    ui->_panelGameplay = panel;

    GameObject* timerObject = UiParts::Box(scene, "ProgressBarJuego", panel, {-60, 740}, {700, 44});
    auto* timer = timerObject->AddComponent<ProgressBarTiempoDeJuego>();
    timer->_mascara = UiParts::Bar(scene, timerObject);
    // The bar's full value is the game length, 30, and Regresivo makes it run down from there.
    timer->_valorMaximo = kGameSeconds;
    timer->tipoTiempoDeJuego = ProgressBarTiempoDeJuego::TipoTiempoDeJuego::Regresivo;
    auto* seconds = UiParts::Text(scene, "SegundosJuego", timerObject, {420, 0}, {120, 80}, "", 52);
    // The label is given the timer itself, so the number and the bar draw on one source.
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
        UiParts::Text(scene, "CantidadRecompenzas", barObject, {420, 0}, {120, 80}, "0", 52);
    // A gift takes 10 on the bar and at most 3 are given, so 30 counted taps reach the limit.
    bar->_valorMaximo = kTapsPerGift;
    bar->_cantidadRecompenzasMaximas = kMostGifts;
    barObject->SetActive(false);
    ui->_ProgressBarRecompenzas = barObject;
    game.giftBar = bar;

    GameObject* target = UiParts::Box(scene, "Objetivo", panel, {-300, 540}, {170, 170});
    UiParts::Plate(target, "Sprites/UI/Marco");
    GameObject* targetImage = UiParts::Box(scene, "ImagenObjetivo", target, {0, 0}, {120, 120});
    UiParts::Picture(targetImage, UiParts::kLight);
    // The controller gets the inner picture, not the frame, so the frame stays the same whatever
    // the target is.
    target->AddComponent<ObjetivoJuego>()->_objetivo = targetImage;
    target->SetActive(false);
    ui->_ObjetivoImg = target;
    // The manager and the UI manager both hold this same object, the frame with its picture
    // inside.
    game.manager->_objetivo = target;

    // The play area's layout: four rects where the walls go.
    GameObject* area = UiParts::Box(scene, BounceArea::kNombreArea, panel, kAreaCentre, kAreaSize);
    UiParts::Picture(area, {1, 1, 1, 0.18f});
    // The halves are 500 and 540, measured from the area's own centre.
    const float halfW = kAreaSize.x / 2, halfH = kAreaSize.y / 2;
    struct Wall {
        const char* name;
        Vector2 at, size;
    };
    // Walls are 40 thick and centred 20 outside the edge, so their inner faces lie right on it:
    // the top one is centred at 560 and reaches down to 540. The extra 80 in length carries each
    // wall past the corners, where it overlaps its neighbours and leaves no gap for a bubble.
    const Wall walls[] = {{"LimiteArriba", {0, halfH + 20}, {kAreaSize.x + 80, 40}},
                          {"LimiteAbajo", {0, -halfH - 20}, {kAreaSize.x + 80, 40}},
                          {"LimiteIzquierda", {-halfW - 20, 0}, {40, kAreaSize.y + 80}},
                          {"LimiteDerecha", {halfW + 20, 0}, {40, kAreaSize.y + 80}}};
    auto* bounce = scene.CreateObject("BounceArea", panel)->AddComponent<BounceArea>();
    bounce->_areaJuego = area;
    // This list must keep the order of walls above, since the loop pairs them by index; a swap
    // would put the top wall's object in another side's field.
    engine::Ref<GameObject>* wallRefs[] = {&bounce->_limiteArriba, &bounce->_limiteAbajo,
                                           &bounce->_limiteIzquierda, &bounce->_limiteDerecha};
    for (int i = 0; i < 4; ++i) {
        // This first box is only a layout rect under the area, with the name and size of its wall
        // but no collider.
        UiParts::Box(scene, walls[i].name, area, walls[i].at, walls[i].size);
        // The wall itself lives outside the layout and is moved onto it.
        GameObject* wall = UiParts::Box(scene, walls[i].name, canvas, {0, 0}, walls[i].size);
        // Until it is moved, the wall sits at the canvas centre, with its final size already set.
        wall->AddComponent<engine::physics::BoxCollider2D>();
        *wallRefs[i] = wall;
    }

    // The spawner hangs from the canvas rather than the panel, at the same centre as the play
    // area.
    GameObject* spawnerObject = UiParts::Box(scene, "Spawner", canvas, kAreaCentre, {10, 10});
    auto* spawner = spawnerObject->AddComponent<SpawnerBurbujas>();
    // The spawn rectangle's markers sit beside the spawner: everything below
    // it is a bubble, cleared with each cycle.
    const float insetW = halfW - kBubbleSize / 2 - 10, insetH = halfH - kBubbleSize / 2 - 10;
    auto marker = [&](const char* name, Vector2 offset) {
        // Markers are children of the panel, not of the area, so the area's centre is added to
        // each offset: SpawnArriba lands at y = -90 + 455 = 365.
        return UiParts::Box(scene, name, panel,
                            {kAreaCentre.x + offset.x, kAreaCentre.y + offset.y}, {1, 1});
    };
    spawner->_limiteArriba = marker("SpawnArriba", {0, insetH});
    spawner->_limiteAbajo = marker("SpawnAbajo", {0, -insetH});
    spawner->_limiteIzquierda = marker("SpawnIzquierda", {-insetW, 0});
    spawner->_limiteDerecha = marker("SpawnDerecha", {insetW, 0});
    auto* kinds = scene.CreateObject("BurbujasController")->AddComponent<BurbujasController>();
    // The list is flat, world after world, so kind k of world w is at w * 5 + k; flower's kind 2
    // is at index 7. Changing kWorlds or kKindsPerWorld shifts these positions.
    for (const std::string& world : kWorlds)
        for (int k = 0; k < kKindsPerWorld; ++k) kinds->_burbujas.push_back(KindPrefab(world, k));
    kinds->_burbujasSpawnCurrencyPool = {kCoinBubble, kDiamondBubble};
    spawner->burbujasController = kinds;
    // The spawner starts switched off; BounceArea and the UI manager both hold this object, while
    // the game manager holds its component.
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
    UiParts::Picture(flash, UiParts::kLight)->sprite = UiParts::Sprite("Sprites/Regalos/regalo_0");
    // With playOnAwake off, showing the flash doesn't start its sound by itself.
    flash->AddComponent<engine::AudioSource>()->playOnAwake = false;
    flash->SetActive(false);
    ui->_imgRegalo = flash;
    GameObject* flashText = UiParts::Box(scene, "TxtRegalo", panel, {300, 420}, {360, 80});
    UiParts::LocalizedLabel(flashText, "GAMEPLAY_UI_8", 48, UiParts::kInk);
    flashText->SetActive(false);
    ui->_txtRegalo = flashText;

    GameObject* mascot = UiParts::Box(scene, "Tofflin", panel, {380, 560}, {220, 220});
    auto* mood = mascot->AddComponent<TofflinAnimController>();
    // The mood controller watches two subjects: the rest manager, which must exist before this
    // panel is built, and the gift bar made above.
    mood->subjectToObserve = game.awake;
    mood->subjectToObserveToPutHappy = bar;
    auto* variants = mascot->AddComponent<TofflinController>();
    // Variants are added in the order of kWorlds, so a world's index also picks its mascot.
    for (size_t w = 0; w < kWorlds.size(); ++w)
        variants->tofflinsRef.push_back(MascotPrefab(static_cast<int>(w)));
}

}  // namespace content::scenes::bubbles
