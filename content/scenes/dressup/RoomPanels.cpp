// The editor's controllers and the room behind everything.

#include "content/scenes/dressup/EditorPanels.h"
#include "dressup/editor/CategoriasManager.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/editor/ObjetPooler.h"
#include "dressup/editor/ReferenciasGraficasManager.h"
#include "dressup/editor/botonSeleccion.h"
#include "dressup/rig/ControlFondo.h"
#include "dressup/rig/DragAndDropDressUp.h"
#include "dressup/rig/PositionController.h"
#include "dressup/rig/ZoomPersonaje.h"
#include "dressup/rig/moverCapa.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::scenes::dressup {

// Creates the editor's controllers, then the room, then the character being edited, in three
// builders that must run in that order. BuildControllers puts each controller on its own scene
// object and loads the shared sprites into `refs`. BuildRoom takes the blank sprite from there,
// and BuildEditorRig hands the room's objects and the new rig to the layer controller.
Controllers BuildControllers(engine::Scene& scene) {
    // Controllers first: the shell and the index register before anything asks for them.
    auto* shell = scene.CreateObject("UIManagerDressUp")->AddComponent<UIManagerDressUp>();
    scene.CreateObject("CategoriasManager")->AddComponent<CategoriasManager>();
    auto* refs = scene.CreateObject("ReferenciasGraficasManager")
                     ->AddComponent<ReferenciasGraficasManager>();
    // Set before the other builders run, because BuildRoom and BuildRoomMenus copy this pointer
    // into their own components; a sprite assigned here later would not reach those copies.
    refs->_mascara = BlankSprite();
    refs->_btnElementoFondo = UiParts::Sprite("Sprites/botones/btnElementoFondo");
    // The position in the list matches the number in the picture's name, so keep the order.
    refs->_manosRef = {UiParts::Sprite("Sprites/manos/manos_0"),
                       UiParts::Sprite("Sprites/manos/manos_1"),
                       UiParts::Sprite("Sprites/manos/manos_2")};
    refs->_btnCompraItem = {UiParts::Sprite("Sprites/botones/badge_locked"),
                            UiParts::Sprite("Sprites/botones/badge_offered"),
                            UiParts::Sprite("Sprites/botones/badge_world")};
    refs->_btnCuerpo = UiParts::Sprite("Sprites/botones/btnCuerpo");
    refs->_btnCara = UiParts::Sprite("Sprites/botones/btnCara");
    refs->_btnSkinColor = {UiParts::Sprite("Sprites/botones/btnSkinColor_0"),
                           UiParts::Sprite("Sprites/botones/btnSkinColor_1")};
    refs->_btnAdd = UiParts::Sprite("Sprites/botones/btnAdd");
    scene.CreateObject("botonSeleccion")->AddComponent<botonSeleccion>();
    auto* capas = scene.CreateObject("moverCapa")->AddComponent<moverCapa>();
    GameObject* cjObject = scene.CreateObject("ControlJuego");
    auto* cj = cjObject->AddComponent<ControlJuego>();
    // Decodes the option pictures once the editor opens (made with the scene, so the
    // editor's opening frame adds no component).
    cjObject->AddComponent<engine::render::PicturePrefetch>();
    auto* pool = scene.CreateObject("ObjetPooler")->AddComponent<ObjetPooler>();
    // Both factories build the same button; passing true adds the "Compra" badge, 56 units square,
    // near the upper right corner.
    pool->pooledObject = [](GameObject* parent) { return OptionButton(parent, false); };
    pool->pooledObjectCompra = [](GameObject* parent) { return OptionButton(parent, true); };
    // FrameOption works on the Image of the very object it is given and does nothing without one.
    // On buttons from OptionButton the item's picture sits on the child "Boton", while the root's
    // image is the slot behind it.
    cj->presentarBoton = FrameOption;
    // The order must match the fields of Controllers.
    return {shell, refs, capas, cj};
}

