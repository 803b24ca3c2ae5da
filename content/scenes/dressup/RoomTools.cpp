// The room's trash, selection frame and panel buttons, the capture mode and the picture taker.

#include "content/scenes/dressup/EditorPanels.h"
#include "dressup/capture/PNGUploader.h"
#include "dressup/capture/Record.h"
#include "dressup/editor/ControlJuego.h"
#include "dressup/room/BorrarScript.h"
#include "dressup/room/ObjetosDragController.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::scenes::dressup {

// Adds the tools that act on a finished room: trash, selection frame, recording, capture mode and
// the picture taker. It comes after the room and the menus, because it hangs objects on both and
// passes the menus on to the uploader. Handlers call `shell`, `cj` or the recorder made here, each
// registered with that object's own lifetime.
RoomTools BuildRoomTools(engine::Scene& scene, GameObject* canvas, const Controllers& c,
                         const Room& r, const RoomMenus& menus, GameObject* editorButtons,
                         GameObject* currencyPanel) {
    auto* shell = c.shell;
    auto* cj = c.cj;
    auto life = cj->Lifetime();
    auto shellLife = shell->Lifetime();
    GameObject* room = r.room;
    GameObject* roomPanel = menus.panel;
    GameObject* roomMenus = menus.menus;
    GameObject* roomButtons = menus.buttons;

    // The room's trash (shown while something is dragged), its selection frame and
    // its clean-up button.
    GameObject* recuadroEscena = UiParts::Box(scene, "RecuadroEscena", room, {0, 0}, {100, 100});
    UiParts::Picture(recuadroEscena, {0.6f, 0.4f, 0.9f, 0.2f});
    recuadroEscena->SetActive(false);
    auto* dragFrame =
        scene.CreateObject("ObjetosDragController")->AddComponent<ObjetosDragController>();
    // The drag controller and the trash's BorrarScript below share this one frame, so both must
    // point to the same object.
    dragFrame->recuadro = recuadroEscena;
    GameObject* trash = UiParts::Box(scene, "BtnBorrar", canvas, {420, -360}, {200, 200});
    UiParts::Picture(trash, UiParts::kPink);
    UiParts::Label(UiParts::Fill(scene, "Label", trash), "X", 90, kWhite);
    trash->AddComponent<BorrarScript>()->recuadro = recuadroEscena;
    trash->SetActive(false);
    // Made before the GIF button, whose handler and lifetime both come from it. Its status text
    // starts empty.
    auto* record = scene.CreateObject("Record")->AddComponent<Record>();
    record->textoaMostrar =
        UiParts::Label(UiParts::Box(scene, "EstadoGif", canvas, {0, 640}, {900, 80}), "", 36);
    // The panel is 520 tall, so its top edge is at 260; at 305 and 80 tall these buttons span 265
    // to 345, just above it. As its children they slide and hide with the panel.
    GameObject* back = Button(scene, "btnVolver", roomPanel, {-455, 305}, {150, 80},
                              "DRESSUP_UI_14", shellLife, [shell] { shell->AbrirStart(); });
    Button(
        scene, "btnGif", roomPanel, {-290, 305}, {150, 80}, "GIF", record->Lifetime(),
        [record] { record->empezaraCapturar(); }, UiParts::kGold);
    Button(
        scene, "btnLimpiar", roomPanel, {455, 305}, {150, 80}, "DRESSUP_UI_13", life,
        [cj] { cj->borrarEscenaPantalla(); }, UiParts::kPink);

    // Capture mode: everything but the room hidden; a tap anywhere brings it back.
    GameObject* capture = UiParts::Fill(scene, "PanelParaCaptura", canvas);
    // An invisible button over the whole canvas. It makes the same call as the room's "[ ]"
    // button, so one function serves both entering and leaving.
    UiParts::Button(capture, kClear)->onClick.AddPersistentListener(shellLife, [shell] {
        shell->mostrarParaCaptura();
    });
    // Starts off, as it would otherwise lie over the controls beneath it.
    capture->SetActive(false);

    // The picture component frames the character for its icon.
    GameObject* iconFrame = UiParts::Box(scene, "MarcoIcono", canvas, {0, 110}, {640, 1080});
    auto* uploader = scene.CreateObject("PNGUploader")->AddComponent<PNGUploader>();
    // The frame has no picture of its own; only its rectangle is used, 640 by 1080 around the
    // editor's character.
    uploader->myTrasform = engine::ui::RectTransform::Of(iconFrame);
    uploader->botones = editorButtons;
    uploader->principal = roomMenus;
    uploader->currency_level = currencyPanel;
    // Found by name, so BuildRoomMenus must keep "btnShare" and "btnCapture" as children of the
    // button bar.
    uploader->btnShare = roomButtons->transform()->Find("btnShare")->gameObject();
    uploader->btnCapture = roomButtons->transform()->Find("btnCapture")->gameObject();
    return {trash, back, capture, uploader};
}

}  // namespace content::scenes::dressup
