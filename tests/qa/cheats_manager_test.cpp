// The QA manager against the local QA server: the start-up gate, tester
// subscription and verification, server cheats and their use counter, and
// replies that come from anywhere but the configured server.

#include <gtest/gtest.h>

#include <functional>

#include "engine/io/Files.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/NativeToast.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveManager.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/VarnoxframeworkCheats.h"
#include "tests/qa/qa_fixture.h"

namespace {

using engine::PlayerPrefs;
using Quorlin::VarnoxFramework::SaveManager;
using tofflins::test::Fields;
using tofflins::test::QaServerDouble;
using VarnoxFramework::Cheats::CheatsManager;
using VarnoxFramework::Cheats::VarnoxframeworkCheats;
using Endpoint = QaServerDouble::Endpoint;

// Runs cheats, tester sign-up and start-up through CheatsManager and the VarnoxframeworkCheats
// console calls, then checks what they leave behind: preferences, log lines, snapshot folders and
// the requests the local server received. A redeem test prepares a reply with AddServerCheat or
// Script, sends the code, waits, and reads the coin total and the use count. State is shared
// through PlayerPrefs keys such as CEMS, QA_MENU and dUIVerified, so a test has to set the keys it
// depends on before the call that reads them.
constexpr const char* kOpenCode =
    "\xC3\xB1"
    "brimfalloq";
constexpr const char* kCoins = "e7c2ed64-0ab2-4144-806a-cee73d645386";  // GoldenCatCoin, 300

// A server cheat that adds 5 coins and calls the sample cheat "DoSomethingA".
const std::string kAddCoinsAndCall =
    std::string(R"({"Variables":[{"idVariable":")") + kCoins +
    R"(","value":"%%V%%","operation":2}],"Methods":[{"classGUID":"F95DD097-01B6-49FE-9173-C8303DAE263C","methodGUID":"8416BA85-7998-49ED-A2A2-C4D50A981F28","parameters":[]}]})";

// Takes the document by value, so the shared template stays intact for the next test. The text
// must contain the five-character marker: without it find returns npos and replace throws. With
// "7" the template's variable entry becomes "value":"7".
std::string WithValue(std::string document, const std::string& value) {
    document.replace(document.find("%%V%%"), 5, value);
    return document;
}

// Status 200 leaves the body as the reason a reply is refused, not the status.
tofflins::test::TestResponse TestResponseOf(std::string body) {
    return tofflins::test::TestResponse(200, std::move(body), "text/html");
}

// Reads the saved total afresh on each call. kCoins must stay a parseable GUID, because the result
// of TryParse is dereferenced directly.
int Coins() {
    return SaveManager::GetPersistentVariable<int>(*engine::Guid::TryParse(kCoins), -1);
}

// Prepares a menu parent and a button prefab but leaves Init to the tests, so each can put its
// preferences in place before start-up reads them.
class CheatsManagerTest : public tofflins::test::QaFixture {
protected:
    // The base SetUp has to come first: it creates the manager that is configured here.
    void SetUp() override {
        QaFixture::SetUp();
        engine::Prefabs::Register("Qa/TestMenuButton", [](engine::Scene& scene) {
            engine::GameObject* root = scene.CreateObject("MenuButton");
            scene.CreateObject("Button", root)->AddComponent<engine::ui::Button>();
            return root;
        });
        menuParent = engine::GameObject::Create("Menu");
        manager->MenuToShow = menuParent;
        // Has to match the name the prefab was registered under above.
        manager->buttonTemplate = "Qa/TestMenuButton";
    }
    // Redeems a server cheat as the console's "RunCheat" does and waits for its reply.
    void Redeem(const std::string& code, const std::string& parameters = "") {
        // Counted before sending, so the wait below is for one more request however many the test
        // has already made.
        size_t before = qa.Requests().size();
        VarnoxframeworkCheats::RunCheat(code, parameters);
        // Waiting for the arrival first matters: WaitForReplies looks for frames with nothing in
        // flight and could finish before the request had even started. A failed assertion here
        // leaves only this helper, not the calling test.
        ASSERT_TRUE(WaitForRequests(before + 1));
        ASSERT_TRUE(WaitForReplies());
    }
    engine::GameObject* menuParent = nullptr;
};

