/*
 * Resolves which canvas is the root of a hierarchy and fits screen-space roots to the screen or
 * their camera. OnEnable adds a canvas to a shared list, and ForceUpdateCanvases poses the active
 * ones on it before rebuilding layouts. Sorting order and event camera are worked out by walking
 * up through enabled canvases on each call, so nothing needs refreshing when a parent changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystems.h"

namespace engine::ui {

namespace {
// Every canvas that has been enabled and not destroyed since, so a frame poses the
// canvases without searching the scenes for them.
std::vector<Ref<Canvas>>& KnownCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// Starts at the parent, so a canvas is never its own ancestor. A disabled canvas is passed over
// and the climb goes on.
Canvas* EnabledCanvasAbove(const Canvas* canvas) {
    for (Transform* t = canvas->transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}
}  // namespace

RectTransform* Canvas::rectTransform() {
    return RectTransform::Of(gameObject());
}

bool Canvas::isRootCanvas() const {
    return EnabledCanvasAbove(this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* up = EnabledCanvasAbove(c)) c = up;
    return c;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    Canvas* up = EnabledCanvasAbove(this);
    // Without its own override a nested canvas takes the order from above: 9 under a root with 5
    // yields 5.
    return up ? up->effectiveSortingOrder() : sortingOrder;
}

const Camera* Canvas::eventCamera() const {
    const Canvas* root = this;
    while (Canvas* up = EnabledCanvasAbove(root)) root = up;
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera.get();
        case RenderMode::WorldSpace:
            // Only world space falls back to the main camera; a camera-mode root without a camera
            // returns null and draws as an overlay.
            return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

bool Canvas::drawsAsOverlay() const {
    const Canvas* root = this;
    while (Canvas* up = EnabledCanvasAbove(root)) root = up;
    return root->renderMode == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
}

Rect Canvas::pixelRect() const {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::UpdatePose() {
    // Nested canvases and world-space ones keep the transform they were given.
    if (!gameObject() || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* scaler = GetComponent<CanvasScaler>();
    int w = Screen::width(), h = Screen::height();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(w, h) : 1.0f;
    RectTransform* rt = rectTransform();
    rt->SetPivot({0.5f, 0.5f});
    // The size is divided by the scale that is applied below: 1920x1080 at factor 2 becomes
    // 960x540 units, which scale back to the full screen.
    rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
    Transform* t = transform();
    t->localRotation = 0;
    const Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    if (!cam) {
        t->localScale = {scaleFactor_, scaleFactor_, 1};
        t->SetPosition({w / 2.0f, h / 2.0f, 0});
        return;
    }
    // World units per canvas unit: factor 2 at 0.01 units per pixel gives 0.02, so 960 units span
    // 19.2, the same as 1920 pixels.
    float k = scaleFactor_ * cam->unitsPerPixel();
    t->localScale = {k, k, k};
    Vector3 eye = cam->transform()->position();
    t->SetPosition({eye.x, eye.y, eye.z + planeDistance});
}

void Canvas::ForceUpdateCanvases() {
    std::vector<Ref<Canvas>>& known = KnownCanvases();
    std::erase_if(known, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Ref<Canvas>> canvases = known;  // a pose may enable another canvas
    for (const Ref<Canvas>& ref : canvases)
        if (Canvas* c = ref.get(); c && c->enabled() && c->gameObject()->activeInHierarchy())
            c->UpdatePose();
    // Comes after the poses, which set the root sizes that layouts build on.
    LayoutRebuilder::RebuildAll();
}

void Canvas::Awake() {
    UpdatePose();
}

void Canvas::OnEnable() {
    std::vector<Ref<Canvas>>& known = KnownCanvases();
    // Disabling does not remove a canvas from the list, so enabling it again must not add a second
    // entry.
    if (std::find(known.begin(), known.end(), this) == known.end()) known.emplace_back(this);
    UpdatePose();
}

}  // namespace engine::ui
