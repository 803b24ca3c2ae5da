#pragma once
// Frame time as the game reads it. Written only by the Application's loop.

namespace engine {

class Time {
public:
    static double time;       // scaled game time of this frame
    static double deltaTime;  // scaled delta of this frame (fixedDeltaTime in fixed steps)
    static double unscaledTime;
    static double unscaledDeltaTime;
    static double realtimeSinceStartup;
    static double timeScale;
    static double fixedDeltaTime;  // 0.02 s
    static double fixedTime;
    static long frameCount;
    static long fixedStepCount;
    static bool inFixedTimeStep;

    static void Reset();
};

}  // namespace engine
