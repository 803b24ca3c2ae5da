/*
 * Assembles the dress-up editor and room by running a chain of part builders and then wiring their
 * results into two controllers. Each builder returns a small struct or object, and later builders
 * take earlier results as arguments, so the calls form a dependency order. The screen switcher
 * receives the panels, button groups and option containers, while the editor controller receives
 * the uploader, background control and dialog parts. The start screen goes back to the caller,
 * which adds its own buttons to it.
 */
#include "content/scenes/DressUpEditor.h"

#include "content/scenes/dressup/EditorPanels.h"
#include "dressup/capture/PNGUploader.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/room/ObjetosDragController.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace content::scenes {

using engine::GameObject;

GameObject* BuildDressUpEditor(engine::Scene& scene, GameObject* canvas,
                               GameObject* currencyPanel) {
    // The controllers come first because nearly every later step takes them. The rig needs the
    // room, the editor panel needs the rig, and the room tools need the room, the menus and the
    // editor's buttons, so they go last.
    const dressup::Controllers c = dressup::BuildControllers(scene);
    const dressup::Room room = dressup::BuildRoom(scene, canvas, c);
    const dressup::EditorRig rig = dressup::BuildEditorRig(scene, canvas, c, room);
    const dressup::RoomMenus menus = dressup::BuildRoomMenus(scene, canvas, c);
    const dressup::EditorPanel editor = dressup::BuildEditorPanel(scene, canvas, c, rig);
    GameObject* colourButtons = dressup::BuildColourTools(scene, canvas);
    const dressup::CharacterList characters = dressup::BuildCharacterList(scene, canvas, c);
    const dressup::Dialogs dialogs = dressup::BuildDialogs(scene, canvas, c);
    const dressup::RoomTools tools =
        dressup::BuildRoomTools(scene, canvas, c, room, menus, editor.buttons, currencyPanel);
    UIManagerDressUp* shell = c.shell;
    ControlJuego* cj = c.cj;
    GameObject* start = menus.start;
    GameObject* capture = tools.capture;
    GameObject* trash = tools.trash;
    GameObject* back = tools.back;
    GameObject* listPanel = characters.panel;
    GameObject* roomPanel = menus.panel;
    GameObject* roomButtons = menus.buttons;
    GameObject* roomOptions = menus.options;
    GameObject* roomChoice = menus.choice;
    GameObject* editorPanel = editor.panel;
    GameObject* editorButtons = editor.buttons;
    GameObject* editorRig = rig.rig;
    GameObject* personajes = room.personajes;
    GameObject* confirmar = dialogs.confirmar;
    GameObject* confirmacion = dialogs.confirmacion;
    GameObject* editorOptions = editor.options;
    GameObject* charList = characters.list;
    PNGUploader* uploader = tools.uploader;
    ControlFondo* controlFondo = room.controlFondo;
    engine::ui::InputField* input = dialogs.input;
    GameObject* rename = dialogs.rename;
    GameObject* confirmObject = dialogs.confirm;
    GameObject* stickers = room.stickers;

    // The screen switcher's panels.
    shell->_panelStart = start;
    shell->_panelCurrencyUi = currencyPanel;
    shell->_panelParaCaptura = capture;
    shell->_btnBorrar = trash;
    shell->_btnVolver = back;
    shell->_panelContainerChar = listPanel;
    shell->_panelPartesMulti = roomPanel;
    shell->botonesMulti = roomButtons;
    // The scroll object is found as the direct parent of the options container, here and for the
    // character choice below. Putting another object between container and scroll would make these
    // fields point at the wrong one.
    shell->_ScrollEscena = roomOptions->transform()->parent()->gameObject();
    shell->_ScrollPersonajesEditarRoom = roomChoice->transform()->parent()->gameObject();
    shell->_panelPartesEditor = editorPanel;
    shell->botonesEditor = editorButtons;
    shell->botonesColor = colourButtons;
    shell->personaje = editorRig;
    shell->personajes = personajes;
    shell->_panelConfirmar = confirmar;
    shell->_panelConfirmacion = confirmacion;
    // These four are the containers that hold the list entries, not the panels around them, which
    // were assigned above.
    shell->contenedorEditor = editorOptions;
    shell->contenedorEscena = roomOptions;
    shell->contenedorPersonajesEditor = charList;
    shell->contenedorPersonajesEscena = roomChoice;

    // The editor controller's references.
    cj->uploader = uploader;
    cj->controlFondo = controlFondo;
    cj->inputNombre = input;
    cj->btnRename = rename;
    // The dialog supplies a plain object while the controller wants its Button, so the confirm
    // object must carry that component itself and not on a child.
    cj->btnConfirmar = confirmObject->GetComponent<engine::ui::Button>();
    // The editor's and the room's button groups are shared: the switcher holds the same two
    // objects as botonesEditor and botonesMulti, so a change made through one controller is seen
    // by the other.
    cj->botones = editorButtons;
    cj->ObjetosDrag = stickers;
    cj->menuEscena = roomButtons;
    return start;
}

}  // namespace content::scenes
