// Animator: states, transitions, events, state hooks, as popups and panels use them.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorStateInfo;
using Log = std::vector<std::string>;

// Writes "enter X" / "exit X" into a shared log.
class Recorder : public engine::StateMachineBehaviour {
public:
    Recorder(std::string state, std::shared_ptr<Log> log) : state_(state), log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        // On exit, info must still describe the state being left, not the one that comes next.
        EXPECT_TRUE(info.IsName(state_));
        log_->push_back("enter " + state_);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        EXPECT_TRUE(info.IsName(state_));
        log_->push_back("exit " + state_);
    }

private:
    std::string state_;
    std::shared_ptr<Log> log_;
};

// Hides its object when the animator leaves the state, as a closing popup does.
class HideOnExit : public engine::StateMachineBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override {
        ++exits;
        animator.gameObject()->SetActive(false);
    }
    // Counted per instance, so a test can tell whether two animators share one behaviour.
    int exits = 0;
};

class AnimatorTest : public tofflins::test::AppFixture {
protected:
    // hidden -> (Play) open -> shown (loops) -> (isClose) close -> hidden
    std::shared_ptr<AnimatorController> PopupController() {
        auto c = std::make_shared<AnimatorController>("Popup");
        // No start state is named anywhere; the animator begins in the state added first.
        c->AddState("hidden").AddBehaviour<Recorder>(std::string("hidden"), log);
        c->AddState("open", 0.5f).AddBehaviour<Recorder>(std::string("open"), log);
        c->AddState("shown", 0.5f).Loop().AddBehaviour<Recorder>(std::string("shown"), log);
        c->AddState("close", 0.5f).AddBehaviour<Recorder>(std::string("close"), log);
        c->AddTrigger("isClose");
        // An exit time of 1 means one full pass, so open gives way to shown after its 0.5 s
        // without any parameter.
        c->AddTransition("open", "shown").ExitTime(1);
        // Any state includes close itself; ToSelf(false) keeps a trigger set during the closing
        // from starting it again.
        c->AddAnyStateTransition("close").When("isClose").ToSelf(false);
        c->AddTransition("close", "hidden").ExitTime(1);
        return c;
    }
    Animator* MakeAnimator(std::shared_ptr<AnimatorController> controller) {
        auto* a = engine::GameObject::Create("popup")->AddComponent<Animator>();
        a->SetController(std::move(controller));
        return a;
    }
    bool In(Animator* a, const char* state) {
        return a->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // Shared with each Recorder, since behaviours are created per animator and must all write to
    // the one log the test reads.
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(AnimatorTest, PlayOpensThenTriggerClosesWithEachExitHookOnce) {
    Animator* a = MakeAnimator(PopupController());
    StepFrames(1);
    a->Play("open");
    EXPECT_TRUE(In(a, "hidden")) << "Play takes effect at the next step";
    StepFrames(1);
    EXPECT_TRUE(In(a, "open"));
    // 0.6 s is more than the 0.5 s length of open, so its exit time has passed.
    StepSeconds(0.6);
    EXPECT_TRUE(In(a, "shown"));

    a->SetTrigger("isClose");
    StepFrames(1);
    EXPECT_TRUE(In(a, "close"));
    StepSeconds(1.0);
    EXPECT_TRUE(In(a, "hidden"));
    StepSeconds(1.0);  // the trigger was used up: no second close
    // The old state's exit hook comes before the new state's enter hook, and the idle second at
    // the end adds nothing.
    EXPECT_EQ(*log, (Log{"enter hidden", "exit hidden", "enter open", "exit open", "enter shown",
                         "exit shown", "enter close", "exit close", "enter hidden"}));
}

TEST_F(AnimatorTest, NormalizedTimeGrowsAndPlayKeepsOrRestartsTheState) {
    Animator* a = MakeAnimator(PopupController());
    a->Play(Animator::StringToHash("open"));
    // Six steps of 0.05 s make 0.3 s, which is 0.6 of the 0.5 s state. The step in which Play
    // takes effect already counts.
    StepFrames(6, 0.05);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("open"));
    // A state answers to its bare name and to the name with its layer in front.
    EXPECT_TRUE(info.IsName("Base Layer.open"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_NEAR(info.normalizedTime, 0.6, 1e-6);

    a->Play("open");  // already there: carries on
    // One more step: 0.35 s of 0.5 s is 0.7, so the second Play did not reset the time.
    StepFrames(1, 0.05);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7, 1e-6);

    log->clear();
    // The last argument is normalized time, not seconds: 0.2 plus one step of 0.05 / 0.5 gives
    // 0.3. Both hooks run although the state stays the same.
    a->Play("open", 0, 0.2f);  // an explicit time starts the state over
    StepFrames(1, 0.05);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3, 1e-6);
    EXPECT_EQ(*log, (Log{"exit open", "enter open"}));
    EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0).at(0).clip.name, "open");
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
    // The state lasts 1 s, so the normalized position "at" can be read as seconds.
    struct Case {
        bool loop;
        float at;
        double seconds;
        int expected;
    };
    // Looping for 2.2 s, an event at 0.5 fires at 0.5 and 1.5, and one at 0 fires at 0, 1 and 2.
    // Without looping, an event at 1 needs the end to be reached: not at 0.95 s, once at 1.05 s.
    for (Case c : {Case{false, 0.5f, 3.0, 1}, Case{false, 0.f, 3.0, 1}, Case{false, 1.f, 0.95, 0},
                   Case{false, 1.f, 1.05, 1}, Case{true, 0.5f, 2.2, 2}, Case{true, 0.f, 2.2, 3}}) {
        auto controller = std::make_shared<AnimatorController>();
        auto calls = std::make_shared<int>(0);
        controller->AddState("spin", 1.f, c.loop).AddEvent(c.at, [calls](Animator&) { ++*calls; });
        Animator* a = MakeAnimator(controller);
        StepSeconds(c.seconds, 0.05);
        // Removed so that this animator is not stepped along with the cases that follow.
        engine::Object::Destroy(a->gameObject());
        EXPECT_EQ(*calls, c.expected)
            << "loop " << c.loop << " at " << c.at << " after " << c.seconds;
    }
}

