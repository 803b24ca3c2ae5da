#pragma once
// Dragging a room sticker, text box or character: it follows the pointer
// (keeping the offset from where the drag started), the trash and the
// selection frame show while it moves, and its new place is stored when the
// drag ends.

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
}

class DragAndDropDragables : public engine::Component,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT("DragAndDropDragables")
public:
    float zAxis = 0;
    engine::Vector3 clickOffset;
    engine::Ref<engine::GameObject> btnBorrar;

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;
    void GuardarNuevaUbicacion();

protected:
    // The selection frame's size over the dragged thing's own.
    virtual float FactorRecuadro() const { return 1; }
    bool PuntoDelPuntero(engine::Vector2 screen, engine::Vector3& world) const;
};

// A room character: the same drag, saved through the editor found by name.
class DragScript : public DragAndDropDragables {
    ENGINE_COMPONENT("DragScript")
public:
    bool noEsEditor = true;
    void Actualizar();
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

protected:
    float FactorRecuadro() const override { return 0.8f; }
};

// A text box: also stores the room whenever its text changes.
class DragAndDropDragablesText : public DragAndDropDragables {
    ENGINE_COMPONENT("DragAndDropDragablesText")
public:
    void OnTextChanged(const std::string& text);
};
