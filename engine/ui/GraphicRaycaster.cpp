/*
 * Walks the UI draw list from its end, so the graphics drawn last are tested first, and records a
 * hit for each one that wants touches and passes its own raycast. The walk does not stop at the
 * first hit, and the index in each result is its place in that topmost-first order.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

namespace {
bool CanvasTakesTouches(Canvas* canvas) {
    Canvas* root = canvas->rootCanvas();
    // A nested canvas is also shut off by a disabled raycaster on its root; a canvas with no
    // raycaster at all still takes touches.
    for (Canvas* c : {canvas, root})
        if (auto* r = c->GetComponent<GraphicRaycaster>(); r && !r->enabled()) return false;
    return true;
}
}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    auto entries = UiDrawList::Build();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget || !CanvasTakesTouches(it->canvas)) continue;
        const Camera* cam = it->canvas->eventCamera();
        if (!g->Raycast(screenPoint, cam)) continue;
        RaycastResult hit;
        hit.gameObject = g->gameObject();
        hit.graphic = g;
        hit.eventCamera = cam;
        hit.depth = it->depth;
        hit.sortingOrder = it->canvas->effectiveSortingOrder();
        hit.screenPosition = screenPoint;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), screenPoint,
                                                                 cam, hit.worldPosition);
        hit.index = static_cast<int>(hits.size());
        hits.push_back(std::move(hit));
    }
    return hits;
}

}  // namespace engine::ui
