/*
 * Keeps a locked list of reset functions and runs them in the order they were registered.
 */
#include "engine/core/StaticReset.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
// Made on first use, so other files' static initialisers can register before main.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

bool RegisterStaticReset(std::function<void()> reset) {
    std::lock_guard lock(Mutex());
    Resets().push_back(std::move(reset));
    return true;
}

void RunStaticResets() {
    std::vector<std::function<void()>> copy;
    {
        // The resets run on a copy, outside the lock, so one that registers another does not
        // deadlock.
        std::lock_guard lock(Mutex());
        copy = Resets();
    }
    for (auto& r : copy) r();
}

}  // namespace engine
