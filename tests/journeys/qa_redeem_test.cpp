// A player types a reward code into the redeem popup, opened from the app
// root, and taps accept: the local reward-claim service grants an age, the
// reply shows in the field, and the code is recorded as used.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/prefabs/QaPrefabs.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "tests/journeys/boot_fixture.h"
#include "tests/support/QaServerDouble.h"

namespace tofflins::test {
namespace {

class QaRedeemJourney : public BootFixture {
protected:
    // Frames with the local server given time to answer.
    bool StepUntilAnswered(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

TEST_F(QaRedeemJourney, ACodeTypedInThePopupIsClaimedAndRecorded) {
    QaServerDouble qa;
    ASSERT_TRUE(qa.Start());
    qa.UseAsServices();
    qa.AddClaimCode("birthday", R"({"success":1,"reply":"Happy birthday!","message":"",)"
                                R"("game":"Tofflins","bundles":[{"reply":"","quantity":80,)"
                                R"("reward_type":"AGEGATE","reward_name":"age"}]})");
    ReturningPlayer(3);
    Open();
    ASSERT_TRUE(StepUntil(BootDone, 10));

    content::prefabs::OpenRedeemCodePopup();
    StepFrames(20);
    engine::GameObject* input = engine::GameObject::Find("CodeInput");
    ASSERT_NE(input, nullptr);
    TapObject(app(), input);
    engine::Input::TypeText("Birthday");
    StepFrames(2);
    TapObject(app(), engine::GameObject::Find("AcceptButton"));
    auto* field = input->GetComponent<engine::ui::InputField>();
    ASSERT_TRUE(StepUntilAnswered([&] { return field->text() == "Happy birthday!"; }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerAge"), 65);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CodesUsed"), "birthday,");
    EXPECT_EQ(qa.LastRequest()->Form("reward"), "birthday");
}

}  // namespace
}  // namespace tofflins::test
