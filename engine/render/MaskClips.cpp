#include "engine/render/MaskClips.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::render {

namespace {

template <class MaskType>
const ui::RectTransform* EnabledMaskRect(GameObject* object) {
    for (MaskType* mask : object->GetComponents<MaskType>())
        if (mask->enabled()) return object->GetComponent<ui::RectTransform>();
    return nullptr;
}

}  // namespace

std::vector<Clip> MaskClips::For(const ui::Graphic& graphic, const CanvasSpace& space) {
    std::vector<Clip> clips;
    bool invertPending = graphic.drawOutsideMask;
    const Transform* own = graphic.transform();
    auto sortsApart = [](GameObject* object) {
        auto* canvas = object->GetComponent<ui::Canvas>();
        return canvas && canvas->enabled() && (canvas->isRootCanvas() || canvas->overrideSorting);
    };
    // A canvas sorting on its own (a root, or one overriding its sorting) is
    // drawn apart from the masks above it.
    if (sortsApart(own->gameObject())) return clips;
    for (const Transform* t = own->parent(); t; t = t->parent()) {
        GameObject* object = t->gameObject();
        if (const ui::RectTransform* rect = EnabledMaskRect<ui::Mask>(object)) {
            clips.push_back({space.RectQuad(*rect), invertPending});
            invertPending = false;
        }
        if (const ui::RectTransform* rect = EnabledMaskRect<ui::RectMask2D>(object))
            clips.push_back({space.RectQuad(*rect), false});
        if (sortsApart(object)) break;
    }
    return clips;
}

}  // namespace engine::render
