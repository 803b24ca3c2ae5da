#pragma once
// Plays the UI as a finger would, for tests: find where an object is on the
// screen, tap it, drag across it. Taps and drags go through virtual finger 0
// and the event system, exactly as a real touch would (raycast, bubbling,
// selection), and each call steps the frames it needs.

#include "engine/app/Application.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace tofflins::test {

// The centre of a UI object's rect as a screen point (origin bottom-left).
engine::Vector2 ScreenCenterOf(engine::GameObject* object);
// Press and release at a screen point, delivered in the next frame.
void TapAt(engine::Application& app, engine::Vector2 screen);
void TapObject(engine::Application& app, engine::GameObject* object);
// Press at `from`, move to `to` over `steps` frames, release there.
void DragFromTo(engine::Application& app, engine::Vector2 from, engine::Vector2 to, int steps = 5);

}  // namespace tofflins::test
