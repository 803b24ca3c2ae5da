// The saved characters' list and the room's templates.

#include <string>

#include "content/scenes/dressup/EditorPanels.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/room/DragAndDropDragables.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace content::scenes::dressup {

// Builds the saved characters' list and gives the ControlJuego controller the functions that
// create list entries, room characters, stickers and text boxes. The list is made once and starts
// hidden. The templates, in contrast, build nothing here: each runs when it is called with a
// parent and takes the scene from that parent, so the parent must belong to a scene. The returned
// pair holds the outer panel, which is what gets shown or hidden, and the inner list.
CharacterList BuildCharacterList(engine::Scene& scene, GameObject* canvas, const Controllers& c) {
    auto* cj = c.cj;
    auto shellLife = c.shell->Lifetime();

    // Saved characters.
    // Its close button sits above the scrolling list, clear of the entries' delete buttons.
    GameObject* listPanel = UiParts::Box(scene, "PanelContainerChar", canvas, {0, 0}, {860, 1320});
    GameObject* charList = ListPanel(scene, "ListaPersonajes", listPanel, {0, -60}, {860, 1200},
                                     "ContenedorPersonajes");
    Animated(listPanel, "CharacterList", {{"Close", "Closing", 0.3f, true}});
    Button(
        scene, "btnCerrarLista", listPanel, {380, 600}, {100, 100}, "X", shellLife,
        [listPanel] { listPanel->SetActive(false); }, UiParts::kPink);
    listPanel->SetActive(false);
    // Both factories use the same ListEntry and differ only in its flag: true for the editor's
    // list, false for the scene's.
    cj->entradaPersonajeEditor = [](GameObject* parent) { return ListEntry(parent, true); };
    cj->entradaPersonajeEscena = [](GameObject* parent) { return ListEntry(parent, false); };

    // The room's character, sticker and text-box templates.
    cj->plantillaPersonaje = [](GameObject* parent) {
        return BuildCharacterRig(*parent->scene(), "PersonajeEscena", parent);
    };
    cj->plantillaSticker = [](GameObject* parent) {
        GameObject* sticker =
            UiParts::Box(*parent->scene(), "ObjetoDrag", parent, {0, 0}, {150, 150});
        // The text box below gets the same tag, so code that searches by tag finds both kinds of
        // object.
        sticker->tag = "dragable";
        UiParts::Picture(sticker, kWhite, true)->preserveAspect = true;
        sticker->AddComponent<DragAndDropDragables>();
        return sticker;
    };
    cj->plantillaTexto = [](GameObject* parent) {
        engine::Scene& s = *parent->scene();
        GameObject* box = UiParts::Box(s, "TextoDrag", parent, {0, 0}, {420, 220});
        box->tag = "dragable";
        UiParts::Picture(box, kWhite, true);
        GameObject* fieldObject = UiParts::Box(s, "Texto", box, {0, 0}, {360, 160});
        // The field takes the touch, so a click there starts typing; a drag
        // still moves the box.
        UiParts::Picture(fieldObject, kClear, true);
        auto* field = fieldObject->AddComponent<engine::ui::InputField>();
        field->textComponent = UiParts::Label(UiParts::Fill(s, "Text", fieldObject), "", 40);
        // The drag component sits on the outer box while the typing happens in the child field, so
        // the listener passes the text from one to the other. It is registered with the drag
        // component's own Lifetime because the lambda holds a raw pointer to that component.
        auto* drag = box->AddComponent<DragAndDropDragablesText>();
        field->onValueChanged.AddPersistentListener(
            drag->Lifetime(), [drag](const std::string& text) { drag->OnTextChanged(text); });
        return box;
    };
    return {listPanel, charList};
}

}  // namespace content::scenes::dressup
