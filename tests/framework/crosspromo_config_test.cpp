// The cross-promotion configuration: the request to the service, the cached
// copy and its age, replies that can't be read, and the manager itself.

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "tests/framework/crosspromo_fixture.h"

namespace {

using engine::PlayerPrefs;
using tofflins::test::AppJson;
using tofflins::test::CrossPromoManager;
using tofflins::test::MediaJson;

// The compiler joins the two raw strings into one. In a raw string the backslash before a quote is
// kept, so \" here is the JSON escape as it is sent. The body is compared character for character,
// so a changed space or field order in the query fails the test.
constexpr const char* kExpectedBody =
    R"({"query": "query { application(googleId: \"com.quorlin.tofflins\") { id name googleId )"
    R"(spacingLength crossSale { id name googleId media { filename imageSize enabled } weight )"
    R"(clickUrl impressionUrl} }, cdnUrl } "})";

class CrossPromoConfigTest : public tofflins::test::CrossPromoFixture {
protected:
    // The app has no media, so activating this reply downloads nothing and the server's request
    // count covers configuration requests alone.
    std::string OneAppReply() { return Reply({AppJson("A", 1, {})}); }

    // Removes the manager so the next one starts as on a new launch.
    void DropManager(CrossPromoManager* manager) {
        // The frame step lets the destruction finish before the requests and logs are cleared, so
        // nothing from the old manager is counted for the next one. PlayerPrefs are left alone:
        // the cached copy survives, as it would between launches.
        engine::Object::Destroy(manager->gameObject());
        StepFrames(1);
        server.ClearRequests();
        logs().Clear();
    }
};

TEST_F(CrossPromoConfigTest, FirstLaunchRequestsTheConfigAndCachesTheReplyAsReceived) {
    std::string reply = OneAppReply();
    // The reply has to be in place before the manager exists, because the manager sends its
    // request by itself.
    ServeConfig(reply);
    CrossPromoManager* manager = CreateManager();
    ASSERT_TRUE(StepUntilIdle());

    auto seen = server.LastRequest();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "POST");
    EXPECT_EQ(seen->path, "/graphql");
    EXPECT_EQ(seen->body, kExpectedBody);
    EXPECT_EQ(seen->Header("Content-Type"), "application/json; charset=UTF-8");

    // The stored text must equal the reply as received, since a parsed and rewritten copy could
    // differ in spacing or key order.
    EXPECT_EQ(PlayerPrefs::GetString(CrossPromoManager::PlayPrefsJsonKey), reply);
    // The stamp is Unix seconds written as text, the same form CacheConfig writes. An exact match
    // needs the test's clock to stand at this value.
    EXPECT_EQ(PlayerPrefs::GetString(CrossPromoManager::PlayPrefsTimeKey), "1704067200");
    ASSERT_TRUE(manager->_appConfig);
    EXPECT_EQ(manager->_appConfig->crossSale.at(0).id, "A");
    // The media address is taken from the reply, which is how picture requests reach the same
    // local server.
    EXPECT_EQ(manager->_cdnUrl, CdnUrl());
    EXPECT_TRUE(logs().Contains("[CrossPromo] Config is empty, requesting new"));
    EXPECT_TRUE(logs().Contains("[CrossPromo] Config json from API: " + reply));
    EXPECT_TRUE(logs().Contains("[CrossPromo] Activating new config with 1 cross apps"));
    EXPECT_TRUE(logs().Contains("[CrossPromo] files to download 0"));
}