TEST_F(CheatsManagerTest, TheConsoleButtonShowsOnceAndOnlyOnTheTestersDevice) {
    // QA_MENU holds a device id, and the button appears only when that id is this device's own.
    PlayerPrefs::SetString("QA_MENU", "another-device");
    manager->Init();
    EXPECT_EQ(menuParent->transform()->childCount(), 0);

    PlayerPrefs::SetString("QA_MENU", engine::DeviceInfo::Id());
    manager->Init();
    manager->Init();  // the app root starts it a second time
    StepFrames(1);
    // Two starts with the matching id still give one child, so Init has to notice the button it
    // has already made.
    EXPECT_EQ(menuParent->transform()->childCount(), 1);
    EXPECT_TRUE(manager->menu);
}

TEST_F(CheatsManagerTest, TheGateOpensTheSnapshotStoreOnlyWithTheOpenCheatsCode) {
    auto root = dataDir();
    // Leftovers are planted before the first start, so that the closed gate has something to
    // remove.
    engine::Files::CreateDirectories(root / "SnapShots");
    engine::Files::CreateDirectories(root / "SnapShotsToAdd");
    engine::Files::WriteAll(root / "SHDB.txt", R"({"snapShot":[]})");
    // CEMS maps each cheat code to its number of uses. Uses of some other code must not open the
    // gate.
    PlayerPrefs::SetString("CEMS", R"({"other":2})");
    manager->Init();
    EXPECT_FALSE(engine::Files::Exists(root / "SnapShots"));
    EXPECT_FALSE(engine::Files::Exists(root / "SnapShotsToAdd"));
    EXPECT_FALSE(engine::Files::Exists(root / "SHDB.txt"));
    // With the gate closed there is no store object at all, so callers of SHDB() have to expect
    // null.
    EXPECT_EQ(CheatsManager::SHDB(), nullptr);

    // OpenStore saves one use of the code and calls Init itself, so the Init below is a repeated
    // start with the store already open.
    OpenStore();
    manager->Init();
    EXPECT_TRUE(engine::Files::IsFolder(root / "SnapShots"));
    EXPECT_TRUE(engine::Files::IsFolder(root / "SnapShotsToAdd"));
    EXPECT_NE(CheatsManager::SHDB(), nullptr);
    EXPECT_TRUE(manager->snapshotRoutineRunning());
    // Still 1 after both starts: start-up reads the count and does not add to it.
    EXPECT_EQ(CheatsManager::GetCheatUses(kOpenCode), 1);
}

