/*
 * Holds the settings, the reply and the end state of one HTTP request, while WebTransfers does the
 * sending. Settings pass through CheckNotSent and can change only until sent_ is set; from then on
 * the transfer reads them and feeds headers, bytes and finally Finish back in. Finish records the
 * outcome and sets done_, and NotifyComplete runs the handler as a separate step. Abort can end
 * the request at any point and drops the handler.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/WebTransfers.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

bool IsTokenChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Empty text is no token, so neither a method nor a header name can be set to nothing.
bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

// A CR or LF inside a value would end the header line early and let the rest pass as another
// header. The zero byte needs its own search because the "\r\n" literal ends before its
// terminator.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos ||
           text.find('\0') != std::string_view::npos;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

const char* WebRequestResultName(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress:
            return "InProgress";
        case WebRequestResult::Success:
            return "Success";
        case WebRequestResult::ConnectionError:
            return "ConnectionError";
        case WebRequestResult::ProtocolError:
            return "ProtocolError";
        case WebRequestResult::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "Unknown";
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>("GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    auto request = std::make_shared<WebRequest>("POST", std::move(url));
    request->SetBody(form.Encode(), std::string(WebForm::kContentType));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, MultipartForm form) {
    auto request = std::make_shared<WebRequest>("POST", std::move(url));
    request->SetMultipart(std::move(form));
    return request;
}

// The content type is checked by SetBody; if it is refused, the request comes back without a body.
std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::string contentType) {
    auto request = std::make_shared<WebRequest>("POST", std::move(url));
    request->SetBody(std::move(body), std::move(contentType));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body,
                                            std::string contentType) {
    auto request = std::make_shared<WebRequest>("PUT", std::move(url));
    request->SetBody(std::move(body), std::move(contentType));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Patch(std::string url, const WebForm& form) {
    // The form is encoded as for a POST, and only the method changes afterwards; SetMethod leaves
    // the body alone.
    auto request = Post(std::move(url), form);
    request->SetMethod("PATCH");
    return request;
}

WebRequest::WebRequest(std::string method, std::string url) : url_(std::move(url)) {
    SetMethod(std::move(method));
    // SetMethod leaves method_ empty when it refuses the text, so a malformed method turns into
    // GET here.
    if (method_.empty()) method_ = "GET";
}

WebRequest::~WebRequest() = default;

bool WebRequest::CheckNotSent(const char* what) const {
    if (!sent_) return true;
    Log::Warning(std::string("WebRequest: ") + what + " ignored, the request was already sent");
    return false;
}

void WebRequest::SetMethod(std::string method) {
    if (!CheckNotSent("SetMethod")) return;
    if (!IsToken(method)) {
        Log::Warning("WebRequest: refused a method that is not a plain word");
        return;
    }
    method_ = std::move(method);
}

void WebRequest::SetUrl(std::string url) {
    if (CheckNotSent("SetUrl")) url_ = std::move(url);
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (!CheckNotSent("SetRequestHeader")) return;
    if (!IsToken(name) || HasLineBreak(value)) {
        Log::Warning("WebRequest: refused a malformed request header");
        return;
    }
    // Setting a header again replaces it whatever its case: "accept" removes an earlier "Accept",
    // and the new one goes to the end of the list.
    auto same = [&](const auto& header) { return SameName(header.first, name); };
    requestHeaders_.erase(std::remove_if(requestHeaders_.begin(), requestHeaders_.end(), same),
                          requestHeaders_.end());
    requestHeaders_.emplace_back(std::move(name), std::move(value));
}

// A body and a multipart form exclude each other, and the later setter wins: this one drops the
// form, SetMultipart drops the body. A refused content type leaves both as they were.
void WebRequest::SetBody(std::string bytes, std::string contentType) {
    if (!CheckNotSent("SetBody")) return;
    if (HasLineBreak(contentType)) {
        Log::Warning("WebRequest: refused a malformed content type");
        return;
    }
    body_ = std::move(bytes);
    contentType_ = std::move(contentType);
    hasBody_ = true;
    multipart_.reset();
}

void WebRequest::SetMultipart(MultipartForm form) {
    if (!CheckNotSent("SetMultipart")) return;
    multipart_ = std::move(form);
    body_.clear();
    contentType_.clear();
    hasBody_ = false;
}

void WebRequest::SetDownloadFile(std::filesystem::path path) {
    if (CheckNotSent("SetDownloadFile")) downloadFile_ = std::move(path);
}

void WebRequest::SetTimeout(double seconds) {
    // Negative values and NaN fail the comparison and become 0, which means no time-out.
    if (CheckNotSent("SetTimeout")) timeout_ = seconds > 0 ? seconds : 0;
}

void WebRequest::SetMaxResponseBytes(size_t bytes) {
    if (CheckNotSent("SetMaxResponseBytes")) maxResponseBytes_ = bytes;
}

// Not guarded by CheckNotSent, so the handler can still be set or replaced while the transfer
// runs.
void WebRequest::OnComplete(Completion completion) {
    completion_ = std::move(completion);
}

std::shared_ptr<AsyncOperation> WebRequest::SendWebRequest() {
    // Needs a shared_ptr to own this object already; on a plain local WebRequest shared_from_this
    // throws.
    auto self = shared_from_this();
    if (sent_) {
        Log::Warning("WebRequest: already sent");
        return self;
    }
    // Set before Start so that the settings are already locked when the transfer begins to use
    // them.
    sent_ = true;
    WebTransfers::Start(self);
    return self;
}

void WebRequest::Abort() {
    // The transfer is stopped first, then the request is marked. One that had already finished
    // keeps its result and its data.
    WebTransfers::Abort(this);
    if (!done_) MarkAborted();
    // Also when it had already ended: a completion not yet run never will.
    completion_ = nullptr;
}

float WebRequest::Progress() const {
    if (done_) return 1.0f;
    if (expected_ <= 0) return 0.0f;
    // 50 of 200 bytes give 0.25, and 200 of 200 still give 0.99, so 1 is reported only once Finish
    // has run. With an unknown length the value stays 0 until then.
    return std::min(0.99f, static_cast<float>(received_) / static_cast<float>(expected_));
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it)
        if (SameName(it->first, name)) return it->second;
    return std::nullopt;
}

// The length goes back to unknown too, or progress would be measured against the Content-Length of
// a redirect.
void WebRequest::BeginAnswer() {
    responseHeaders_.clear();
    expected_ = -1;
}

void WebRequest::AddResponseHeader(std::string name, std::string value) {
    responseHeaders_.emplace_back(std::move(name), std::move(value));
}

// Sets the outcome only and leaves the handler alone. The bytes received so far stay in data_,
// also on failure.
void WebRequest::Finish(WebRequestResult result, long responseCode, std::string error) {
    result_ = result;
    responseCode_ = responseCode;
    error_ = std::move(error);
    done_ = true;
}

void WebRequest::MarkAborted() {
    // Marks even a request that was never sent, so a later SendWebRequest only warns and doesn't
    // start it.
    sent_ = true;
    data_.clear();
    Finish(WebRequestResult::ConnectionError, responseCode_, "Request aborted");
    completion_ = nullptr;
}

void WebRequest::NotifyComplete() {
    if (!completion_) return;
    // The handler is moved out before it runs, so it runs at most once, and a handler that calls
    // Abort or OnComplete doesn't destroy the function being executed. The explicit null is needed
    // because a moved-from std::function has no specified content.
    Completion completion = std::move(completion_);
    completion_ = nullptr;
    World::SafeCall(nullptr, "WebRequest completion", [&] { completion(*this); });
}

}  // namespace engine
