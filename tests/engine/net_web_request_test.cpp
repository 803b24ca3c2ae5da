// Web requests against an in-process server on 127.0.0.1, finished by the
// main loop.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebTransfers.h"
#include "engine/scene/GameObject.h"
#include "tests/support/AppFixture.h"
#include "tests/support/TestHttpServer.h"

namespace {

using engine::WebRequest;
using engine::WebRequestResult;
using tofflins::test::RecordedRequest;
using tofflins::test::TestHttpServer;
using tofflins::test::TestResponse;
using namespace std::chrono_literals;

// Gives each test a running app and its own local server. Requests move forward only while frames
// are stepped, so tests wait through StepUntil or Send and do not block on the request.
class WebRequestTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // A failed assertion here makes the test end before its body runs, so no test talks to a
        // server that did not start.
        ASSERT_TRUE(server.Start());
    }

    // The server answers on its own threads, so frames are stepped until the
    // request is done, bounded in real time.
    bool StepUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            StepFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more after the loop, so a condition met by the very last frame still counts
        // even if the deadline has passed.
        return done();
    }
    // True means only that the request ended within the time limit. An error status or a refused
    // connection also ends it, so callers check result() separately.
    bool Send(const std::shared_ptr<WebRequest>& request) {
        request->SendWebRequest();
        return StepUntil([&] { return request->IsDone(); });
    }

    TestHttpServer server;
};

TEST_F(WebRequestTest, GetWithQueryReadsTextAndHeaders) {
    server.Get("/items", [](const RecordedRequest&) {
        return TestResponse{200, "hello", "text/plain", {{"X-Reply", "yes"}}};
    });
    auto request = WebRequest::Get(server.Url("/items?a=1&b=x%20y"));
    ASSERT_TRUE(Send(request));

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "hello");
    // The server sent "X-Reply"; the lookup ignores case, as HTTP header names do.
    EXPECT_EQ(request->GetResponseHeader("x-reply"), "yes");
    auto seen = server.LastRequest();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "GET");
    // The target goes out exactly as given, without a second round of escaping, and the server
    // decodes "x%20y" to "x y" for the field check below.
    EXPECT_EQ(seen->target, "/items?a=1&b=x%20y");
    EXPECT_EQ(seen->queryFields, (tofflins::test::Fields{{"a", "1"}, {"b", "x y"}}));
}

TEST_F(WebRequestTest, PostFormSendsFieldsEncodedInOrderAndNeverLogsThem) {
    engine::WebForm form;
    form.AddField("name", "a b");
    form.AddField("city", "\xC3\xA9");
    form.AddField("tilde", "~");
    // The ampersand and equals sign sit inside a value. Unescaped, they would split it into a
    // second field on the server.
    form.AddField("code", "secret&=");
    auto request = WebRequest::Post(server.Url("/api/claimV2/"), form);
    ASSERT_TRUE(Send(request));

    EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);  // no handler: 404
    auto seen = server.LastRequest();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "POST");
    EXPECT_EQ(seen->body, "name=a%20b&city=%C3%A9&tilde=~&code=secret%26%3D");
    EXPECT_EQ(seen->Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen->formFields, form.fields());
    // The request failed with a 404, so this covers the error path too: form values must not reach
    // the log even then.
    EXPECT_FALSE(logs().ContainsSubstring("secret"));
}

TEST_F(WebRequestTest, PostRawJsonBodyWithHeaders) {
    server.Post("/graphql", [](const RecordedRequest& r) {
        return TestResponse{200, "{\"echo\":" + r.body + "}", "application/json", {}};
    });
    // A raw string, so the backslashes are part of the body. Together with the trailing space they
    // show that the body is sent byte for byte.
    const std::string body = R"({"query": "query { application(googleId: \"a.b\") }"} )";
    auto request =
        WebRequest::Post(server.Url("/graphql"), body, "application/json; charset=UTF-8");
    request->SetRequestHeader("X-Client", "tofflins");
    ASSERT_TRUE(Send(request));

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->text(), "{\"echo\":" + body + "}");
    auto seen = server.LastRequest();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->body, body);
    EXPECT_EQ(seen->Header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(seen->Header("X-Client"), "tofflins");
    // A header that was not sent reads as empty. "Expect: 100-continue" would make the client hold
    // back the body until the server gives an interim answer.
    EXPECT_EQ(seen->Header("Expect"), "");
}

