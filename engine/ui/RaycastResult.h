#pragma once
// One graphic under a screen point, as the event system's ray cast found it.

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    const Camera* eventCamera = nullptr;
    int depth = 0;         // position in draw order: higher is drawn later, on top
    int sortingOrder = 0;  // of the graphic's canvas
    Vector2 screenPosition;
    Vector3 worldPosition;
    int index = 0;  // position in the list of hits, topmost first

    bool isValid() const { return gameObject.get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine::ui