TEST_F(CheatsManagerTest, SubscribeAndVerifySendTheirFieldsAndMarkTheDevice) {
    VarnoxframeworkCheats::SubscribeUser("Tester.One");
    ASSERT_TRUE(WaitForRequests(1));
    // The flag is set when the reply is handled, which comes after the server has recorded the
    // request, so waiting for the request alone would be too early.
    ASSERT_TRUE(StepUntil([] { return PlayerPrefs::GetInt("dUIToServer") == 1; }));
    auto subscribe = qa.Requests()[0];
    EXPECT_EQ(subscribe.path, "/api/v2/cheats/game/devices");
    // The typed name is sent in lower case with a mail domain added.
    EXPECT_EQ(subscribe.Form("mailAddress"), "tester.one@tofflins.example");
    EXPECT_EQ(subscribe.Form("OS"), "Android");
    EXPECT_EQ(subscribe.Form("deviceUniqueIdentifier"), engine::DeviceInfo::Id());
    EXPECT_EQ(subscribe.Form("framerate"), "60");
    // Subscribing marks the device as known to the server, but verification is a separate step
    // with its own key.
    EXPECT_FALSE(CheatsManager::IsVerifiedTester());
    // The log names the device by the start of its id only.
    EXPECT_TRUE(Logged("DUI: " + engine::DeviceInfo::Id().substr(0, 4) + "\xE2\x80\xA6"));
    EXPECT_FALSE(Logged(engine::DeviceInfo::Id()));

    // A mistyped key is logged by its first two characters only.
    struct KeyCase {
        const char* key;
        bool sent;
        // Text expected right after "Invalid key: ". For a key that is sent it is empty, so the
        // check below then rules out an invalid-key line of whatever ending.
        const char* logged;
    };
    // Five digits, or a letter among the digits, are refused, while six digits pass even with a
    // leading zero. The third key shows that the logged start is cut by characters, not bytes: its
    // first two characters take three bytes. Its literals are split after the hex escape because 3
    // and a are hex digits too and would be read as part of it.
    for (KeyCase c :
         {KeyCase{"12345", false, "12\xE2\x80\xA6"}, KeyCase{"12a456", false, "12\xE2\x80\xA6"},
          KeyCase{"\xC3\xB1"
                  "3a",
                  false,
                  "\xC3\xB1"
                  "3\xE2\x80\xA6"},
          KeyCase{"012345", true, ""}}) {
        SCOPED_TRACE(c.key);
        // The first two keys log the same text, so without clearing, the second case would pass on
        // the first one's line.
        logs().Clear();
        size_t before = qa.Requests().size();
        VarnoxframeworkCheats::VerifyUser(c.key);
        StepAWhile(10);
        EXPECT_EQ(qa.Requests().size(), before + (c.sent ? 1 : 0));
        EXPECT_EQ(Logged(std::string("VerifyUser - Invalid key: ") + c.logged), !c.sent);
        // Holds for the accepted key as well: it goes to the server but not into the log.
        EXPECT_FALSE(Logged(c.key));
    }
    // Comparing the whole form also catches an extra field, and shows that the key travels as
    // text: as a number, 012345 would lose its zero.
    EXPECT_EQ(qa.LastRequest()->formFields,
              (Fields{{"deviceUniqueIdentifier", engine::DeviceInfo::Id()},
                      {"bundleName", "com.quorlin.tofflins"},
                      {"key", "012345"}}));
    EXPECT_FALSE(CheatsManager::IsVerifiedTester());  // the double expects 123456

    VarnoxframeworkCheats::VerifyUser("123456");
    ASSERT_TRUE(StepUntil([] { return CheatsManager::IsVerifiedTester(); }));
    EXPECT_TRUE(Logged("Verified"));
}

TEST_F(CheatsManagerTest, AServerCheatRunsItsCallsAndItsVariablesOnlyForAVerifiedTester) {
    // The document keeps %%1%% as its value, and the first console parameter takes that place: "5"
    // with operation 2 adds 5.
    qa.AddServerCheat("addcoins", WithValue(kAddCoinsAndCall, "%%1%%"));
    Redeem("addcoins", "5");
    auto request = qa.LastRequest();
    EXPECT_EQ(request->path, "/api/v2/cheats/game/redeem/addcoins");
    // Not subscribed: no device id; never redeemed: no uses.
    EXPECT_EQ(request->queryFields, (Fields{{"bundleName", "com.quorlin.tofflins"},
                                            {"version", "0.1.0"},
                                            {"lrc", "0"},
                                            {"params", "5"}}));
    // The method call runs even for an unverified tester; only the variable change is held back.
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "AAA"));
    EXPECT_EQ(Coins(), 300);  // saved variables need a verified tester
    // Counted although the coins stayed the same, because the cheat itself was accepted and run.
    EXPECT_EQ(CheatsManager::GetCheatUses("addcoins"), 1);

    MakeVerifiedTester();
    Redeem("addcoins", "5");
    EXPECT_EQ(qa.LastRequest()->Query("dui"), engine::DeviceInfo::Id());
    // lrc carries the uses before this redeem: 0 on the first, 1 now, and CEMS holds 2 once the
    // reply has been handled.
    EXPECT_EQ(qa.LastRequest()->Query("lrc"), "1");
    EXPECT_EQ(Coins(), 305);
    EXPECT_EQ(PlayerPrefs::GetString("CEMS"), R"({"addcoins":2})");
}