TEST_F(WebRequestTest, PatchSendsTheFormBodyWithMethodPatch) {
    server.Patch("/devices", [](const RecordedRequest&) { return TestResponse{200, "ok"}; });
    engine::WebForm form;
    form.AddField("key", "v 1");
    // Built directly, and built as a POST whose method is changed afterwards.
    auto direct = WebRequest::Patch(server.Url("/devices"), form);
    auto changed = WebRequest::Post(server.Url("/devices"), form);
    // Changes the method alone; the encoded body and its content type stay from Post.
    changed->SetMethod("PATCH");
    for (const auto& request : {direct, changed}) {
        ASSERT_TRUE(Send(request));
        EXPECT_EQ(request->result(), WebRequestResult::Success);
        auto seen = server.LastRequest();
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->method, "PATCH");
        EXPECT_EQ(seen->body, "key=v%201");
        EXPECT_EQ(seen->Header("Content-Type"), "application/x-www-form-urlencoded");
    }
}

// A redirect is followed on the origin asked (scheme, host, port) and never
// to another one, so a form or key meant for one server reaches no other.
TEST_F(WebRequestTest, RedirectsAreFollowedOnlyWithinTheOriginAsked) {
    // Same host and scheme but another port, which is enough to make it a different origin.
    TestHttpServer elsewhere;
    ASSERT_TRUE(elsewhere.Start());
    // The other server would answer every method used here, so a wrongly followed redirect would
    // show up as a success and as a counted request.
    for (const char* method : {"GET", "POST", "PATCH"})
        elsewhere.Route(method, "/landing", [](const RecordedRequest&) {
            return TestResponse{200, "landed elsewhere"};
        });
    for (const char* method : {"GET", "POST", "PATCH"})
        server.Route(method, "/landing", [](const RecordedRequest&) {
            return TestResponse{200, "landed here"};
        });
    // The handlers below hold these strings by reference and run on the server's threads, so both
    // must outlive the requests.
    const std::string away = elsewhere.Url("/landing");
    const std::string here = server.Url("/landing");
    // Statuses 307 and 308 are used because they require the method and body to be repeated, which
    // is the case where a form could leak to another server.
    server.Get("/away/307", [&](auto&) {
        return TestResponse(307, "", "text/plain", {{"Location", away}});
    });
    server.Route("POST", "/away/307", [&](auto&) {
        return TestResponse(307, "", "text/plain", {{"Location", away}});
    });
    server.Route("PATCH", "/away/307", [&](auto&) {
        return TestResponse(307, "", "text/plain", {{"Location", away}});
    });
    server.Get("/away/308", [&](auto&) {
        return TestResponse(308, "", "text/plain", {{"Location", away}});
    });
    server.Route("POST", "/away/308", [&](auto&) {
        return TestResponse(308, "", "text/plain", {{"Location", away}});
    });
    server.Route("PATCH", "/away/308", [&](auto&) {
        return TestResponse(308, "", "text/plain", {{"Location", away}});
    });
    server.Route("POST", "/here/307", [&](auto&) {
        return TestResponse(307, "", "text/plain", {{"Location", here}});
    });
    server.Route("PATCH", "/here/308", [&](auto&) {
        // A path without a host is resolved against the address asked, so it stays on the same
        // origin.
        return TestResponse(308, "", "text/plain", {{"Location", "/landing"}});
    });

    engine::WebForm form;
    form.AddField("deviceId", "secret-device");
    // Only GET carries no form; the other two send the device id that must not leave the origin.
    auto make = [&](const std::string& method, const std::string& url) {
        if (method == "GET") return WebRequest::Get(url);
        if (method == "POST") return WebRequest::Post(url, form);
        return WebRequest::Patch(url, form);
    };
    for (const std::string method : {"GET", "POST", "PATCH"}) {
        for (const std::string status : {"307", "308"}) {
            SCOPED_TRACE(method + " through a " + status);
            auto request = make(method, server.Url("/away/" + status));
            ASSERT_TRUE(Send(request));
            // A refused redirect ends as a connection error, not as a protocol error with the 307
            // or 308 as its result.
            EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
            EXPECT_NE(request->error().find("to another origin"), std::string::npos)
                << request->error();
            EXPECT_EQ(request->text(), "");
        }
    }
    // Counted after all six combinations of method and status, so a single leaked request among
    // them fails the test.
    EXPECT_EQ(elsewhere.RequestCount(), 0u) << "a request reached the other origin";

    // The same origin, by full address or by path, is still followed with the body.
    for (const auto& [method, path] :
         {std::pair<std::string, std::string>{"POST", "/here/307"}, {"PATCH", "/here/308"}}) {
        auto request = make(method, server.Url(path));
        ASSERT_TRUE(Send(request));
        EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
        EXPECT_EQ(request->text(), "landed here");
        auto seen = server.LastRequest();
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->method, method);
        // The body seen at the landing page is the whole form again, so the followed redirect did
        // not turn into an empty request or a GET.
        EXPECT_EQ(seen->body, "deviceId=secret-device");
    }
}

