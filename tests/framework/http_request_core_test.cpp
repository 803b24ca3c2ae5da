// The HTTP request component against a local server: query text, GET, POST
// and PATCH with forms and multipart sections, failures reaching the
// callback, and requests that outlive their component.

#include <gtest/gtest.h>

#include "engine/net/WebTransfers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/http/HttpRequestCore.h"
#include "tests/framework/http_fixture.h"

namespace {

using engine::WebRequest;
using engine::WebRequestResult;
using Quorlin::Http::HttpRequestCore;
using tofflins::test::Fields;
using tofflins::test::RecordedRequest;
using tofflins::test::TestResponse;

// An empty list gives an empty string without a "?", so the address stays as it was. Names are
// encoded as well as values. The unreserved characters ~-_. pass through, a space becomes %20, and
// other text is encoded by its UTF-8 bytes, so one accented letter turns into %C3%A9.
TEST(HttpQueryText, PairsAreEncodedAndJoinedInOrder) {
    struct Case {
        HttpRequestCore::QueryParameters parameters;
        std::string query;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"a", "1"}, {"b", "2"}}, "?a=1&b=2"},
        {{{"v", "1.2.x"}}, "?v=1.2.x"},
        {{{"q", "a&b=c d"}}, "?q=a%26b%3Dc%20d"},
        {{{"k y", "~-_."}}, "?k%20y=~-_."},
        {{{"city", "\xC3\xA9"}}, "?city=%C3%A9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HttpRequestCore::ProcessParameters(c.parameters), c.query);
}

// Each test starts with one live request component on an object of its own, beside the running
// local server. Keeping the object at hand lets a test destroy the component while a request is
// under way.
class HttpRequestCoreTest : public tofflins::test::HttpAppFixture {
protected:
    void SetUp() override {
        HttpAppFixture::SetUp();
        owner = engine::GameObject::Create("Http");
        core = owner->AddComponent<HttpRequestCore>();
    }

    // The callback's request once it has run (none if it never did).
    HttpRequestCore::Callback Into(std::shared_ptr<WebRequest>& out) {
        // The variable is captured by reference and so must outlive the request. It stays null
        // until the callback runs, which is what the tests wait for.
        return [&out](std::shared_ptr<WebRequest> finished) { out = std::move(finished); };
    }

    engine::GameObject* owner = nullptr;
    HttpRequestCore* core = nullptr;
};

// The first value holds both separators, & and =, as well as a space. The target shows them
// encoded on the wire, and the decoded fields show that the server gets back one value and not two
// parameters.
TEST_F(HttpRequestCoreTest, GetSendsEachParameterAsOneValue) {
    server.Get("/items", [](const RecordedRequest&) { return TestResponse{200, "listed"}; });
    std::shared_ptr<WebRequest> done;
    core->HTTPGET(server.Url("/items"), {{"q", "a&b= c"}, {"v", "1.2"}, {"city", "\xC3\xA9"}},
                  Into(done));
    ASSERT_TRUE(StepUntil([&] { return done != nullptr; }));

    EXPECT_EQ(done->result(), WebRequestResult::Success);
    EXPECT_EQ(done->text(), "listed");
    auto seen = server.LastRequest();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "GET");
    EXPECT_EQ(seen->target, "/items?q=a%26b%3D%20c&v=1.2&city=%C3%A9");
    EXPECT_EQ(seen->queryFields, (Fields{{"q", "a&b= c"}, {"v", "1.2"}, {"city", "\xC3\xA9"}}));
}

TEST_F(HttpRequestCoreTest, GetAppendsTheQueryEvenToAUrlThatHasOne) {
    std::shared_ptr<WebRequest> plain, appended;
    core->HTTPGET(server.Url("/a?z=1"), Into(plain));
    core->HTTPGET(server.Url("/b?z=1"), {{"a", "1"}}, Into(appended));
    // The two requests may finish in either order, so both are awaited. No handler is set for
    // these paths, which is why only the addresses are compared and not the results.
    ASSERT_TRUE(StepUntil([&] { return plain && appended; }));

    EXPECT_EQ(plain->url(), server.Url("/a?z=1"));
    // Sent as built; the local server itself refuses a second "?".
    EXPECT_EQ(appended->url(), server.Url("/b?z=1?a=1"));
}

// The same form goes out with both verbs and must give the same body. The & and = inside the
// reward become %26 and %3D, otherwise the code would split into a second field.
TEST_F(HttpRequestCoreTest, PostAndPatchSendTheUrlEncodedFormUnlogged) {
    server.Post("/api/claimV2/", [](const RecordedRequest&) { return TestResponse{200, "p"}; });
    server.Patch("/api/claimV2/", [](const RecordedRequest&) { return TestResponse{200, "q"}; });
    engine::WebForm form;
    form.AddField("uuid", "device 7");
    form.AddField("reward", "CODE&=42");

    for (const std::string method : {"POST", "PATCH"}) {
        SCOPED_TRACE(method);
        server.ClearRequests();
        std::shared_ptr<WebRequest> done;
        if (method == "POST")
            core->HTTPPOST(server.Url("/api/claimV2/"), form, Into(done));
        else
            core->HTTPPATCH(server.Url("/api/claimV2/"), form, Into(done));
        ASSERT_TRUE(StepUntil([&] { return done != nullptr; }));

        EXPECT_EQ(done->result(), WebRequestResult::Success);
        auto seen = server.LastRequest();
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->method, method);
        EXPECT_EQ(seen->body, "uuid=device%207&reward=CODE%26%3D42");
        EXPECT_EQ(seen->Header("Content-Type"), "application/x-www-form-urlencoded");
    }
    // These run after both verbs, so neither may have written the reward code or the device id to
    // the log, in encoded form or plain.
    EXPECT_FALSE(logs().ContainsSubstring("CODE"));
    EXPECT_FALSE(logs().ContainsSubstring("device"));
}

// Sections keep the order in which they were added, so the file is the second part. Its two
// control bytes must arrive unchanged, which shows that the content isn't treated as text to be
// escaped.
TEST_F(HttpRequestCoreTest, PostAndPatchSendMultipartSections) {
    engine::MultipartForm sections;
    sections.AddField("name", "snapshot");
    sections.AddFile("file", "bytes\x01\x02", "save.txt", "text/plain");

    for (const std::string method : {"POST", "PATCH"}) {
        SCOPED_TRACE(method);
        server.ClearRequests();
        std::shared_ptr<WebRequest> done;
        if (method == "POST")
            core->HTTPPOST(server.Url("/snapshots"), sections, Into(done));
        else
            core->HTTPPATCH(server.Url("/snapshots"), sections, Into(done));
        ASSERT_TRUE(StepUntil([&] { return done != nullptr; }));

        // No handler answers this path, so the test looks at what the server recorded and leaves
        // the result of the request alone.
        auto seen = server.LastRequest();
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->method, method);
        EXPECT_EQ(seen->Form("name"), "snapshot");
        ASSERT_EQ(seen->parts.size(), 2u);
        EXPECT_EQ(seen->parts[1].fileName, "save.txt");
        EXPECT_EQ(seen->parts[1].data, "bytes\x01\x02");
    }
}

TEST_F(HttpRequestCoreTest, FailuresReachTheCallbackToo) {
    std::string closedUrl;
    {
        // The server is started just to obtain a real address and is gone at the end of the block,
        // so a connection to it is refused.
        tofflins::test::TestHttpServer closed;
        ASSERT_TRUE(closed.Start());
        closedUrl = closed.Url("/gone");
    }
    server.Get("/broken", [](const RecordedRequest&) { return TestResponse{500, "oops"}; });
    std::shared_ptr<WebRequest> refused, broken;
    core->HTTPGET(closedUrl, Into(refused));
    core->HTTPGET(server.Url("/broken"), Into(broken));
    ASSERT_TRUE(StepUntil([&] { return refused && broken; }));

    // A callback can't take being called as a sign of success and has to look at the result. A
    // refused connection has only an error text, while a 500 is a protocol error that still
    // carries its code and body.
    EXPECT_EQ(refused->result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(refused->error().empty());
    EXPECT_EQ(broken->result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(broken->responseCode(), 500);
    EXPECT_EQ(broken->text(), "oops");
}

// With nobody to receive the answer the request is dropped before it is sent, and each of the
// three verbs logs this once. The frames in between give a request that was sent after all the
// time to arrive and be counted.
TEST_F(HttpRequestCoreTest, WithoutACallbackNothingIsSent) {
    core->HTTPGET(server.Url("/a"), nullptr);
    core->HTTPPOST(server.Url("/a"), engine::WebForm(engine::TextFields{{"k", "v"}}), nullptr);
    core->HTTPPATCH(server.Url("/a"), engine::MultipartForm{}, nullptr);
    StepAWhile();
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(logs().Count("HttpRequestCore: a request without a callback is not sent"), 3u);
}

// The answer is held at the gate until the component is destroyed, so the order doesn't depend on
// the speed of the server thread.
TEST_F(HttpRequestCoreTest, ACallbackNeverRunsOnceItsComponentIsGone) {
    tofflins::test::Gate gate;
    server.Get("/slow", [&](const RecordedRequest&) {
        gate.Wait();
        return TestResponse{200, "late"};
    });
    bool called = false;
    core->HTTPGET(server.Url("/slow"), [&](std::shared_ptr<WebRequest>) { called = true; });
    // The server must have the request before the component goes. Otherwise the test could pass
    // because nothing had been sent yet.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));

    engine::Object::Destroy(owner);
    StepFrames(1);
    // The held request has ticket 0, and 0 < 1 lets it through, so the late answer is really on
    // offer when the callback is checked.
    gate.Allow(1);
    StepAWhile();
    EXPECT_FALSE(called);
    EXPECT_EQ(engine::WebTransfers::ActiveCount(), 0u);  // aborted, not left running
}

// A second component doesn't take over while the first is alive. Once the first is destroyed the
// lookup has to find the survivor and not hand back the old pointer, and with none left it gives
// null.
TEST_F(HttpRequestCoreTest, InstanceIsTheFirstActiveOneAndIsFoundAgainAfterItGoes) {
    EXPECT_EQ(HttpRequestCore::Instance(), core);
    auto* second = engine::GameObject::Create("Http2")->AddComponent<HttpRequestCore>();
    EXPECT_EQ(HttpRequestCore::Instance(), core);

    engine::Object::Destroy(owner);
    StepFrames(1);
    EXPECT_EQ(HttpRequestCore::Instance(), second);

    engine::Object::Destroy(second->gameObject());
    StepFrames(1);
    EXPECT_EQ(HttpRequestCore::Instance(), nullptr);
}

}  // namespace
