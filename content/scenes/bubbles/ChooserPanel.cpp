// The world chooser: the world's pictures, name, how to unlock it, its items
// bar, the arrows and the play control.

#include "content/prefabs/UiParts.h"
#include "content/scenes/bubbles/BubblePanels.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/bubbles/ProgressBarRewardsDesbloqueados.h"
#include "games/bubbles/SeleccionMundoManager.h"
#include "games/bubbles/UIManagerMinijuego.h"

namespace content::scenes::bubbles {

using content::prefabs::UiParts;
using engine::GameObject;
using engine::Vector2;

// Builds the chooser's panel, hands its pictures and texts to the UI manager and wires its three
// buttons to the world manager. game.ui and game.chooser must be set beforehand, as both are used
// here without a check.
void BuildChooser(engine::Scene& scene, GameObject* canvas, Game& game) {
    GameObject* panel = UiParts::Fill(scene, "PanelSeleccionMundo", canvas);
    UiParts::Picture(panel, {1, 1, 1, 0.92f}, true);
    // The two arrays are read in parallel by k, so each needs four entries. Pictures 0, 1 and 3
    // share the centre {0, 260} at sizes 900, 700 and 400, each later one smaller than those
    // beneath it; picture 2 is a strip higher up.
    const Vector2 imageAt[] = {{0, 260}, {0, 260}, {0, 620}, {0, 260}};
    const Vector2 imageSize[] = {{900, 900}, {700, 700}, {700, 160}, {400, 400}};
    for (int k = 0; k < 4; ++k)
        game.ui->_imgsMundo.emplace_back(UiParts::Picture(scene, "ImgMundo" + std::to_string(k),
                                                          panel, imageAt[k], imageSize[k],
                                                          UiParts::kLight));
    // Order matters in _MundoText: the name is appended first and the unlocking hint second, with
    // both left empty here.
    game.ui->_MundoText.emplace_back(
        UiParts::Text(scene, "NombreMundo", panel, {0, -300}, {900, 110}, "", 70));
    game.ui->_MundoText.emplace_back(
        UiParts::Text(scene, "ComoDesbloquear", panel, {0, -400}, {900, 110}, "", 40));
    GameObject* itemsBar = UiParts::Box(scene, "ProgressBarRewards", panel, {0, -500}, {640, 50});
    auto* items = itemsBar->AddComponent<ProgressBarRewardsDesbloqueados>();
    items->_relleno = UiParts::Bar(scene, itemsBar);
    items->_rewardsDesbloqueadosText =
        UiParts::Text(scene, "RewardsText", itemsBar, {0, 0}, {300, 60}, "", 40);
    auto* chooser = game.chooser;
    // The flag passed to CambiarMundo is the direction: false for the left arrow, true for the
    // right one.
    UiParts::Control(scene, "BtnIzquierda", panel, {-420, 260}, {140, 160}, "<",
                     UiParts::On(chooser, [](auto& c) { c.CambiarMundo(false); }));
    UiParts::Control(scene, "BtnDerecha", panel, {420, 260}, {140, 160}, ">",
                     UiParts::On(chooser, [](auto& c) { c.CambiarMundo(true); }));
    auto* play = UiParts::Control(scene, "BtnJugar", panel, {0, -680}, {420, 150}, "",
                                  UiParts::On(chooser, [](auto& c) { c.SeleccionarMundo(); }));
    UiParts::LocalizedLabel(UiParts::Fill(scene, "Texto", play->gameObject()), "GAMEPLAY_UI_3", 56);
    // The panel starts hidden; the UI manager keeps the reference through which it can be shown.
    panel->SetActive(false);
    game.ui->_panelSeleccionMundo = panel;
}

}  // namespace content::scenes::bubbles
