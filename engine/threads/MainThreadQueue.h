#pragma once
// Work handed to the main loop from any thread. Post from anywhere; the main
// loop calls Drain, which runs what was posted before it started, in order.
// An action that throws is logged and the others still run.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    // Runs the actions posted so far; ones they post run on the next Drain.
    // Returns how many ran.
    size_t Drain();
    size_t Pending() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace engine