TEST_F(WebRequestTest, MultipartPostSendsFieldsAndFilesInOrder) {
    server.Post("/macros", [](const RecordedRequest&) { return TestResponse{200, "ok"}; });
    engine::MultipartForm form;
    form.AddField("name", "first macro");
    // Six bytes with a NUL in the middle, so file data has to travel by length and not as text.
    form.AddFile("file", std::string("\x89PNG\0\x01", 6), "a.png", "image/png");
    ASSERT_TRUE(Send(WebRequest::Post(server.Url("/macros"), form)));

    auto seen = server.LastRequest();
    ASSERT_TRUE(seen);
    // Parts count the field and the file in the order they were added, while formFields holds just
    // the plain field.
    ASSERT_EQ(seen->parts.size(), 2u);
    EXPECT_EQ(seen->formFields, (tofflins::test::Fields{{"name", "first macro"}}));
    EXPECT_EQ(seen->parts[1].name, "file");
    EXPECT_EQ(seen->parts[1].fileName, "a.png");
    EXPECT_EQ(seen->parts[1].contentType, "image/png");
    EXPECT_EQ(seen->parts[1].data, std::string("\x89PNG\0\x01", 6));
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    server.Get("/broken", [](const RecordedRequest&) {
        return TestResponse{500, "{\"success\":0}", "application/json"};
    });
    // The first row has no handler and gets the server's own 404 page. In both rows the error is
    // the status line and the body is still readable, so callers can parse an error reply.
    struct Case {
        const char* path;
        long code;
        const char* error;
        const char* text;
    } cases[] = {{"/missing", 404, "HTTP/1.1 404 Not Found", "Not Found"},
                 {"/broken", 500, "HTTP/1.1 500 Internal Server Error", "{\"success\":0}"}};
    for (const auto& c : cases) {
        auto request = WebRequest::Get(server.Url(c.path));
        ASSERT_TRUE(Send(request)) << c.path;
        EXPECT_EQ(request->result(), WebRequestResult::ProtocolError) << c.path;
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->text(), c.text);
    }
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
    std::string url;
    {
        // Started and then destroyed at the end of the block, which leaves a real address where
        // nothing listens any more.
        TestHttpServer closed;
        ASSERT_TRUE(closed.Start());
        url = closed.Url("/");
    }
    auto request = WebRequest::Get(url);
    ASSERT_TRUE(Send(request));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    // No response arrived, so there is no status and the code stays 0.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_FALSE(request->error().empty());
    EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestTest, UntrustedCertificateIsRefused) {
    TestHttpServer tls(TestHttpServer::Scheme::HttpsUntrusted);
    ASSERT_TRUE(tls.Start());
    tls.Get("/", [](const RecordedRequest&) { return TestResponse{200, "should not arrive"}; });
    auto request = WebRequest::Get(tls.Url("/"));
    ASSERT_TRUE(Send(request));
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    // The refusal comes during the TLS handshake, before any request is sent, so the handler's
    // reply cannot arrive.
    EXPECT_EQ(tls.RequestCount(), 0u);
}

