// The redeem-code screen against the local reward-claim service and QA
// server: rewards, used codes, the QA fallback, failures, local codes and
// the tap throttle.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "qa/console/PointerInput.h"
#include "qa/redeem/PasswordController.h"
#include "tests/qa/qa_fixture.h"

namespace {

using engine::PlayerPrefs;
using tofflins::test::QaServerDouble;
using VarnoxFramework::Cheats::PasswordController;
using VarnoxFramework::Cheats::PointerInput;
using Endpoint = QaServerDouble::Endpoint;

// Types codes into a PasswordController, taps accept, and checks the text shown, the stored
// preferences and the requests that reached the server. A code that is not one of the screen's
// local ones goes to the claim service first, and one unknown there is then tried as a server
// cheat, so a single tap can cause two requests. The counts given to SendAndWait are therefore
// totals since the test began, not requests per tap. Between taps the tests wait out the busy
// time, or the next tap would be ignored.
std::string Reward(const std::string& reply, const std::string& bundles,
                   const std::string& game = "Tofflins") {
    return R"({"success":1,"reply":")" + reply + R"(","message":"","game":")" + game +
           R"(","bundles":)" + bundles + "}";
}

// The quantity of an "agegate" reward is the age to store, so this is the number the limits apply
// to.
std::string AgeBundle(int quantity) {
    return R"([{"reply":"","quantity":)" + std::to_string(quantity) +
           R"(,"reward_type":"agegate","reward_name":"age"}])";
}

class RedeemScreenTest : public tofflins::test::QaFixture {
protected:
    void SetUp() override {
        QaFixture::SetUp();
        // Wired before it wakes, as a scene load does.
        engine::GameObject* screenObject = engine::GameObject::Create("RedeemScreen");
        screenObject->SetActive(false);
        auto* field = engine::GameObject::Create("Input")->AddComponent<engine::ui::InputField>();
        auto* button = engine::GameObject::Create("Accept")->AddComponent<engine::ui::Button>();
        screen = screenObject->AddComponent<PasswordController>();
        screen->_inputFieldUI = field;
        screen->_acceptButton = button;
        screen->cheats = PasswordController::LocalCodes();
        screenObject->SetActive(true);
        StepFrames(1);
    }
    // Types the code and taps accept.
    void Send(const std::string& code) {
        screen->inputText(code);
        // Goes through the button's own event, so the throttle and the busy check apply as they do
        // to a real tap.
        screen->_acceptButton->onClick.Invoke();
    }
    void SendAndWait(const std::string& code, size_t requests) {
        Send(code);
        ASSERT_TRUE(WaitForRequests(requests));
        // Also covers the fallback to the QA server, which starts only once the claim reply has
        // been handled.
        ASSERT_TRUE(WaitForReplies());
    }
    std::string Shown() const { return screen->inputText(); }
    // Past the busy time-out, so the next tap counts.
    void WaitOutBusy() { StepSeconds(2.1); }

    PasswordController* screen = nullptr;
};

TEST_F(RedeemScreenTest, AnAgeGateRewardStoresTheAgeWithinItsLimits) {
    struct Case {
        int quantity;
        int age;
    };
    int n = 0;
    // Ages are held between 1 and 65: 0 becomes 1, 80 becomes 65, and 12 stays as it is.
    for (Case c : {Case{0, 1}, Case{80, 65}, Case{12, 12}}) {
        SCOPED_TRACE(c.quantity);
        std::string code = "age" + std::to_string(n);
        qa.AddClaimCode(code, Reward("Age set", AgeBundle(c.quantity)));
        // The code was built from n before this step, so the first round sends "age0" and expects
        // a total of 1 request.
        SendAndWait(code, ++n);
        EXPECT_EQ(Shown(), "Age set");
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerAge"), c.age);
        WaitOutBusy();
    }
    auto claim = qa.LastRequest();
    EXPECT_EQ(claim->path, "/api/claimV2/");
    EXPECT_EQ(claim->Form("uuid"), engine::DeviceInfo::Id());
    EXPECT_EQ(claim->Form("reward"), "age2");
    // Every code is followed by a comma, the last one included; IsCodeUsed relies on this form.
    EXPECT_EQ(PlayerPrefs::GetString("CodesUsed"), "age0,age1,age2,");
}

