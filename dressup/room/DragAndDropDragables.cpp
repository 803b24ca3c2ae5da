/*
 * Moves a room object with the pointer and keeps the trash, the selection frame and the stored
 * scene in step with it. OnBeginDrag shows the trash and records the grab offset, OnDrag reports
 * to the trash and then moves object and frame, and OnEndDrag withdraws the report, hides both
 * helpers and saves. DragScript repeats the end sequence with its own way of finding ControlJuego.
 */
#include "dressup/room/DragAndDropDragables.h"

#include "dressup/editor/ControlJuego.h"
#include "dressup/room/BorrarScript.h"
#include "dressup/room/ObjetosDragController.h"
#include "dressup/ui/UIManagerDressUp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

// The object's own trash reference wins; otherwise the one from the dress-up interface is used,
// and there may be none.
engine::GameObject* Papelera(const engine::Ref<engine::GameObject>& own) {
    if (own) return own.get();
    UIManagerDressUp* shell = UIManagerDressUp::Instance();
    return shell ? shell->BtnBorrar() : nullptr;
}

BorrarScript* Basurero(const engine::Ref<engine::GameObject>& own) {
    engine::GameObject* trash = Papelera(own);
    return trash ? trash->GetComponent<BorrarScript>() : nullptr;
}

}  // namespace

bool DragAndDropDragables::PuntoDelPuntero(engine::Vector2 screen, engine::Vector3& world) const {
    engine::Transform* parent = transform()->parent();
    // Without a parent, the object's own rectangle serves as the plane.
    auto* plane = engine::ui::RectTransform::Of(parent ? parent->gameObject() : gameObject());
    return engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, screen,
                                                                                nullptr, world);
}

void DragAndDropDragables::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    if (engine::GameObject* trash = Papelera(btnBorrar)) trash->SetActive(true);
    engine::Vector3 point;
    if (!PuntoDelPuntero(eventData.position, point)) return;
    engine::Vector3 at = transform()->position();
    // The offset keeps the object from jumping to the pointer: grabbed at x 100 while it stands at
    // 120, it stores 20, so a pointer at 150 puts it at 170.
    clickOffset = {at.x - point.x, at.y - point.y, 0};
}

void DragAndDropDragables::OnDrag(engine::ui::PointerEventData& eventData) {
    // Reported before the conversion below, so the trash learns of the pointer even when no world
    // point is found.
    if (BorrarScript* trash = Basurero(btnBorrar))
        trash->Arrastrando(gameObject(), eventData.position);
    engine::Vector3 point;
    if (!PuntoDelPuntero(eventData.position, point)) return;
    transform()->SetPosition({point.x + clickOffset.x, point.y + clickOffset.y, zAxis});
    // SetPosition works in world space, so the local depth is set afterwards to make zAxis hold
    // relative to the parent.
    transform()->localPosition.z = zAxis;
    if (auto* frame = ObjetosDragController::InstanceOrNull())
        frame->ColocarRecuadro(gameObject(), FactorRecuadro());
}

void DragAndDropDragables::OnEndDrag(engine::ui::PointerEventData& /*eventData*/) {
    // The report is withdrawn before the trash is hidden, so no finished drag is left pending
    // there.
    if (BorrarScript* trash = Basurero(btnBorrar)) trash->Solto();
    if (engine::GameObject* trash = Papelera(btnBorrar)) trash->SetActive(false);
    if (auto* frame = ObjetosDragController::InstanceOrNull()) frame->OcultarRecuadro();
    GuardarNuevaUbicacion();
}

void DragAndDropDragables::GuardarNuevaUbicacion() {
    if (ControlJuego* cj = ControlJuego::cj()) cj->ActualizarEscenaPersonajes(name(), "guardar");
}

// Replaces the base handler without calling it, so a change to the base end sequence must be made
// here too.
void DragScript::OnEndDrag(engine::ui::PointerEventData& /*eventData*/) {
    if (BorrarScript* trash = Basurero(btnBorrar)) trash->Solto();
    if (engine::GameObject* trash = Papelera(btnBorrar)) trash->SetActive(false);
    if (auto* frame = ObjetosDragController::InstanceOrNull()) frame->OcultarRecuadro();
    Actualizar();
}

void DragScript::Actualizar() {
    engine::GameObject* holder = engine::GameObject::Find("ControlJuego");
    if (auto* cj = holder ? holder->GetComponent<ControlJuego>() : nullptr)
        cj->ActualizarEscenaPersonajes(name(), "guardar");
}

void DragAndDropDragablesText::OnTextChanged(const std::string& /*text*/) {
    if (ControlJuego* cj = ControlJuego::cj()) cj->ActualizarEscenaPersonajes(name(), "guardar");
}