TEST_F(WebRequestTest, DownloadReplacesTheFileOnlyWhenComplete) {
    // Sixteen bytes including a NUL, counted explicitly so that the size and content checks cover
    // the bytes after it.
    const std::string bytes("\x89PNG\r\n\0\x1A payload", 16);
    server.Get("/cdn/app/a.png", [&](const RecordedRequest&) {
        return TestResponse{200, bytes, "image/png"};
    });
    auto folder = dataDir() / "crosspromo";
    std::filesystem::create_directories(folder);
    auto target = folder / "a.png";

    auto ok = WebRequest::Get(server.Url("/cdn/app/a.png"));
    ok->SetDownloadFile(target);
    ASSERT_TRUE(Send(ok));
    EXPECT_EQ(ok->result(), WebRequestResult::Success);
    // With a download file set, the body goes to disk and is not kept as text.
    EXPECT_EQ(ok->text(), "");
    EXPECT_EQ(ok->downloadedBytes(), bytes.size());
    EXPECT_EQ(engine::Files::ReadAll(target), bytes);

    auto missing = WebRequest::Get(server.Url("/cdn/app/gone.png"));
    // Aimed at the file just written, so the 404 page would overwrite it if error bodies were
    // saved.
    missing->SetDownloadFile(target);
    ASSERT_TRUE(Send(missing));
    EXPECT_EQ(missing->result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(engine::Files::ReadAll(target), bytes);  // the earlier file stays whole
    // The target is the only entry, so neither the finished nor the failed download left a partial
    // file behind.
    EXPECT_EQ(engine::Files::List(folder), std::vector<std::filesystem::path>{target});
}

TEST_F(WebRequestTest, ReplyLargerThanTheLimitIsADataProcessingError) {
    server.Get("/big", [](const RecordedRequest&) {
        return TestResponse{200, std::string(100, 'x')};
    });
    auto request = WebRequest::Get(server.Url("/big"));
    // The reply is 100 bytes, ten times this limit. The status is 200, so only the size can make
    // the request fail.
    request->SetMaxResponseBytes(10);
    ASSERT_TRUE(Send(request));
    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, CompletionRunsOnTheMainLoopOnlyWhileFramesStep) {
    server.Get("/ping", [](const RecordedRequest&) { return TestResponse{200, "pong"}; });
    int calls = 0;
    std::thread::id callbackThread;
    long callbackFrame = -1;
    auto request = WebRequest::Get(server.Url("/ping"));
    request->OnComplete([&](WebRequest& done) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        callbackFrame = engine::Time::frameCount;
        EXPECT_TRUE(done.IsDone());
    });
    request->SendWebRequest();

    // Real time passes but no frame is stepped. The request must not even reach the server, which
    // shows that transfers are driven by the main loop and not by a thread of their own.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.RequestCount(), 0u);

    long before = engine::Time::frameCount;
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    // Extra frames after the end, so a completion that ran again on a later frame would raise the
    // count above 1.
    StepFrames(3);
    EXPECT_EQ(calls, 1);
    // The callback ran on the thread that steps the frames, so it can touch scene objects without
    // locking.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    // Strictly later than the frame before stepping, so the callback came from a stepped frame and
    // not from SendWebRequest itself.
    EXPECT_GT(callbackFrame, before);
    EXPECT_EQ(request->text(), "pong");
}

