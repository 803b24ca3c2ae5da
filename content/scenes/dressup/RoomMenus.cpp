// The main menus: the start screen, the room's buttons along the top and its item panel.

#include <string>

#include "content/scenes/dressup/EditorPanels.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/editor/PonerUltimaNina.h"
#include "dressup/editor/ReferenciasGraficasManager.h"
#include "dressup/editor/botonSeleccion.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::scenes::dressup {

// Builds the menus as one tree under MenusRoom: a start screen, a bar of six buttons and an item
// panel with two lists in the same spot. The controllers in `c` must exist first, since each
// button's handler captures either `cj` or `shell` and is registered with the lifetime of that
// same object. The returned pointers let later builders reach the pieces: BuildRoomTools adds its
// own buttons to the panel and looks up two of the bar's buttons by name.
RoomMenus BuildRoomMenus(engine::Scene& scene, GameObject* canvas, const Controllers& c) {
    auto* shell = c.shell;
    auto* cj = c.cj;
    auto* refs = c.refs;
    auto life = cj->Lifetime();
    auto shellLife = shell->Lifetime();

    // The main menus: the start screen, the room's buttons along the top and its
    // item panel below. A picture of the room hides them together.
    GameObject* roomMenus = UiParts::Fill(scene, "MenusRoom", canvas);

    // Start screen.
    GameObject* start = Panel(scene, "PanelStart", roomMenus, {0, -100}, {760, 1240});
    UiParts::LocalizedLabel(UiParts::Box(scene, "Titulo", start, {0, 500}, {700, 120}),
                            "DRESSUP_UI_1", 64);
    // The character saved last greets the player beside the title.
    GameObject* ultima = BuildCharacterRig(scene, "UltimaNina", start);
    // At 0.14 a canvas of 900 by 1600 comes out 126 by 224 units, small enough for the corner
    // beside the title.
    ultima->transform()->localScale = {0.14f, 0.14f, 0.14f};
    engine::ui::RectTransform::Of(ultima)->SetAnchoredPosition({-295, 510});
    auto* ultimaNina = scene.CreateObject("PonerUltimaNina")->AddComponent<PonerUltimaNina>();
    // Base and character are the same rig here. The blank sprite comes from `refs`, so
    // BuildControllers must have set it by now.
    ultimaNina->_personajeBase = ultima;
    ultimaNina->_personaje = ultima;
    ultimaNina->_Mascara = refs->_mascara;
    // The picture numbers run against the order of these two fields: simple hands take manos_2,
    // medium hands manos_1.
    ultimaNina->_ManosSimples = UiParts::Sprite("Sprites/manos/manos_2");
    ultimaNina->_ManosMedias = UiParts::Sprite("Sprites/manos/manos_1");
    Button(
        scene, "btnNuevoPersonaje", start, {0, 330}, {560, 140}, "DRESSUP_UI_12", life,
        [cj] { cj->CrearNuevoPersonaje(); }, UiParts::kGold);
    Button(scene, "btnPersonajeEjemplo", start, {0, 170}, {560, 140}, "DRESSUP_EDITOR_EXAMPLE",
           life, [cj] { cj->CrearPersonajeEjemplo(); });
    Button(scene, "btnMisPersonajes", start, {0, 10}, {560, 140}, "DRESSUP_UI_1", life,
           [cj] { cj->cargarPersonajesEnStart(); });
    // This handler captures the shell, so it goes with the shell's lifetime and not with `life`.
    Button(scene, "btnIrRoom", start, {0, -150}, {560, 140}, "DRESSUP_UI_2", shellLife,
           [shell] { shell->AbrirEditorRoom(); });

    // Room buttons along the top.
    GameObject* roomButtons = UiParts::Box(scene, "BotonesMulti", roomMenus, {0, 760}, {1040, 130});
    const float kRoomButton = 165, kRoomStep = 175;
    // Centres run from -437.5 to 437.5 in steps of 175. At 165 wide the buttons leave gaps of 10,
    // and the outer edges fall on -520 and 520, exactly the bar's 1040. A seventh button would
    // need a smaller step.
    auto roomAt = [&](int i) { return Vector2{-437.5f + kRoomStep * i, 0}; };
    Button(scene, "btnEditar", roomButtons, roomAt(0), {kRoomButton, 120}, "DRESSUP_UI_12", life,
           [cj] { cj->CrearNuevoPersonaje(); });
    Button(scene, "btnPersonajes", roomButtons, roomAt(1), {kRoomButton, 120}, "DRESSUP_UI_1", life,
           [cj] { cj->cargarPersonajesEnStart(); });
    Button(scene, "btnCapture", roomButtons, roomAt(2), {kRoomButton, 120}, "DRESSUP_UI_11", life,
           [cj] { cj->capturarImagen(); });
    Button(scene, "btnShare", roomButtons, roomAt(3), {kRoomButton, 120}, "DRESSUP_UI_10", life,
           [cj] { cj->cambioMenu("share"); });
    // A key without an underscore is shown by Button as plain text, so "[ ]" is drawn as it stands
    // and not looked up as a translation.
    Button(scene, "btnModoCaptura", roomButtons, roomAt(4), {kRoomButton, 120}, "[ ]", shellLife,
           [shell] { shell->mostrarParaCaptura(); });
    Button(scene, "btnInicio", roomButtons, roomAt(5), {kRoomButton, 120}, "DRESSUP_UI_14",
           shellLife, [shell] { shell->AbrirStart(); });

    // The room's item panel: category buttons, the item lists and the character choice.
    GameObject* roomPanel = Panel(scene, "PanelPartesMulti", roomMenus, {0, -700}, {1080, 520});
    // The state names must stay "Open" and "Closed", the ones SlideAway sets samplers for. Closing
    // moves the panel 600 units down, more than its height of 520.
    SlideAway(Animated(roomPanel, "RoomItemPanel",
                       {{"isOpen", "Open", 0.2f, true}, {"isClose", "Closed", 0.2f, true}}),
              roomPanel, {0, -700}, {0, -1300});
    GameObject* roomTabs = UiParts::Box(scene, "Categorias", roomPanel, {0, 195}, {1060, 120});
    // The character list's button, then one tab per room category, 75.7 apart.
    auto tabAt = [](int i) { return Vector2{-492 + 75.7f * i, 0}; };
    Button(
        scene, "btnPersonaje", roomTabs, tabAt(0), {70, 110}, "P", life,
        [cj] { cj->cambioMenu("load"); }, UiParts::kGold);
    for (const std::string& categoria : kRoomCategories) {
        // The index is the element's distance from the start of the vector, so the loop must run
        // by reference; a copy would have an unrelated address. The 1 skips the character tab:
        // "fondo" gets 1 and "Pet", the thirteenth, gets 13, at x = 492.1.
        int index = static_cast<int>(&categoria - kRoomCategories.data()) + 1;
        // The empty key leaves the tab without a label, since its own image becomes the icon
        // below. The handler keeps its own copy of the category name.
        GameObject* tab = Button(scene, "Btn" + categoria, roomTabs, tabAt(index), {70, 110}, "",
                                 life, [cj, categoria] { cj->ConstruirPanelCategoria(categoria); });
        auto* image = tab->GetComponent<engine::ui::Image>();
        image->sprite = engine::render::SpriteLibrary::Load(
            "Sprites/botones/categoria_" + std::to_string(botonSeleccion::categoriaR(categoria)));
        image->preserveAspect = true;
    }
    // The width of 1040 gives (1040 - 20) / 164, cut to 6 columns.
    GameObject* roomOptions =
        OptionScroll(scene, "ScrollEscena", roomPanel, {0, -60}, {1040, 380}, "PANELESCENA");
    GameObject* roomChoice = ListPanel(scene, "ScrollPersonajesEditarRoom", roomPanel, {0, -60},
                                       {1040, 380}, "ContenedorPersonajesEscena");
    // ListPanel returns the inner container, so its parent is switched off. Hiding the container
    // alone would leave the empty panel lying over the item options.
    roomChoice->transform()->parent()->gameObject()->SetActive(false);
    roomPanel->SetActive(false);  // the scene opens on the start screen
    // The values follow the field order of RoomMenus. All six have the same type, so a swap would
    // still compile.
    return {roomMenus, start, roomButtons, roomPanel, roomOptions, roomChoice};
}

}  // namespace content::scenes::dressup
