/*
 * Fits one shared frame to a target that may sit under a different parent. Each call places it
 * afresh, so a moving target needs a call per move.
 */
#include "dressup/room/ObjetosDragController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void ObjetosDragController::ColocarRecuadro(engine::GameObject* target, float factor) {
    if (!recuadro || !target) return;
    recuadro->SetActive(true);
    // As last sibling it is drawn over the others under its parent.
    recuadro->transform()->SetAsLastSibling();
    recuadro->transform()->SetPosition(target->transform()->position());
    engine::Vector3 scale = target->transform()->lossyScale();
    engine::Vector3 parentScale = recuadro->transform()->parent()
                                      ? recuadro->transform()->parent()->lossyScale()
                                      : engine::Vector3{1, 1, 1};
    // The target's world scale is divided by that of the frame's parent: width 100, factor 0.8,
    // scale 2 and parent scale 0.5 give 320.
    engine::Vector2 size = engine::ui::RectTransform::Of(target)->size();
    engine::ui::RectTransform::Of(recuadro.get())
        ->SetSizeDelta(
            {size.x * factor * scale.x / parentScale.x, size.y * factor * scale.y / parentScale.y});
}

void ObjetosDragController::OcultarRecuadro() {
    if (recuadro) recuadro->SetActive(false);
}