TEST_F(WebRequestTest, ARequestNobodyHoldsStillRunsToItsEnd) {
    server.Get("/impression", [](const RecordedRequest&) { return TestResponse{200, ""}; });
    // Declared outside the block because the callback writes to it after the caller's request
    // pointer is gone.
    bool finished = false;
    {
        auto request = WebRequest::Get(server.Url("/impression"));
        request->OnComplete(
            [&](WebRequest& r) { finished = r.result() == WebRequestResult::Success; });
        // The block ends right after this, dropping the caller's only pointer. The running
        // transfer has to keep the request and its callback alive until the reply arrives.
        request->SendWebRequest();
    }
    EXPECT_TRUE(StepUntil([&] { return finished; }));
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(WebRequestTest, AbortEndsTheRequestWithoutItsCompletionAndLeavesNoFile) {
    // Shared: the server's thread may still be in the handler when the test ends.
    auto release = std::make_shared<std::atomic<bool>>(false);
    // The flag is captured by value as a shared pointer, so it stays valid on the server's thread.
    // The five-second limit keeps the handler from waiting forever if the test stops early.
    server.Get("/slow", [release](const RecordedRequest&) {
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!*release && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        return TestResponse{200, "late"};
    });
    auto target = dataDir() / "slow.bin";
    auto request = WebRequest::Get(server.Url("/slow"));
    request->SetDownloadFile(target);
    bool called = false;
    request->OnComplete([&](WebRequest&) { called = true; });
    request->SendWebRequest();
    // Waits until the server has the request, so the abort hits a transfer in flight and not one
    // that is still queued.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));

    request->Abort();
    *release = true;
    // The handler is free to answer now; these frames give a late reply the chance to trigger the
    // callback or write the file, which the checks below rule out.
    StepFrames(5);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_FALSE(called);
    // The aborted transfer must also leave the shared list, or it would go on being driven after
    // its request has ended.
    EXPECT_EQ(engine::WebTransfers::ActiveCount(), 0u);
    // Searches for the name inside each file name, so a partial file named after the target is
    // caught as well as the target itself.
    for (const auto& file : engine::Files::List(dataDir(), engine::ListKind::Files))
        EXPECT_EQ(file.filename().string().find("slow.bin"), std::string::npos) << file;
}

// Runs one request from a coroutine and notes the frame in which the completion callback ran and
// the frame in which the coroutine went on. Both start at -1, meaning not yet.
class Fetcher : public engine::Component {
    ENGINE_COMPONENT("Tests.Fetcher")
public:
    std::string url;
    std::string text;
    long doneFrame = -1;
    long resumedFrame = -1;

    void Start() override { StartCoroutine(Fetch()); }

    engine::Routine Fetch() {
        // The local pointer lives in the coroutine's frame, so the request is still there to be
        // read after the await.
        auto request = WebRequest::Get(url);
        request->OnComplete([this](WebRequest&) { doneFrame = engine::Time::frameCount; });
        co_await engine::WaitForAsync(request->SendWebRequest());
        resumedFrame = engine::Time::frameCount;
        text = request->text();
    }
};

TEST_F(WebRequestTest, ARoutineAwaitsTheRequestAndResumesInTheFrameItEnds) {
    server.Get("/config", [](const RecordedRequest&) { return TestResponse{200, "{}"}; });
    auto* fetcher = engine::GameObject::Create("fetcher")->AddComponent<Fetcher>();
    // Set before any frame is stepped, because Start launches the routine and the routine reads
    // the address at once.
    fetcher->url = server.Url("/config");
    ASSERT_TRUE(StepUntil([&] { return fetcher->resumedFrame >= 0; }));
    EXPECT_EQ(fetcher->text, "{}");
    // The waiting routine resumes in the same frame as the callback, so code after the await sees
    // the result without a frame of delay.
    EXPECT_EQ(fetcher->resumedFrame, fetcher->doneFrame);
}

}  // namespace