TEST_F(CheatsManagerTest, APlaceholderLeftInTheCheatChangesNothing) {
    MakeVerifiedTester();
    // One value with two placeholders, redeemed below without parameters, so both stay unfilled.
    qa.AddServerCheat("two", WithValue(kAddCoinsAndCall, "%%1%%%%2%%"));
    qa.AddServerCheat("digits", WithValue(kAddCoinsAndCall, "%%12%%"));
    Redeem("two");
    // The missing placeholders are listed in order, separated by a comma, and the same text goes
    // to the log and to the toast.
    const std::string missing = "Missing parameters: %%1%%,%%2%% in the cheat two";
    EXPECT_TRUE(Logged(missing));
    ASSERT_FALSE(engine::NativeToast::Shown().empty());
    EXPECT_EQ(engine::NativeToast::Shown().back().text, missing);
    EXPECT_TRUE(engine::NativeToast::Shown().back().isLong);
    // The placeholder check comes before anything runs: the document's method is not called
    // either, and no use is counted.
    EXPECT_FALSE(logs().Contains(engine::LogLevel::Error, "AAA"));
    EXPECT_EQ(CheatsManager::GetCheatUses("two"), 0);

    // Two digits make no placeholder: the document runs (its value is no number).
    Redeem("digits");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "AAA"));
    // The use counts because the document ran, even though its variable had no usable value.
    EXPECT_EQ(CheatsManager::GetCheatUses("digits"), 1);
}

TEST_F(CheatsManagerTest, RedeemingTheOpenCheatsCodeSwitchesTheStoreOnAtOnce) {
    // Starts with the gate closed, so an open store further down can only come from the redeem.
    manager->Init();
    // A document with nothing to do is still a success and still counts as a use.
    qa.AddServerCheat(kOpenCode, R"({"Variables":[],"Methods":[]})");
    Redeem(kOpenCode);
    EXPECT_NE(CheatsManager::SHDB(), nullptr);
    EXPECT_TRUE(engine::Files::IsFolder(dataDir() / "SnapShots"));
    EXPECT_TRUE(manager->snapshotRoutineRunning());
    Redeem(kOpenCode);
    EXPECT_EQ(CheatsManager::GetCheatUses(kOpenCode), 2);
    // The path carries the code as one escaped segment.
    EXPECT_EQ(qa.LastRequest()->target.substr(0, 37), "/api/v2/cheats/game/redeem/%C3%B1brim");
}

TEST_F(CheatsManagerTest, ACodeOfDotsStaysOneSegment) {
    qa.AddServerCheat("..", R"({"Variables":[],"Methods":[]})");
    Redeem("..");
    // Under URL rules a plain ".." segment means one level up, which would drop "redeem" from the
    // path, so the dots have to be escaped although they are ordinary characters.
    EXPECT_EQ(qa.LastRequest()->target.substr(0, 33), "/api/v2/cheats/game/redeem/%2E%2E");
}

