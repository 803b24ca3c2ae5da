/*
 * Runs web requests over one curl multi handle, which is created at the first start. A started
 * request becomes a transfer in the running list, or joins the failed list if it can't be prepared
 * or queued. Poll moves the transfers on, gathers both kinds of ended request and only then
 * notifies them. Aborting takes a request out of whichever list holds it, so a later poll no
 * longer finds it.
 */
#include "engine/net/WebTransfers.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebTransfer.h"

namespace engine {

namespace {

struct Transfers {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<WebTransfer>> running;
    // Requests that could not start; they finish at the next poll so their
    // completion still runs during a frame.
    std::vector<std::shared_ptr<WebRequest>> failedToStart;
    bool polling = false;

    // Each easy handle leaves the multi handle before its transfer is destroyed, and the multi
    // handle goes last. A transfer is listed only after being added to a multi handle, so multi is
    // set whenever the loop has work.
    ~Transfers() {
        for (const auto& transfer : running) curl_multi_remove_handle(multi, transfer->handle());
        running.clear();
        if (multi) curl_multi_cleanup(multi);
    }
};

Transfers& State() {
    static Transfers state;
    static bool reset = RegisterStaticReset([] { WebTransfers::AbortAll(); });
    (void)reset;
    return state;
}

CURLM* Multi() {
    Transfers& state = State();
    if (!state.multi) {
        // The global set-up happens once per process, while a multi handle that could not be made
        // is tried again at the next call.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        state.multi = curl_multi_init();
    }
    return state.multi;
}

}  // namespace

void WebTransfers::Start(std::shared_ptr<WebRequest> request) {
    CURLM* multi = Multi();
    if (!multi) return FailToStart(std::move(request), "the network layer is not available");
    // The transfer gets its own reference, so the failure paths below still have a request to hand
    // over.
    auto transfer = std::make_unique<WebTransfer>(request);
    std::string error;
    if (!transfer->Prepare(error)) return FailToStart(std::move(request), error);
    if (curl_multi_add_handle(multi, transfer->handle()) != CURLM_OK)
        return FailToStart(std::move(request), "could not queue the transfer");
    State().running.push_back(std::move(transfer));
}

void WebTransfers::FailToStart(std::shared_ptr<WebRequest> request, std::string error) {
    Log::Warning("WebRequest: " + error);
    // The result is set right away; only the notification waits for the next poll.
    request->Finish(WebRequestResult::ConnectionError, 0, std::move(error));
    State().failedToStart.push_back(std::move(request));
}

// Removes the finished transfers from the multi handle and finishes their
// requests; completions run later, once every finished one is known.
std::vector<std::shared_ptr<WebRequest>> WebTransfers::CollectFinished() {
    Transfers& state = State();
    std::vector<std::shared_ptr<WebRequest>> finished = std::move(state.failedToStart);
    state.failedToStart.clear();
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(state.running.begin(), state.running.end(),
                               [&](const auto& t) { return t->handle() == message->easy_handle; });
        if (it == state.running.end()) continue;
        // The transfer dies at the end of this pass, while its request lives on in the finished
        // list.
        std::unique_ptr<WebTransfer> transfer = std::move(*it);
        state.running.erase(it);
        curl_multi_remove_handle(state.multi, transfer->handle());
        transfer->Complete(message->data.result);
        finished.push_back(transfer->request());
    }
    return finished;
}

void WebTransfers::Abort(WebRequest* request) {
    Transfers& state = State();
    auto& pending = state.failedToStart;
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const auto& r) { return r.get() == request; }),
                  pending.end());
    auto it = std::find_if(state.running.begin(), state.running.end(),
                           [&](const auto& t) { return t->request().get() == request; });
    if (it == state.running.end()) return;
    // Keeps a reference to the request until the return, so the pointer is still good for the last
    // call.
    std::unique_ptr<WebTransfer> transfer = std::move(*it);
    state.running.erase(it);
    curl_multi_remove_handle(state.multi, transfer->handle());
    request->MarkAborted();
}

void WebTransfers::Poll() {
    Transfers& state = State();
    if (state.polling || (state.running.empty() && state.failedToStart.empty())) return;
    // Turns away a nested Poll from a curl callback. The flag is cleared before the notifications,
    // so a completion may start requests or poll again.
    state.polling = true;
    int stillRunning = 0;
    if (!state.running.empty()) curl_multi_perform(state.multi, &stillRunning);
    std::vector<std::shared_ptr<WebRequest>> finished = CollectFinished();
    state.polling = false;
    for (const auto& request : finished) request->NotifyComplete();
}

size_t WebTransfers::ActiveCount() {
    Transfers& state = State();
    return state.running.size() + state.failedToStart.size();
}

void WebTransfers::AbortAll() {
    Transfers& state = State();
    // Abort erases from both lists, so the loop walks a copy, which also keeps each request alive
    // through its call.
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const auto& transfer : state.running) requests.push_back(transfer->request());
    for (const auto& request : state.failedToStart) requests.push_back(request);
    for (const auto& request : requests) request->Abort();
}

}  // namespace engine
