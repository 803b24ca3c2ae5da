// The reward-claim reply: tolerant reading of its JSON, and replies taken
// only from the configured reward service.

#include <gtest/gtest.h>

#include "engine/net/WebRequest.h"
#include "engine/settings/Settings.h"
#include "framework/http/RewardResponseParser.h"
#include "tests/framework/http_fixture.h"

namespace {

using engine::WebRequest;
using Quorlin::Http::RewardResponseParser;
using tofflins::test::RecordedRequest;
using tofflins::test::TestResponse;

// Parsing and address checks need the app's settings and log but no server, so these tests use the
// plain app fixture.
class RewardResponseTest : public tofflins::test::AppFixture {};

// Unknown members such as "extra" are skipped, and bundles keep their order. Text that is absent
// or null reads as an empty string, so a caller can't tell the two apart.
TEST_F(RewardResponseTest, ReadsTheReplyWithBundlesInOrder) {
    auto reply = RewardResponseParser::ParseData(R"({
        "success": 1, "reply": "Enjoy!", "message": "ok", "game": "Tofflins", "extra": [1],
        "bundles": [
            {"reply": "a", "quantity": 50, "reward_type": "gems", "reward_name": "Gems"},
            {"quantity": 12, "reward_type": "AGEGATE", "reward_name": null}
        ]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    EXPECT_EQ(reply->reply, "Enjoy!");
    EXPECT_EQ(reply->message, "ok");
    EXPECT_EQ(reply->game, "Tofflins");
    ASSERT_TRUE(reply->bundles);
    ASSERT_EQ(reply->bundles->size(), 2u);
    EXPECT_EQ((*reply->bundles)[0].quantity, 50);
    EXPECT_EQ((*reply->bundles)[0].reward_type, "gems");
    EXPECT_EQ((*reply->bundles)[1].reply, "");        // absent
    EXPECT_EQ((*reply->bundles)[1].reward_name, "");  // null reads as absent
    EXPECT_EQ((*reply->bundles)[1].reward_type, "AGEGATE");
}

// Bundles are optional: both a missing list and a null one leave it unset, so it has to be tested
// before it is used. Even an empty object is a valid reply, with success at 0 and the texts empty.
TEST_F(RewardResponseTest, AReplyWithoutBundlesHasNone) {
    for (const char* text : {R"({"success": 1})", R"({"success": 1, "bundles": null})"}) {
        auto reply = RewardResponseParser::ParseData(text);
        ASSERT_TRUE(reply) << text;
        EXPECT_EQ(reply->success, 1);
        EXPECT_FALSE(reply->bundles) << text;
    }
    auto empty = RewardResponseParser::ParseData("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->success, 0);
    EXPECT_EQ(empty->reply, "");
}

// Empty text gives no reply and no message, while unreadable text is logged.
TEST_F(RewardResponseTest, TextThatIsNotSuchAReplyGivesNone) {
    EXPECT_FALSE(RewardResponseParser::ParseData(""));
    EXPECT_FALSE(logs().ContainsSubstring("RewardResponseParser"));  // empty: quietly none

    // These are not an object, hold a value of the wrong type, or lack the closing brace.
    // 4294967296 is 2^32, which doesn't fit a 32-bit integer and would turn into 0 if cut down.
    // The quantity of 1.5 sits in a single bundle, yet the whole reply is refused.
    for (const char* text : {"<html>502</html>", "[1,2]", "\"text\"", R"({"success": "yes"})",
                             R"({"success": 4294967296})", R"({"bundles": [{"quantity": 1.5}]})",
                             R"({"success": 1)"}) {
        // Clearing the log each round makes sure the message comes from this text and not from the
        // one before.
        logs().Clear();
        EXPECT_FALSE(RewardResponseParser::ParseData(text)) << text;
        EXPECT_TRUE(logs().ContainsSubstring("RewardResponseParser: the reply can't be read"))
            << text;
    }
}

// Scheme, host and port must all agree with the setting. Case doesn't matter, and :443 equals no
// port for https, but :8443 is another service. The host has to match as a whole: a longer name
// that starts the same is different, text before an @ is user information, and a query is no part
// of the host.
TEST_F(RewardResponseTest, OnlyTheConfiguredServiceIsTrusted) {
    engine::Settings::Override(RewardResponseParser::kAddressSetting, "https://rewards.example");
    struct Case {
        const char* url;
        bool trusted;
    };
    const Case cases[] = {
        {"https://rewards.example/api/claimV2/", true},
        {"HTTPS://Rewards.Example:443/api/claimV2/", true},
        {"https://rewards.example", true},
        {"http://rewards.example/api/claimV2/", false},
        {"https://rewards.example:8443/api/claimV2/", false},
        {"https://rewards.example.other.example/api/", false},
        {"https://rewards.example@other.example/api/", false},
        {"https://other.example/?https://rewards.example/", false},
        {"file:///rewards.example/", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RewardResponseParser::IsRewardServiceAddress(c.url), c.trusted) << c.url;

    // A plain http service address is refused unless it is this machine.
    engine::Settings::Override(RewardResponseParser::kAddressSetting, "http://rewards.example");
    // The address matches the setting here and is refused all the same, because it is plain http
    // to a remote host.
    EXPECT_FALSE(RewardResponseParser::IsRewardServiceAddress("http://rewards.example/api/"));
    engine::Settings::Override(RewardResponseParser::kAddressSetting, "http://127.example");
    // The name starts with 127 but is an ordinary host name, so comparing the first characters
    // wouldn't be enough to recognise this machine.
    EXPECT_FALSE(RewardResponseParser::IsRewardServiceAddress("http://127.example/api/"));
    engine::Settings::Override(RewardResponseParser::kAddressSetting, "http://127.0.0.1:8080");
    EXPECT_TRUE(RewardResponseParser::IsRewardServiceAddress("http://127.0.0.1:8080/api/"));
}

class RewardReplyTest : public tofflins::test::HttpAppFixture {
protected:
    // Sends the form and steps frames until the request is done. It comes back whatever its
    // result, so a test can look at failures too.
    std::shared_ptr<WebRequest> Claim(const std::string& url) {
        auto request = WebRequest::Post(
            url, engine::WebForm(engine::TextFields{{"uuid", "d"}, {"reward", "C"}}));
        request->SendWebRequest();
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        return request;
    }
};

// One finished request is read twice under two settings. The first read succeeds and the second
// gives nothing, so the address is compared with the setting at the time of reading, not when the
// claim was sent.
TEST_F(RewardReplyTest, AReplyIsReadOnlyWhenItComesFromTheRewardService) {
    server.Post("/api/claimV2/", [](const RecordedRequest&) {
        return TestResponse::Json(
            R"({"success":1,"bundles":[{"quantity":5,"reward_type":"COINS"}]})");
    });
    auto request = Claim(server.Url("/api/claimV2/"));

    engine::Settings::Override(RewardResponseParser::kAddressSetting, server.Url());
    auto reply = RewardResponseParser::ParseReply(*request);
    ASSERT_TRUE(reply);
    ASSERT_TRUE(reply->bundles);
    EXPECT_EQ((*reply->bundles)[0].quantity, 5);

    engine::Settings::Override(RewardResponseParser::kAddressSetting, "https://rewards.example");
    EXPECT_FALSE(RewardResponseParser::ParseReply(*request));
    EXPECT_TRUE(logs().ContainsSubstring("does not come from the reward service"));
}

// A 307 tells the client to repeat the same method and body at the new address, so following it
// would hand the claim to the other server and bring back its 99999 coins.
TEST_F(RewardReplyTest, ARedirectToAnotherAddressIsNotFollowed) {
    tofflins::test::TestHttpServer elsewhere;
    ASSERT_TRUE(elsewhere.Start());
    elsewhere.Post("/api/claimV2/", [](const RecordedRequest&) {
        return TestResponse::Json(
            R"({"success":1,"bundles":[{"quantity":99999,"reward_type":"COINS"}]})");
    });
    std::string target = elsewhere.Url("/api/claimV2/");
    server.Post("/api/claimV2/", [target](const RecordedRequest&) {
        return TestResponse(307, "", "text/plain", {{"Location", target}});
    });
    engine::Settings::Override(RewardResponseParser::kAddressSetting, server.Url());

    auto request = Claim(server.Url("/api/claimV2/"));
    EXPECT_EQ(elsewhere.RequestCount(), 0u) << "the claim was sent on to another origin";
    // The redirect that wasn't followed counts as a connection error, and a request that ended
    // this way yields no reply, although it was sent to the configured service.
    EXPECT_EQ(request->result(), engine::WebRequestResult::ConnectionError);
    EXPECT_FALSE(RewardResponseParser::ParseReply(*request));
}

}  // namespace
