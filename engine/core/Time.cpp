/*
 * Holds the shared frame-time values and puts them back to their starting state.
 */
#include "engine/core/Time.h"

namespace engine {

double Time::time = 0;
double Time::deltaTime = 0;
double Time::unscaledTime = 0;
double Time::unscaledDeltaTime = 0;
double Time::realtimeSinceStartup = 0;
double Time::timeScale = 1;
double Time::fixedDeltaTime = 0.02;
double Time::fixedTime = 0;
long Time::frameCount = 0;
long Time::fixedStepCount = 0;
bool Time::inFixedTimeStep = false;

// Repeats the initial values above, so a default changed there must change here too, or a reset
// would differ from a fresh start.
void Time::Reset() {
    time = deltaTime = unscaledTime = unscaledDeltaTime = realtimeSinceStartup = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02;
    fixedTime = 0;
    frameCount = 0;
    fixedStepCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine
