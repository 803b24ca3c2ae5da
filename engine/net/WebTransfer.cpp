/*
 * Carries one WebRequest through a libcurl easy handle. Prepare builds the handle from the
 * request's settings and opens the temporary download file; it has to succeed before the handle is
 * run. During the transfer libcurl calls the static callbacks, which pass headers and bytes on to
 * the request or stop the transfer and leave the reason in refusal_. Complete then turns libcurl's
 * code, the HTTP status and refusal_ into one result, and either renames the temporary file into
 * place or removes it.
 */
#include "engine/net/WebTransfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A long, because curl_easy_setopt is variadic and reads a long for this option; a plain int would
// be the wrong type.
constexpr long kMaxRedirects = 32;
constexpr const char* kUserAgent = "Tofflins";

// Returns a view into the caller's buffer, so it is valid only as long as that buffer. Line ends
// are cut at the back, where libcurl's header lines carry their CRLF.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Folds only A to Z, so the result doesn't depend on the locale.
bool SameNameAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = (a[i] >= 'A' && a[i] <= 'Z') ? char(a[i] - 'A' + 'a') : a[i];
        char y = (b[i] >= 'A' && b[i] <= 'Z') ? char(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

// "scheme://host:port" of `url` (the port spelled out even when it is the
// scheme's default); empty when the text is not a URL.
std::string OriginOf(const char* url) {
    CURLU* parts = curl_url();
    std::string origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    // The chain stops at the first failure, and origin is then still empty. With the default port
    // filled in, an address naming port 443 and one leaving it out compare equal under https,
    // while http and https on the same host differ.
    if (parts && curl_url_set(parts, CURLUPART_URL, url, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parts, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        origin = std::string(scheme) + "://" + host + ":" + port;
        // Scheme and host names ignore case, so both sides are lowered before they are compared.
        for (char& c : origin)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    // These strings are allocated by libcurl and must go back through curl_free, which accepts the
    // null of a step that was not reached.
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(parts);
    return origin;
}

// The process id separates running programs and the counter separates downloads within one:
// "a.zip" may become "a.zip.part-4711-0". Staying in the target's folder keeps the final rename on
// one file system.
fs::path TempDownloadPath(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return fs::path(target.string() + ".part-" + std::to_string(::getpid()) + "-" +
                    std::to_string(counter++));
}

}  // namespace

WebTransfer::WebTransfer(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}

// The easy handle goes first because it still points at the header list and the form. A transfer
// dropped before it completed also loses its partial file here.
WebTransfer::~WebTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
    curl_mime_free(mime_);
    DiscardDownloadFile();
}

// The file is opened last, so a failure in the options leaves nothing on disk. Whatever was
// created before a failure is released by the destructor.
bool WebTransfer::Prepare(std::string& error) {
    easy_ = curl_easy_init();
    if (!easy_) {
        error = "Could not start the transfer";
        return false;
    }
    if (!SetOptions() || !SetMethodAndBody() || !SetHeaders()) {
        error = "Could not set the request up";
        return false;
    }
    return request_->downloadFile().empty() || OpenDownloadFile(error);
}

// The handle keeps pointers to this object and to errorBuffer_, so the object must stay at its
// address until the handle is cleaned up. Each option is tried, and one failure makes the whole
// result false.
bool WebTransfer::SetOptions() {
    const WebRequest& r = *request_;
    bool ok = curl_easy_setopt(easy_, CURLOPT_URL, r.url().c_str()) == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
    // Redirects stay on the origin asked: a body, a form or a header meant for
    // one server is never sent on to another.
    origin_ = OriginOf(r.url().c_str());
    ok &= curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &WebTransfer::BeforeSending) == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this) == CURLE_OK;
    // Certificate and host-name checks are never turned off.
    ok &= curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    // Keeps libcurl from using signals, which would affect the whole process.
    ok &= curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_USERAGENT, kUserAgent) == CURLE_OK;
    // Loopback hosts are reached directly even where the environment names a proxy.
    ok &= curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1") == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_) == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &WebTransfer::OnData) == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this) == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeader) == CURLE_OK;
    ok &= curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this) == CURLE_OK;
    if (r.timeoutSeconds() > 0) {
        // Rounds to the nearest millisecond, but never down to 0, which libcurl reads as no limit:
        // 0.0002 s gives 0 after the cast and is raised to 1.
        auto ms = static_cast<long>(r.timeoutSeconds() * 1000.0 + 0.5);
        ok &= curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, ms < 1 ? 1L : ms) == CURLE_OK;
    }
    return ok;
}