TEST_F(CrossPromoConfigTest, ACachedConfigIsUsedUnderAnHourOldAndRequestedAnewAfter) {
    ServeConfig(OneAppReply());
    struct Case {
        std::int64_t age;
        bool requested;
        std::string log;
    };
    // The log quotes the stamp, not just the age, so the value is worked out here in advance. It
    // matches only while Now() gives the same time here and in CacheConfig later.
    const std::string stamp3599 = std::to_string(Now() - 3599);
    // The limit lies between 3599 seconds, still used, and 3600, requested anew. A negative age is
    // below the limit too, yet must count as stale, so a plain "less than 3600" test would not be
    // enough.
    const Case cases[] = {
        {0, false,
         "[CrossPromo] Using existent config file from " + std::to_string(Now()) +
             " as its only 0 seconds old"},
        {3599, false,
         "[CrossPromo] Using existent config file from " + stamp3599 +
             " as its only 3599 seconds old"},
        {3600, true, "Config is: 3600 seconds old, requesting new"},
        {90000, true, "Config is: 90000 seconds old, requesting new"},
        // The clock was moved back: the copy's age is unknown.
        {-10, true, "Config is: -10 seconds old, requesting new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        // Written again for each case because a case that requests replaces the cached copy with
        // the fresh reply. The ids "Cached" and "A" then show which of the two was activated.
        CacheConfig(Reply({AppJson("Cached", 1, {})}), c.age);
        CrossPromoManager* manager = CreateManager();
        ASSERT_TRUE(StepUntilIdle());

        EXPECT_EQ(server.RequestCount(), c.requested ? 1u : 0u);
        EXPECT_TRUE(logs().Contains(c.log));
        ASSERT_TRUE(manager->_appConfig);
        EXPECT_EQ(manager->_appConfig->crossSale.at(0).id, c.requested ? "A" : "Cached");
        DropManager(manager);
    }
}

TEST_F(CrossPromoConfigTest, HalfACacheIsRequestedAnew) {
    ServeConfig(OneAppReply());
    for (auto key : {CrossPromoManager::PlayPrefsJsonKey, CrossPromoManager::PlayPrefsTimeKey}) {
        SCOPED_TRACE(key);
        // At 10 seconds old the pair would be used as it is, so the request can only come from the
        // key deleted next. Each key takes its turn at being the missing one.
        CacheConfig(Reply({AppJson("Cached", 1, {})}), 10);
        PlayerPrefs::DeleteKey(key);
        CrossPromoManager* manager = CreateManager();
        ASSERT_TRUE(StepUntilIdle());

        EXPECT_EQ(server.RequestCount(), 1u);
        EXPECT_TRUE(logs().Contains("[CrossPromo] Config is empty, requesting new"));
        DropManager(manager);
    }
}

TEST_F(CrossPromoConfigTest, AnUnreadableCacheIsRequestedAgainAndReplaced) {
    std::string reply = OneAppReply();
    ServeConfig(reply);
    // Three ways to be unreadable: JSON cut off midway, valid JSON whose top level is an array and
    // not an object, and a number field holding text. At 10 seconds old, age alone would cause no
    // request.
    for (const char* stored : {"{\"data\": {\"application\": {\"weight\"", "[]",
                               R"({"data": {"application": {"spacingLength": "300"}}})"}) {
        SCOPED_TRACE(stored);
        CacheConfig(stored, 10);
        CrossPromoManager* manager = CreateManager();
        ASSERT_TRUE(StepUntilIdle());

        EXPECT_EQ(server.RequestCount(), 1u);
        EXPECT_TRUE(logs().ContainsSubstring("[CrossPromo] Cached config can't be read ("));
        // The fresh reply has overwritten the unreadable text, so the next launch doesn't meet it
        // again.
        EXPECT_EQ(PlayerPrefs::GetString(CrossPromoManager::PlayPrefsJsonKey), reply);
        ASSERT_TRUE(manager->_appConfig);
        DropManager(manager);
    }
}

TEST_F(CrossPromoConfigTest, AReplyThatCantBeReadIsNotCachedNorActivated) {
    std::string old = Reply({AppJson("Old", 1, {})});
    // The first reply isn't JSON at all. The second parses but gives the weight as text, so a
    // check of syntax alone would let it through.
    for (const char* reply :
         {"<html>busy</html>", R"({"data": {"application": {"crossSale": [{"weight": "3"}]}}})"}) {
        SCOPED_TRACE(reply);
        ServeConfig(reply);
        // 7200 seconds is past the one-hour limit, so a request is sent while a readable old copy
        // is still stored.
        CacheConfig(old, 7200);
        // Read back before the manager runs, to show below that a bad reply doesn't renew the
        // stamp. A renewed stamp would make the old copy look fresh for another hour.
        std::string stamp = PlayerPrefs::GetString(CrossPromoManager::PlayPrefsTimeKey);
        CrossPromoManager* manager = CreateManager();
        ASSERT_TRUE(StepUntilIdle());

        EXPECT_TRUE(logs().ContainsSubstring("[CrossPromo] Config json from API can't be read ("));
        EXPECT_EQ(PlayerPrefs::GetString(CrossPromoManager::PlayPrefsJsonKey), old);
        EXPECT_EQ(PlayerPrefs::GetString(CrossPromoManager::PlayPrefsTimeKey), stamp);
        // The old copy is kept in the store but isn't activated in place of the bad reply.
        EXPECT_FALSE(manager->_appConfig);
        DropManager(manager);
    }
}

TEST_F(CrossPromoConfigTest, AFailedRequestKeepsTheCacheAndLeavesNoConfig) {
    // The body isn't JSON either, but the status decides: the error logged is the HTTP one, not
    // the "can't be read" message.
    ServeConfig("overloaded", 503);
    std::string old = Reply({AppJson("Old", 1, {})});
    CacheConfig(old, 7200);
    CrossPromoManager* manager = CreateManager();
    ASSERT_TRUE(StepUntilIdle());

    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error,
                                "[CrossPromo] API Error: HTTP/1.1 503 Service Unavailable"));
    EXPECT_EQ(PlayerPrefs::GetString(CrossPromoManager::PlayPrefsJsonKey), old);
    EXPECT_FALSE(manager->_appConfig);
    // Without a configuration the call must return false and log the reason, not fail on the empty
    // _appConfig.
    EXPECT_FALSE(manager->ShowFullscreen());
    EXPECT_TRUE(logs().Contains(
        "[CrossPromo] can't find any application to promote, app config isn't set"));
}

TEST_F(CrossPromoConfigTest, AReplyWithoutAnApplicationIsCachedAndActivatesNothing) {
    // A null application is a readable answer, so unlike the broken replies above it is stored.
    // Only the activation is skipped.
    const std::string reply = R"({"data": {"application": null, "cdnUrl": "https://cdn.test/"}})";
    ServeConfig(reply);
    CrossPromoManager* manager = CreateManager();
    ASSERT_TRUE(StepUntilIdle());

    EXPECT_EQ(PlayerPrefs::GetString(CrossPromoManager::PlayPrefsJsonKey), reply);
    EXPECT_FALSE(manager->_appConfig);
    EXPECT_FALSE(logs().ContainsSubstring("Activating new config"));
    EXPECT_FALSE(manager->ShowFullscreen());
}

// Points the resources at a temporary folder, so each test decides whether the store id asset
// exists and what it holds.
class CrossPromoIdTest : public CrossPromoConfigTest {
protected:
    void TearDown() override {
        // The root is reset while the temporary folder still exists: the resources member is
        // destroyed only after TearDown, so the root never points at a deleted folder.
        engine::Resources::SetRoot({});
        CrossPromoConfigTest::TearDown();
    }
    // A null pointer writes no asset, and an empty string writes one with an empty id. Null
    // doesn't remove an asset written earlier in the same test, so the case without one has to
    // come first.
    void UseIds(const std::string* googleId) {
        engine::Resources::SetRoot(resources.path());
        auto folder = resources.path() / "CrossPromo";
        std::filesystem::create_directories(folder);
        if (googleId) {
            tofflins::test::Json asset{{"$type", "CrossPromoID"}, {"googleId", *googleId}};
            engine::Files::WriteAll(folder / "CrossPromoID.json", engine::serial::Dump(asset));
        }
    }
    tofflins::test::TempDir resources;
};