TEST_F(CheatsManagerTest, ARefusedOrUnreadableRedeemCountsNothing) {
    MakeVerifiedTester();
    struct Case {
        const char* name;
        QaServerDouble::Scripted reply;
    };
    // A success value of 2 is refused just like 0, so testing for non-zero would not be enough.
    const Case cases[] = {{"success 0", QaServerDouble::Success(0, "no")},
                          {"success 2", QaServerDouble::Success(2, "odd")},
                          {"empty", QaServerDouble::Empty()},
                          {"not JSON", QaServerDouble::NotJson()},
                          {"failing", QaServerDouble::Failing()}};
    // The server also holds a working cheat under this code, so a total of 301 would mean that the
    // scripted reply had not been used.
    qa.AddServerCheat("addcoins", WithValue(kAddCoinsAndCall, "1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qa.Script(Endpoint::Redeem, c.reply);
        Redeem("addcoins");
        EXPECT_EQ(Coins(), 300);
        EXPECT_EQ(CheatsManager::GetCheatUses("addcoins"), 0);
    }
}

// A huge reply that can't be read goes into the log as a bounded start and its
// length, whichever request it answers.
TEST_F(CheatsManagerTest, AnUnreadableReplyIsLoggedByItsStartAndLength) {
    MakeVerifiedTester();
    // The opening tag is 6 characters long, so the body is exactly 4 MiB, or 4194304 bytes.
    const std::string body = "<html>" + std::string(4 * 1024 * 1024 - 6, 'x');
    const struct {
        const char* name;
        Endpoint endpoint;
        std::function<void()> send;
    } cases[] = {
        {"subscribe", Endpoint::Devices, [] { VarnoxframeworkCheats::SubscribeUser("tester"); }},
        {"download", Endpoint::DownloadSnapshot, [] { CheatsManager::DownloadSnapshot("123456"); }},
        {"redeem", Endpoint::Redeem, [] { VarnoxframeworkCheats::RunCheat("addcoins", ""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case waits for the same logged start, so an earlier case's line must not be there
        // to satisfy it.
        logs().Clear();
        qa.Script(c.endpoint, {TestResponseOf(body)});
        c.send();
        ASSERT_TRUE(StepUntilLogged("<html>xxx"));
        EXPECT_TRUE(Logged("(" + std::to_string(body.size()) + " bytes)"));
        // Checks every entry, not just the one found, so the body cannot slip into the log through
        // another message.
        for (const auto& entry : logs().Entries()) EXPECT_LT(entry.message.size(), 1024u);
        qa.ClearScript(c.endpoint);
    }
}

TEST_F(CheatsManagerTest, RepliesFromAnotherAddressChangeNothing) {
    MakeVerifiedTester();
    // Another server that would hand out the cheat.
    QaServerDouble elsewhere;
    ASSERT_TRUE(elsewhere.Start());
    // Following the redirect would show at once: the total would be 307 instead of 300.
    elsewhere.AddServerCheat("addcoins", WithValue(kAddCoinsAndCall, "7"));

    // The configured server redirects the redeem there.
    qa.Script(Endpoint::Redeem,
              QaServerDouble::RedirectTo(elsewhere.Url("/api/v2/cheats/game/redeem/addcoins")));
    VarnoxframeworkCheats::RunCheat("addcoins", "");
    ASSERT_TRUE(StepUntil([&] { return !qa.Requests().empty(); }));
    // A request sent on to the other server would come after the first one, so some frames have to
    // pass before its absence means anything.
    StepAWhile(10);
    EXPECT_TRUE(elsewhere.Requests().empty()) << "the redeem was sent on to another origin";
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(CheatsManager::GetCheatUses("addcoins"), 0);

    // A reply judged by an address that is not the QA server's.
    engine::WebRequest answeredElsewhere("GET", elsewhere.Url("/api/v2/cheats/game/devices"));
    // The request is never sent; its address alone decides. Both requests use the same path, so
    // only the server part can tell them apart.
    EXPECT_FALSE(CheatsManager::IsFromQaServer(answeredElsewhere));
    engine::WebRequest answeredHere("GET", qa.Url("/api/v2/cheats/game/devices"));
    EXPECT_TRUE(CheatsManager::IsFromQaServer(answeredHere));
    // Plain http counts only on this machine.
    engine::Settings::Override("qa.address", "http://qa.tofflins.example");
    engine::WebRequest plain("GET", "http://qa.tofflins.example/api/v2/cheats/game/devices");
    EXPECT_FALSE(CheatsManager::IsFromQaServer(plain));
}

TEST_F(CheatsManagerTest, CleanParametersTrimsTheFirstRowsFields) {
    struct Case {
        const char* text;
        // Empty means that there was nothing to read, which differs from a row whose fields are
        // empty.
        std::optional<std::vector<std::string>> fields;
        const char* clean;
    };
    using V = std::vector<std::string>;
    // The text is read as a CSV row: quotes protect a comma, a doubled quote stands for one, and a
    // second row is ignored. The clean text joins the fields with commas but does not quote them
    // again, so the fields "x,y" and "z" become x,y,z and can't be told apart from three fields.
    const Case cases[] = {
        {"", std::nullopt, ""},
        {"   ", std::nullopt, ""},
        {" a , b ,c", V{"a", "b", "c"}, "a,b,c"},
        {"a,", V{"a", ""}, "a,"},
        {"\"x,y\", z", V{"x,y", "z"}, "x,y,z"},
        {"\"say \"\"hi\"\"\"", V{"say \"hi\""}, "say \"hi\""},
        {"5 ", V{"5"}, "5"},  // a trailing blank keeps the field
        {"1,2\n3,4", V{"1", "2"}, "1,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Filled beforehand to prove that the output is overwritten even when no fields are
        // returned.
        std::string clean = "stale";
        EXPECT_EQ(CheatsManager::CleanParameters(c.text, clean), c.fields);
        EXPECT_EQ(clean, c.clean);
    }
}

}  // namespace