bool WebTransfer::SetMethodAndBody() {
    const WebRequest& r = *request_;
    const std::string& method = r.method();
    bool ok = true;
    // The multipart form comes first, then a plain body; a POST without a body takes the second
    // branch too and sends zero bytes. GET and HEAD without a body have their own options and
    // return early. Another method, such as DELETE, needs only the custom name below.
    if (r.multipart()) {
        mime_ = curl_mime_init(easy_);
        if (!mime_) return false;
        for (const auto& section : r.multipart()->sections()) {
            curl_mimepart* part = curl_mime_addpart(mime_);
            if (!part) return false;
            ok &= curl_mime_name(part, section.name.c_str()) == CURLE_OK;
            // The size is passed along, so section data may contain zero bytes.
            ok &= curl_mime_data(part, section.data.data(), section.data.size()) == CURLE_OK;
            if (!section.fileName.empty())
                ok &= curl_mime_filename(part, section.fileName.c_str()) == CURLE_OK;
            if (!section.contentType.empty())
                ok &= curl_mime_type(part, section.contentType.c_str()) == CURLE_OK;
        }
        ok &= curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_) == CURLE_OK;
    } else if (r.hasBody() || method == "POST") {
        ok &= curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                               static_cast<curl_off_t>(r.body().size())) == CURLE_OK;
        // libcurl doesn't copy this buffer. It stays valid because request_ keeps the request
        // alive and SetBody is refused once the request is sent.
        ok &= curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, r.body().data()) == CURLE_OK;
    } else if (method == "GET") {
        return curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    } else if (method == "HEAD") {
        return curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L) == CURLE_OK;
    }
    // Setting a body makes libcurl send a POST; the custom name replaces that word, so a PUT or
    // PATCH goes out with the same body.
    if (method != "POST")
        ok &= curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str()) == CURLE_OK;
    return ok;
}

bool WebTransfer::SetHeaders() {
    const WebRequest& r = *request_;
    bool hasContentType = false;
    auto add = [this](const std::string& line) {
        // On failure the append returns null and leaves the old list intact, so headers_ is
        // replaced only on success and the list can still be freed.
        curl_slist* next = curl_slist_append(headers_, line.c_str());
        if (next) headers_ = next;
        return next != nullptr;
    };
    bool ok = true;
    for (const auto& [name, value] : r.requestHeaders()) {
        if (SameNameAscii(name, "Content-Type")) hasContentType = true;
        // "Name;" is libcurl's way of sending a header with an empty value.
        ok &= add(value.empty() ? name + ";" : name + ": " + value);
    }
    // A Content-Type set as a request header wins over the one given with the body. Multipart
    // forms are left out because libcurl writes their type itself, with the boundary.
    if (r.hasBody() && !hasContentType && !r.contentType().empty())
        ok &= add("Content-Type: " + r.contentType());
    // No "Expect: 100-continue" round trip before larger bodies.
    ok &= add("Expect:");
    return ok && curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_) == CURLE_OK;
}

bool WebTransfer::OpenDownloadFile(std::string& error) {
    tempPath_ = TempDownloadPath(request_->downloadFile());
    // O_EXCL makes the open fail if the name exists, so no other file is overwritten. O_CLOEXEC
    // keeps the descriptor out of programs started meanwhile.
    int fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) file_ = ::fdopen(fd, "wb");
    if (!file_) {
        if (fd >= 0) ::close(fd);
        error = "Could not create the download file " + request_->downloadFile().string();
        // Cleared so that DiscardDownloadFile doesn't delete a file that was already there under
        // this name.
        tempPath_.clear();
        return false;
    }
    return true;
}

// Runs once a connection is made, before each request (the first one and
// every redirect) is sent on it.
int WebTransfer::BeforeSending(void* self, char*, char*, int, int) {
    return static_cast<WebTransfer*>(self)->SameOriginAsAsked() ? CURL_PREREQFUNC_OK
                                                                : CURL_PREREQFUNC_ABORT;
}

bool WebTransfer::SameOriginAsAsked() {
    const char* url = nullptr;
    // An unknown address is read as no origin and therefore refused.
    if (curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url) != CURLE_OK || !url) url = "";
    std::string origin = OriginOf(url);
    // The first test matters when neither address can be read: two empty origins would otherwise
    // count as equal.
    if (!origin_.empty() && origin == origin_) return true;
    refusal_ = "Refused to follow a redirect from " + origin_ + " to another origin (" +
               (origin.empty() ? std::string("an address that does not read") : origin) + ")";
    return false;
}

size_t WebTransfer::OnData(char* data, size_t size, size_t count, void* self) {
    return static_cast<WebTransfer*>(self)->TakeData(data, size * count);
}

