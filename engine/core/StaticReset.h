#pragma once
// Process-wide state of the game (static facades, class-wide instances)
// registers a reset here. A new Application runs every reset, so each test
// and each run starts from a clean slate.

#include <functional>

namespace engine {

// Returns true so it can initialise a static: `static bool r = RegisterStaticReset(...)`.
bool RegisterStaticReset(std::function<void()> reset);
void RunStaticResets();

}  // namespace engine
