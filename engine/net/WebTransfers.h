#pragma once
// The running web requests, on one libcurl multi handle. The current
// Application polls it once a frame (an Input-phase system, added on first
// use), so every request finishes and calls back on the main loop. A new
// Application aborts what an earlier one left running. Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebRequest;

class WebTransfers {
public:
    static void Start(std::shared_ptr<WebRequest> request);
    static void Abort(WebRequest* request);
    // Moves every transfer on without blocking and finishes those that ended.
    // The frame does this; call it directly only with no Application running.
    static void Poll();
    static size_t ActiveCount();
    // Aborts everything (no completions run).
    static void AbortAll();

private:
    static void FailToStart(std::shared_ptr<WebRequest> request, std::string error);
    static std::vector<std::shared_ptr<WebRequest>> CollectFinished();
};

}  // namespace engine
