#pragma once
// A small HTTP server on 127.0.0.1 for tests: it listens on a free port,
// answers from per-path handlers on its own threads and records every
// request it receives. It stops by itself when destroyed.
//
//   TestHttpServer server;
//   server.Post("/api/claimV2/", [](const RecordedRequest& r) {
//       return TestResponse{200, R"({"success":1})", "application/json"};
//   });
//   ASSERT_TRUE(server.Start());
//   ... send to server.Url("/api/claimV2/") ...
//   EXPECT_EQ(server.LastRequest()->Form("uuid"), "abc");
//
// A path is matched exactly, or as a prefix when it ends with "*". Unmatched
// requests get 404 and are recorded too. Plain http, or https with a
// certificate made up on the spot that no client trusts (for checking that
// clients refuse it).

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tofflins::test {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
    struct Part {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string data;
    };

    std::string method;
    std::string path;    // decoded, without the query
    std::string target;  // as sent: path and query, still encoded
    std::string query;   // as sent, without "?"
    Fields headers;      // sorted by name
    std::string body;    // raw bytes; empty for multipart (see parts)
    Fields queryFields;  // decoded, in order
    Fields formFields;   // url-encoded form, or the multipart parts without a file name
    std::vector<Part> parts;

    // "" when absent; names compare without case.
    std::string Header(std::string_view name) const;
    std::string Query(std::string_view name) const;
    std::string Form(std::string_view name) const;
};

struct TestResponse {
    TestResponse(int status = 200, std::string body = "", std::string contentType = "text/plain",
                 Fields headers = {})
        : status(status),
          body(std::move(body)),
          contentType(std::move(contentType)),
          headers(std::move(headers)) {}
    static TestResponse Json(std::string body, int status = 200) {
        return {status, std::move(body), "application/json"};
    }

    int status;
    std::string body;
    std::string contentType;
    Fields headers;
};

class TestHttpServer {
public:
    using Handler = std::function<TestResponse(const RecordedRequest&)>;

    static constexpr size_t kDefaultMaxRequests = 1000;

    enum class Scheme { Http, HttpsUntrusted };

    explicit TestHttpServer(Scheme scheme = Scheme::Http);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Handlers may be added before or after Start; a later one for the same
    // method and path replaces the earlier.
    void Get(std::string path, Handler handler) {
        Route("GET", std::move(path), std::move(handler));
    }
    void Post(std::string path, Handler handler) {
        Route("POST", std::move(path), std::move(handler));
    }
    void Patch(std::string path, Handler handler) {
        Route("PATCH", std::move(path), std::move(handler));
    }
    void Put(std::string path, Handler handler) {
        Route("PUT", std::move(path), std::move(handler));
    }
    void Route(std::string method, std::string path, Handler handler);
    // Requests past this count get 503 and are not recorded.
    void SetMaxRequests(size_t count);

    bool Start();
    void Stop();
    bool running() const;
    int port() const;
    // "http://127.0.0.1:<port>" + path (https for HttpsUntrusted).
    std::string Url(std::string_view path = "") const;

    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;
    std::optional<RecordedRequest> LastRequest() const;
    // For requests nobody waits on: true once `count` were recorded.
    bool WaitForRequests(size_t count, std::chrono::milliseconds timeout) const;
    void ClearRequests();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tofflins::test
