#pragma once
// One HTTP request. Build it, send it, and wait: the transfer runs on
// libcurl's multi interface, which the main loop polls once a frame, so the
// request becomes done (and its completion handler runs) on the main loop,
// during a frame.
//
//   auto request = engine::WebRequest::Post(url, form);
//   co_await engine::WaitForAsync(request->SendWebRequest());
//   if (request->result() == engine::WebRequestResult::Success) Use(request->text());
//
// Certificates and host names are always verified; only http and https are
// spoken, also across redirects. Request bodies are never logged. There is
// no time-out unless one is set. A request that nobody holds any more still
// runs to its end.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/MultipartForm.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebForm.h"
#include "engine/routine/Routine.h"

namespace engine {

enum class WebRequestResult {
    InProgress,
    Success,
    ConnectionError,      // no answer: refused, unreachable, name lookup, TLS, time-out, aborted
    ProtocolError,        // an answer with HTTP status 400 or above
    DataProcessingError,  // an answer we could not take in (too large, bad encoding, file write)
};

const char* WebRequestResultName(WebRequestResult result);

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    using Completion = std::function<void(WebRequest&)>;

    static constexpr size_t kDefaultMaxResponseBytes = 64u << 20;

    // `url` is used as given (a query already appended).
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    static std::shared_ptr<WebRequest> Post(std::string url, MultipartForm form);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body,
                                           std::string contentType);
    static std::shared_ptr<WebRequest> Patch(std::string url, const WebForm& form);

    WebRequest(std::string method, std::string url);
    ~WebRequest() override;

    // Settings; ignored (with a warning) once the request has been sent.
    void SetMethod(std::string method);
    void SetUrl(std::string url);
    void SetRequestHeader(std::string name, std::string value);
    void SetBody(std::string bytes, std::string contentType);
    void SetMultipart(MultipartForm form);
    // The reply goes to this file instead of memory: written beside it under a
    // temporary name and renamed over it only when the whole reply arrived
    // with a success status. The folder must exist.
    void SetDownloadFile(std::filesystem::path path);
    void SetTimeout(double seconds);  // 0: none
    void SetMaxResponseBytes(size_t bytes);
    // Runs once on the main loop when the request finishes (not after Abort).
    void OnComplete(Completion completion);

    // Starts the transfer; the returned operation is this request.
    std::shared_ptr<AsyncOperation> SendWebRequest();
    // Stops the transfer: the request is done with a ConnectionError
    // "Request aborted", a partial download is removed, and no completion runs.
    void Abort();

    bool IsDone() const override { return done_; }
    float Progress() const override;
    bool isSent() const { return sent_; }

    WebRequestResult result() const { return result_; }
    long responseCode() const { return responseCode_; }
    // Empty on success; else why it failed ("HTTP/1.1 404 Not Found" for a
    // protocol error).
    const std::string& error() const { return error_; }
    // The reply body (empty when it went to a file).
    const std::string& text() const { return data_; }
    std::string_view bytes() const { return data_; }
    size_t downloadedBytes() const { return received_; }
    // The headers of the final answer, in order, names as sent.
    const TextFields& responseHeaders() const { return responseHeaders_; }
    // Case-insensitive; the last value when a header repeats.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    // The address that gave the final answer, after any redirects (the request's own
    // address until an answer came). Judge a reply by this, not by url().
    const std::string& answeredUrl() const { return answeredUrl_.empty() ? url_ : answeredUrl_; }
    const TextFields& requestHeaders() const { return requestHeaders_; }
    const std::string& body() const { return body_; }
    const std::string& contentType() const { return contentType_; }
    const std::optional<MultipartForm>& multipart() const { return multipart_; }
    const std::filesystem::path& downloadFile() const { return downloadFile_; }
    double timeoutSeconds() const { return timeout_; }
    size_t maxResponseBytes() const { return maxResponseBytes_; }
    bool hasBody() const { return hasBody_; }

private:
    friend class WebTransfer;
    friend class WebTransfers;

    // Fed by the transport while the request runs.
    void BeginAnswer();  // a new status line: headers of an earlier answer go
    void AddResponseHeader(std::string name, std::string value);
    void AppendData(const char* bytes, size_t size) { data_.append(bytes, size); }
    void CountReceived(size_t size) { received_ += size; }
    void SetExpectedBytes(long long bytes) { expected_ = bytes; }
    void SetAnsweredUrl(std::string url) { answeredUrl_ = std::move(url); }
    void Finish(WebRequestResult result, long responseCode, std::string error);
    void MarkAborted();
    void NotifyComplete();
    bool CheckNotSent(const char* what) const;

    std::string method_;
    std::string url_;
    TextFields requestHeaders_;
    std::string body_;
    std::string contentType_;
    bool hasBody_ = false;
    std::optional<MultipartForm> multipart_;
    std::filesystem::path downloadFile_;
    double timeout_ = 0;
    size_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    Completion completion_;

    bool sent_ = false;
    bool done_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string data_;
    size_t received_ = 0;
    long long expected_ = -1;
    TextFields responseHeaders_;
    std::string answeredUrl_;
};

}  // namespace engine