// Creation order sets what covers what inside the room: background, floor, characters, then
// stickers on top.
Room BuildRoom(engine::Scene& scene, GameObject* canvas, const Controllers& c) {
    auto* refs = c.refs;
    // The room: background, floor, characters and stickers.
    GameObject* room = UiParts::Fill(scene, "Room", canvas);
    // Moves the room behind its siblings on the canvas, whatever was added before it.
    room->transform()->SetAsFirstSibling();
    auto* fondo = UiParts::Picture(UiParts::Fill(scene, "fondo", room), kWhite);
    fondo->sprite = UiParts::Sprite("Sprites/fondo/fondo_1");
    // Centred on -640 and 640 tall, the floor spans -960 to -320, the bottom third of a canvas
    // 1920 high.
    GameObject* pisoObject = UiParts::Box(scene, "piso", room, {0, -640}, {1080, 640});
    auto* piso = UiParts::Picture(pisoObject, kWhite);
    piso->sprite = UiParts::Sprite("Sprites/piso/piso_0");
    auto* controlFondo = scene.CreateObject("ControlFondo")->AddComponent<ControlFondo>();
    // ControlFondo gets the Image components, while the returned Room carries the objects that own
    // them.
    controlFondo->fondo = fondo;
    controlFondo->piso = piso;
    controlFondo->mascara = refs->_mascara;
    controlFondo->subirFondo = UiParts::Sprite("Sprites/botones/btnAdd");
    GameObject* personajes = UiParts::Box(scene, "Personajes", room, {0, -180}, {1080, 1200});
    GameObject* stickers = UiParts::Box(scene, "ObjetosDrag", room, {0, 0}, {1080, 1920});

    return {room, fondo->gameObject(), pisoObject, personajes, stickers, controlFondo};
}

// Completes the layer controller, whose character and room pointers BuildControllers left unset,
// so the room must be built already.
EditorRig BuildEditorRig(engine::Scene& scene, GameObject* canvas, const Controllers& c,
                         const Room& r) {
    auto* capas = c.capas;
    // The editor's character and its zoom.
    // In a holder raised clear of the category bar, so the feet stay in sight.
    GameObject* rigHolder = UiParts::Box(scene, "ZonaPersonaje", canvas, {0, 40}, Shape().canvas);
    GameObject* editorRig = BuildCharacterRig(scene, "Personaje", rigHolder);
    editorRig->transform()->localScale = {0.7f, 0.7f, 0.7f};
    // The offset is in the holder's units and is not shrunk by the rig's own 0.7 scale. With the
    // holder at 40 the character sits at 106, and a canvas of 900 by 1600 shows as 630 by 1120.
    engine::ui::RectTransform::Of(editorRig)->SetAnchoredPosition({0, 66});
    GameObject* controlCapas = scene.CreateObject("ControlCapas");
    auto* zoom = controlCapas->AddComponent<ZoomPersonaje>();
    zoom->Personaje = engine::ui::RectTransform::Of(editorRig);
    capas->personaje = editorRig;
    capas->fondo = r.fondo;
    capas->piso = r.piso;
    capas->personajesEscena = r.personajes;

    // The positioning frame over the active layer.
    GameObject* frame = UiParts::Box(scene, "Recuadro", editorRig, {0, 0}, Shape().canvas);
    // As a child of the rig the frame shares its scale, and at full canvas size it lines up with
    // layers of that size. The tint is 18% opaque, so the character stays visible through it.
    UiParts::Picture(frame, {0.6f, 0.4f, 0.9f, 0.18f}, true);
    frame->AddComponent<DragAndDropDressUp>();
    frame->SetActive(false);
    // The controller lives on its own object, so hiding the frame does not switch it off too.
    auto* position = scene.CreateObject("PositionController")->AddComponent<PositionController>();
    position->recuadro = frame;
    return {editorRig, zoom, position};
}

}  // namespace content::scenes::dressup
