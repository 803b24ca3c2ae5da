// The editor's category panel and its buttons.

#include <string>
#include <vector>

#include "content/scenes/dressup/EditorPanels.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/editor/botonSeleccion.h"
#include "dressup/rig/PositionController.h"
#include "dressup/rig/ZoomPersonaje.h"
#include "dressup/rig/moverCapa.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::scenes::dressup {

// Builds the editor's category panel and the two columns of buttons around the character, and
// returns both groups hidden along with the option list. A category tab asks ControlJuego to build
// that category's options. The right column saves, leaves, randomises, resets and zooms; the left
// column moves, flips and reorders the chosen layer. Clicks go to the controller that does the
// work, and each is registered with that controller's Lifetime because the lambdas hold raw
// pointers.
EditorPanel BuildEditorPanel(engine::Scene& scene, GameObject* canvas, const Controllers& c,
                             const EditorRig& rig) {
    auto* cj = c.cj;
    auto* capas = c.capas;
    auto* zoom = rig.zoom;
    auto* position = rig.position;
    auto life = cj->Lifetime();

    // The editor's category panel and its tools.
    GameObject* editorPanel = Panel(scene, "PanelPartesEditor", canvas, {0, -700}, {1080, 520});
    GameObject* editorTabs = UiParts::Box(scene, "Categorias", editorPanel, {0, 195}, {1060, 120});
    auto* tabsGrid = editorTabs->AddComponent<engine::ui::GridLayoutGroup>();
    // Twelve columns of 88 with no gap take 1056 of the box's 1060. Two rows of 56 with a gap of 4
    // take 116 of its 120, so there is room for 24 categories; a 25th would start a third row that
    // doesn't fit.
    tabsGrid->cellSize = {88, 56};
    tabsGrid->spacing = {0, 4};
    tabsGrid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    tabsGrid->constraintCount = 12;
    for (const std::string& categoria : kEditorCategories) {
        // The category name is captured by value, so the button keeps its own copy after the loop
        // has moved on. The position passed is {0, 0} because the grid places the tabs.
        GameObject* tab = Button(scene, "Btn" + categoria, editorTabs, {0, 0}, {88, 56}, "", life,
                                 [cj, categoria] { cj->ConstruirPanelCategoria(categoria); });
        auto* image = tab->GetComponent<engine::ui::Image>();
        // The picture's file name is built from the number categoriaR gives for the category, so
        // that mapping and the numbered sprites have to stay in step.
        image->sprite = engine::render::SpriteLibrary::Load(
            "Sprites/botones/categoria_" + std::to_string(botonSeleccion::categoriaR(categoria)));
        image->preserveAspect = true;
    }
    GameObject* editorOptions =
        OptionScroll(scene, "ScrollRectOpciones", editorPanel, {0, -60}, {1040, 380}, "PANEL");
    editorPanel->SetActive(false);

    GameObject* editorButtons =
        UiParts::Box(scene, "BotonesEditor", canvas, {0, 150}, {1080, 1000});
    Button(
        scene, "btnGuardar", editorButtons, {430, 420}, {190, 110}, "DRESSUP_UI_0", life,
        [cj] { cj->cambioMenu("save"); }, UiParts::kGold);
    Button(scene, "btnSalir", editorButtons, {430, 295}, {190, 110}, "DRESSUP_UI_14", life,
           [cj] { cj->PreguntarSiDeseaCerrar(); });
    // Random and reset share one method and differ only in the word passed, so the strings must
    // match what it expects.
    Button(scene, "btnRandom", editorButtons, {430, 170}, {190, 110}, "DRESSUP_UI_9", life,
           [cj] { cj->RestRandomPersonaje("random"); });
    Button(scene, "btnReset", editorButtons, {430, 45}, {190, 110}, "DRESSUP_EDITOR_RESET", life,
           [cj] { cj->RestRandomPersonaje("rest"); });
    GameObject* zoomButton = Button(scene, "btnZoom", editorButtons, {430, -80}, {190, 110}, "",
                                    zoom->Lifetime(), [zoom] { zoom->PersonajeCaraoCuerpo(); });
    // The zoom controller keeps the button's image and label, which is created empty here, so it
    // can change them along with the view.
    zoom->imagen = zoomButton->GetComponent<engine::ui::Image>();
    zoom->textoImg = UiParts::Label(UiParts::Fill(scene, "Label", zoomButton), "", 34);
    // Layer tools on the left, shown once a category is chosen.
    std::vector<GameObject*> tools = {
        Button(
            scene, "btnPosicion", editorButtons, {-430, 420}, {170, 110}, "DRESSUP_EDITOR_MOVE",
            position->Lifetime(), [position] { position->moverLibreCategoria(); }, kTool),
        Button(
            scene, "btnGirar", editorButtons, {-430, 295}, {170, 110}, "DRESSUP_EDITOR_FLIP",
            position->Lifetime(), [position] { position->girarPosicion(); }, kTool),
        Button(
            scene, "btnResetPos", editorButtons, {-430, 170}, {170, 110}, "DRESSUP_EDITOR_RESET",
            position->Lifetime(), [position] { position->resetearPosicion(); }, kTool),
        Button(
            scene, "btnSubirCapa", editorButtons, {-430, 45}, {170, 110}, "+", capas->Lifetime(),
            [capas] { capas->moverCapaArriba(); }, kTool),
        Button(
            scene, "btnBajarCapa", editorButtons, {-430, -80}, {170, 110}, "-", capas->Lifetime(),
            [capas] { capas->moverCapaAbajo(); }, kTool),
        Button(
            scene, "btnArriba", editorButtons, {-430, -205}, {80, 100}, "^", life,
            [cj] { cj->moverItem(1); }, kTool),
        Button(
            scene, "btnAbajo", editorButtons, {-340, -205}, {80, 100}, "v", life,
            [cj] { cj->moverItem(0); }, kTool),
    };
    // Every tool in the list starts hidden and goes into the position controller's botones,
    // including those whose clicks are handled by capas or cj. A tool added to the list above is
    // therefore hidden and registered without further code, and its index follows its place in the
    // list.
    for (GameObject* tool : tools) {
        tool->SetActive(false);
        position->botones.emplace_back(tool);
    }
    // The button group is hidden separately from the tools, so activating the group brings back
    // the right column while the left one stays hidden until its buttons are switched on.
    editorButtons->SetActive(false);
    return {editorPanel, editorOptions, editorButtons};
}

}  // namespace content::scenes::dressup
