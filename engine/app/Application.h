#pragma once
// The main loop. One Application per run (and per test): it owns the World,
// binds the data folder and the preferences, sets the wall clock, and steps
// frames. The frame's systems and their order are listed once, in Step
// (Application.cpp); no module adds itself to the frame.
//
// A front end (the desktop window or the headless runner) calls Step with
// the real frame time; tests call it with whatever time they want.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

class WallClock;
class MainThreadQueue;
class PrefsStore;
class FileLogSink;

struct ApplicationOptions {
    std::filesystem::path dataDir;         // empty: the default data folder
    std::shared_ptr<WallClock> wallClock;  // empty: the system clock
    bool logToFile = true;                 // the data folder's tofflins.log
};

class Application {
public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    World& world() { return *world_; }
    MainThreadQueue& mainThread() { return *mainThread_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void Step(double unscaledDelta);
    void StepFrames(int frames, double delta = 1.0 / 60.0);
    void StepSeconds(double seconds, double delta = 1.0 / 60.0);

    // From the front end: the app went to the background / came back, lost or
    // regained focus, or was asked to close.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool paused() const { return paused_; }
    // Pauses the app unless it is paused, tells every component it quits, then
    // tears the scenes down. Runs once.
    void Shutdown();
    // Ends the run as a killed process would: no quit hooks.
    void Abandon() { shutDown_ = true; }

    // Layers above the engine that must run once a frame after the UI is laid
    // out (recorders, overlays) add a hook here; hooks run in the order added.
    void AddLateHook(std::function<void()> hook);
    // The frame's draw step: the front end's renderer, or nothing when headless.
    void SetDrawStep(std::function<void()> draw) { draw_ = std::move(draw); }

private:
    void StepInput();
    void StepFixed();
    void StepBehaviours();
    void StepAnimation();
    void StepUi();
    void StepLateHooks();
    void StepDraw();
    void StepEndOfFrame();

    std::filesystem::path dataDir_;
    std::unique_ptr<World> world_;
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::shared_ptr<PrefsStore> prefs_;
    std::shared_ptr<FileLogSink> logFile_;
    std::shared_ptr<WallClock> previousClock_;
    std::vector<std::function<void()>> lateHooks_;
    std::function<void()> draw_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool shutDown_ = false;
    Application* previous_ = nullptr;
};

}  // namespace engine
