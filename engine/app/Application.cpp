#include "engine/app/Application.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/app/MainLoopTimer.h"
#include "engine/app/SceneManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/fx/ParticleSimulation.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/net/WebTransfers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/threads/MainThreadQueue.h"
#include "engine/ui/UiSystems.h"

namespace engine {

namespace {
Application* g_app = nullptr;
}

Application::Application(ApplicationOptions options) {
    previous_ = g_app;
    g_app = this;
    // Every run starts from a clean slate of process-wide game state.
    RunStaticResets();
    MainLoopTimer::RestartClock();
    Time::Reset();
    SceneManager::ResetPending();

    if (!options.dataDir.empty()) DataFolder::SetRoot(options.dataDir);
    dataDir_ = DataFolder::Root();
    if (options.logToFile) {
        logFile_ = std::make_shared<FileLogSink>((dataDir_ / "tofflins.log").string());
        // One line marks where each run begins.
        logFile_->Write(LogLevel::Info,
                        "start " + Resources::LoadText("GameVersion").value_or("(no version)"));
        Log::AddSink(logFile_);
    }
    previousClock_ = WallClock::Current();
    if (options.wallClock) WallClock::SetCurrent(options.wallClock);

    prefs_ = std::make_shared<PrefsStore>(dataDir_ / "prefs.sqlite");
    PlayerPrefs::Bind(prefs_);

    mainThread_ = std::make_unique<MainThreadQueue>();
    world_ = std::make_unique<World>();
}

Application::~Application() {
    Shutdown();
    world_.reset();
    mainThread_.reset();
    PlayerPrefs::Bind(nullptr);
    prefs_.reset();
    WallClock::SetCurrent(previousClock_);
    if (logFile_) Log::RemoveSink(logFile_);
    g_app = previous_;
}

Application* Application::Current() {
    return g_app;
}

void Application::AddLateHook(std::function<void()> hook) {
    lateHooks_.push_back(std::move(hook));
}

// One frame. Every system of the engine runs from this list, in this order.
void Application::Step(double unscaledDelta) {
    if (shutDown_) return;
    if (unscaledDelta < 0) unscaledDelta = 0;
    Time::frameCount++;
    Time::unscaledDeltaTime = unscaledDelta;
    Time::unscaledTime += unscaledDelta;
    Time::realtimeSinceStartup += unscaledDelta;
    Time::deltaTime = unscaledDelta * Time::timeScale;
    Time::time += Time::deltaTime;

    mainThread_->Drain();
    MainLoopTimer::PollAll(Time::realtimeSinceStartup);
    if (prefs_) prefs_->RetryPending(Time::realtimeSinceStartup);
    StepInput();
    StepFixed();
    StepBehaviours();
    StepAnimation();
    StepUi();
    StepLateHooks();
    StepDraw();
    StepEndOfFrame();
}

// Touches, keys and mouse of this frame; finished web transfers; then the
// event system hands the pointers to the UI.
void Application::StepInput() {
    World::SafeCall(nullptr, "input", [] { Input::NewFrame(); });
    World::SafeCall(nullptr, "web transfers", [] { WebTransfers::Poll(); });
    World::SafeCall(nullptr, "ui input", [] { ui::UiSystems::RunInputPhase(); });
}

// Zero or more fixed steps of Time::fixedDeltaTime for the scaled time that passed.
void Application::StepFixed() {
    fixedAccumulator_ += Time::deltaTime;
    double frameDelta = Time::deltaTime;
    while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        Time::fixedStepCount++;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        world_->RunFixedUpdates();
        world_->routines().Resume(ResumePhase::FixedUpdate);
        // Physics: the 2D world steps once per fixed step, after the fixed-step routines.
        World::SafeCall(nullptr, "physics", [] {
            physics::PhysicsWorld::StepExisting(static_cast<float>(Time::fixedDeltaTime));
        });
        Time::inFixedTimeStep = false;
    }
    Time::deltaTime = frameDelta;
}

void Application::StepBehaviours() {
    world_->RunStarts();
    world_->RunUpdates();
    world_->routines().Resume(ResumePhase::Update);
    world_->invokes().Run(Time::time);
    world_->RunLateUpdates();
}

void Application::StepAnimation() {
    World::SafeCall(nullptr, "animators", [] { AnimatorSystem::StepAll(); });
    World::SafeCall(nullptr, "audio sources", [] { AudioSystem::StepAll(); });
    World::SafeCall(nullptr, "particles", [] { ParticleSimulation::StepAll(); });
}

void Application::StepUi() {
    World::SafeCall(nullptr, "ui layout", [] { ui::UiSystems::RunRenderPhase(); });
}

void Application::StepLateHooks() {
    // A hook added by a hook runs from the next frame.
    std::vector<std::function<void()>> hooks = lateHooks_;
    for (auto& hook : hooks) World::SafeCall(nullptr, "late hook", hook);
}

void Application::StepDraw() {
    if (draw_) World::SafeCall(nullptr, "draw", draw_);
}

void Application::StepEndOfFrame() {
    world_->routines().Resume(ResumePhase::EndOfFrame);
    world_->ProcessDestroys();
    SceneManager::ProcessPendingLoads();
}

void Application::StepFrames(int frames, double delta) {
    for (int i = 0; i < frames && !shutDown_; ++i) Step(delta);
}

void Application::StepSeconds(double seconds, double delta) {
    int frames = static_cast<int>(seconds / delta + 0.5);
    double done = 0;
    for (int i = 0; i < frames; ++i) {
        Step(delta);
        done += delta;
    }
    if (seconds - done > 1e-9) Step(seconds - done);
}

void Application::SetPaused(bool paused) {
    paused_ = paused;
    world_->BroadcastPause(paused);
    if (paused && prefs_) prefs_->Save();
}

void Application::SetFocused(bool focused) {
    world_->BroadcastFocus(focused);
}

void Application::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // As on a phone, the app goes to the background before it is closed, so
    // what saves on pause saves on every way out.
    if (!paused_) world_->BroadcastPause(true);
    world_->BroadcastQuit();
    world_->DestroyAll();
    // Preferences a full disk refused get a last try.
    if (prefs_) prefs_->Save();
    world_->routines().StopEverything();
}

}  // namespace engine
