// The reward panel on which the gifts are handed out: the texts, the gift
// box, the chest, the won item's picture and its preview.

#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/bubbles/BubblePanels.h"
#include "dressup/editor/ControlJuegoItems.h"
#include "dressup/wardrobe/ItemDisplayController.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/bubbles/GiftManager.h"
#include "games/bubbles/UIManagerMinijuego.h"
#include "services/progression/GiftBoxConfettiController.h"
#include "services/progression/TouchingGiftCoin.h"

namespace content::scenes::bubbles {

using content::prefabs::UiParts;
using engine::GameObject;
using engine::Vector2;
using Shell = SceneShell;

namespace {

// Builds the reward panel and the clothing displays it shares with the wardrobe. BuildRewards
// creates the texts, gift objects, prize picture and buttons, then registers them with the UI
// manager and the gift manager. BuildDisplay makes the three pictures of one display, and
// BuildItemDisplayData fills the table that ties clothing categories to a body region.
// BuildRewards also creates game.display, to which BuildWardrobe appends its own pictures, so it
// must run before the wardrobe is built.
void BuildItemDisplayData(ItemDisplayController* display) {
    using Tipo = ItemDisplayController::TipoBase;
    struct Entry {
        Tipo tipo;
        std::vector<std::string> categories;
    };
    // A category may stand in more than one row: "sueter" is listed under UpperBody,
    // UpperBodyNoArms and UpperBodyHalfArms. The category alone therefore doesn't pick a single
    // row; the tipo tells them apart.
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
        // categories, sizes and positions are parallel lists, so an index must mean the same item
        // in all three. The Face row has six categories and so gets six sizes of 300 by 300 and
        // six positions of {0, 0}. baseSize has to be set before this, because the sizes copy it.
        data.categories = e.categories;
        // The item at the body's size: both are canvas pictures, so they stack.
        data.sizes.assign(e.categories.size(), data.baseSize);
        data.positions.assign(e.categories.size(), {0, 0});
        display->data.push_back(std::move(data));
    }
    display->mascara = ControlJuegoItems::Mascara();
}
}  // namespace

// The two displays of a clothing item: the reward panel's and the wardrobe's.
DisplayContainer BuildDisplay(engine::Scene& scene, GameObject* parent) {
    DisplayContainer shown;
    // The three pictures share one parent, position and size, so the body and the item line up
    // without any offset.
    shown.baseAsset = UiParts::Picture(scene, "Base", parent, {0, 0}, {300, 300}, UiParts::kLight);
    shown.assetDouble =
        UiParts::Picture(scene, "AssetDouble", parent, {0, 0}, {300, 300}, UiParts::kLight);
    shown.asset = UiParts::Picture(scene, "Asset", parent, {0, 0}, {300, 300}, UiParts::kLight);
    return shown;
}
void BuildRewards(engine::Scene& scene, GameObject* canvas, Game& game) {
    UIManagerMinijuego* ui = game.ui;
    GameObject* panel = UiParts::Box(scene, "PanelRecompenzas", canvas, {0, -40}, {900, 1100});
    UiParts::Picture(panel, UiParts::kPanel, true);
    panel->AddComponent<engine::Animator>()->SetController(
        UiParts::Triggers("PanelRecompenzas",
                          {{"isClose", "Close", 0.5f, true}, {"isOpenAgain", "OpenAgain", 0.3f}}));
    ui->_panelRecompenzas = panel;
    // The order of these additions fixes the indices, starting from an empty list: 0 is the main
    // line, 1 the second line and 2 the chest's heart text added further down.
    ui->_RecompenzasText.emplace_back(
        UiParts::Text(scene, "TextoPrincipal", panel, {0, 430}, {820, 110}, "", 60));
    ui->_RecompenzasText.emplace_back(
        UiParts::Text(scene, "SegundaLinea", panel, {0, 330}, {820, 90}, "", 44));

    GameObject* box = prefabs::BuildGiftBox(scene);
    Shell::Place(box, panel, {0, 40});
    GameObject* chestRoot = prefabs::BuildGameplayChest(scene);
    Shell::Adopt(chestRoot, panel);
    // The prefab returns a root, but the later steps work on its child "Chest", which carries the
    // text, is switched on and off and is searched for TouchingGiftCoin. The result of Find is
    // used at once, so the prefab must keep a child of that name.
    GameObject* chest = chestRoot->transform()->Find("Chest")->gameObject();
    ui->_RecompenzasText.emplace_back(
        UiParts::Text(scene, "CorazonesCofre", chest, {0, -170}, {300, 80}, "", 52));
    GameObject* none = UiParts::Box(scene, "SinRegalo", panel, {0, 40}, {260, 260});
    UiParts::Drawing(none, "Sprites/Regalos/regalo_abierto");  // the box came out empty
    // The positions matter to code that picks by index: 0 is the gift box, 1 the chest and 2 the
    // empty box. They start inactive together.
    ui->_buttonRecibirRegalo = {box, chest, none};
    for (auto& control : ui->_buttonRecibirRegalo) control->SetActive(false);

    GameObject* picture = UiParts::Box(scene, "ItemGanado", panel, {0, 40}, {420, 420});
    UiParts::Picture(picture, UiParts::kLight);
    GameObject* inner = UiParts::Box(scene, "SpriteItem", picture, {160, 160}, {90, 90});
    ui->_SpriteRecibirRegalo = UiParts::Picture(inner, UiParts::kLight);
    // The won item's picture sits at index 3. Indices 0 to 2 are null, the places that the box,
    // the chest and the empty box take in the list above, so a loop over this list has to skip
    // nulls.
    ui->_imageRecibirRegalo = {nullptr, nullptr, nullptr, picture};
    picture->SetActive(false);

    GameObject* displayObject = scene.CreateObject("ItemDisplayController", panel);
    game.display = displayObject->AddComponent<ItemDisplayController>();
    // This makes the reward panel's display the first entry in displayers; the wardrobe's follows
    // it.
    game.display->displayers.push_back(BuildDisplay(scene, picture));
    BuildItemDisplayData(game.display);

    auto* gifts = game.gifts;
    // This button and the exit button below have the same position and size, so they would cover
    // each other if both were active. Both start inactive, and the UI manager keeps a pointer to
    // each.
    auto* next = UiParts::Control(scene, "BtnSiguienteRegalo", panel, {0, -440}, {420, 140}, ">",
                                  UiParts::On(gifts, [](auto& g) { g.RecibirRegalo(); }));
    next->gameObject()->SetActive(false);
    ui->siguienteRegaloJuegoButton = next->gameObject();
    auto* exit =
        UiParts::Control(scene, "BtnSalirMinijuego", panel, {0, -440}, {420, 140}, "OK",
                         UiParts::On(ui, [](auto& u) { u.FinalizarMostrarRecompenzas(); }));
    exit->gameObject()->SetActive(false);
    ui->salirMiniJuegoButton = exit->gameObject();
    panel->SetActive(false);

    // These links are made last because they need the finished box, chest and display.
    // GetComponent looks on the chest child itself, not on the root that the prefab returned.
    gifts->giftBoxConfetti = box->GetComponent<GiftBoxConfettiController>();
    gifts->touchingGiftCoinPrize = chest->GetComponent<TouchingGiftCoin>();
    gifts->itemDisplayController = game.display;
}

}  // namespace content::scenes::bubbles
