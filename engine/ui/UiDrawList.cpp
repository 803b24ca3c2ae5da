/*
 * Flattens the loaded scenes into one back-to-front list. A depth-first walk puts each graphic
 * into the group of the canvas it sorts with, the groups are sorted, and Build numbers the
 * graphics as it joins them. Both public calls repeat the walk, so no result is kept between them.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

struct Group {
    Canvas* canvas;
    std::vector<Graphic*> graphics;
};

Canvas* EnabledCanvasOn(GameObject* o) {
    for (Canvas* c : o->GetComponents<Canvas>())
        if (c->enabled()) return c;
    return nullptr;
}

// The group is passed as an index, -1 while no canvas encloses the object, because adding a group
// can move the others in memory and leave a pointer dangling.
void Visit(GameObject* object, int group, std::vector<Group>& groups) {
    if (!object->activeSelf()) return;
    // A nested canvas that doesn't override sorting opens no group; its graphics join the
    // enclosing one.
    if (Canvas* c = EnabledCanvasOn(object); c && (group < 0 || c->overrideSorting)) {
        groups.push_back({c, {}});
        group = static_cast<int>(groups.size()) - 1;
    }
    if (group >= 0)
        for (Graphic* g : object->GetComponents<Graphic>())
            if (g->enabled()) groups[static_cast<size_t>(group)].graphics.push_back(g);
    for (Transform* child : object->transform()->children())
        Visit(child->gameObject(), group, groups);
}

std::vector<Group> SortedGroups() {
    std::vector<Group> groups;
    if (World* w = World::Current())
        for (Scene* scene : w->LoadedScenes())
            for (GameObject* root : scene->GetRootGameObjects()) Visit(root, -1, groups);
    // Overlays come after the rest whatever their numbers: one at order 0 still draws over another
    // canvas at 5. The stable sort leaves equal orders as the walk met them.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        bool ao = a.canvas->drawsAsOverlay(), bo = b.canvas->drawsAsOverlay();
        if (ao != bo) return !ao;
        return a.canvas->effectiveSortingOrder() < b.canvas->effectiveSortingOrder();
    });
    return groups;
}

}  // namespace

std::vector<UiDrawEntry> UiDrawList::Build() {
    std::vector<UiDrawEntry> out;
    for (Group& g : SortedGroups())
        for (Graphic* graphic : g.graphics)
            out.push_back({graphic, g.canvas, static_cast<int>(out.size())});
    return out;
}

std::vector<Canvas*> UiDrawList::SortedCanvases() {
    std::vector<Canvas*> out;
    for (Group& g : SortedGroups()) out.push_back(g.canvas);
    return out;
}

}  // namespace engine::ui
