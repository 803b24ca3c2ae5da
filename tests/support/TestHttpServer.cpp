/*
 * Runs an httplib server on a loopback port and sends its traffic through State::Serve, which
 * turns a request into a RecordedRequest, stores it, and only then looks for a handler and sends
 * the reply. Routing uses a list kept here instead of httplib's own patterns, so routes can change
 * while the server runs. Routes, records and the request limit are shared by the server's threads
 * and the test's thread under one mutex, which is released before a handler runs. Start binds the
 * port before it spawns the listening thread, and Stop joins that thread before the state can be
 * destroyed.
 */
#include "tests/support/TestHttpServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/net/UrlEncoding.h"

namespace tofflins::test {

namespace {

// 16 << 20 is 16,777,216 bytes (16 MiB), the limit handed to httplib for one request body.
constexpr size_t kMaxPayload = 16u << 20;

// The sizes must be compared first, because this form of std::equal reads as many characters from
// b as a has.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char can hold for
               // bytes above 127, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// With duplicate names the first one wins. An absent field and a present but empty one both give
// "".
std::string Find(const Fields& fields, std::string_view name, bool ignoreCase) {
    for (const auto& [key, value] : fields)
        if (ignoreCase ? SameName(key, name) : key == name) return value;
    return "";
}

bool PathMatches(const std::string& pattern, const std::string& path) {
    if (!pattern.empty() && pattern.back() == '*')
        return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == path;
}

// A self-signed certificate for 127.0.0.1, valid for a day.
std::unique_ptr<httplib::Server> MakeUntrustedTlsServer() {
    // Either allocation may return null; the result is then a null server, which State turns into
    // a refusal to start.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    std::unique_ptr<httplib::Server> server;
    if (key && cert) {
        // X.509 versions are encoded from zero, so 2 means version 3.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Starting an hour in the past keeps the certificate valid when the client's clock runs
        // slightly behind.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Using the subject as the issuer, and signing with the certificate's own key, is what
        // makes it self-signed.
        X509_set_issuer_name(cert, name);
        if (X509_sign(cert, key, EVP_sha256()) > 0)
            server = std::make_unique<httplib::SSLServer>(cert, key);
    }
    // The TLS context holds its own references to both objects, and both calls accept null, so
    // they are released here on every path.
    X509_free(cert);
    EVP_PKEY_free(key);
    return server;
}

struct RouteEntry {
    std::string method;
    std::string path;
    TestHttpServer::Handler handler;
};

// A null reader means httplib has already dealt with the body, as for GET and DELETE; otherwise
// the body has to be pulled through the reader here.
void ReadBody(const httplib::Request& req, const httplib::ContentReader* reader,
              RecordedRequest& out) {
    if (!reader) {
        out.body = req.body;
        return;
    }
    if (req.is_multipart_form_data()) {
        (*reader)(
            [&](const httplib::MultipartFormData& header) {
                // Each part's header arrives before its data, so the part is opened empty and the
                // data callback fills whichever part is last.
                out.parts.push_back({header.name, header.filename, header.content_type, {}});
                return true;
            },
            [&](const char* data, size_t size) {
                // The data of one part may come in several pieces, so it is appended, not
                // assigned.
                if (!out.parts.empty()) out.parts.back().data.append(data, size);
                return true;
            });
        // This waits until the reader has finished, since a part's data is incomplete before that.
        for (const auto& part : out.parts)
            if (part.fileName.empty()) out.formFields.emplace_back(part.name, part.data);
        return;
    }
    (*reader)([&](const char* data, size_t size) {
        out.body.append(data, size);
        return true;
    });
}

RecordedRequest Record(const httplib::Request& req, const httplib::ContentReader* reader) {
    RecordedRequest out;
    out.method = req.method;
    out.path = req.path;
    out.target = req.target;
    // For "/a?x=1" the query becomes "x=1"; without a question mark it stays empty.
    size_t mark = req.target.find('?');
    if (mark != std::string::npos) out.query = req.target.substr(mark + 1);
    for (const auto& [name, value] : req.headers) out.headers.emplace_back(name, value);
    out.queryFields = engine::UrlEncoding::DecodeFields(out.query);
    ReadBody(req, reader, out);
    // Must follow ReadBody, which fills the body. Only the start is compared because the type may
    // be followed by a parameter such as "; charset=utf-8".
    if (out.Header("Content-Type").starts_with("application/x-www-form-urlencoded"))
        out.formFields = engine::UrlEncoding::DecodeFields(out.body);
    return out;
}

}  // namespace

std::string RecordedRequest::Header(std::string_view name) const {
    return Find(headers, name, true);
}
std::string RecordedRequest::Query(std::string_view name) const {
    return Find(queryFields, name, false);
}
std::string RecordedRequest::Form(std::string_view name) const {
    return Find(formFields, name, false);
}

struct TestHttpServer::State {
    // The initialisers depend on the declaration order of the members: tls selects the server,
    // failed notes whether that gave null, and only then does server replace a null with a plain
    // one. The reference is therefore valid even when the certificate failed.
    explicit State(Scheme scheme)
        : tls(scheme == Scheme::HttpsUntrusted),
          owned(tls ? MakeUntrustedTlsServer() : std::make_unique<httplib::Server>()),
          failed(!owned),
          server(failed ? *(owned = std::make_unique<httplib::Server>()) : *owned) {}

