#include "engine/app/Application.h"

#include "engine/app/MainLoopTimer.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/threads/MainThreadQueue.h"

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

void Application::AddSystem(FramePhase phase, std::function<void()> system) {
    systems_.emplace_back(phase, std::move(system));
}

void Application::RunSystems(FramePhase phase) {
    for (auto& [p, system] : systems_)
        if (p == phase) World::SafeCall(nullptr, "system", system);
}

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
    RunSystems(FramePhase::Input);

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
        RunSystems(FramePhase::Physics);
        Time::inFixedTimeStep = false;
    }
    Time::deltaTime = frameDelta;

    world_->RunStarts();
    world_->RunUpdates();
    world_->routines().Resume(ResumePhase::Update);
    world_->invokes().Run(Time::time);
    world_->RunLateUpdates();
    RunSystems(FramePhase::Animation);
    RunSystems(FramePhase::Render);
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
}

void Application::SetFocused(bool focused) {
    world_->BroadcastFocus(focused);
}

void Application::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    world_->BroadcastQuit();
    world_->DestroyAll();
    world_->routines().StopEverything();
}

}  // namespace engine