TEST_F(RedeemScreenTest, AUsedCodeOrAnotherGamesCodeShowsUu) {
    qa.AddClaimCode(
        "gems",
        Reward("Gems!", R"([{"reply":"","quantity":5,"reward_type":"GEMS","reward_name":"g"}])"));
    qa.AddClaimCode("other", Reward("Not ours", "[]", "Some other game"));
    SendAndWait("GEMS", 1);  // typed in capitals, sent and recorded in lower case
    EXPECT_EQ(qa.LastRequest()->Form("reward"), "gems");
    EXPECT_EQ(Shown(), "Gems!");
    WaitOutBusy();
    // A second request is expected: a used code is still sent, and the refusal shows only after
    // the reply.
    SendAndWait("gems", 2);
    EXPECT_EQ(Shown(), "u.u");
    WaitOutBusy();
    SendAndWait("other", 3);
    EXPECT_EQ(Shown(), "u.u");
    // The code of another game is not recorded as used.
    EXPECT_EQ(PlayerPrefs::GetString("CodesUsed"), "gems,");
}

TEST_F(RedeemScreenTest, ACodeCountsAsUsedOnlyAsAWholeEntry) {
    // Codes may contain commas themselves, so splitting the list would turn "code 1,2" into "code
    // 1" and "2". A match has to start at the beginning of an entry: "gift" is preceded by a
    // letter here and "1,2" by a blank, so neither counts.
    PlayerPrefs::SetString("CodesUsed", "megagift,code 1,2,");
    EXPECT_TRUE(PasswordController::IsCodeUsed("megagift"));
    EXPECT_FALSE(PasswordController::IsCodeUsed("gift"));
    EXPECT_TRUE(PasswordController::IsCodeUsed("code 1,2"));
    EXPECT_FALSE(PasswordController::IsCodeUsed("1,2"));

    qa.AddClaimCode("gift", Reward("A gift", "[]"));
    SendAndWait("gift", 1);
    EXPECT_EQ(Shown(), "A gift");
}

TEST_F(RedeemScreenTest, WithoutAClaimRewardTheQaServerDecides) {
    qa.AddServerCheat(
        "run",
        R"({"Variables":[],"Methods":[{"classGUID":"F95DD097-01B6-49FE-9173-C8303DAE263C","methodGUID":"FF902D69-69D3-4F5C-A259-EF62DD380F1A","parameters":[]}]})");
    // The first word in lower case becomes the code, "run", and the rest is cleaned into the
    // parameters "a,b".
    SendAndWait("Run  a , b", 2);  // the claim service knows no such code
    auto requests = qa.Requests();
    EXPECT_EQ(requests[0].path, "/api/claimV2/");
    EXPECT_EQ(requests[0].Form("reward"), "run");
    EXPECT_EQ(requests[1].path, "/api/v2/cheats/game/redeem/run");
    EXPECT_EQ(requests[1].Query("params"), "a,b");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "BBB"));
    EXPECT_EQ(Shown(), "Run  a , b");  // success changes nothing on the screen
    // A success does not end the busy state; it runs out after about two seconds.
    EXPECT_TRUE(PasswordController::isCheatBeingProcessed());
    StepSeconds(2.1);
    EXPECT_FALSE(PasswordController::isCheatBeingProcessed());

    WaitOutBusy();
    // Again two requests, one to each service, which brings the total to 4.
    SendAndWait("unknown", 4);
    EXPECT_EQ(Shown(), "WRONG CODE!");
}

TEST_F(RedeemScreenTest, ANetworkFailureEndsInWrongCode) {
    qa.Stop();
    Send("gift");
    ASSERT_TRUE(StepUntil([&] { return Shown() == "WRONG CODE!"; }));
    // A failure ends the busy state at once, without the time-out that follows a success.
    EXPECT_FALSE(PasswordController::isCheatBeingProcessed());
}