    bool tls;
    std::unique_ptr<httplib::Server> owned;
    bool failed;  // the certificate could not be made; Start refuses
    httplib::Server& server;
    std::thread thread;
    // Guards routes, requests, maxRequests and seen.
    mutable std::mutex mutex;
    mutable std::condition_variable recorded;
    std::vector<RouteEntry> routes;
    std::vector<RecordedRequest> requests;
    size_t maxRequests = kDefaultMaxRequests;
    // Counts requests over the server's whole life, refused ones included; ClearRequests does not
    // reset it.
    size_t seen = 0;
    int port = -1;
    // Set by the listening thread when its loop returns, so that Stop need not wait for a loop
    // that is already over.
    std::atomic<bool> listenEnded{false};

    void Serve(const httplib::Request& req, httplib::Response& res,
               const httplib::ContentReader* reader);
    TestResponse Answer(const RecordedRequest& request);
};

void TestHttpServer::State::Serve(const httplib::Request& req, httplib::Response& res,
                                  const httplib::ContentReader* reader) {
    RecordedRequest request = Record(req, reader);
    {
        std::lock_guard lock(mutex);
        // With a limit of 2, the third request makes seen 3 and is refused before it is recorded
        // or routed.
        if (++seen > maxRequests) {
            res.status = 503;
            res.set_content("too many requests for this test server", "text/plain");
            return;
        }
        // Recorded before it is answered, so a client that has its reply can already find the
        // request in LastRequest.
        requests.push_back(request);
    }
    recorded.notify_all();
    TestResponse answer = Answer(request);
    res.status = answer.status;
    for (const auto& [name, value] : answer.headers) res.set_header(name, value);
    res.set_content(answer.body, answer.contentType);
}

TestResponse TestHttpServer::State::Answer(const RecordedRequest& request) {
    // The handler is copied out and called without the lock, so it may itself call Route or
    // Requests; the mutex is not recursive.
    Handler handler;
    {
        std::lock_guard lock(mutex);
        for (auto it = routes.rbegin(); it != routes.rend(); ++it)
            if (it->method == request.method && PathMatches(it->path, request.path)) {
                handler = it->handler;
                break;
            }
    }
    if (!handler) return {404, "Not Found", "text/plain", {}};
    // A standard exception from a handler reaches the client as a 500 with its text.
    try {
        return handler(request);
    } catch (const std::exception& e) {
        return {500, e.what(), "text/plain", {}};
    }
}

TestHttpServer::TestHttpServer(Scheme scheme) : state_(std::make_unique<State>(scheme)) {
    // The callbacks keep this raw pointer; it stays valid because State lives on the heap and the
    // listening thread is joined before State is destroyed.
    State* s = state_.get();
    auto plain = [s](const httplib::Request& req, httplib::Response& res) {
        s->Serve(req, res, nullptr);
    };
    httplib::Server::HandlerWithContentReader withBody =
        [s](const httplib::Request& req, httplib::Response& res,
            const httplib::ContentReader& reader) { s->Serve(req, res, &reader); };
    s->server.Get(".*", plain);
    // Delete is overloaded, and naming the Handler type picks the form without a content reader.
    s->server.Delete(".*", httplib::Server::Handler(plain));
    s->server.Post(".*", withBody);
    s->server.Put(".*", withBody);
    s->server.Patch(".*", withBody);
    // One request per connection, so stopping never waits on an idle client.
    s->server.set_keep_alive_max_count(1);
    // In seconds. This bounds how long a stalled client can occupy a worker on one read or write,
    // and so delay Stop.
    s->server.set_read_timeout(5);
    s->server.set_write_timeout(5);
    s->server.set_payload_max_length(kMaxPayload);
}

TestHttpServer::~TestHttpServer() {
    Stop();
}

void TestHttpServer::Route(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(state_->mutex);
    auto& routes = state_->routes;
    // Removing the old entry and appending the new one also makes a replaced route the newest,
    // which matters when patterns overlap. The predicate refers to method and path, so they are
    // moved from only afterwards.
    routes.erase(
        std::remove_if(routes.begin(), routes.end(),
                       [&](const RouteEntry& r) { return r.method == method && r.path == path; }),
        routes.end());
    routes.push_back({std::move(method), std::move(path), std::move(handler)});
}

void TestHttpServer::SetMaxRequests(size_t count) {
    std::lock_guard lock(state_->mutex);
    state_->maxRequests = count;
}

bool TestHttpServer::Start() {
    // A repeated call while the thread is held changes nothing.
    if (state_->thread.joinable()) return true;
    if (state_->failed || !state_->server.is_valid()) return false;
    // Binding here, not on the thread, means the port is known before anyone asks for a Url.
    int port = state_->server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return false;
    state_->port = port;
    state_->thread = std::thread([s = state_.get()] {
        s->server.listen_after_bind();
        s->listenEnded = true;
    });
    // stop() only works once the accept loop runs.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!state_->server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // On a timeout this is false but the thread still exists; Stop joins it.
    return state_->server.is_running();
}

void TestHttpServer::Stop() {
    if (!state_->thread.joinable()) return;
    // stop() does nothing before the accept loop runs, so wait for it (or
    // for the loop to have ended on its own).
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!state_->server.is_running() && !state_->listenEnded &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    state_->server.stop();
    // After the join the thread is no longer joinable, so a second Stop, such as the destructor's,
    // returns at once.
    state_->thread.join();
}

bool TestHttpServer::running() const {
    return state_->server.is_running();
}

int TestHttpServer::port() const {
    // This is -1 until Start has bound a port, so Url is useful only after that.
    return state_->port;
}

std::string TestHttpServer::Url(std::string_view path) const {
    return std::string(state_->tls ? "https" : "http") +
           "://127.0.0.1:" + std::to_string(state_->port) + std::string(path);
}

std::vector<RecordedRequest> TestHttpServer::Requests() const {
    std::lock_guard lock(state_->mutex);
    // Returns a copy, since server threads may append while the caller reads.
    return state_->requests;
}

size_t TestHttpServer::RequestCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests.size();
}

std::optional<RecordedRequest> TestHttpServer::LastRequest() const {
    std::lock_guard lock(state_->mutex);
    if (state_->requests.empty()) return std::nullopt;
    return state_->requests.back();
}

bool TestHttpServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    // The condition is tested before waiting, so requests recorded earlier count, but those
    // removed by ClearRequests do not. A timeout gives false.
    return state_->recorded.wait_for(lock, timeout,
                                     [&] { return state_->requests.size() >= count; });
}

void TestHttpServer::ClearRequests() {
    std::lock_guard lock(state_->mutex);
    state_->requests.clear();
}

}  // namespace tofflins::test
