#pragma once
// One finger on the screen during one frame. Positions are screen pixels,
// origin bottom-left, y up. A touch still appears (Ended or Canceled) in the
// frame it was lifted.

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float radius = 0;
    float pressure = 1;
};

}  // namespace engine