TEST_F(RedeemScreenTest, AnUnreadableClaimReplyEndsSilently) {
    qa.Script(Endpoint::Claim, QaServerDouble::NotJson());
    SendAndWait("gift", 1);
    StepAWhile(20);
    // Only a readable reply without a reward leads to the QA server; one that can't be parsed ends
    // the attempt, with the typed code left on the screen.
    EXPECT_EQ(qa.Requests().size(), 1u);  // no fallback
    EXPECT_EQ(Shown(), "gift");
}

TEST_F(RedeemScreenTest, TapsCloserThanHalfASecondOrWhileBusyAreIgnored) {
    // The taps come at about 0, 0.3, 1.3 and 2.5 seconds. The second is too close to the first,
    // the third is past the half second but still within the busy time, and the fourth is past
    // both.
    qa.Script(Endpoint::Claim,
              QaServerDouble::Slow(QaServerDouble::Empty(), std::chrono::milliseconds(1000)));
    Send("gift");
    StepSeconds(0.3);
    Send("gift");  // 0.3 s later: ignored
    StepSeconds(1.0);
    Send("gift");  // busy: ignored
    ASSERT_TRUE(WaitForRequests(1));
    StepSeconds(1.2);
    Send("gift");  // 2.5 s after the first: accepted
    ASSERT_TRUE(WaitForRequests(2));
    StepAWhile(5);
    // Read after a few more frames, so a late request from one of the ignored taps would be
    // counted too.
    EXPECT_EQ(qa.Requests().size(), 2u);
}

TEST_F(RedeemScreenTest, LocalCodesToggleTheOverlayOnlyWhenTheScreenListsThem) {
    engine::GameObject* overlay = engine::GameObject::Create("PointerInput");
    overlay->AddComponent<PointerInput>();
    StepFrames(2);
    ASSERT_EQ(PointerInput::Instance(), overlay->GetComponent<PointerInput>());
    EXPECT_FALSE(PointerInput::IsShown());

    Send("\xC3\xB1RevealDotsAB");
    StepAWhile(5);
    EXPECT_TRUE(PointerInput::IsShown());
    EXPECT_FALSE(PointerInput::Instance()->OnlyPointers);
    // A listed local code is handled on the device and does not reach the network.
    EXPECT_TRUE(qa.Requests().empty());
    EXPECT_TRUE(Logged("CheckLocalCheats"));

    // Not in the screen's list: it goes to the claim service like any code.
    screen->cheats.clear();
    WaitOutBusy();
    Send("\xC3\xB1RevealPlusDotsABC");
    ASSERT_TRUE(WaitForRequests(1));
    // Escaped once by the screen, once more by the form.
    EXPECT_EQ(qa.Requests()[0].Form("reward"), "%C3%B1revealplusdotsabc");
}

TEST_F(RedeemScreenTest, AClaimReplyRedirectedElsewhereGrantsNothing) {
    QaServerDouble elsewhere;
    ASSERT_TRUE(elsewhere.Start());
    elsewhere.AddClaimCode("age", Reward("Age set", AgeBundle(40)));
    qa.Script(Endpoint::Claim, QaServerDouble::RedirectTo(elsewhere.Url("/api/claimV2/")));
    Send("age");
    ASSERT_TRUE(StepUntil([&] { return Shown() == "WRONG CODE!"; }));
    // Checks that the key is missing altogether, as nothing at all may be stored, not even a
    // default age.
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerAge"));
    EXPECT_EQ(PlayerPrefs::GetString("CodesUsed"), "");
    EXPECT_TRUE(elsewhere.Requests().empty()) << "the claim was sent on to another origin";
}

TEST_F(RedeemScreenTest, ADestroyedScreenHearsNoMore) {
    qa.Script(Endpoint::Claim,
              QaServerDouble::Slow(QaServerDouble::Success(0), std::chrono::milliseconds(200)));
    Send("gift");
    engine::Object::Destroy(screen->gameObject());
    StepFrames(1);
    // The event is static and outlives the screen, so a listener left behind would be called for a
    // destroyed object.
    EXPECT_EQ(PasswordController::OnFailCheat().ListenerCount(), 0u);
    // The busy state is shared by the class as well; left on, it would make the next screen ignore
    // its first taps.
    EXPECT_FALSE(PasswordController::isCheatBeingProcessed());
    StepAWhile(40);  // the reply arrives with no screen to show it
}

}  // namespace
