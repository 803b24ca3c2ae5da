// The time manager's main-loop queue and its scheduled actions.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/threads/WorkerTimer.h"
#include "framework/core/Varnox.h"
#include "framework/time/NTimeManager.h"
#include "framework/time/TimeTest.h"
#include "tests/framework/time_fixture.h"

namespace {

using engine::TimeSpan;
using Quorlin::TimeManager::NTimeManager;
using Quorlin::TimeManager::TimeAction;
using tofflins::test::TimeManagerTest;
using namespace std::chrono_literals;

// Counts the runs of an action and where they happened.
struct Runs {
    int count = 0;
    bool offMainThread = false;
    // Taken where the object is created, so a Runs must be made on the test's main thread.
    std::thread::id main = std::this_thread::get_id();
    // The action holds a pointer to this object, which must outlive each run still scheduled. A
    // test that wants to cancel keeps the returned action and passes that same one to
    // RemoveActiveTask().
    TimeAction Action() {
        return TimeAction([this] {
            ++count;
            // Once set, the flag stays set, so a later run on the right thread can't hide an
            // earlier one on the wrong thread.
            offMainThread |= std::this_thread::get_id() != main;
        });
    }
};

TEST_F(TimeManagerTest, ActionsQueuedOnAnotherThreadRunOnTheNextFrameInOrder) {
    std::vector<std::string> ran;
    std::thread::id where;
    std::thread([&] {
        manager().ExecuteInUpdate([&] {
            ran.push_back("first");
            where = std::this_thread::get_id();
            // Queued while the batch runs: waits for the next frame.
            manager().ExecuteInUpdate([&] { ran.push_back("later"); });
        });
        manager().ExecuteInUpdate(TimeAction());  // empty: ignored
        manager().ExecuteInUpdate([&] { ran.push_back("second"); });
    }).join();
    // The other thread has been joined, so both actions are queued by now. An empty list proves
    // that queuing alone runs nothing.
    EXPECT_TRUE(ran.empty());

    StepFrames(1);
    // "later" is absent because a frame runs only what was queued before its batch began.
    // Otherwise an action that queues itself again could keep one frame going for ever.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(where, std::this_thread::get_id());
    StepFrames(1);
    EXPECT_EQ(ran.back(), "later");
}

TEST_F(TimeManagerTest, AFailingActionIsLoggedAndTheRestOfItsBatchRuns) {
    std::vector<int> ran;
    manager().ExecuteInUpdate([&] { ran.push_back(1); });
    // The exception is caught per action, so the one queued behind it still runs in the same
    // frame.
    manager().ExecuteInUpdate([] { throw std::runtime_error("boom"); });
    manager().ExecuteInUpdate([&] { ran.push_back(3); });
    StepFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Error,
                        "Exception in Quorlin.TimeManager.NTimeManager.ExecuteInUpdate: boom"));
}

// The whole time left counts: 90 s ahead is 90 s, a whole minute is not zero.
TEST_F(TimeManagerTest, AScheduledActionRunsOnTheMainLoopWhenItsWholeDelayHasPassed) {
    for (int seconds : {5, 60, 90, 120}) {
        SCOPED_TRACE(seconds);
        Runs runs;
        manager().ScheduleNewTask(runs.Action(), NTimeManager::CurrentTime().AddSeconds(seconds));
        // The timer is asked for the full delay in milliseconds, such as 90000 for 90 seconds.
        EXPECT_EQ(timers_.delays().back(), seconds * 1000);
        // Stops one second short, so a timer set too early would show here. The next Pass() covers
        // the last second.
        Pass(TimeSpan(0, 0, seconds - 1));
        EXPECT_EQ(runs.count, 0);
        Pass(TimeSpan(0, 0, 1));
        EXPECT_EQ(runs.count, 1);
        EXPECT_FALSE(runs.offMainThread);
        EXPECT_EQ(manager().PendingTasks(), 0u);
    }
}

TEST_F(TimeManagerTest, ADateThatHasComeRunsAtOnceInsideTheCall) {
    Runs runs;
    manager().ScheduleNewTask(runs.Action(), NTimeManager::CurrentTime());
    manager().ScheduleNewTask(runs.Action(), NTimeManager::CurrentTime().AddSeconds(-10));
    // No frame has been stepped, so both runs happened inside the calls, and the empty list of
    // delays shows that no timer was started.
    EXPECT_EQ(runs.count, 2);
    EXPECT_EQ(manager().PendingTasks(), 0u);
    EXPECT_TRUE(timers_.delays().empty());
}

TEST_F(TimeManagerTest, AnActionScheduledTwiceRunsTwice) {
    Runs runs;
    TimeAction action = runs.Action();
    manager().ScheduleNewTask(action, NTimeManager::CurrentTime().AddSeconds(5));
    manager().ScheduleNewTask(action, NTimeManager::CurrentTime().AddSeconds(10));
    // Ten seconds cover both deadlines, so both timers fire together and their actions run in the
    // same frame.
    Pass(TimeSpan(0, 0, 10));
    EXPECT_EQ(runs.count, 2);
}

