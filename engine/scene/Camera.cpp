#include "engine/scene/Camera.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Every camera made and not yet destroyed, in the order they were made: the frame asks for
// the main camera many times, and searching every object of the world for it each time
// cost more than the rest of an idle frame.
std::vector<Ref<Camera>>& Made() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() {
    std::erase_if(Made(), [](const Ref<Camera>& c) { return !c; });
    Made().emplace_back(this);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : allCameras()) {
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    World* world = World::Current();
    if (!world) return out;
    std::vector<Scene*> scenes;
    for (const Ref<Camera>& ref : Made()) {
        Camera* c = ref.get();
        if (!c || !c->gameObject() || c->IsDestroyPending() || !c->isActiveAndEnabled()) continue;
        if (scenes.empty()) scenes = world->LoadedScenes();
        if (std::find(scenes.begin(), scenes.end(), c->gameObject()->scene()) != scenes.end())
            out.push_back(c);
    }
    // As the objects were made; a camera added later to an older object sorts with it.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->gameObject()->sequence() < b->gameObject()->sequence();
    });
    return out;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::unitsPerPixel() const {
    return 2 * orthographicSize / static_cast<float>(pixelHeight());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 eye = transform()->position();
    float k = unitsPerPixel();
    return {eye.x + (screen.x - pixelWidth() / 2.0f) * k,
            eye.y + (screen.y - pixelHeight() / 2.0f) * k, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 eye = transform()->position();
    float k = unitsPerPixel();
    if (k == 0) return {0, 0, world.z - eye.z};
    return {(world.x - eye.x) / k + pixelWidth() / 2.0f,
            (world.y - eye.y) / k + pixelHeight() / 2.0f, world.z - eye.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

}  // namespace engine
