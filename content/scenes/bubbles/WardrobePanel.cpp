// The wardrobe: the world's collection in slots, paged left and right, with a
// large view of the chosen item.

#include "content/prefabs/UiParts.h"
#include "content/scenes/bubbles/BubblePanels.h"
#include "dressup/wardrobe/ItemDisplayController.h"
#include "dressup/wardrobe/VestrelPresenter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::scenes::bubbles {

using content::prefabs::UiParts;
using engine::GameObject;
using engine::Vector2;

// Builds the full-size wardrobe panel, returns it closed and hands the presenter back through the
// reference parameter. The presenter receives the slots, the collection text and the large view,
// and the two arrows call it to page. The large view's pictures are added to game.display, which
// BuildRewards creates, so that must have run already. BuildMenu then needs both the panel and the
// presenter for its wardrobe button.
GameObject* BuildWardrobe(engine::Scene& scene, GameObject* canvas, Game& game,
                          VESTREL::VestrelPresenter*& presenter) {
    GameObject* panel = UiParts::Fill(scene, "PanelVestrel", canvas);
    UiParts::Picture(panel, {1, 1, 1, 0.95f}, true);
    // The presenter stays awake while the panel is closed: the wardrobe
    // button's counter is there from the start.
    presenter = scene.CreateObject("Vestrel", canvas)->AddComponent<VESTREL::VestrelPresenter>();
    presenter->VestrelPanelText =
        UiParts::Text(scene, "Coleccion", panel, {0, 760}, {900, 100}, "", 56);
    // Slots are 200 apart and 180 wide, which leaves a gap of 20. Slot 0 is at x = -400, slot 1 at
    // -200 and slot 4 at 400; a larger kWardrobeSlots carries the row on to the right.
    for (int i = 0; i < kWardrobeSlots; ++i) {
        GameObject* slot = UiParts::Box(scene, "Slot" + std::to_string(i), panel,
                                        {-400.0f + 200.0f * i, 520}, {180, 180});
        UiParts::Button(slot, UiParts::kLight);
        // The mask's name comes from the presenter's own constant, so a rename there carries over
        // to here.
        GameObject* mask = UiParts::Fill(scene, VESTREL::VestrelPresenter::kMascara, slot);
        UiParts::Picture(mask, {0.2f, 0.15f, 0.3f, 0.7f});
        presenter->VestrelSlots.emplace_back(slot);
    }
    UiParts::Control(scene, "BtnIzquierda", panel, {-300, 330}, {200, 120}, "<",
                     UiParts::On(presenter, [](auto& p) { p.MoveToLeft(); }));
    UiParts::Control(scene, "BtnDerecha", panel, {300, 330}, {200, 120}, ">",
                     UiParts::On(presenter, [](auto& p) { p.MoveToRight(); }));
    GameObject* view = UiParts::Box(scene, "VistaGrande", panel, {0, -200}, {600, 600});
    UiParts::Picture(view, UiParts::kPanel);
    game.display->displayers.push_back(BuildDisplay(scene, view));
    view->SetActive(false);
    presenter->panelContainer = view;
    presenter->displayController = game.display;
    // The presenter is told first, while the panel is still active, and only then is the panel
    // hidden.
    UiParts::Control(scene, "BtnCerrar", panel, {0, -800}, {320, 130}, "X",
                     [p = engine::Ref<VESTREL::VestrelPresenter>(presenter),
                      self = engine::Ref<GameObject>(panel)] {
                         if (p) p->NoOtherPanelsOpen();
                         if (self) self->SetActive(false);
                     });
    panel->SetActive(false);
    return panel;
}

}  // namespace content::scenes::bubbles