TEST_F(TimeManagerTest, CancellingReachesEveryPendingScheduleOfTheAction) {
    Runs runs, other;
    TimeAction action = runs.Action();
    // A schedule that has already run does not shield the later ones.
    manager().ScheduleNewTask(action, NTimeManager::CurrentTime().AddSeconds(1));
    Pass(TimeSpan(0, 0, 1));
    ASSERT_EQ(runs.count, 1);
    manager().ScheduleNewTask(action, NTimeManager::CurrentTime().AddSeconds(5));
    manager().ScheduleNewTask(action, NTimeManager::CurrentTime().AddSeconds(10));
    // Due at the same moment as the first cancelled schedule, this shows that cancelling leaves
    // other actions alone.
    manager().ScheduleNewTask(other.Action(), NTimeManager::CurrentTime().AddSeconds(5));

    manager().RemoveActiveTask(action);
    // Well past both cancelled deadlines of 5 and 10 seconds. The count stays at the one run from
    // before the cancel.
    Pass(TimeSpan(0, 0, 20));
    EXPECT_EQ(runs.count, 1);
    EXPECT_EQ(other.count, 1);
}

TEST_F(TimeManagerTest, ACancelBeforeTheFrameWinsOverATimerThatAlreadyFired) {
    Runs runs;
    TimeAction action = runs.Action();
    manager().ScheduleNewTask(action, NTimeManager::CurrentTime().AddSeconds(5));
    // The steps of Pass() are written out here without its frame, which leaves a gap between the
    // timer firing and the queue being run.
    AdvanceDate(TimeSpan(0, 0, 5));
    timers_.FireDue();  // handed to the queue
    manager().RemoveActiveTask(action);
    // The action is already queued, so the cancel has to be honoured when the queue runs, not just
    // by stopping the timer.
    StepFrames(2);
    EXPECT_EQ(runs.count, 0);
}

TEST_F(TimeManagerTest, TheTestComponentReportsTimeUpAndKeepsItsTimerOverARestart) {
    // Used once before and once after the restart. It links the existing manager to a new Varnox
    // on the same object, so a manager must be there before the call.
    auto build = [this] {
        auto* root = engine::Object::FindObjectOfType<NTimeManager>()->gameObject();
        root->AddComponent<Quorlin::VarnoxFramework::Varnox>()->timeManager =
            engine::Ref<NTimeManager>(root->GetComponent<NTimeManager>());
        auto* test =
            engine::GameObject::Create("TimeTest")->AddComponent<Quorlin::TimeManager::TimeTest>();
        test->feedback = "";
        // The frame lets the new component start. After the restart this is where it takes up the
        // stored timer, as SetTimer() is not called again.
        StepFrames(1);
        return test;
    };
    build()->SetTimer();
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("TIME_MANAGER_TEST"));

    Restart();
    // The restart took the first manager with it, and build() searches for one.
    CreateManager();
    auto* test = build();
    // The timer lasts five seconds: after four the feedback is still empty, and the fifth brings
    // "Time Up" and removes the stored key.
    Pass(TimeSpan(0, 0, 4));
    EXPECT_EQ(*test->feedback, "");
    Pass(TimeSpan(0, 0, 1));
    EXPECT_EQ(*test->feedback, "Time Up");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TIME_MANAGER_TEST"));
}

// The real worker-thread timers: no manual timers installed.
class TimeManagerWorkerTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        manager_ = engine::GameObject::Create("App")->AddComponent<NTimeManager>();
        StepFrames(1);
    }
    // Steps frames until `done` or a generous real-time limit.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit uses the steady clock because worker timers run in real time, whatever date
        // the test has set. It keeps a lost timer from hanging the test.
        auto limit = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < limit) {
            StepFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more, so a condition met during the last step still counts when the limit has
        // passed.
        return done();
    }
    // Not owned here. Once the test has destroyed the object, the pointer must not be used again.
    NTimeManager* manager_ = nullptr;
};

TEST_F(TimeManagerWorkerTest, WorkerTimersHandTheirActionsBackToTheMainLoop) {
    Runs due, cancelled, orphaned;
    TimeAction cancel = cancelled.Action();
    manager_->ScheduleNewTask(due.Action(), NTimeManager::CurrentTime().AddMilliseconds(20));
    manager_->ScheduleNewTask(cancel, NTimeManager::CurrentTime().AddMilliseconds(20));
    // No frame runs between scheduling and this call. Even if the 20 ms were already over, the
    // action could at most be queued, so the cancel still comes in time.
    manager_->RemoveActiveTask(cancel);
    ASSERT_TRUE(StepUntil([&] { return due.count == 1; }));
    EXPECT_FALSE(due.offMainThread);
    EXPECT_EQ(cancelled.count, 0);

    // A manager destroyed with timers still counting down stops them.
    manager_->ScheduleNewTask(orphaned.Action(), NTimeManager::CurrentTime().AddMilliseconds(30));
    engine::Object::Destroy(manager_->gameObject());
    // Runs a frame so that the destroy is carried out and the manager stops its timers.
    StepFrames(1);
    // The worker thread serves deadlines in order: once a timer due after the
    // orphan's deadline has run, the orphan would have run too.
    std::promise<void> later;
    // Declared after the promise, so it is destroyed first and its callback can't reach a promise
    // that is gone.
    engine::WorkerTimer probe;
    // Started after the orphan's 30 ms timer and with a longer delay, so its deadline is the later
    // of the two.
    probe.Start(40ms, [&later] { later.set_value(); });
    ASSERT_EQ(later.get_future().wait_for(10s), std::future_status::ready);
    // Gives an action that had reached a queue the frames it would need to run, so a count of zero
    // is not just a matter of timing.
    StepFrames(2);
    EXPECT_EQ(orphaned.count, 0);
}

}  // namespace
