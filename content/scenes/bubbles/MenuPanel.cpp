// The menu under the game: worlds, wardrobe, the balloon game and back to
// dress-up.

#include "content/prefabs/UiParts.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/bubbles/BubblePanels.h"
#include "dressup/wardrobe/VestrelPresenter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/bubbles/UIManagerMinijuego.h"
#include "services/scenes/SceneGameManager.h"

namespace content::scenes::bubbles {

using content::prefabs::UiParts;
using engine::GameObject;
using engine::Vector2;

// Lays out the row of four buttons under the game and gives each one its click action. The worlds
// button goes to the UI manager, the wardrobe button to the panel and its presenter, and the last
// two to the scene switcher. The presenter and game.ui are written to without a null check, so
// both must exist before this runs; BuildWardrobe is what creates the presenter.
void BuildMenu(engine::Scene& scene, GameObject* canvas, Game& game,
               VESTREL::VestrelPresenter* wardrobe, GameObject* wardrobePanel,
               SceneGameManager* switcher) {
    GameObject* menu = UiParts::Box(scene, "PanelMenuMinijuego", canvas, {0, -850}, {1080, 180});
    game.ui->_panelMenuMinijuego = menu;
    auto* worlds =
        UiParts::Control(scene, "BtnMundos", menu, {-390, 0}, {260, 130}, "",
                         UiParts::On(game.ui, [](auto& ui) { ui.AbrirPanelSeleccionarMundo(); }));
    UiParts::LocalizedLabel(UiParts::Fill(scene, "Texto", worlds->gameObject()), "GAMEPLAY_UI_4",
                            44);
    // Both objects are held through engine::Ref and tested separately, so an empty one is skipped
    // and the other still gets its call. The panel is activated before ShowItems, so the items are
    // shown in a panel that is already open.
    auto* wardrobeButton = UiParts::Control(scene, "BtnVestrel", menu, {-120, 0}, {240, 130}, "",
                                            [w = engine::Ref<VESTREL::VestrelPresenter>(wardrobe),
                                             panel = engine::Ref<GameObject>(wardrobePanel)] {
                                                if (panel) panel->SetActive(true);
                                                if (w) w->ShowItems();
                                            });
    // The label starts empty and is handed to the presenter, which sits beside the wardrobe panel
    // and not inside it, so closing that panel doesn't deactivate it.
    wardrobe->VestrelBtnText =
        UiParts::Label(UiParts::Fill(scene, "Contador", wardrobeButton->gameObject()), "", 44);
    // The balloon game is reached from here.
    auto* balloons =
        UiParts::Control(scene, "BtnGlobos", menu, {130, 0}, {220, 130}, "",
                         UiParts::On(switcher, [](auto& s) { s.LoadNextScene(kBalloonScene); }));
    UiParts::Plate(balloons->gameObject(), "Sprites/UI/BotonAzul");
    UiParts::Picture(scene, "Globo", balloons->gameObject(), {0, 0}, {80, 100}, UiParts::kLight,
                     "Sprites/Globos/globo_0");
    UiParts::Control(scene, "BtnDressUp", menu, {390, 0}, {240, 130}, "<",
                     UiParts::On(switcher, [](auto& s) { s.AbrirEscenaDressup(); }));
}

}  // namespace content::scenes::bubbles
