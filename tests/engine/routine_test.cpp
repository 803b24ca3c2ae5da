// Routines and delayed calls on the main loop.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Routine;

// Each routine writes down the points it reaches in steps, so a test can tell from the list how
// far it ran and in what order.
class Runner : public Component {
    ENGINE_COMPONENT("Tests.Runner")
    std::vector<std::string> steps;

    Routine Child() {
        steps.push_back("child-begin");
        co_await engine::NextFrame{};
        steps.push_back("child-end");
    }
    Routine Timed() {
        steps.push_back("begin");
        co_await engine::WaitForSeconds(1.0);
        steps.push_back("after-1s");
        co_await Child();
        steps.push_back("after-child");
    }
    // Has no end of its own: it runs until its owner is disabled or destroyed, which makes it the
    // one to test stopping with.
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await engine::NextFrame{};
        }
    }
    // Waits a frame first, so the exception comes out while the loop resumes the routine, not
    // inside StartCoroutine.
    Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("routine broke");
    }
    // Only the pointer is kept, so the flag must outlive the wait.
    Routine WaitsFlag(bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        steps.push_back("flag");
    }
    Routine HoldsShared(std::shared_ptr<int> shared) {
        co_await engine::WaitUntil([shared] { return *shared > 0; });
        steps.push_back("shared");
    }
    Routine Unscaled() {
        co_await engine::WaitForSecondsRealtime(0.5);
        steps.push_back("real");
    }
};

class RoutineTest : public tofflins::test::AppFixture {
protected:
    Runner* MakeRunner() { return GameObject::Create("runner")->AddComponent<Runner>(); }
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOnTime) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->Timed());
    EXPECT_EQ(r->steps, std::vector<std::string>{"begin"});
    // 0.9 s is short of the 1 s wait, so only "begin" is there. From here the test goes frame by
    // frame, since a longer step could run past the frame in which the child begins and finish it
    // too; the limit of 2 s ends the loop if the wait never does.
    StepSeconds(0.9);
    EXPECT_EQ(r->steps.size(), 1u);
    while (r->steps.size() == 1 && engine::Time::time < 2) StepFrames(1);
    // The nested routine starts in the same step and its parent waits for it.
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin", "after-1s", "child-begin"}));
    // One frame ends the child's wait, and the parent goes on in that same frame, so "after-child"
    // is already last.
    StepFrames(1);
    EXPECT_EQ(r->steps.back(), "after-child");
}

TEST_F(RoutineTest, StopsWithItsOwnerDisabledOrDestroyed) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->Forever());
    StepFrames(2);
    // Counted after some frames have run, so that any later tick shows as a difference.
    size_t ticks = r->steps.size();
    r->SetEnabled(false);
    StepFrames(3);
    EXPECT_EQ(r->steps.size(), ticks);
    r->SetEnabled(true);  // re-enabling does not bring the routine back
    StepFrames(2);
    EXPECT_EQ(r->steps.size(), ticks);

    Runner* other = MakeRunner();
    other->StartCoroutine(other->Forever());
    engine::Object::Destroy(other->gameObject());
    StepFrames(3);  // no crash, nothing resumed on a dead owner
    // Counts the whole world's routines, so it covers the one stopped by disabling as well as the
    // one whose object was destroyed.
    EXPECT_EQ(engine::World::Current()->routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->Throws());
    r->StartCoroutine(r->Forever());
    StepFrames(3);
    EXPECT_TRUE(logs().ContainsSubstring("routine broke"));
    // The loop ticks once at the start and again as frames pass, so three or more ticks mean it
    // outlived the frame in which the other one threw.
    EXPECT_GE(std::count(r->steps.begin(), r->steps.end(), "tick"), 3);
}

TEST_F(RoutineTest, WaitUntilAndUnscaledTime) {
    Runner* r = MakeRunner();
    bool flag = false;
    r->StartCoroutine(r->WaitsFlag(&flag));
    r->StartCoroutine(r->Unscaled());
    engine::Time::timeScale = 0;  // paused game time does not hold real-time waits
    StepFrames(3);
    EXPECT_TRUE(r->steps.empty());
    flag = true;
    // 0.6 s is past the 0.5 s real-time wait. The flag is already true when the stepping starts,
    // so "flag" is written before "real".
    StepSeconds(0.6);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"flag", "real"}));
}

// A lambda built inside a co_await keeps the right count of its captures
// (some compilers destroy such temporaries twice).
TEST_F(RoutineTest, WaitConditionsKeepTheirCapturesAlive) {
    Runner* r = MakeRunner();
    auto shared = std::make_shared<int>(0);
    r->StartCoroutine(r->HoldsShared(shared));
    StepFrames(2);
    // Besides the local pointer, the waiting routine holds its parameter and the condition's
    // capture.
    EXPECT_GT(shared.use_count(), 1);
    *shared = 1;
    StepFrames(2);
    EXPECT_EQ(r->steps, std::vector<std::string>{"shared"});
    // The finished routine must have let go of each copy exactly once: a copy left behind would
    // keep the count above 1.
    EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(RoutineTest, InvokeRepeatingAndCancel) {
    Runner* r = MakeRunner();
    int once = 0, repeated = 0;
    r->Invoke("once", 0.5, [&] { ++once; });
    r->InvokeRepeating("rep", 1.0, 1.0, [&] { ++repeated; });
    EXPECT_TRUE(r->IsInvoking("rep"));
    // The repeating call is due at 1, 2 and 3 s, so 3.05 s takes in the third and stays well clear
    // of the fourth.
    StepSeconds(3.05);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
    r->CancelInvoke("rep");
    StepSeconds(2);
    EXPECT_EQ(repeated, 3);
    // With no name it asks about any delayed call: "rep" was cancelled and "once" has already run.
    EXPECT_FALSE(r->IsInvoking());
}

}  // namespace
