#pragma once
// The root of a UI tree. A screen-space canvas covers the screen: its rect is
// the screen divided by its scale (from a CanvasScaler on the same object),
// so with the 1080x1920 reference a child anchored to the corners spans
// 1080x1920 canvas units on any screen. An overlay canvas lives in screen
// pixels; a camera canvas sits planeDistance in front of its camera, in
// world units, so UI objects have world positions the game can use.
//
// Draw order: camera and world canvases first, overlay canvases on top; within
// each, by sortingOrder, then hierarchy order. A nested canvas draws inside
// its parent unless overrideSorting gives it its own sortingOrder.

#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
    ENGINE_COMPONENT("engine.ui.Canvas")
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    float referencePixelsPerUnit = 100;

    RectTransform* rectTransform();
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The order this canvas sorts by: its own when root or overriding, else its parent canvas's.
    int effectiveSortingOrder() const;
    // Overlay (or camera mode without a camera): none; else the camera that sees it.
    const Camera* eventCamera() const;
    // Screen-space modes as the renderer treats them: a camera canvas without a camera is an
    // overlay.
    bool drawsAsOverlay() const;
    float scaleFactor() const { return scaleFactor_; }
    // The screen area a screen-space canvas covers, in pixels.
    Rect pixelRect() const;

    // Places a root screen-space canvas over the screen (size, scale, position).
    void UpdatePose();
    // Every canvas's pose, then every layout.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;

private:
    float scaleFactor_ = 1;
};

}  // namespace engine::ui