TEST_F(CrossPromoIdTest, WithoutAStoreIdNothingIsRequested) {
    ServeConfig(OneAppReply());
    UseIds(nullptr);
    CreateManager();
    // StepUntilIdle would have nothing to wait for when no request is sent. Stepping on regardless
    // gives an unwanted request time to reach the server.
    StepAWhile(5);
    EXPECT_TRUE(logs().Contains(
        engine::LogLevel::Warning,
        "CrossPromoID not found in Resources/CrossPromo. Please create one using the "
        "Quorlin/CrossPromo/Create Cross Promo ID menu"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error,
                                "[CrossPromo] Store id isn't set. Cross Promo will not work."));
    EXPECT_EQ(server.RequestCount(), 0u);

    // Also clears the log, so the "Store id isn't set" message checked next belongs to the empty
    // id and not to the missing asset.
    DropManager(CrossPromoManager::Instance());
    const std::string empty;
    UseIds(&empty);
    CreateManager();
    StepAWhile(5);
    EXPECT_TRUE(logs().Contains("[CrossPromo] Store id isn't set. Cross Promo will not work."));
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CrossPromoIdTest, TheIdIsEscapedInTheRequestBody) {
    ServeConfig(OneAppReply());
    // The quote, bracket and brace would end the query's string and add to the query if they went
    // in unescaped. The final backslash would escape the closing quote.
    const std::string id = "com.a\") { x } #\\";
    UseIds(&id);
    CreateManager();
    ASSERT_TRUE(StepUntilIdle());

    auto seen = server.LastRequest();
    ASSERT_TRUE(seen);
    // Parsing removes the JSON level of escaping and leaves the query's own, in which the id's
    // quote is still \" and its backslash is doubled. A single key in the object shows that the id
    // didn't break out of the "query" value.
    auto body = engine::serial::Parse(seen->body);
    ASSERT_TRUE(body && body->is_object() && body->size() == 1u) << seen->body;
    EXPECT_EQ((*body)["query"].get<std::string>(),
              "query { application(googleId: \"com.a\\\") { x } #\\\\\") { id name googleId "
              "spacingLength crossSale { id name googleId media { filename imageSize enabled } "
              "weight clickUrl impressionUrl} }, cdnUrl } ");
}

TEST_F(CrossPromoConfigTest, OneManagerPerProcessKeptAcrossSceneLoads) {
    ServeConfig(OneAppReply());
    CrossPromoManager* first = CreateManager();
    engine::GameObject* second = engine::GameObject::Create("Second");
    // The rejected manager removes just its component: the object it was put on stays, as the
    // checks below show. Only the first manager sends a request.
    second->AddComponent<CrossPromoManager>();
    ASSERT_TRUE(StepUntilIdle());

    EXPECT_EQ(CrossPromoManager::Instance(), first);
    EXPECT_EQ(second->GetComponent<CrossPromoManager>(), nullptr);
    EXPECT_FALSE(second->IsDestroyed());
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(first->gameObject()->scene(), engine::World::Current()->dontDestroyScene());
}

TEST_F(CrossPromoConfigTest, TheCanvasMatchesTheScreensShorterSide) {
    // Stored once for both sizes, since DropManager leaves PlayerPrefs alone. No configuration
    // reply is set up here, so the managers rely on this copy.
    CacheConfig(OneAppReply(), 0);
    // A portrait 1080x1920 screen is narrower than it is high and expects 0, matching the width.
    // Landscape 1920x1080 expects 1, matching the height.
    for (auto [width, height, match] : {std::tuple{1080, 1920, 0.0f}, {1920, 1080, 1.0f}}) {
        engine::Screen::SetSize(width, height);
        CrossPromoManager* manager = CreateManager();
        EXPECT_EQ(manager->GetComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight, match);
        DropManager(manager);
    }
    // The size was set through a static call and would otherwise carry over into later tests.
    engine::Screen::Reset();
}

}  // namespace
