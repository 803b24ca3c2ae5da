/*
 * Polls the first touch on each Update and moves the object according to the touch phase. In both
 * classes Began stores the grab values and sets moveAllowed, Moved acts only while it is set, and
 * Ended clears it. They differ in what may start a drag: DragButton asks the event system for the
 * selected control, while DragScriptEditor tests its own rectangle.
 */
#include "dressup/room/OlderDrags.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"

namespace {

// The first touch as a world point on the plane of `objeto`'s parent.
bool PuntoDelToque(engine::GameObject* objeto, engine::Touch& toque, engine::Vector3& world) {
    // On false the world point must not be used; both Update methods return at once in that case.
    if (engine::Input::touchCount() == 0) return false;
    toque = engine::Input::GetTouch(0);
    engine::Transform* parent = objeto->transform()->parent();
    auto* plane = engine::ui::RectTransform::Of(parent ? parent->gameObject() : objeto);
    return engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(
        plane, toque.position, nullptr, world);
}

// Selection is compared by name, so another object with the same name also counts as this one.
bool SeleccionadoEs(const std::string& nombre) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::GameObject* elegido = events ? events->currentSelectedGameObject() : nullptr;
    return elegido && elegido->name == nombre;
}

}  // namespace

void DragButton::Update() {
    engine::Touch toque;
    engine::Vector3 punto;
    if (!PuntoDelToque(gameObject(), toque, punto)) return;
    engine::Transform* t = transform();
    switch (toque.phase) {
        case engine::TouchPhase::Began:
            if (!SeleccionadoEs(name())) return;
            deltaX = punto.x - t->position().x;
            deltaY = punto.y - t->position().y;
            moveAllowed = true;
            engine::Log::Info(name());
            break;
        case engine::TouchPhase::Moved:
            // The selection is checked again on each move, so the object stops following once
            // another control is selected, though moveAllowed stays set.
            if (!moveAllowed || !SeleccionadoEs(name())) return;
            t->SetPosition({punto.x - deltaX, punto.y - deltaY, 0});
            engine::Log::Info(name());
            // Set after SetPosition, which writes a world z of 0; the local depth of -1 is the one
            // that remains.
            t->localPosition.z = -1;
            break;
        case engine::TouchPhase::Ended:
            moveAllowed = false;
            break;
        default:
            break;
    }
}

void DragButton::Delete() {
    engine::GameObject* toggle = engine::GameObject::Find("tgDelete");
    auto* interruptor = toggle ? toggle->GetComponent<engine::ui::Toggle>() : nullptr;
    if (!interruptor || !interruptor->isOn()) return;
    // The search is by name, so with duplicates the object destroyed may be another one of that
    // name.
    if (engine::GameObject* objeto = engine::GameObject::Find(name()))
        engine::Object::Destroy(objeto);
}

void DragScriptEditor::Update() {
    engine::Touch toque;
    engine::Vector3 punto;
    if (!PuntoDelToque(gameObject(), toque, punto)) return;
    engine::Transform* t = transform();
    switch (toque.phase) {
        case engine::TouchPhase::Began:
            if (!engine::ui::RectTransformUtility::RectangleContainsScreenPoint(
                    engine::ui::RectTransform::Of(gameObject()), toque.position, nullptr))
                return;
            // Unlike deltaY, this holds the object's own x and not an offset, which is what keeps
            // the drag vertical. An object at (50, 280) touched at y 300 stores 50 and 20; a touch
            // at y 350 then puts it at (50, 330).
            deltaX = t->position().x;
            deltaY = punto.y - t->position().y;
            moveAllowed = true;
            entroAqui = true;
            break;
        case engine::TouchPhase::Moved:
            if (!moveAllowed) return;
            t->SetPosition({deltaX, punto.y - deltaY, 0});
            t->localPosition.z = -1;
            break;
        case engine::TouchPhase::Ended:
            moveAllowed = false;
            entroAqui = false;
            break;
        default:
            break;
    }
}
