#pragma once
// Process-wide state of the game (static facades, class-wide instances)
// registers a reset here. A new Application runs every reset, so each test
// and each run starts from a clean slate.

#include <functional>

namespace engine {

// Returns true so it can initialise a static: `static bool r = RegisterStaticReset(...)`.
bool RegisterStaticReset(std::function<void()> reset);
void RunStaticResets();

// A piece of process-wide state, made on first use and put back to T{} when a
// new Application starts:
//
//   struct ClockState { ... };            // in the module's unnamed namespace
//   ClockState& State() { return RunState<ClockState>(); }
//
// One state per T and Tag in the whole program: T or Tag must be the user's
// own type (a std::vector<...> needs a Tag of its own).
template <class T, class Tag = T>
T& RunState() {
    static T state;
    static const bool registered = RegisterStaticReset([] { state = T{}; });
    (void)registered;
    return state;
}

}  // namespace engine