TEST_F(AnimatorTest, ParametersGateTransitions) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle").Loop();
    c->AddState("sleep").Loop();
    c->AddState("happy");
    c->AddBool("isSleeping");
    c->AddInt("mood");
    c->AddTransition("idle", "sleep").When("isSleeping");
    c->AddTransition("sleep", "idle")
        .AddCondition(engine::AnimatorConditionMode::IfNot, 0, "isSleeping");
    // Greater is strict: a mood of 2 does not open this way, which the last part of the test
    // relies on.
    c->AddTransition("idle", "happy")
        .AddCondition(engine::AnimatorConditionMode::Greater, 2, "mood");
    c->AddTransition("happy", "idle").ExitTime(1);
    Animator* a = MakeAnimator(c);

    a->SetBool("isSleeping", true);
    StepFrames(2);
    EXPECT_TRUE(In(a, "sleep"));
    EXPECT_TRUE(a->GetBool("isSleeping"));
    // The value stays set while asleep, so waking up leads through idle straight on to happy
    // within the next two steps.
    a->SetInteger("mood", 5);  // no way from sleep to happy
    StepFrames(2);
    EXPECT_TRUE(In(a, "sleep"));
    a->SetBool("isSleeping", false);
    StepFrames(2);
    EXPECT_TRUE(In(a, "happy"));
    // Lowered before happy ends; with 5 the animator would leave idle for happy again.
    a->SetInteger("mood", 2);
    StepSeconds(1.5);
    EXPECT_TRUE(In(a, "idle"));

    a->SetTrigger("mood");  // wrong kind, and a missing name: logged, nothing set
    a->SetBool("missing", true);
    EXPECT_EQ(a->GetInteger("mood"), 2);
    EXPECT_TRUE(logs().ContainsSubstring("animator parameter 'mood' is int, not trigger"));
    EXPECT_TRUE(logs().ContainsSubstring("no animator parameter 'missing'"));
}

// Leaving close hides the object from inside the exit hook. The animator must then stop before it
// enters "after", and an object shown again begins at its first state.
TEST_F(AnimatorTest, ExitHookThatHidesTheObjectEndsTheStepAndReopeningStartsOver) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle");
    c->AddState("close", 0.5f).AddBehaviour<HideOnExit>();
    c->AddState("after");
    c->AddTransition("close", "after").ExitTime(1);
    Animator* a = MakeAnimator(c);
    StepFrames(1);
    a->Play("close");
    StepSeconds(1.0);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->GetBehaviour<HideOnExit>()->exits, 1);

    a->Play("close");  // ignored while hidden
    EXPECT_TRUE(logs().ContainsSubstring("is not active; Play(close) ignored"));
    a->gameObject()->SetActive(true);
    StepFrames(1);
    // Neither "after" nor the ignored Play is picked up on reactivation, and starting over adds no
    // exit call.
    EXPECT_TRUE(In(a, "idle"));
    EXPECT_EQ(a->GetBehaviour<HideOnExit>()->exits, 1);
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndState) {
    // The controller is a shared description; each animator makes its own behaviours and keeps its
    // own current state from it.
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle");
    c->AddState("close", 0.5f).AddBehaviour<HideOnExit>();
    c->AddTransition("close", "idle").ExitTime(1);
    Animator* first = MakeAnimator(c);
    Animator* second = MakeAnimator(c);
    ASSERT_NE(first->GetBehaviour<HideOnExit>(), second->GetBehaviour<HideOnExit>());
    first->Play("close");
    StepSeconds(1.0);
    EXPECT_EQ(first->GetBehaviour<HideOnExit>()->exits, 1);
    EXPECT_EQ(second->GetBehaviour<HideOnExit>()->exits, 0);
    EXPECT_TRUE(In(second, "idle"));
}

TEST_F(AnimatorTest, UpdateModeSpeedSamplerAndThrowingEvents) {
    auto c = std::make_shared<AnimatorController>();
    // The exception must end up in the log and leave the animator running, as the samples up to 1
    // show.
    c->AddState("fade", 2.f).AddEvent(0.1f, [](Animator&) { throw std::runtime_error("boom"); });
    Animator* a = MakeAnimator(c);
    std::vector<float> samples;
    a->SetSampler("fade", [&samples](float t) { samples.push_back(t); });
    a->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    // Each 0.25 s step counts double, so 0.5 s of a 2 s state adds 0.25, and four steps reach
    // exactly 1.
    a->speed = 2;
    engine::Time::timeScale = 0;  // paused game: unscaled animators still run
    StepFrames(4, 0.25);
    engine::Time::timeScale = 1;
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0, 1e-6);
    EXPECT_EQ(samples, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_TRUE(logs().ContainsSubstring("boom"));

    a->updateMode = engine::AnimatorUpdateMode::Normal;
    engine::Time::timeScale = 0;
    StepFrames(4, 0.25);
    engine::Time::timeScale = 1;
    // In normal mode the paused game adds no time, yet the sampler is still called on each step:
    // four more samples, all at 1.
    EXPECT_EQ(samples.size(), 8u);
    EXPECT_FLOAT_EQ(samples.back(), 1.f) << "a state that does not loop samples at most 1";
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0, 1e-6);
}

}  // namespace