// Returning fewer bytes than were given makes libcurl stop with CURLE_WRITE_ERROR, and Complete
// then reports refusal_. With a limit of 100 and 90 bytes received, 10 more are taken and 11 are
// refused as a whole.
size_t WebTransfer::TakeData(const char* data, size_t size) {
    WebRequest& r = *request_;
    if (r.downloadedBytes() + size > r.maxResponseBytes()) {
        refusal_ = "The reply is larger than " + std::to_string(r.maxResponseBytes()) + " bytes";
        return 0;
    }
    // The status isn't looked at here: with a download file set, the body of an error reply goes
    // there too, and Complete removes it.
    if (file_) {
        if (std::fwrite(data, 1, size, file_) != size) {
            refusal_ = "Could not write the download file " + r.downloadFile().string();
            return 0;
        }
    } else {
        r.AppendData(data, size);
    }
    r.CountReceived(size);
    return size;
}

size_t WebTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    static_cast<WebTransfer*>(self)->TakeHeaderLine(std::string_view(data, size * count));
    return size * count;
}

void WebTransfer::TakeHeaderLine(std::string_view line) {
    line = Trim(line);
    // Each answer starts with a status line, so after a redirect only the last answer's line and
    // headers remain.
    if (line.starts_with("HTTP/")) {
        statusLine_ = std::string(line);
        request_->BeginAnswer();
        return;
    }
    size_t colon = line.find(':');
    // The blank line that ends the headers has no colon and is dropped here.
    if (colon == std::string_view::npos) return;
    std::string_view name = Trim(line.substr(0, colon));
    std::string_view value = Trim(line.substr(colon + 1));
    if (SameNameAscii(name, "Content-Length")) {
        // from_chars leaves length untouched when no number can be read, so a malformed value
        // counts as unknown.
        long long length = -1;
        std::from_chars(value.data(), value.data() + value.size(), length);
        request_->SetExpectedBytes(length);
    }
    request_->AddResponseHeader(std::string(name), std::string(value));
}

// An HTTP error still arrives as CURLE_OK, so the status has to be checked separately. It stays 0
// when no answer came.
void WebTransfer::Complete(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    WebRequest& r = *request_;
    const char* answered = nullptr;
    if (curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &answered) == CURLE_OK && answered)
        r.SetAnsweredUrl(answered);
    if (code == CURLE_OK && status >= 400) {
        DiscardDownloadFile();
        r.Finish(WebRequestResult::ProtocolError, status,
                 statusLine_.empty() ? "HTTP " + std::to_string(status) : statusLine_);
    } else if (code == CURLE_OK) {
        if (file_ && !FinishDownloadFile())
            r.Finish(WebRequestResult::DataProcessingError, status,
                     "Could not save the download file " + r.downloadFile().string());
        else
            r.Finish(WebRequestResult::Success, status, "");
    } else {
        DiscardDownloadFile();
        bool redirectRefused = code == CURLE_ABORTED_BY_CALLBACK && !refusal_.empty();
        // refusal_ counts only when the code shows that a callback stopped the transfer. An
        // oversized reply ends in CURLE_WRITE_ERROR and becomes a DataProcessingError; a refused
        // redirect ends in CURLE_ABORTED_BY_CALLBACK and becomes a ConnectionError. A time-out is
        // neither and takes its text from libcurl.
        bool ours = (code == CURLE_WRITE_ERROR || redirectRefused) && !refusal_.empty();
        bool badData = (ours && !redirectRefused) || code == CURLE_BAD_CONTENT_ENCODING;
        std::string error = ours                   ? refusal_
                            : errorBuffer_[0] != 0 ? std::string(errorBuffer_)
                                                   : std::string(curl_easy_strerror(code));
        r.Finish(
            badData ? WebRequestResult::DataProcessingError : WebRequestResult::ConnectionError,
            status, std::move(error));
    }
}

// Flush, fsync and close come before the rename, so the target is replaced only after the data has
// been written out without an error. Until then an existing target keeps its old content.
bool WebTransfer::FinishDownloadFile() {
    bool ok = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    // The close runs even after a failed flush, and file_ is nulled so that DiscardDownloadFile
    // doesn't close it twice.
    ok &= std::fclose(file_) == 0;
    file_ = nullptr;
    std::error_code ec;
    if (ok) fs::rename(tempPath_, request_->downloadFile(), ec);
    if (!ok || ec) {
        Log::Error("WebRequest: could not save " + request_->downloadFile().string() +
                   (ec ? ": " + ec.message() : std::string()));
        DiscardDownloadFile();
        return false;
    }
    // The temporary name no longer exists after the rename; clearing it leaves the destructor
    // nothing to remove.
    tempPath_.clear();
    return true;
}

// May be called repeatedly: the first call closes and removes, later ones find nothing to do. An
// error while removing is ignored.
void WebTransfer::DiscardDownloadFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (tempPath_.empty()) return;
    std::error_code ec;
    fs::remove(tempPath_, ec);
    tempPath_.clear();
}

}  // namespace engine
