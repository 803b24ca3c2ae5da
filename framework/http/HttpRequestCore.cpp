/*
 * Sends web requests and passes each one back to its caller when it finishes. The public methods
 * all take the same path: refuse a missing callback, build the request, then let Send start a
 * routine that waits for it and runs the callback. Since the routine belongs to this component, it
 * ends with the component, and a guard inside it then aborts the unfinished transfer.
 */
#include "framework/http/HttpRequestCore.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Quorlin::Http {

namespace {

// Aborts the transfer when the routine is dropped before its request is done
// (the component was disabled or destroyed), so nobody waits on a reply that
// no callback will read.
class AbortUnlessDone {
public:
    explicit AbortUnlessDone(std::shared_ptr<engine::WebRequest> request)
        : request_(std::move(request)) {}
    ~AbortUnlessDone() {
        // After a normal finish the request is done, so this does nothing; it acts only when the
        // routine is destroyed while still waiting.
        if (request_ && !request_->IsDone()) request_->Abort();
    }
    // A copy would abort the shared request as soon as it went out of scope, even with the
    // transfer still running.
    AbortUnlessDone(const AbortUnlessDone&) = delete;
    AbortUnlessDone& operator=(const AbortUnlessDone&) = delete;

private:
    std::shared_ptr<engine::WebRequest> request_;
};

// Nothing is sent without a callback to read the outcome. The address is not
// logged: its query may carry a device id.
bool NoCallback(const HttpRequestCore::Callback& callback) {
    if (callback) return false;
    engine::Log::Warning("HttpRequestCore: a request without a callback is not sent");
    return true;
}

}  // namespace

HttpRequestCore* HttpRequestCore::Instance() {
    // The registered component is returned without a search; the scenes are searched only when
    // there is none, and what is found is claimed for the next call.
    if (HttpRequestCore* registered = Registration::Get()) return registered;
    HttpRequestCore* found = engine::Object::FindObjectOfType<HttpRequestCore>();
    if (found) Registration::Claim(found);
    return found;
}

std::string HttpRequestCore::ProcessParameters(const QueryParameters& parameters) {
    if (parameters.empty()) return "";
    // The question mark is added without a look at the address, so an address passed with
    // parameters must not have a query of its own.
    return "?" + engine::UrlEncoding::EncodeFields(parameters);
}

void HttpRequestCore::HTTPGET(const std::string& url, Callback callback) {
    HTTPGET(url, QueryParameters{}, std::move(callback));
}

void HttpRequestCore::HTTPGET(const std::string& url, const QueryParameters& parameters,
                              Callback callback) {
    if (NoCallback(callback)) return;
    Send(engine::WebRequest::Get(url + ProcessParameters(parameters)), std::move(callback));
}

void HttpRequestCore::HTTPPOST(const std::string& url, const engine::WebForm& form,
                               Callback callback) {
    if (NoCallback(callback)) return;
    Send(engine::WebRequest::Post(url, form), std::move(callback));
}

void HttpRequestCore::HTTPPOST(const std::string& url, const engine::MultipartForm& sections,
                               Callback callback) {
    if (NoCallback(callback)) return;
    Send(engine::WebRequest::Post(url, sections), std::move(callback));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, const engine::WebForm& form,
                                Callback callback) {
    if (NoCallback(callback)) return;
    auto request = engine::WebRequest::Post(url, form);
    // The method is changed before Send, as the transfer starts inside the routine.
    request->SetMethod("PATCH");
    Send(std::move(request), std::move(callback));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, const engine::MultipartForm& sections,
                                Callback callback) {
    if (NoCallback(callback)) return;
    auto request = engine::WebRequest::Post(url, sections);
    request->SetMethod("PATCH");
    Send(std::move(request), std::move(callback));
}

void HttpRequestCore::Send(std::shared_ptr<engine::WebRequest> request, Callback callback) {
    StartCoroutine(SendRoutine(std::move(request), std::move(callback)));
}

engine::Routine HttpRequestCore::SendRoutine(std::shared_ptr<engine::WebRequest> request,
                                             Callback callback) {
    // The guard must exist before the wait: it then lives in the suspended routine, and dropping
    // the routine runs its destructor.
    AbortUnlessDone guard(request);
    co_await engine::WaitForAsync(request->SendWebRequest());
    callback(request);
}

}  // namespace Quorlin::Http
