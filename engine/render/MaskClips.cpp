/*
 * Collects the clips for a graphic by walking from its parent upwards and stopping at the first
 * canvas that sorts on its own. What each object contributes is looked up once and kept in a map
 * keyed by its address. NewFrame must empty that map before each frame, or changed masks and
 * reused addresses would give stale clips.
 */
#include "engine/render/MaskClips.h"

#include <unordered_map>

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
    // Several masks of one type on an object share its rect, so the first enabled one is enough.
    for (MaskType* mask : object->GetComponents<MaskType>())
        if (mask->enabled()) return object->GetComponent<ui::RectTransform>();
    return nullptr;
}

// A canvas sorting on its own (a root, or one overriding its sorting) is drawn apart from
// the masks above it.
bool SortsApart(GameObject* object) {
    auto* canvas = object->GetComponent<ui::Canvas>();
    return canvas && canvas->enabled() && (canvas->isRootCanvas() || canvas->overrideSorting);
}

// An object's part in its descendants' clips; the graphics under one parent share it.
struct MaskFacts {
    const ui::RectTransform* mask = nullptr;
    const ui::RectTransform* rectMask = nullptr;
    bool sortsApart = false;
};

std::unordered_map<const GameObject*, MaskFacts>& Known() {
    static std::unordered_map<const GameObject*, MaskFacts> known;
    return known;
}

const MaskFacts& FactsOf(GameObject* object) {
    auto [it, fresh] = Known().try_emplace(object);
    if (fresh)
        it->second = {EnabledMaskRect<ui::Mask>(object), EnabledMaskRect<ui::RectMask2D>(object),
                      SortsApart(object)};
    return it->second;
}

}  // namespace

void MaskClips::NewFrame() {
    Known().clear();
}

std::vector<Clip> MaskClips::For(const ui::Graphic& graphic, const CanvasSpace& space) {
    std::vector<Clip> clips;
    bool invertPending = graphic.drawOutsideMask;
    const Transform* own = graphic.transform();
    // A graphic on such a canvas has no clips at all. Its own mask isn't looked at either way, as
    // the walk starts at the parent.
    if (FactsOf(own->gameObject()).sortsApart) return clips;
    for (const Transform* t = own->parent(); t; t = t->parent()) {
        const MaskFacts& facts = FactsOf(t->gameObject());
        if (facts.mask) {
            clips.push_back({space.RectQuad(*facts.mask), invertPending});
            // Only the nearest Mask is inverted; a RectMask2D met earlier does not use this up.
            invertPending = false;
        }
        if (facts.rectMask) clips.push_back({space.RectQuad(*facts.rectMask), false});
        // Tested after the masks are added, so masks on the canvas object itself still clip.
        if (facts.sortsApart) break;
    }
    return clips;
}

}  // namespace engine::render
