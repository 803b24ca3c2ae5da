#pragma once
// The 2D camera: orthographic, looking down +z from its object's position.
// Its view is 2 * orthographicSize world units high over the screen's pixel
// height; a portrait 1080x1920 screen at size 5 spans x in -2.8125..2.8125.
//
// Screen points have their origin at the bottom-left, y up; their z is the
// distance in front of the camera.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
    ENGINE_COMPONENT("engine.Camera")
public:
    bool orthographic = true;  // perspective is not supported; the view is always orthographic
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // cameras draw in rising depth
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    Camera();

    // The enabled camera tagged "MainCamera", else the first enabled camera; none without one.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // World units per screen pixel.
    float unitsPerPixel() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
};

}  // namespace engine
