#pragma once
// A cat on the board: it settles into its slot on its first frame, earns its
// gain every 3 s, and is dragged onto another cat of its level (merge), an
// empty slot (move), the trash (gone) or anywhere else (back home).

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class MergeCat : public engine::Component,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT("MergeCat")
public:
    static constexpr int NumberOfChildren = 3;
    static constexpr double kIncomeSeconds = 3;
    static inline const engine::Vector2 kAnchor{0.5f, 0.65f};
    static inline const engine::Vector2 kAnchoredPosition{0.5f, -50};

    std::string categoriaAnimal = "Pet";

    // The cat whose drag started from `slot`, if one is being dragged.
    static MergeCat* DraggedFrom(const engine::GameObject* slot);

    int Nivel() const;
    bool dragging() const { return dragging_; }
    engine::GameObject* originalParent() const { return originalParent_.get(); }
    engine::ui::Text* TextoGanancia() const { return textoGanancia_.get(); }
    void TextoGanancia(engine::ui::Text* text) { textoGanancia_ = text; }

    void HacerMerge(engine::GameObject* target);
    void CambiarEspacioVacio(engine::physics::Collider2D* slotCollider);
    void VolverPosicionOriginal();
    void SeDebeAumentarGatoMaximo(int level);
    void DesbloquearGato(int /*id*/) {}

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Ingresos();
    void EscribirNivel();
    void LimpiarNivel();
    // Whether this cat and a cat named `other` make a next level that exists.
    bool PuedeUnirseCon(const std::string& other) const;

    engine::Ref<engine::GameObject> originalParent_;
    engine::Ref<engine::GameObject> temporalParent_;
    engine::Ref<engine::ui::RectTransform> rect_;
    engine::Ref<engine::physics::Collider2D> collider_;
    engine::Ref<engine::ui::Text> textoGanancia_;
    engine::Ref<engine::ui::Text> textoNumeroGato_;
    bool dragging_ = false;

    static std::vector<engine::Ref<MergeCat>>& Dragged();
};
