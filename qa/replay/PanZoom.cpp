/*
 * Turns the change in distance between two fingers into a new orthographic size for the main
 * camera, once per frame. The touches come from the macro player's virtual fingers while it reads
 * and from the real ones otherwise, never from a mix.
 */
#include "qa/replay/PanZoom.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "qa/replay/ReadReplayInputs.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

namespace {

// Each pixel the fingers spread takes this much off the orthographic size.
constexpr float kZoomPerPixel = 0.01f;

}  // namespace

void PanZoom::Update() {
    ReadReplayInputs* player = ReadReplayInputs::Instance();
    bool playing = player && player->IsReading();
    engine::Touch first, second;
    if (playing) {
        if (engine::Input::virtualTouchCount() != 2) return;
        first = engine::Input::GetVirtualTouch(0);
        second = engine::Input::GetVirtualTouch(1);
    } else {
        if (engine::Input::touchCount() != 2) return;
        first = engine::Input::GetTouch(0);
        second = engine::Input::GetTouch(1);
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Position minus delta is where each finger was before its last move.
    float before = engine::Vector2::Distance(first.position - first.deltaPosition,
                                             second.position - second.deltaPosition);
    float now = engine::Vector2::Distance(first.position, second.position);
    // Spreading from 100 to 200 pixels gives a step of 1, so a size of 5 becomes 4, still inside
    // the default limits.
    float step = (now - before) * kZoomPerPixel;
    camera->orthographicSize =
        std::max(zoomOutMin, std::min(camera->orthographicSize - step, zoomOutMax));
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
