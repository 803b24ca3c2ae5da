// The main loop: fixed steps, main-loop timers, posted actions and the
// pause / focus / quit broadcast.

#include <gtest/gtest.h>

#include <thread>

#include "engine/app/MainLoopTimer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/threads/MainThreadQueue.h"
#include "tests/support/AppFixture.h"

namespace {

class Listener : public engine::Component {
    ENGINE_COMPONENT("Tests.Listener")
    void FixedUpdate() override { ++fixedSteps; }
    void OnApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { events.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { events.push_back("quit"); }
    int fixedSteps = 0;
    // Outlives the component, so a test can read it after the app has shut down.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& events = *log;
};

class AppLoopTest : public tofflins::test::AppFixture {};

// Writes what each hook of the frame sees into a shared trace.
class Tracer : public engine::Component {
    ENGINE_COMPONENT("Tests.Tracer")
public:
    std::vector<std::string>* trace = nullptr;
    void Update() override {
        trace->push_back(engine::Input::GetKeyDown(engine::KeyCode::Space) ? "update+key"
                                                                           : "update");
        if (!routineStarted) {
            routineStarted = true;
            StartCoroutine(EndOfFrame());
        }
    }
    void LateUpdate() override { trace->push_back("late update"); }

private:
    engine::Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame{};
        trace->push_back("end of frame");
    }
    bool routineStarted = false;
};

TEST_F(AppLoopTest, FixedStepsFollowGameTime) {
    auto* l = engine::GameObject::Create("l")->AddComponent<Listener>();
    StepSeconds(1.0);
    EXPECT_EQ(l->fixedSteps, 50);  // 0.02 s each
    engine::Time::timeScale = 0.5;
    StepSeconds(1.0);
    EXPECT_EQ(l->fixedSteps, 75);
}

TEST_F(AppLoopTest, FrameSystemsRunInTheirListedOrder) {
    std::vector<std::string> trace;
    auto* t = engine::GameObject::Create("t")->AddComponent<Tracer>();
    t->trace = &trace;
    app().AddLateHook([&] { trace.push_back("late hook"); });
    app().SetDrawStep([&] { trace.push_back("draw"); });
    // A key fed between frames is seen by the next frame's updates, with no UI in the scene.
    engine::Input::PressKey(engine::KeyCode::Space);
    StepFrames(2);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"update+key", "late update", "late hook", "draw", "update",
                                        "late update", "late hook", "draw", "end of frame"}));
}

TEST_F(AppLoopTest, MainLoopTimerFiresOnceAfterItsSpanAndRestartMovesIt) {
    int fired = 0;
    engine::MainLoopTimer timer([&] { ++fired; });
    timer.Start(3000);
    StepSeconds(2.0);
    timer.Start(3000);  // restart: now due 3 s from here
    StepSeconds(2.9);
    EXPECT_EQ(fired, 0);
    StepSeconds(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.Running());
    StepSeconds(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(AppLoopTest, ActionsPostedFromAnotherThreadRunOnTheMainLoop) {
    std::thread::id ranOn;
    std::thread worker(
        [&] { app().mainThread().Post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    StepFrames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(AppLoopTest, PauseFocusAndQuitReachEveryActiveComponent) {
    auto* l = engine::GameObject::Create("l")->AddComponent<Listener>();
    StepFrames(1);
    app().SetPaused(true);
    app().SetPaused(false);
    app().SetFocused(false);
    auto events = l->log;
    app().Shutdown();
    // Closing pauses first, unless the app is already in the background.
    EXPECT_EQ(*events, (std::vector<std::string>{"pause", "resume", "blur", "pause", "quit"}));
}

TEST_F(AppLoopTest, ClosingAPausedAppPausesNoFurther) {
    auto* l = engine::GameObject::Create("l")->AddComponent<Listener>();
    StepFrames(1);
    app().SetPaused(true);
    auto events = l->log;
    app().Shutdown();
    EXPECT_EQ(*events, (std::vector<std::string>{"pause", "quit"}));
}

}  // namespace
