// When the store reaches the preferences: 3 s after the last write, and never
// later than 10 s after the first write not yet stored.

#include "framework/core/Varnox.h"
#include "tests/framework/save_fixture.h"
#include "tests/support/FullDisk.h"

namespace tofflins::test {
namespace {

using Quorlin::VarnoxFramework::SaveController;
using Quorlin::VarnoxFramework::SaveManager;

class SaveTimerTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        SaveManager::Initialize();
        ASSERT_EQ(Stored(), "[]");
    }

    static void WriteLives(int lives) {
        SaveManager::SetPersistentVariable("Wallet", "Lives", lives);
    }
    static bool Written() { return Stored() != "[]"; }
};

TEST_F(SaveTimerTest, OneWriteIsStoredThreeSecondsLater) {
    WriteLives(4);
    StepSeconds(2.9);
    EXPECT_FALSE(Written());
    EXPECT_TRUE(SaveController::IsDirty());
    StepSeconds(0.2);
    EXPECT_TRUE(Written());
    EXPECT_FALSE(SaveController::IsDirty());
}

TEST_F(SaveTimerTest, EachWriteRestartsTheCountdown) {
    WriteLives(4);
    StepSeconds(2.0);
    WriteLives(5);
    StepSeconds(2.9);
    EXPECT_FALSE(Written());
    StepSeconds(0.2);
    EXPECT_NE(Stored().find("\"5\""), std::string::npos);
}

TEST_F(SaveTimerTest, SteadyWritesAreStoredWithinTenSeconds) {
    for (int i = 0; i < 4; ++i) {  // writes at 0, 2, 4 and 6 s
        WriteLives(i);
        StepSeconds(2.0);
    }
    WriteLives(9);  // at 8 s
    StepSeconds(1.9);
    EXPECT_FALSE(Written());
    StepSeconds(0.2);  // 10.1 s after the first write
    EXPECT_NE(Stored().find("\"9\""), std::string::npos);
    EXPECT_FALSE(SaveController::IsDirty());
}

TEST_F(SaveTimerTest, CeilingStartsAgainAfterEverySave) {
    WriteLives(1);
    StepSeconds(3.1);  // stored by the countdown
    ASSERT_FALSE(SaveController::IsDirty());
    for (int i = 0; i < 4; ++i) {  // a new run of writes: 3.1, 5.1, 7.1, 9.1 s
        WriteLives(10 + i);
        StepSeconds(2.0);
    }
    WriteLives(14);  // 11.1 s, past the ceiling of the first run
    EXPECT_NE(Stored().find("\"1\""), std::string::npos);
    StepSeconds(1.9);
    EXPECT_TRUE(SaveController::IsDirty());
    StepSeconds(0.2);  // 13.2 s: 10.1 s after the first write of the new run
    EXPECT_NE(Stored().find("\"14\""), std::string::npos);
}

TEST_F(SaveTimerTest, AFailedWriteStaysDirtyAndIsTriedAgainWithABackOff) {
    WriteLives(4);
    StepSeconds(1.0);
    {
        FullDisk full;
        StepSeconds(2.1);  // the countdown's write fails
        EXPECT_TRUE(SaveController::IsDirty());
        EXPECT_FALSE(Written());
        StepSeconds(6.0 + 12.0 + 24.0);  // three more tries, 6, 12 and 24 s apart
        EXPECT_TRUE(SaveController::IsDirty());
        EXPECT_EQ(SaveController::RetryDelay(), 48000);
        EXPECT_EQ(logs().Count("The saved variables could not be written; they are kept and the "
                               "write is tried again"),
                  1u)
            << "logged once per run of failures";
    }
    StepSeconds(48.1);  // the disk has room again: the next try stores the change
    EXPECT_FALSE(SaveController::IsDirty());
    EXPECT_NE(Stored().find("\"4\""), std::string::npos);
    EXPECT_TRUE(logs().Contains("The saved variables are written again"));
}

TEST_F(SaveTimerTest, QuitWritesAChangeAFailedWriteLeftBehind) {
    engine::GameObject::Create("Varnox")->AddComponent<Quorlin::VarnoxFramework::Varnox>();
    WriteLives(6);
    FullDisk full;
    StepSeconds(3.1);
    ASSERT_TRUE(SaveController::IsDirty());
    full.End();
    Restart();  // before the next try: the quit path writes it
    EXPECT_NE(Stored().find("\"6\""), std::string::npos);
}

}  // namespace
}  // namespace tofflins::test
